// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's texts: the wheel's eleven in the window's order, then
// the report's values (report::kValueOptions) in theirs.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/wheel_report.h"
#include "report/language.h"
#include "report/options.h"

namespace sheet {

inline constexpr std::size_t kFieldCount = core::kMemberCount + report::kValueOptions.size();
using SheetTexts = std::array<std::string, kFieldCount>;

// The sheet's texts read, its messages in the language of the sheet.
struct InputReading {
    // What is wrong with each field's text, as the page shows it beside the
    // field; none for a text that reads.
    std::array<std::optional<std::string>, kFieldCount> errors;
    // Whether the wheel's eleven texts and the rim offset all read: the
    // lengths, the geometry and the drawing depend on them.
    bool wheelRead = false;
    // Every text reads: the tensions and the stretch depend on the tension,
    // the gauge and the modulus too.
    bool allRead = false;
    // The wheel's texts as tarvelo-calc takes them (a right side's partner
    // filled in), for ReportWheel.
    std::array<std::string, core::kMemberCount> wheelTexts;
    // The report options whose texts read; the others at their defaults.
    core::ReportOptions options;
    // What an empty field stands for where the module knows it better than
    // the page: a flange's spokes, and the spoke count the flanges give.
    std::array<std::optional<std::string>, kFieldCount> placeholders;
};

// A field as the page shows it: the option's key in the address, its label
// and unit in each language; its starting text, the window's default for a wheel text,
// nothing for a right side's (it follows its partner) and for the tension,
// the report's default for the others; whether it takes whole numbers only,
// so that a phone offers digits; a right side's left partner; the words
// it offers to choose from, for an option of a fixed set, and what the page
// shows for each; whether it is a flag, ticked for its last word; and the
// title of the section it belongs to, closed until opened, or none (empty).
struct Field {
    std::string_view key;
    report::Words label{"", ""};
    report::Words unit{"", ""};
    std::string start;
    bool wholeNumber = false;
    std::optional<std::size_t> partner;
    // The report value it reads, none for a wheel text.
    std::optional<report::ValueOptionId> value;
    std::span<const std::string_view> choices{};
    std::span<const report::Words> choiceWords{};
    bool flag = false;
    report::Words section{"", ""};
};
std::array<Field, kFieldCount> Fields();

// Reads each text as tarvelo-calc reads its option's value. A text is taken
// as it stands; failing that, with every full stop read as the decimal comma.
// An empty right-side text takes its left partner's, an empty report option
// its default (no tension). The spokes per side and the spoke count agree
// as tarvelo-calc's options do (report::SettleSpokeCount), an empty spoke
// count standing for one not given. Expects DecimalSeparator to be ',', with which
// the wheel's texts are read as the window reads them.
InputReading ReadSheetInputs(const SheetTexts& texts, report::Language language);

// The report of texts whose wheel reads (wheelRead): the wheel's texts with
// the options read. Raises what core::ReportWheel raises.
core::WheelReport ReportOf(const InputReading& read);

}  // namespace sheet
