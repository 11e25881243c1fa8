// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// An independent reading of the number syntax, for the differential fuzzers:
// POSIX extended regular expressions decide what is accepted, and the C
// library's strtold under the "C" locale gives the value. It shares no code
// with the run-time layer.
#pragma once

#include <optional>
#include <string>

namespace reference {

// The integer's value, or nothing for a text that is not an integer.
std::optional<int> Integer(const std::string& text);

// The real's value with "," as the decimal separator, or nothing.
std::optional<long double> Real(const std::string& text);

}  // namespace reference
