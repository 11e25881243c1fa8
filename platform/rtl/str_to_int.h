// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// Converts a decimal or hexadecimal integer text: leading spaces (code 32 only),
// an optional sign, then digits, or one of the prefixes "$", "x", "X", "0x", "0X"
// followed by hex digits, and nothing after. Decimal magnitudes up to 2147483647
// (2147483648 after "-"); up to eight significant hex digits, read as 32-bit
// two's complement and then negated by "-".
// Raises EConvertError "'TEXT' is not a valid integer value" otherwise.
int32_t StrToInt(std::string_view text);
