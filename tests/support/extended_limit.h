// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The edge of the x87 extended range as a decimal whole number, worked out
// with schoolbook arithmetic on digit strings, so that tests can check the
// range rules without trusting any conversion.
#pragma once

#include <string>

namespace test_support {

// The decimal digits of m * 2^exponent, m given by its decimal digits.
inline std::string DecimalTimesPowerOfTwo(std::string digits, int exponent) {
    for (int i = 0; i < exponent; ++i) {
        int carry = 0;
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            const int twice = (*d - '0') * 2 + carry;
            *d = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        if (carry > 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    return digits;
}

// The smallest whole number that rounds (to nearest, ties to even) beyond the
// largest finite extended value (2^64 - 1) * 2^16320: the midpoint
// (2^65 - 1) * 2^16319 up to that value and 2^16384. 4933 digits, 1189...
inline const std::string& ExtendedOverflowThreshold() {
    static const std::string threshold =
        DecimalTimesPowerOfTwo("36893488147419103231", 16319);  // 2^65 - 1
    return threshold;
}

}  // namespace test_support
