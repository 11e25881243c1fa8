#include "platform/rtl/float_to_str.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/decimal_separator.h"

namespace {

constexpr int kSignificantDigits = 15;

// The value rounded to 15 significant digits, as digits without trailing zeros
// and the decimal exponent of the first one.
struct RoundedDecimal {
    std::string digits;
    int exponent = 0;
};

RoundedDecimal Round(long double magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // buffer holds "d.dddddddddddddde[+-]x".
    const std::string_view text(buffer, result.ptr - buffer);
    const auto e = text.find('e');
    RoundedDecimal rounded;
    rounded.digits += text[0];
    rounded.digits.append(text.substr(2, e - 2));
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    rounded.exponent);
    return rounded;
}

void AppendFixed(const RoundedDecimal& r, std::string& text) {
    if (r.exponent < 0) {
        text += '0';
        text += DecimalSeparator;
        text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        text += r.digits;
        return;
    }
    const std::size_t whole = static_cast<std::size_t>(r.exponent) + 1;
    if (r.digits.size() <= whole) {
        text += r.digits;
        text.append(whole - r.digits.size(), '0');
        return;
    }
    text.append(r.digits, 0, whole);
    text += DecimalSeparator;
    text.append(r.digits, whole);
}

void AppendScientific(const RoundedDecimal& r, std::string& text) {
    text += r.digits[0];
    if (r.digits.size() > 1) {
        text += DecimalSeparator;
        text.append(r.digits, 1);
    }
    text += 'E';
    text += std::to_string(r.exponent);
}

}  // namespace

std::string FloatToStr(long double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    const RoundedDecimal rounded = Round(std::fabs(value));
    std::string text;
    if (value < 0) text += '-';
    if (rounded.exponent >= -4 && rounded.exponent < kSignificantDigits) {
        AppendFixed(rounded, text);
    } else {
        AppendScientific(rounded, text);
    }
    return text;
}
