// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

namespace cli {

namespace {

using core::Member;

struct OptionName {
    std::string_view name;
    Member member;
};

constexpr std::array<OptionName, core::kMemberCount> kOptions = {{
    {"--erd", Member::Erd},
    {"--spokes", Member::SpokeCount},
    {"--flange-left", Member::FlangeDistLeft},
    {"--flange-right", Member::FlangeDistRight},
    {"--circle-left", Member::HoleCircleLeft},
    {"--circle-right", Member::HoleCircleRight},
    {"--hole", Member::SpokeHole},
    {"--crosses-left", Member::CrossesLeft},
    {"--crosses-right", Member::CrossesRight},
    {"--nipple-left", Member::NippleLeft},
    {"--nipple-right", Member::NippleRight},
}};

const OptionName* FindOption(std::string_view name) {
    for (const OptionName& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace

const char* const kUsage =
    "usage: tarvelo-calc [--erd T] [--spokes T] [--flange-left T] [--flange-right T]\n"
    "                    [--circle-left T] [--circle-right T] [--hole T]\n"
    "                    [--crosses-left T] [--crosses-right T]\n"
    "                    [--nipple-left T] [--nipple-right T]\n"
    "       tarvelo-calc --batch\n"
    "       tarvelo-calc --help\n"
    "\n"
    "Prints the left and the right spoke length in millimetres, cut to a tenth.\n"
    "Each T is a number as typed into the window, with a decimal comma (2,4).\n"
    "A missing option takes the window's default; a missing right-side option\n"
    "takes its left partner's text.\n"
    "\n"
    "--batch reads one wheel a line from standard input, eleven texts separated\n"
    "by ';' in this order: ERD; spokes; flange distance left; right; hole circle\n"
    "left; right; spoke hole; crossings left; right; nipple left; right.\n"
    "It prints LEFT;RIGHT or 'error: MESSAGE' for each line.\n"
    "\n"
    "Exit status: 0 all computed, 1 an input or a computation failed, 2 usage.\n";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLine result;
    std::array<bool, core::kMemberCount> given{};
    bool wheelOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--batch" || argument == "--help") {
            if (result.mode != Mode::Single) return std::nullopt;
            result.mode = argument == "--batch" ? Mode::Batch : Mode::Help;
            continue;
        }
        const OptionName* option = FindOption(argument);
        if (option == nullptr || i + 1 == arguments.size()) return std::nullopt;
        const auto index = static_cast<std::size_t>(option->member);
        result.texts[index] = arguments[++i];
        given[index] = true;
        wheelOptions = true;
    }
    if (wheelOptions && result.mode != Mode::Single) return std::nullopt;

    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        if (!given[i]) result.texts[i] = core::DefaultText(static_cast<Member>(i));
    }
    // A right-side input that is not given follows its left partner, as in the
    // window's symmetric mode.
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        const auto left = static_cast<std::size_t>(pair.left);
        const auto right = static_cast<std::size_t>(pair.right);
        if (!given[right]) result.texts[right] = result.texts[left];
    }
    return result;
}

}  // namespace cli
