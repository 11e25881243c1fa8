// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/sheet_inputs.h"

#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "core/read_member.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_to_str.h"

namespace sheet {

namespace {

// The report options after the eleven wheel texts, with what the page says
// of a text the option does not take.
struct ReportField {
    std::string_view option;
    const char* needs;
    // Takes the option's value from what tarvelo-calc read.
    void (*take)(const core::ReportOptions& read, core::ReportOptions& options);
};
constexpr std::array<ReportField, 4> kReportFields = {{
    {"--tension",
     "The tension must be a number greater than 0, in N, or in kgf with the suffix kgf "
     "(120kgf).",
     [](const core::ReportOptions& read, core::ReportOptions& to) { to.tension = read.tension; }},
    {"--gauge", "The spoke diameter must be a number greater than 0, in mm.",
     [](const core::ReportOptions& read, core::ReportOptions& to) { to.gauge = read.gauge; }},
    {"--modulus", "The modulus must be a number greater than 0, in GPa.",
     [](const core::ReportOptions& read, core::ReportOptions& to) { to.modulus = read.modulus; }},
    {"--rim-offset", "The rim offset must be a number of mm (negative toward the right).",
     [](const core::ReportOptions& read, core::ReportOptions& to) {
         to.rimOffset = read.rimOffset;
     }},
}};
constexpr std::size_t kRimOffsetField = kFieldCount - 1;

std::string WithCommas(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Replaces text by the form of it that the member reads, or returns the
// window's message for the text as typed.
std::optional<std::string> ReadMemberText(core::Member member, std::string& text) {
    std::optional<std::string> message;
    for (const std::string& candidate : {text, WithCommas(text)}) {
        core::WheelParameters scratch;
        try {
            core::ReadMember(scratch, member, candidate);
            text = candidate;
            return std::nullopt;
        } catch (...) {
            WithCurrentError([&](const Exception& error) {
                if (!message) message = ReportText(error.Message());
            });
        }
    }
    return message;
}

// Stores the option's value from text, as it stands or with commas, read
// by tarvelo-calc's own command line; returns whether either reads.
bool ReadOption(const ReportField& field, const std::string& text, core::ReportOptions& options) {
    for (const std::string& candidate : {text, WithCommas(text)}) {
        const std::vector<std::string_view> arguments = {field.option, candidate};
        const auto parsed = cli::ParseCommandLine(arguments);
        if (const auto* line = std::get_if<cli::CommandLine>(&parsed)) {
            field.take(line->options, options);
            return true;
        }
    }
    return false;
}

}  // namespace

std::array<FieldStart, kFieldCount> FieldStarts() {
    std::array<FieldStart, kFieldCount> starts;
    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        const auto member = static_cast<core::Member>(i);
        starts[i] = {core::IsRightPartner(member) ? "" : std::string(core::DefaultText(member)),
                     core::IsWholeNumber(member)};
    }
    const core::ReportOptions defaults;
    starts[core::kMemberCount] = {"", false};  // no tension: no tensions and no stretch
    starts[core::kMemberCount + 1] = {FloatToStr(defaults.gauge), false};
    starts[core::kMemberCount + 2] = {FloatToStr(defaults.modulus), false};
    starts[kRimOffsetField] = {FloatToStr(defaults.rimOffset), false};
    return starts;
}

ReadInputs ReadSheetInputs(const SheetTexts& texts) {
    ReadInputs read;
    std::copy(texts.begin(), texts.begin() + core::kMemberCount, read.wheelTexts.begin());
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        auto& right = read.wheelTexts[static_cast<std::size_t>(pair.right)];
        if (right.empty()) right = read.wheelTexts[static_cast<std::size_t>(pair.left)];
    }
    read.wheelRead = true;
    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        const auto member = static_cast<core::Member>(i);
        const auto message = ReadMemberText(member, read.wheelTexts[i]);
        if (!message) continue;
        read.wheelRead = false;
        // A right-side text taken from its partner fails with the partner,
        // whose field says so.
        if (!texts[i].empty() || !core::IsRightPartner(member)) read.errors[i] = message;
    }
    for (std::size_t i = 0; i < kReportFields.size(); ++i) {
        const std::string& text = texts[core::kMemberCount + i];
        if (!text.empty() && !ReadOption(kReportFields[i], text, read.options)) {
            read.errors[core::kMemberCount + i] = kReportFields[i].needs;
        }
    }
    read.wheelRead = read.wheelRead && !read.errors[kRimOffsetField];
    read.allRead =
        read.wheelRead && std::none_of(read.errors.begin(), read.errors.end(),
                                       [](const auto& error) { return error.has_value(); });
    return read;
}

}  // namespace sheet
