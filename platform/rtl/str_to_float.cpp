// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/str_to_float.h"

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/text_scan.h"

namespace {

using rtl::ExtendedDiv;
using rtl::ExtendedMul;
using rtl::ExtendedPrecisionScope;
using rtl::detail::IsDigit;
using rtl::detail::kMaxExactPower;
using rtl::detail::kPowersOfTen;
using rtl::detail::TextScan;

[[noreturn]] void Invalid(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// An accepted text: the mantissa's digits as one whole number, scaled by a
// power of ten. Up to 19 significant digits are gathered in whole, without
// trailing zeros, which go to the exponent instead; longer mantissas are
// read again from their text.
struct DecimalNumber {
    bool negative = false;
    std::string_view mantissa;  // digits and separator as written
    uint64_t whole = 0;
    int wholeDigits = 0;          // significant digits gathered in whole
    bool fitsWhole = true;        // whole holds every significant digit
    long long digitCount = 0;     // digits from the first non-zero one to the last
    long long exponent = 0;       // applies to all the mantissa's digits
    long long wholeExponent = 0;  // applies to whole
};

// The mantissa's digits, gathered as one whole number and rounded to extended,
// must not overflow, whatever the exponent does to them afterwards, and
// whatever the digits are: zeros count as much as any other digit. With fewer
// than 4933 digits the number stays below 10^4932, inside the range (largest
// finite value about 1.19e4932); with more it is beyond it; with exactly 4933
// the exact conversion tells.
constexpr long long kMaxMantissaDigits = 4933;

bool Parse(std::string_view text, char separator, DecimalNumber& number) {
    TextScan scan(text);
    scan.SkipBlanks();
    number.negative = scan.Take('-');
    if (!number.negative) scan.Take('+');

    const std::size_t mantissaStart = scan.Position();
    bool mantissa = false;
    long long zeros = 0;  // zeros after the last significant digit so far
    auto takeDigits = [&](bool fraction) {
        for (; IsDigit(scan.Peek()); scan.Skip(1)) {
            mantissa = true;
            if (fraction) --number.exponent;
            const int digit = scan.Peek() - '0';
            if (digit != 0 || number.digitCount > 0) ++number.digitCount;
            if (digit == 0) {
                if (number.wholeDigits > 0) ++zeros;
                continue;
            }
            if (number.wholeDigits + zeros + 1 > 19) {
                number.fitsWhole = false;
                continue;
            }
            for (; zeros > 0; --zeros, ++number.wholeDigits) number.whole *= 10;
            number.whole = number.whole * 10 + static_cast<uint64_t>(digit);
            ++number.wholeDigits;
        }
    };
    takeDigits(false);
    if (scan.Take(separator)) {
        mantissa = true;
        takeDigits(true);
    }
    if (!mantissa) return false;
    number.mantissa = text.substr(mantissaStart, scan.Position() - mantissaStart);

    long long exponent = 0;
    if (scan.Take('E') || scan.Take('e')) {
        const bool negativeExponent = scan.Take('-');
        if (!negativeExponent) scan.Take('+');
        for (; IsDigit(scan.Peek()); scan.Skip(1)) {
            if (exponent >= 500) return false;
            exponent = exponent * 10 + (scan.Peek() - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    scan.SkipBlanks();
    number.exponent += exponent;
    number.wholeExponent = number.exponent + zeros;
    return scan.AtEnd();
}

// One correctly rounded operation on exact operands: the same value as the
// general path below.
bool ConvertFast(const DecimalNumber& number, long double& value) {
    const long long exponent = number.wholeExponent;
    if (!number.fitsWhole || std::llabs(exponent) > kMaxExactPower) return false;
    const long double scale = kPowersOfTen[std::llabs(exponent)];
    const auto whole = static_cast<long double>(number.whole);
    value = exponent < 0 ? ExtendedDiv(whole, scale) : ExtendedMul(whole, scale);
    return true;
}

// The C library's correctly rounded conversion, fed a text without a decimal
// point and read under the "C" locale, so the user's locale cannot change it.
// MinGW has no strtold_l; its own strtold (gdtoa's, for the x87 format) reads
// such a text alike in every locale, the decimal point being the only part of
// the locale that it consults.
long double ConvertExactly(const std::string& digitsAndExponent) {
#ifdef _WIN32
    return std::strtold(digitsAndExponent.c_str(), nullptr);
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(digitsAndExponent.c_str(), nullptr, cLocale);
#endif
}

// Whether the value digits * 10^exponent, whose nearest long double is
// nearest, lies beyond the extended range: at or above the midpoint between
// the largest finite extended value and 2^16384, which rounds to infinity.
// digits are decimal digits without leading zeros.
#ifdef TARVELO_X87
bool BeyondExtendedRange(std::string_view, long long, long double nearest) {
    return std::isinf(nearest);
}

long double ExtendedFromNearest(long double nearest) { return nearest; }
#else
// A wider long double (binary128) holds the midpoint, (2^65 - 1) * 2^16319,
// exactly; where a text rounds onto it, its digits decide.
constexpr long double kOverflowThreshold = 0x1.ffffffffffffffffp+16383L;

bool BeyondExtendedRange(std::string_view digits, long long exponent, long double nearest) {
    if (nearest != kOverflowThreshold) return nearest > kOverflowThreshold;
    static const std::string threshold = [] {
        char text[4940];  // its 4933 digits; the library's conversion is exact
        const int length = std::snprintf(text, sizeof text, "%.0Lf", kOverflowThreshold);
        return std::string(text, static_cast<std::size_t>(length));
    }();
    const long long wholeDigits = static_cast<long long>(digits.size()) + exponent;
    const auto size = static_cast<long long>(threshold.size());
    if (wholeDigits != size) return wholeDigits > size;
    // As fractions 0.digits and 0.threshold, which ends in a digit other
    // than 0: compared digit by digit, trailing zeros aside.
    return digits.substr(0, digits.find_last_not_of('0') + 1) >= threshold;
}

// The extended value nearest to a text within the range, from the nearest
// wide one. The two can differ only where the wide one lies on a midpoint
// between extended values and the text beside it: within a 2^-113 part,
// which takes over 30 digits. At the threshold the digits have decided.
long double ExtendedFromNearest(long double nearest) {
    constexpr long double kLargestExtended = 0x1.fffffffffffffffep+16383L;
    return nearest == kOverflowThreshold ? kLargestExtended : rtl::RoundToExtended(nearest);
}
#endif

}  // namespace

long double StrToFloat(std::string_view text) { return StrToFloat(text, DecimalSeparator); }

long double StrToFloat(std::string_view text, char separator) {
    DecimalNumber number;
    if (!Parse(text, separator, number) || number.digitCount > kMaxMantissaDigits) Invalid(text);
    if (number.whole == 0) return number.negative ? -0.0L : 0.0L;

    ExtendedPrecisionScope extended;
    long double value;
    if (number.digitCount == kMaxMantissaDigits || !ConvertFast(number, value)) {
        std::string digits;
        for (char c : number.mantissa) {
            if (IsDigit(c) && (c != '0' || !digits.empty())) digits += c;
        }
        if (number.digitCount == kMaxMantissaDigits &&
            BeyondExtendedRange(digits, 0, ConvertExactly(digits))) {
            Invalid(text);
        }
        const long double nearest = ConvertExactly(digits + "e" + std::to_string(number.exponent));
        if (BeyondExtendedRange(digits, number.exponent, nearest)) Invalid(text);
        value = ExtendedFromNearest(nearest);
    }
    return number.negative ? -value : value;
}
