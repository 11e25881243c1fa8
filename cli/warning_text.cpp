// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/warning_text.h"

#include "platform/rtl/float_to_str.h"

namespace cli {

std::string WarningText(const core::Warning& warning) {
    const std::string count = std::to_string(warning.count);
    const std::string side = warning.side == core::Side::Left ? "left" : "right";
    switch (warning.kind) {
        case core::WarningKind::OddSpokeCount:
            return "The spoke count " + count + " is odd: the flanges cannot carry equal halves.";
        case core::WarningKind::TooFewSpokes:
            return "The spoke count " + count + " is less than " +
                   std::to_string(core::kFewestSpokes) + ", the fewest a wheel can have.";
        case core::WarningKind::NegativeCrossings:
            return "The " + side + " crossing count " + count + " is negative.";
        case core::WarningKind::CrossingsDoNotFit:
            return "The " + side + " crossing count " + count +
                   " does not fit the hub: the spoke would run back across the flange.";
        case core::WarningKind::NoBracing:
            return "The " + side + " flange lies " + FloatToStr(warning.flangeDistance) +
                   " mm from the rim's centre plane: no bracing, no lateral stiffness, "
                   "no tension balance.";
    }
    return "";
}

}  // namespace cli
