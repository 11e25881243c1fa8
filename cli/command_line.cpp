// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <cmath>
#include <optional>

#include "core/version.h"
#include "core/wheel_report.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"
#include "platform/rtl/str_to_float.h"

namespace cli {

namespace {

using core::Member;

struct OptionName {
    std::string_view name;
    Member member;
    const char* help;  // for the usage text, which adds the default
};

constexpr std::array<OptionName, core::kMemberCount> kOptions = {{
    {"--erd", Member::Erd, "effective rim diameter, mm"},
    {"--spokes", Member::SpokeCount, "number of spokes, both flanges together"},
    {"--flange-left", Member::FlangeDistLeft, "left flange's distance from the hub's centre, mm"},
    {"--flange-right", Member::FlangeDistRight, "right flange's distance from the centre, mm"},
    {"--circle-left", Member::HoleCircleLeft,
     "diameter of the left flange's spoke-hole circle, mm"},
    {"--circle-right", Member::HoleCircleRight,
     "diameter of the right flange's spoke-hole circle, mm"},
    {"--hole", Member::SpokeHole, "diameter of the spoke holes, both flanges, mm"},
    {"--crosses-left", Member::CrossesLeft, "crossing count of the left side"},
    {"--crosses-right", Member::CrossesRight, "crossing count of the right side"},
    {"--nipple-left", Member::NippleLeft, "nipple length of the left side, whole mm"},
    {"--nipple-right", Member::NippleRight, "nipple length of the right side, whole mm"},
}};

struct ModeName {
    std::string_view name;
    Mode mode;
};

constexpr std::array<ModeName, 3> kModes = {{
    {"--batch", Mode::Batch},
    {"--help", Mode::Help},
    {"--version", Mode::Version},
}};

// The row of a table of names whose name is the argument, if any.
template <class Row, std::size_t N>
const Row* FindNamed(const std::array<Row, N>& table, std::string_view name) {
    for (const Row& row : table) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// What f returns with the window's decimal comma, whatever the separator.
template <class F>
auto WithDecimalComma(F&& f) {
    struct Restore {
        char previous = DecimalSeparator;
        ~Restore() { DecimalSeparator = previous; }
    } restore;
    DecimalSeparator = ',';
    return f();
}

// A number written as the wheel's texts are (2,4; 5,75E2), or nothing.
std::optional<double> ReadNumber(std::string_view text) {
    return WithDecimalComma([text]() -> std::optional<double> {
        try {
            return rtl::RoundToDouble(StrToFloat(text));
        } catch (const Exception&) {
            return std::nullopt;
        }
    });
}

std::optional<double> Positive(std::string_view text) {
    const auto value = ReadNumber(text);
    if (value && *value > 0) return value;
    return std::nullopt;
}

// Stores a tension in N, or in kgf with that suffix.
bool StoreTension(std::string_view text, core::ReportOptions& options) {
    constexpr std::string_view kKgf = "kgf";
    const bool kgf = text.ends_with(kKgf);
    if (kgf) text.remove_suffix(kKgf.size());
    const auto value = Positive(text);
    if (!value) return false;
    const core::Tension tension{*value,
                                kgf ? core::Tension::Unit::Kgf : core::Tension::Unit::Newton};
    if (!std::isfinite(tension.Newtons())) return false;
    options.tension = tension;
    return true;
}

template <std::optional<double> (*Read)(std::string_view), double core::ReportOptions::*Member>
bool Store(std::string_view text, core::ReportOptions& options) {
    const std::optional<double> value = Read(text);
    if (value) options.*Member = *value;
    return value.has_value();
}

// The report's options that take a value: what the value must be, and how it
// is stored.
struct ValueOption {
    std::string_view name;
    const char* needs;  // for the usage error: "option '--gauge' needs ..."
    // Stores the value of the text, or returns false for a text it does not take.
    bool (*store)(std::string_view text, core::ReportOptions& options);
};

constexpr std::array<ValueOption, 4> kValueOptions = {{
    {"--tension", "a tension greater than 0 in N, or in kgf with the suffix kgf", StoreTension},
    {"--gauge", "a diameter greater than 0 in mm", Store<Positive, &core::ReportOptions::gauge>},
    {"--modulus", "a modulus greater than 0 in GPa",
     Store<Positive, &core::ReportOptions::modulus>},
    {"--rim-offset", "a distance in mm", Store<ReadNumber, &core::ReportOptions::rimOffset>},
}};

// Stores the text of --svg or the value of a report option, or says what was
// wrong with it.
std::optional<UsageError> StoreReportValue(std::string_view name, std::string_view text,
                                           CommandLine& result) {
    const ValueOption* option = FindNamed(kValueOptions, name);
    if (option == nullptr) {
        if (text.empty()) return UsageError{"option '--svg' needs a file name"};
        result.svgFile = text;
        return std::nullopt;
    }
    if (!option->store(text, result.options)) {
        return UsageError{"option '" + std::string(name) + "' needs " + option->needs + ", not '" +
                          std::string(text) + "'"};
    }
    return std::nullopt;
}

UsageError Unknown(std::string_view argument) {
    if (argument.substr(0, 1) == "-") return {"unknown option '" + std::string(argument) + "'"};
    return {"unexpected argument '" + std::string(argument) + "'"};
}

// An option's line of the usage text: its help from the 22nd column, then
// its default, if it has one, in parentheses.
std::string HelpLine(std::string_view option, std::string_view help,
                     std::string_view defaultText = {}) {
    constexpr std::size_t kHelpColumn = 21;
    std::string line = "  ";
    line.append(option).append(kHelpColumn - line.size(), ' ').append(help);
    if (!defaultText.empty()) line.append(" (").append(defaultText).append(")");
    return line + '\n';
}

}  // namespace

const char* const kVersionText = "tarvelo-calc " TARVELO_VERSION "\n";

std::string UsageText() {
    std::string usage =
        "usage: tarvelo-calc [--erd T] [--spokes T] [--flange-left T] [--flange-right T]\n"
        "                    [--circle-left T] [--circle-right T] [--hole T]\n"
        "                    [--crosses-left T] [--crosses-right T]\n"
        "                    [--nipple-left T] [--nipple-right T]\n"
        "                    [--report | --json] [--svg FILE] [--tension N]\n"
        "                    [--gauge MM] [--modulus GPA] [--rim-offset MM]\n"
        "       tarvelo-calc --batch [--report | --json] [--tension N] [--gauge MM]\n"
        "                    [--modulus GPA] [--rim-offset MM]\n"
        "       tarvelo-calc --help\n"
        "       tarvelo-calc --version\n"
        "\n"
        "Prints the left and the right spoke length in millimetres, cut to a tenth,\n"
        "separated by a blank, with a decimal comma (292,5 291,1).\n"
        "\n";
    // The defaults are the core's: the window's texts, the report's options.
    for (const OptionName& option : kOptions) {
        usage +=
            HelpLine(std::string(option.name) + " T", option.help,
                     core::IsRightPartner(option.member) ? "" : core::DefaultText(option.member));
    }
    const core::ReportOptions defaults;
    const auto text = [](double value) {
        return WithDecimalComma([value] { return FloatToStr(value); });
    };
    usage +=
        "  --report           also print bracing angles, tension balance, stretch,\n"
        "                     rim angles and warnings, for a person to read\n"
        "  --json             print the lengths and those quantities as JSON\n"
        "  --svg FILE         draw the lacing, seen along the axle, into FILE\n"
        "  --tension N        tension of the tighter side, N, or kgf with the suffix\n"
        "                     kgf (120kgf): gives both tensions and the stretch\n" +
        HelpLine("--gauge MM", "spoke diameter for the stretch, mm", text(defaults.gauge)) +
        HelpLine("--modulus GPA", "Young's modulus of the spoke steel, GPa",
                 text(defaults.modulus)) +
        HelpLine("--rim-offset MM", "the rim's spoke holes lie MM toward the left flange",
                 text(defaults.rimOffset)) +
        "  --batch            read many wheels from standard input, see below\n"
        "  --help             print this text and exit\n"
        "  --version          print the version and exit\n"
        "\n"
        "Each T is a number as typed into the window: a decimal comma (2,4), an\n"
        "optional exponent (5,75E2); whole numbers may be hexadecimal ($24, 0x24).\n"
        "A missing option takes the window's default, given in parentheses; a\n"
        "missing right-side option takes its left partner's text.\n"
        "\n"
        "--batch reads one wheel a line from standard input, eleven texts separated\n"
        "by ';' in this order: ERD; spokes; flange distance left; right; hole circle\n"
        "left; right; spoke hole; crossings left; right; nipple left; right.\n"
        "It prints LEFT;RIGHT or 'error: MESSAGE' for each line; with --report,\n"
        "each report followed by an empty line; with --json, one object a line.\n"
        "\n"
        "Exit status: 0 when everything computed, 1 when an input or a computation\n"
        "failed (the message goes to standard error, or in batch mode to its line)\n"
        "or when standard output could not be written or standard input read,\n"
        "2 for a usage error.\n";
    return usage;
}

std::variant<CommandLine, UsageError> ParseCommandLine(
    const std::vector<std::string_view>& arguments) {
    CommandLine result;
    std::array<bool, core::kMemberCount> given{};
    std::string_view modeOption;    // the first of --batch, --help, --version
    std::string_view wheelOption;   // the first wheel option
    std::string_view reportOption;  // the first option of the report
    std::string_view outputOption;  // --report or --json
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const ModeName* mode = FindNamed(kModes, argument)) {
            if (argument == modeOption) {
                return UsageError{"option '" + std::string(argument) + "' given twice"};
            }
            if (!modeOption.empty()) {
                return UsageError{"option '" + std::string(argument) +
                                  "' cannot be combined with '" + std::string(modeOption) + "'"};
            }
            modeOption = argument;
            result.mode = mode->mode;
            continue;
        }
        if (argument == "--report" || argument == "--json") {
            if (!outputOption.empty() && outputOption != argument) {
                return UsageError{"option '" + std::string(argument) +
                                  "' cannot be combined with '" + std::string(outputOption) + "'"};
            }
            if (reportOption.empty()) reportOption = argument;
            outputOption = argument;
            result.output = argument == "--report" ? Output::Report : Output::Json;
            continue;
        }
        const OptionName* option = FindNamed(kOptions, argument);
        const bool reportValue = argument == "--svg" || FindNamed(kValueOptions, argument);
        if (option == nullptr && !reportValue) return Unknown(argument);
        if (i + 1 == arguments.size()) {
            return UsageError{"option '" + std::string(argument) + "' needs a value"};
        }
        if (reportValue) {
            if (reportOption.empty()) reportOption = argument;
            if (auto error = StoreReportValue(argument, arguments[++i], result)) return *error;
            continue;
        }
        if (wheelOption.empty()) wheelOption = argument;
        const auto index = static_cast<std::size_t>(option->member);
        result.texts[index] = arguments[++i];
        given[index] = true;
    }
    if (!modeOption.empty() && !wheelOption.empty()) {
        return UsageError{"option '" + std::string(wheelOption) + "' cannot be combined with '" +
                          std::string(modeOption) + "'"};
    }
    // The report goes with a wheel or a batch; a drawing with one wheel.
    const bool svgInBatch = result.mode == Mode::Batch && !result.svgFile.empty();
    if (!reportOption.empty() &&
        (svgInBatch || (!modeOption.empty() && result.mode != Mode::Batch))) {
        return UsageError{"option '" + std::string(svgInBatch ? "--svg" : reportOption) +
                          "' cannot be combined with '" + std::string(modeOption) + "'"};
    }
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
