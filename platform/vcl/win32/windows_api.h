// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The Win32 API for the back end, and text at its boundary: the window layer
// speaks UTF-8, Windows' W functions UTF-16.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include "platform/rtl/utf16.h"

// TApplication::MessageBox is the window layer's, whichever header came first.
#undef MessageBox

// The whole text of a window, as WM_GETTEXT gives it.
std::wstring WindowText(HWND window);
