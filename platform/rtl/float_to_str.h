// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The general format with 15 significant digits and DecimalSeparator: trailing
// zeros dropped, fixed notation from 1e-4 up to below 1e15 and for 0, exponent
// notation ("1,5E-5", "2E20") otherwise. Does not read the C library's locale.
std::string FloatToStr(long double value);
// The same with the given separator in place of DecimalSeparator, for a text
// that must not depend on the process's setting.
std::string FloatToStr(long double value, char separator);
