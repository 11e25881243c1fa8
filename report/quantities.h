// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The report's quantities of each side beside the length, one row each: what
// JSON, the person's report and the build sheet write of it. A new quantity
// is one row here and its value in core::SideReport.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/wheel_report.h"
#include "report/language.h"
#include "report/options.h"

namespace report {

// What each front end calls a quantity.
struct QuantityName {
    std::string_view key;          // in JSON: "distance_mm"
    std::string_view reportLabel;  // in the person's report: "distance"
    Words sheetLabel;              // on the build sheet: "Distance, flange hole to rim"
    std::string_view unit;         // "mm", "°"
};

// The length comes before the quantities everywhere; its text is the
// window's (core::LengthText).
inline constexpr QuantityName kLength{
    "length", "length", {"Spoke length", "Küllők számolt hossza"}, "mm"};
// Where a side's spokes differ in length, its longest, after the length,
// which is then its shortest.
inline constexpr QuantityName kLongest{
    "longest_length_mm", "longest", {"Longest spoke", "Leghosszabb küllő"}, "mm"};

struct Quantity {
    QuantityName name;
    int decimals;  // the places of the report and the sheet
    // The report options beyond the wheel that it depends on: with a
    // tension among them it is given only with a tension, with the stock
    // step or the rounding only where one of them is given (the build sheet
    // gives it always).
    OptionSet needs;
    // Said in the person's report in its place when a side has no value;
    // empty: the row is left out.
    std::string_view reportWithoutValue;
    // The side's value as the core gives it: none where the wheel has none
    // (no tension balance); a value beyond the double range is infinite.
    std::optional<double> (*value)(const core::SideReport& side);

    // The value that can be given: none for none, and for a value beyond
    // the double range, which every front end shows as not given (JSON
    // null, a dash).
    std::optional<double> Given(const core::SideReport& side) const;

    // Whether the report gives it with these options.
    bool GivenWith(const core::ReportOptions& options) const {
        const bool ofStock =
            needs.Has(ValueOptionId::StockStep) || needs.Has(ValueOptionId::Rounding);
        return (!needs.Has(ValueOptionId::Tension) || options.tension.has_value()) &&
               (!ofStock || options.stockGiven);
    }
};

// In the person's report's order; JSON writes those without a tension first.
extern const std::array<Quantity, 9> kQuantities;

}  // namespace report
