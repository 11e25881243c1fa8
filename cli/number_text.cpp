// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"

namespace cli {

namespace {

constexpr long double kScales[] = {1, 10, 100, 1000};

}  // namespace

std::string FixedText(double value, int decimals) {
    if (!(std::fabs(value) < 1e15)) return FloatToStr(value);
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
        text += DecimalSeparator;
        text.append(static_cast<std::size_t>(std::max(0, -whole)), '0');
        text.append(digits + std::max(0, whole), digits + count);
    }
    return text;
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    // 17 significant digits tell every double from its neighbours. C's
    // conversion of the "C" locale (the program never sets another) writes the
    // exact decimal value rounded to them: glibc, musl and MinGW-w64's own
    // printf all do, where the shortest form (std::to_chars) is not everywhere.
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.17g", value);
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace cli
