#include "platform/rtl/str_to_float.h"

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/text_scan.h"

namespace {

[[noreturn]] void Invalid(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The syntax parts of an accepted text: the mantissa digits without leading
// zeros, and the power of ten that scales them.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

bool Parse(std::string_view text, DecimalNumber& number) {
    TextScan scan(text);
    scan.SkipBlanks();
    number.negative = scan.Take('-');
    if (!number.negative) scan.Take('+');

    bool mantissa = false;
    long long fractionDigits = 0;
    auto takeDigits = [&](bool fraction) {
        for (; IsDigit(scan.Peek()); scan.Skip(1)) {
            mantissa = true;
            if (fraction) ++fractionDigits;
            if (number.digits.empty() && scan.Peek() == '0') continue;
            number.digits += scan.Peek();
        }
    };
    takeDigits(false);
    if (scan.Take(DecimalSeparator)) {
        mantissa = true;
        takeDigits(true);
    }
    if (!mantissa) return false;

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
    number.exponent = exponent - fractionDigits;
    return scan.AtEnd();
}

// Powers of ten up to 10^27 are exact in the 64-bit significand.
constexpr int kMaxExactPower = 27;

constexpr std::array<long double, kMaxExactPower + 1> kPowersOfTen = [] {
    std::array<long double, kMaxExactPower + 1> powers{};
    long double power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Non-empty digits without leading zeros. Up to 19 significant digits and a power of ten up to 27: one correctly rounded operation
// on exact operands, the same value as the general path below.
bool ConvertFast(const DecimalNumber& number, long double& value) {
    std::string_view digits = number.digits;
    long long exponent = number.exponent;
    while (digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.size() > 19 || std::llabs(exponent) > kMaxExactPower) return false;
    uint64_t whole = 0;
    for (char c : digits) whole = whole * 10 + static_cast<uint64_t>(c - '0');
    const long double scale = kPowersOfTen[std::llabs(exponent)];
    value = exponent < 0 ? static_cast<long double>(whole) / scale
                         : static_cast<long double>(whole) * scale;
    return true;
}

// The C library's correctly rounded conversion, fed a text without a decimal
// point and read under the "C" locale, so the user's locale cannot change it.
long double ConvertExactly(const std::string& digitsAndExponent) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(digitsAndExponent.c_str(), nullptr, cLocale);
}

}  // namespace

long double StrToFloat(std::string_view text) {
    DecimalNumber number;
    if (!Parse(text, number)) Invalid(text);
    if (number.digits.empty()) return number.negative ? -0.0L : 0.0L;

    ExtendedPrecisionScope extended;
    long double value;
    if (!ConvertFast(number, value)) {
        // The mantissa digits as one whole number must fit the extended range
        // on their own (about 1.19e4932, 4933 digits).
        if (number.digits.size() >= 4933 && std::isinf(ConvertExactly(number.digits))) {
            Invalid(text);
        }
        value = ConvertExactly(number.digits + "e" + std::to_string(number.exponent));
        if (std::isinf(value)) Invalid(text);
    }
    return number.negative ? -value : value;
}
