// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/lacing_words.h"

namespace report {

namespace {

// "3 other spokes", "1 other spoke", or "2 to 3 other spokes" where the
// flange's spokes differ (crossings that do not fit).
std::string Crossed(const core::DrawnFlange& flange) {
    const std::string fewest = std::to_string(flange.fewestCrossings);
    if (flange.fewestCrossings != flange.mostCrossings) {
        return fewest + " to " + std::to_string(flange.mostCrossings) + " other spokes";
    }
    return fewest + (flange.fewestCrossings == 1 ? " other spoke" : " other spokes");
}

}  // namespace

std::string OneWayWords(const core::LacingLayout& drawing) {
    const bool left = drawing.left.leansOneWay, right = drawing.right.leansOneWay;
    if (!left && !right) return "";
    const char* where = left && right ? "each flange"
                        : left        ? "the left flange"
                                      : "the right flange";
    return std::string("On ") + where +
           " all spokes lean one way: " + std::to_string(drawing.left.holes.size()) +
           " a flange cannot alternate.";
}

std::string SheetCaption(const core::LacingLayout& drawing) {
    const std::string oneWay = OneWayWords(drawing);
    return "The lacing seen along the axle from the left, rim hole 0 at the top: " +
           std::to_string(drawing.rimHoles.size()) + " spokes, " +
           std::to_string(drawing.left.holes.size()) +
           " on each flange. Each left spoke (solid line) crosses " + Crossed(drawing.left) +
           " of its side, each right spoke (dashed line) " + Crossed(drawing.right) +
           " of its side." + (oneWay.empty() ? "" : " " + oneWay);
}

}  // namespace report
