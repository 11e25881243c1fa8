// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/accessibility.h"
#include "platform/vcl/panel.h"

namespace {

// A label line as it reads: without the colon and blanks that end it.
std::string LineText(const TPanel& panel) {
    std::string text = panel.Caption();
    while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
    return text;
}

}  // namespace

// "Karima középvonaltól mért távolsága (W), bal": the lines joined by one
// blank, then the column head.
std::string AccessibleName(const TAccessibleLabels& labels) {
    std::string name;
    for (const TPanel* line : labels.lines) {
        if (!name.empty()) name += ' ';
        name += LineText(*line);
    }
    if (labels.columnHead) name += ", " + LineText(*labels.columnHead);
    return name;
}

std::string AccessibleUnit(const TAccessibleLabels& labels) {
    return labels.unit ? LineText(*labels.unit) : std::string();
}

// "Küllők számolt hossza, bal: 279,8 mm"
std::string ValueDescription(const TAccessibleLabels& labels, const std::string& value) {
    std::string description = AccessibleName(labels) + ": " + value;
    if (const std::string unit = AccessibleUnit(labels); !unit.empty()) description += ' ' + unit;
    return description;
}
