// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/win32/windows_api.h"

// What every subclassed control does before its system procedure: Tab and
// Shift+Tab move through the form's tab order, and the form learns which
// control has the focus.
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
