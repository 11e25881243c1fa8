// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/person_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/spoke_lengths.h"
#include "report/number_text.h"
#include "report/quantities.h"
#include "report/warning_words.h"

namespace report {

namespace {

constexpr std::size_t kLabelWidth = 16;
constexpr std::size_t kValueWidth = 11;
constexpr std::string_view kNotGiven = "-";

// Right-aligned in its column, and a blank before it always, so that a
// value too long for its column (1,01971621297793E307) stays apart from the
// one before it.
void Pad(std::string& line, std::size_t width, const std::string& text) {
    line.append(text.size() < width ? width - text.size() : 1, ' ');
    line += text;
}

// The label, then each value right-aligned in its column.
std::string Row(std::string_view label, const std::string& left, const std::string& right) {
    std::string line(label);
    line.append(kLabelWidth - line.size(), ' ');
    Pad(line, kValueWidth, left);
    Pad(line, kValueWidth, right);
    return line;
}

void AddRow(std::string& out, std::string_view label, const std::string& left,
            const std::string& right, std::string_view unit) {
    out.append(Row(label, left, right)).append(" ").append(unit).append("\n");
}

// A count with its noun, one or more of it: "1 spoke", "2 spokes".
std::string Counted(std::size_t count, std::string_view one, std::string_view more) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : more);
}

// A round of readings in words: each side's mean and spread, each spoke
// outside the tolerance with what brings it to the mean, and the balance.
std::string MeasuredWords(const core::MeasuredRound& round, char separator) {
    const auto kgf = [separator](double value) { return FixedText(value, 1, separator) + " kgf"; };
    std::string out;
    for (const auto& [name, side] : {std::pair{"left", &round.left}, {"right", &round.right}}) {
        const std::string measured = std::string("measured ") + name;
        if (!side->meanKgf) {
            out += measured + ": no tension read\n";
            continue;
        }
        out += measured + ": mean " + kgf(*side->meanKgf) + ", standard deviation " +
               kgf(side->standardDeviationKgf) + ", " +
               Counted(side->spokes.size(), "spoke", "spokes") + " read\n";
        for (const core::MeasuredSpoke& spoke : side->spokes) {
            const std::string which =
                "  " + std::string(name) + " spoke " + std::to_string(spoke.spoke);
            if (!spoke.kgf) {
                out += which + ": its reading lies outside the chart\n";
            } else if (spoke.outside) {
                const double change = spoke.changeKgf > 0 ? spoke.changeKgf : -spoke.changeKgf;
                out += which + ": " + kgf(*spoke.kgf) + ", " +
                       SignedFixedText(spoke.deviationPercent, 1, separator) +
                       " % from the mean; " + (spoke.changeKgf > 0 ? "tighten by " : "loosen by ") +
                       kgf(change) + ", at least " +
                       Counted(static_cast<std::size_t>(spoke.quarterTurns), "quarter turn",
                               "quarter turns") +
                       " (the rim takes up part of each turn)\n";
            }
        }
    }
    if (round.balancePercent) {
        out += "measured balance: the looser side's mean is " +
               FixedText(*round.balancePercent, 1, separator) + " % of the tighter side's\n";
    }
    return out;
}

}  // namespace

std::string SpokesByLength(std::string_view heading, const std::vector<int32_t>& spokeTenths,
                           char separator) {
    std::vector<int32_t> lengths(spokeTenths);
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    std::string line = std::string(heading) + ":";
    for (std::size_t l = 0; l < lengths.size(); ++l) {
        line += l == 0 ? " " : "; ";
        std::string numbers;
        for (std::size_t k = 0; k < spokeTenths.size(); ++k) {
            if (spokeTenths[k] != lengths[l]) continue;
            if (!numbers.empty()) numbers += ", ";
            numbers += std::to_string(k + 1);
        }
        line += numbers + " " + core::LengthText(lengths[l], separator) + " mm";
    }
    return line;
}

std::string PersonReport(const core::WheelReport& report, char separator) {
    std::string out = Row("", "left", "right") + '\n';
    AddRow(out, kLength.reportLabel, core::LengthText(report.left.lengthTenths, separator),
           core::LengthText(report.right.lengthTenths, separator), kLength.unit);
    if (!report.left.spokeTenths.empty() || !report.right.spokeTenths.empty()) {
        AddRow(out, kLongest.reportLabel, core::LengthText(report.left.longestTenths, separator),
               core::LengthText(report.right.longestTenths, separator), kLongest.unit);
        if (!report.left.spokeTenths.empty()) {
            out += SpokesByLength("left spokes", report.left.spokeTenths, separator) + '\n';
        }
        if (!report.right.spokeTenths.empty()) {
            out += SpokesByLength("right spokes", report.right.spokeTenths, separator) + '\n';
        }
    }
    for (const Quantity& quantity : kQuantities) {
        if (!quantity.GivenWith(report.options)) continue;
        // A value the wheel has, but beyond the double range, is a dash, as
        // JSON's null and the build sheet's dash say.
        const auto cell = [&](const core::SideReport& side) {
            const auto value = quantity.Given(side);
            return value ? FixedText(*value, quantity.decimals, separator) : std::string(kNotGiven);
        };
        if (quantity.value(report.left) && quantity.value(report.right)) {
            AddRow(out, quantity.name.reportLabel, cell(report.left), cell(report.right),
                   quantity.name.unit);
        } else if (!quantity.reportWithoutValue.empty()) {
            out.append(quantity.reportWithoutValue).append("\n");
        }
    }
    for (const core::Warning& warning : report.warnings) {
        out += "warning: " + WordWarning(warning, separator).report + '\n';
    }
    if (report.measured) out += MeasuredWords(*report.measured, separator);
    return out;
}

}  // namespace report
