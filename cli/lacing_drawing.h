// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

#include "cli/wheel_report.h"

namespace cli {

// More spokes than a drawing can show legibly, as one line:
// "cannot draw 5000 spokes: the drawing shows at most 1000".
class DrawingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The wheel seen along the axle from the left, as an SVG document: the rim's
// effective circle with its holes, each flange's hole circle with its holes,
// and every spoke as a line from its flange hole to its rim hole, left blue
// and right red, beside the two lengths and the inputs. Inside the group
// with id "wheel" the unit is the millimetre, the hub's centre is at 0 0, and
// rim hole 0 is straight up, the others following clockwise. Left spokes go
// to the even rim holes, right ones to the odd, and each flange's hole circle
// is turned so that its holes face them: the left flange's hole 0 lies under
// rim hole 0, the right flange's under rim hole 1 radially. Neighbouring
// spokes of a flange lean opposite ways by the turn angle a, so that each
// crosses c others of its side; with an odd number of spokes a flange
// cannot alternate, and all of its spokes lean the same way.
// Raises DrawingError for more than 1000 spokes.
std::string LacingDrawing(const WheelReport& report);

}  // namespace cli
