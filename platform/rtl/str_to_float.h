// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Converts a real text to the x87 extended format (long double on x86): leading
// spaces, an optional sign, a mantissa of digits with at most one
// DecimalSeparator (the separator alone is 0), an optional exponent "E"/"e" with
// an optional sign and digits (none counts as 0; reading stops at the digit that
// takes it to 500 or more, and a further digit is invalid), trailing spaces.
// The value is correctly rounded; tiny values become subnormal or 0.
// Raises EConvertError "'TEXT' is not a valid floating point value" for any
// other text, and for one whose value or whose mantissa digits, taken as one
// whole number, exceed the extended range. Does not read the C library's locale.
long double StrToFloat(std::string_view text);
