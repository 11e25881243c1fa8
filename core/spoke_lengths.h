// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "core/spoke_line.h"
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

// The sines and cosines of both sides' turn angles.
struct Turns {
    Turn left;
    Turn right;
};

// Keeps the turns of the last wheel computed with it, for callers that compute
// many wheels: most wheels of a batch share their lacing (spokes per flange and
// crossing counts), and the same lacing gives the very same turns.
class LacingMemory {
  public:
    // Raises EZeroDivide or EInvalidOp as CalculateSpokeLengths does, and then
    // remembers nothing new.
    const Turns& TurnsFor(const WheelParameters& wheel);

  private:
    struct Lacing {
        int32_t spokesPerFlange;
        int32_t crossesLeft;
        int32_t crossesRight;
        bool operator==(const Lacing&) const = default;
    };
    bool known_ = false;
    Lacing lacing_{};
    Turns turns_{};
};

// Both lengths in whole tenths of a millimetre, cut and made positive: the
// numbers behind CalculateSpokeLengths' texts, for callers that want only the
// pair. Raises what CalculateSpokeLengths raises.
struct LengthTenths {
    int32_t left;
    int32_t right;
};
LengthTenths CalculateLengthTenths(const WheelParameters& wheel, LacingMemory& memory);

// Writes the text that CalculateSpokeLengths gives a length of `tenths`
// tenths of a millimetre (0 or more) to out, which holds at least 12
// characters, and returns its end: the whole millimetres, then, unless the
// tenths digit is 0, the separator and that digit (CalculateSpokeLengths
// writes DecimalSeparator).
char* WriteLengthText(int32_t tenths, char separator, char* out);
// The same text as a string.
std::string LengthText(int32_t tenths, char separator);

}  // namespace core
