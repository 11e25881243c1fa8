// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Converts a real text to long double: leading spaces, an optional sign, a
// mantissa of digits with at most one DecimalSeparator (the separator alone
// is 0), an optional exponent "E"/"e" with an optional sign and digits (none
// counts as 0; reading stops at the digit that takes it to 500 or more, and a
// further digit is invalid), trailing spaces.
// The value is correctly rounded to long double: the x87 extended format on
// x86, binary128 elsewhere; tiny values become subnormal or 0.
// Raises EConvertError "'TEXT' is not a valid floating point value" for any
// other text, and for one whose value or whose mantissa digits, taken as one
// whole number, exceed the x87 extended range (on every system, so that the
// same texts are valid everywhere). Does not read the C library's locale.
long double StrToFloat(std::string_view text);
// The same with the given separator in place of DecimalSeparator.
long double StrToFloat(std::string_view text, char separator);
