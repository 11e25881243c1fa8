// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's fifteen texts: the wheel's eleven in the window's order, then
// the report's tension, gauge, modulus and rim offset.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/wheel_report.h"

namespace sheet {

inline constexpr std::size_t kFieldCount = 15;
using SheetTexts = std::array<std::string, kFieldCount>;

struct ReadInputs {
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
};

// A field as the page starts it: the window's default for a wheel text,
// nothing for a right side's (it follows its partner) and for the tension,
// the report's default for the gauge, the modulus and the rim offset; and
// whether it takes whole numbers only, so that a phone offers digits.
struct FieldStart {
    std::string text;
    bool wholeNumber;
};
// Expects DecimalSeparator to be ','.
std::array<FieldStart, kFieldCount> FieldStarts();

// Reads each text as tarvelo-calc reads its option's value. A text is taken
// as it stands; failing that, with every full stop read as the decimal comma.
// An empty right-side text takes its left partner's, an empty report option
// its default (no tension). Expects DecimalSeparator to be ','.
ReadInputs ReadSheetInputs(const SheetTexts& texts);

}  // namespace sheet
