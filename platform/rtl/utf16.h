// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Windows only: text between the UTF-8 that Tarvelo speaks and the UTF-16 of
// Windows' W functions. A sequence that is not valid becomes U+FFFD.
#pragma once

#include <string>

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& utf16);
