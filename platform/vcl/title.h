// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The application title, from the executable's path.
#pragma once

#include <string>

// The name after the last "/" or "\", cut before its first full stop, every
// character after the first in lower case. UTF-8 in and out.
std::string TitleFromExecutablePath(const std::string& path);
