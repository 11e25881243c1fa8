// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/significant_digits.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/rtl/text_scan.h"

namespace rtl::detail {

int RoundToSignificantDigits(long double magnitude, int count, char* digits) {
    char buffer[64];
#ifdef _LIBCPP_VERSION
    // libc++ (Emscripten's) has no floating-point to_chars; the C library's
    // conversion is exact as well.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
    const std::string_view text(buffer, static_cast<std::size_t>(length));
#else
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, count - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
#endif
    // text holds "d.ddde[+-]x"; only its digits are read, so that a C library
    // whose point follows the locale cannot change them.
    const auto e = text.rfind('e');
    for (char c : text.substr(0, e)) {
        if (IsDigit(c)) *digits++ = c;
    }
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    return exponent;
}

}  // namespace rtl::detail
