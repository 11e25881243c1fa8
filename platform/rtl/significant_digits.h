// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The library's exact decimal conversion of a long double, in the one form
// that the run-time layer needs: its leading digits, correctly rounded.
#pragma once

namespace rtl::detail {

// Writes the first count (1 to 40) significant decimal digits of magnitude
// (finite and greater than 0), correctly rounded, to digits; returns the
// decimal exponent of the first one: 1234.5 with 3 digits gives "123" and 3.
int RoundToSignificantDigits(long double magnitude, int count, char* digits);

}  // namespace rtl::detail
