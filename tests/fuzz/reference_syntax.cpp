// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "tests/fuzz/reference_syntax.h"

#include <locale.h>
#include <regex.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tests/support/extended_limit.h"

namespace reference {

namespace {

struct Pattern {
    regex_t compiled;
    explicit Pattern(const char* expression) { regcomp(&compiled, expression, REG_EXTENDED); }
    // The submatches, or false when the whole text does not match.
    bool Match(const std::string& text, regmatch_t* groups, std::size_t count) const {
        if (text.find('\0') != std::string::npos) return false;
        return regexec(&compiled, text.c_str(), count, groups, 0) == 0;
    }
};

std::string Group(const std::string& text, const regmatch_t& group) {
    if (group.rm_so < 0) return "";
    return text.substr(group.rm_so, group.rm_eo - group.rm_so);
}

std::string WithoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "" : digits.substr(first);
}

// Whether 0.digits * 10^point (digits without leading zeros) is at least the
// extended overflow threshold, compared as digit strings: the threshold ends
// in a digit other than 0, so trailing zeros of digits do not count.
bool AtLeastThreshold(const std::string& digits, long long point) {
    const std::string& threshold = test_support::ExtendedOverflowThreshold();
    const auto size = static_cast<long long>(threshold.size());
    if (digits.empty() || point != size) return !digits.empty() && point > size;
    return digits.substr(0, digits.find_last_not_of('0') + 1) >= threshold;
}

long double CLocaleStrtold(const std::string& text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(text.c_str(), nullptr, c);
}

// Where long double is wider than the x87 extended format, the value that
// format gives: the 64-bit significand nearest, ties to even. A value below
// the threshold that rounds up past the largest extended value is that value.
long double InExtendedFormat(long double value) {
    if (LDBL_MANT_DIG == 64 || value == 0) return value;
    int exponent;
    const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    long double whole = std::floor(scaled);
    const long double rest = scaled - whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    if (exponent == LDBL_MAX_EXP && whole == 0x1p64L) whole -= 1;
    return std::copysign(std::ldexp(whole, exponent - 64), value);
}

}  // namespace

std::optional<int> Integer(const std::string& text) {
    // 1 sign, 2 hex prefix, 3 hex digits, 4 decimal digits
    static const Pattern pattern("^ *([+-]?)(\\$|0[xX]|[xX])([0-9A-Fa-f]+)$|^ *([+-]?)([0-9]+)$");
    regmatch_t g[6];
    if (!pattern.Match(text, g, 6)) return std::nullopt;
    if (g[3].rm_so >= 0) {
        const bool negative = Group(text, g[1]) == "-";
        const std::string digits = WithoutLeadingZeros(Group(text, g[3]));
        if (digits.size() > 8) return std::nullopt;
        const auto bits =
            static_cast<uint32_t>(digits.empty() ? 0 : std::strtoul(digits.c_str(), nullptr, 16));
        const uint32_t value = negative ? ~bits + 1 : bits;
        return static_cast<int32_t>(value);
    }
    const bool negative = Group(text, g[4]) == "-";
    const std::string digits = WithoutLeadingZeros(Group(text, g[5]));
    if (digits.size() > 10) return std::nullopt;
    const long long magnitude = digits.empty() ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
    if (magnitude > (negative ? 2147483648LL : 2147483647LL)) return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::optional<long double> Real(const std::string& text) {
    // 1 sign, 2 whole digits, 3 separator, 4 fraction digits, 5 the exponent,
    // 6 its mark, 7 its sign, 8 its digits
    static const Pattern pattern("^ *([+-]?)([0-9]*)(,?)([0-9]*)(([eE])([+-]?)([0-9]*))? *$");
    regmatch_t g[9];
    if (!pattern.Match(text, g, 9)) return std::nullopt;
    const std::string sign = Group(text, g[1]);
    const std::string separator = Group(text, g[3]);
    // Without a separator all mantissa digits are whole, however they were split.
    const std::string whole = Group(text, g[2]) + (separator.empty() ? Group(text, g[4]) : "");
    const std::string fraction = separator.empty() ? "" : Group(text, g[4]);
    const std::string exponentSign = Group(text, g[7]);
    const std::string exponent = Group(text, g[8]);
    if (whole.empty() && separator.empty() && fraction.empty()) return std::nullopt;
    // Exponent digits are read until the value reaches 500; one more is too many.
    if (exponent.size() > 1) {
        const std::string read = WithoutLeadingZeros(exponent.substr(0, exponent.size() - 1));
        if (read.size() > 3 || (!read.empty() && std::stoi(read) >= 500)) return std::nullopt;
    }
    // All mantissa digits, taken as one whole number and rounded to extended,
    // must not overflow, and neither must the value: each must stay below the
    // threshold.
    const std::string digits = WithoutLeadingZeros(whole + fraction);
    if (AtLeastThreshold(digits, static_cast<long long>(digits.size()))) return std::nullopt;
    if (digits.empty()) return sign == "-" ? -0.0L : 0.0L;
    // Below 5000 by the rule above.
    const std::string scaleDigits = WithoutLeadingZeros(exponent);
    const long long scale =
        scaleDigits.empty() ? 0 : std::stoll(scaleDigits) * (exponentSign == "-" ? -1 : 1);
    const auto fractionDigits = static_cast<long long>(fraction.size());
    if (AtLeastThreshold(digits, static_cast<long long>(digits.size()) - fractionDigits + scale)) {
        return std::nullopt;
    }
    std::string c = sign + (whole.empty() ? "0" : whole) + "." + fraction;
    if (!exponent.empty()) c += "e" + exponentSign + exponent;
    return InExtendedFormat(CLocaleStrtold(c));
}

}  // namespace reference
