// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/str_to_int.h"

#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text_scan.h"

namespace {

using rtl::detail::IsDigit;
using rtl::detail::TextScan;

// Converts a text to a 32-bit integer in one forward pass of a TextScan: blanks, sign, then a
// hexadecimal or a decimal branch, which must use up the rest of the text. Failures in either
// branch go through Invalid, which throws with the whole original text, so no partial value gets
// out.
[[noreturn]] void Invalid(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Moves the scan only when it returns true, so the 0 of "012" stays for the decimal loop.
bool TakeHexPrefix(TextScan& scan) {
    if (scan.Take('$') || scan.Take('x') || scan.Take('X')) return true;
    if (scan.Peek() == '0' && (scan.Peek(1) == 'x' || scan.Peek(1) == 'X')) {
        scan.Skip(2);
        return true;
    }
    return false;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
    TextScan scan(text);
    scan.SkipBlanks();
    const bool negative = scan.Take('-');
    if (!negative) scan.Take('+');

    if (TakeHexPrefix(scan)) {
        uint32_t bits = 0;
        int significant = 0;
        int digits = 0;
        for (int v; (v = HexDigitValue(scan.Peek())) >= 0; scan.Skip(1), ++digits) {
            // Leading zeros don't count: "$00000000FF" has two significant digits. A ninth is
            // refused before the shift could drop bits.
            if (significant > 0 || v != 0) ++significant;
            if (significant > 8) Invalid(text);
            bits = bits << 4 | static_cast<uint32_t>(v);
        }
        if (digits == 0 || !scan.AtEnd()) Invalid(text);
        // Two's complement: $FFFFFFFF is -1, and "-" negates with wrap-around.
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }

    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t magnitude = 0;
    int digits = 0;
    for (; IsDigit(scan.Peek()); scan.Skip(1), ++digits) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(scan.Peek() - '0');
        // Tested after each digit, so magnitude never passes 21474836489 and cannot wrap.
        if (magnitude > limit) Invalid(text);
    }
    if (digits == 0 || !scan.AtEnd()) Invalid(text);
    // Negated in 64 bits, as 2147483648 doesn't fit int32_t.
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                         : static_cast<int64_t>(magnitude));
}
