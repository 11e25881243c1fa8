// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"

namespace report {

namespace {

constexpr long double kScales[] = {1, 10, 100, 1000};

}  // namespace

std::string FixedText(double value, int decimals, char separator) {
    if (!(std::fabs(value) < 1e15)) return FloatToStr(value, separator);
    rtl::ExtendedPrecisionScope extended;
    // A double's 53 bits times 10^3 (10 bits) fit the 64-bit significand, and
    // binary128's, so the scaled value is exact and its rounding the same everywhere.
    const int64_t scaled = rtl::RoundToInt64(value * kScales[decimals]);
    const auto magnitude = static_cast<uint64_t>(std::llabs(scaled));
    char digits[24];
    const int count =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    std::string text = scaled < 0 ? "-" : "";
    // At least one digit before the separator: 5 hundredths are "0,05".
    const int whole = count - decimals;
    if (whole <= 0) {
        text += '0';
    } else {
        text.append(digits, static_cast<std::size_t>(whole));
    }
    if (decimals > 0) {
        text += separator;
        text.append(static_cast<std::size_t>(std::max(0, -whole)), '0');
        text.append(digits + std::max(0, whole), digits + count);
    }
    return text;
}

std::string ShortestNumber(double value) {
    if (!std::isfinite(value)) return "null";
    // The fewest of 15, 16 and 17 significant digits that read back as the
    // same double: 15 digits show every decimal of up to 15 digits as it is
    // (120, not 120.00000000000001), 17 tell every double from its neighbours.
    // C's conversions of the "C" locale (the program never sets another)
    // write the exact decimal value rounded to them and read it back
    // correctly rounded: glibc, musl and MinGW-w64's own do, where the
    // shortest form of std::to_chars is not everywhere (Emscripten's libc++).
    // A subnormal has fewer digits of its own, which may be fewer than 15.
    const int fewest = std::fabs(value) < std::numeric_limits<double>::min() ? 1 : 15;
    char text[32];
    for (int digits = fewest;; ++digits) {
        const int length = std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (digits == 17 || std::strtod(text, nullptr) == value) {
            return std::string(text, static_cast<std::size_t>(length));
        }
    }
}

}  // namespace report
