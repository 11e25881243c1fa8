// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Numbers as the report, JSON and SVG write them: the same bytes on every
// system, whatever its locale.
#pragma once

#include <string>

namespace report {

// Takes a value, 0 to 3 places and the decimal separator; returns it rounded
// to them, ties to even: "281,03", "-2,50", "100". Magnitudes of 10^15 and
// more, and infinities, in the general format of FloatToStr.
std::string FixedText(double value, int decimals, char separator);

// FixedText with a plus sign for a value above 0, as a deviation or a change
// is written: "+2,1", "-0,4"; one that rounds to nothing has no sign ("0,0").
std::string SignedFixedText(double value, int decimals, char separator);

// Takes a value; returns it as JSON and SVG write numbers: the fewest of 15, 16 and 17
// significant digits (1 to 17 for a subnormal) that read back as the very
// same double, trailing zeros dropped, a decimal point ("281.02624787131597",
// "100", "0.1", "1e-05"); null for an infinity or a NaN.
std::string ShortestNumber(double value);

}  // namespace report
