// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/person_report.h"

#include <functional>
#include <optional>

#include "cli/number_text.h"
#include "cli/warning_text.h"

namespace cli {

namespace {

constexpr std::size_t kLabelWidth = 16;
constexpr std::size_t kValueWidth = 11;

void Pad(std::string& line, std::size_t width, const std::string& text) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

// The label, then each value right-aligned in its column.
std::string Row(const char* label, const std::string& left, const std::string& right) {
    std::string line = label;
    line.append(kLabelWidth - line.size(), ' ');
    Pad(line, kValueWidth, left);
    Pad(line, kValueWidth, right);
    return line;
}

void AddRow(std::string& out, const char* label, const std::string& left, const std::string& right,
            const char* unit) {
    out += Row(label, left, right) + ' ' + unit + '\n';
}

// A row of one quantity of each side, written with `decimals` places.
template <class Quantity>
void AddQuantity(std::string& out, const core::WheelReport& report, const char* label, int decimals,
                 const char* unit, Quantity&& quantity) {
    AddRow(out, label, FixedText(quantity(report.left), decimals),
           FixedText(quantity(report.right), decimals), unit);
}

}  // namespace

std::string PersonReport(const core::WheelReport& report) {
    std::string out = Row("", "left", "right") + '\n';
    AddRow(out, "length", report.left.length, report.right.length, "mm");
    AddQuantity(out, report, "distance", 2, "mm",
                [](const core::SideReport& s) { return s.geometry.distance; });
    AddQuantity(out, report, "bracing angle", 2, "\u00b0",
                [](const core::SideReport& s) { return s.geometry.bracingAngle; });
    if (report.left.tensionPercent && report.right.tensionPercent) {
        AddQuantity(out, report, "tension balance", 1, "%",
                    [](const core::SideReport& s) { return *s.tensionPercent; });
        if (report.options.tension) {
            AddQuantity(out, report, "tension", 0, "N",
                        [](const core::SideReport& s) { return *s.tension; });
            AddQuantity(out, report, "tension", 1, "kgf",
                        [](const core::SideReport& s) { return *s.tensionKgf; });
            AddQuantity(out, report, "stretch", 3, "mm",
                        [](const core::SideReport& s) { return *s.stretch; });
        }
    } else {
        out +=
            "tension balance cannot be given: a flange lies on or beyond the rim's centre plane\n";
    }
    AddQuantity(out, report, "rim angle", 2, "\u00b0",
                [](const core::SideReport& s) { return s.geometry.rimAngle; });
    for (const core::Warning& warning : report.warnings) {
        out += "warning: " + WarningText(warning) + '\n';
    }
    return out;
}

}  // namespace cli
