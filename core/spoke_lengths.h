// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/wheel_parameters.h"

namespace core {

// Where the two result texts go: the window's result panels, or the
// command-line calculator's output.
class SpokeLengthSink {
  public:
    virtual void SetLeftLength(const std::string& text) = 0;
    virtual void SetRightLength(const std::string& text) = 0;

  protected:
    ~SpokeLengthSink() = default;
};

// Computes the spoke length of each side in the x87 extended format and hands
// each to the sink as text: millimetres cut (not rounded) to a tenth, with
// DecimalSeparator, e.g. "279,8", "282", "0,5". A negative length shows as its
// absolute value.
//
// The run is ordered: both sides' angles and plane components first, then the
// left length and SetLeftLength, then the right length and SetRightLength. An
// error ends the run where it arises, so what was already handed over stays:
// - EZeroDivide, or EInvalidOp when CrossesLeft is 0 too, when SpokeCount / 2 is
//   0 (nothing is handed over);
// - EOverflow when a side's sum of squares exceeds the double range, or when its
//   length in tenths does not fit 32 bits (for the right side, after the left
//   text has been handed over).
void CalculateSpokeLengths(const WheelParameters& wheel, SpokeLengthSink& sink);

}  // namespace core
