// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Quick conversions for the plain short texts that make up most input, such as
// "575", "36" and "2,4": no blanks, sign or exponent. They give exactly what
// the general conversions give, and decline any other text, which then goes to
// StrToInt or StrToFloat.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/extended_math.h"

namespace rtl {

// One to nine decimal digits: never beyond the 32-bit range.
inline bool ReadShortInteger(std::string_view text, int32_t& value) {
    if (text.empty() || text.size() > 9) return false;
    int32_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    value = result;
    return true;
}

// Digits with at most one DecimalSeparator among them, one to nineteen digits
// in all, as StrToFloat rounded to double gives it. The digits form a whole
// number below 10^19, exact in the 64-bit significand, and the power of ten
// that scales it is exact too, so the one correctly rounded division gives
// the extended value nearest to the text, which is what StrToFloat returns;
// the same rounding to double follows. No overflow is possible.
inline bool ReadShortReal(std::string_view text, double& value) {
    if (text.empty() || text.size() > 20) return false;
    uint64_t whole = 0;
    int digits = 0;
    int fractionDigits = -1;  // none until the separator
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            if (fractionDigits >= 0) ++fractionDigits;
        } else if (c == DecimalSeparator && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 19) return false;
    if (fractionDigits <= 0) {
        value = static_cast<double>(whole);  // below 10^19: the one rounding to double
        return true;
    }
    ExtendedPrecisionScope extended;
    value = static_cast<double>(
        ExtendedDiv(static_cast<long double>(whole), detail::kPowersOfTen[fractionDigits]));
    return true;
}

}  // namespace rtl
