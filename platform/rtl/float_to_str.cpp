// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/float_to_str.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/significant_digits.h"

namespace {

using rtl::RoundToInt64;
using rtl::detail::kPowersOfTen;
using rtl::detail::RoundToSignificantDigits;

constexpr int kSignificantDigits = 15;

// The value rounded to 15 significant digits: the digits without trailing
// zeros, and the decimal exponent of the first one.
struct RoundedDecimal {
    char digits[kSignificantDigits + 1];
    int count = 0;
    int exponent = 0;

    void Assign(std::string_view text) {
        count = static_cast<int>(std::min<std::size_t>(text.size(), sizeof digits));
        std::copy_n(text.data(), count, digits);
        while (count > 1 && digits[count - 1] == '0') --count;
    }
};

// The usual case, 1e-4 <= magnitude < 1e15, by scaling to a 15-digit whole
// number with one multiplication by an exact power of ten. The product is off
// by at most 2^-14 (a 64-bit significand at 2^50), so its rounding to a whole
// number is certain unless its fraction lies that close to one half.
bool RoundScaled(long double magnitude, RoundedDecimal& rounded) {
    // The fixed-notation range, shifted by 10^4 into [1, 10^19).
    constexpr int kShift = 4;
    constexpr int kShiftedPowers = 19;  // 10^0 to 10^18 bound the shifted value
    // 15-digit whole numbers lie in [10^14, 10^15].
    constexpr uint64_t kLeast15Digits = 100000000000000u;
    constexpr uint64_t kPastMost15Digits = 1000000000000000u;
    if (!(magnitude >= 1e-4L && magnitude < kPowersOfTen[15])) return false;
    // The decimal exponent of the first digit: the index of the first power of
    // ten above the shifted value, less one, less the shift; an estimate that
    // the loop below corrects when the rounding moves the first digit.
    const long double shifted = magnitude * kPowersOfTen[kShift];
    const auto above =
        std::upper_bound(kPowersOfTen.begin(), kPowersOfTen.begin() + kShiftedPowers, shifted);
    int exponent = static_cast<int>(above - kPowersOfTen.begin()) - 1 - kShift;
    for (;;) {
        // Scaled so that the first digit stands at 10^14: 15 digits before the point.
        const long double scaled = magnitude * kPowersOfTen[kSignificantDigits - 1 - exponent];
        const int64_t nearest = RoundToInt64(scaled);
        if (std::fabs(std::fabs(scaled - nearest) - 0.5L) < 1e-4L) return false;
        const auto whole = static_cast<uint64_t>(nearest);
        if (whole < kLeast15Digits && exponent > -4) {
            --exponent;
        } else if (whole > kPastMost15Digits) {
            ++exponent;
        } else {
            char buffer[24];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, whole);
            const int length = static_cast<int>(end.ptr - buffer);
            // 10^15 is 9.99...95 and more rounded up: one more digit before the point.
            rounded.exponent = exponent + length - kSignificantDigits;
            rounded.Assign(std::string_view(buffer, length));
            return true;
        }
    }
}

// Anything else, through the library's exact conversion.
RoundedDecimal Round(long double magnitude) {
    RoundedDecimal rounded;
    if (RoundScaled(magnitude, rounded)) return rounded;
    char digits[kSignificantDigits];
    rounded.exponent = RoundToSignificantDigits(magnitude, kSignificantDigits, digits);
    rounded.Assign(std::string_view(digits, kSignificantDigits));
    return rounded;
}

// Writes the text into out, which holds at least 64 characters; returns its end.
char* Format(const RoundedDecimal& r, bool negative, char separator, char* out) {
    if (negative) *out++ = '-';
    const int n = r.count;
    if (r.exponent < -4 || r.exponent >= kSignificantDigits) {
        *out++ = r.digits[0];
        if (n > 1) {
            *out++ = separator;
            out = std::copy(r.digits + 1, r.digits + n, out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, r.exponent).ptr;
    }
    if (r.exponent < 0) {
        *out++ = '0';
        *out++ = separator;
        out = std::fill_n(out, -r.exponent - 1, '0');
        return std::copy(r.digits, r.digits + n, out);
    }
    const int whole = r.exponent + 1;
    if (n <= whole) {
        out = std::copy(r.digits, r.digits + n, out);
        return std::fill_n(out, whole - n, '0');
    }
    out = std::copy(r.digits, r.digits + whole, out);
    *out++ = separator;
    return std::copy(r.digits + whole, r.digits + n, out);
}

}  // namespace

std::string FloatToStr(long double value) { return FloatToStr(value, DecimalSeparator); }

std::string FloatToStr(long double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    char text[64];
    char* end = Format(Round(std::fabs(value)), value < 0, separator, text);
    return std::string(text, static_cast<std::size_t>(end - text));
}
