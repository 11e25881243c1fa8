// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Pixels per inch of the system and of a window, and the frame around a
// client area at a density. The per-monitor functions came with Windows 8.1
// and 10 version 1607: they are looked up at run time, so that the program
// starts on Windows 7 too, where every window has the system's density.
#pragma once

#include "platform/vcl/win32/windows_api.h"

// The density the system was started with.
int SystemDpi();
// The density of the window: of the monitor it is on where the system knows
// one per monitor, else the system's.
int WindowDpi(HWND window);
// The outer size of a frame of these styles around a client area of
// width by height pixels, at dpi.
SIZE FrameAround(int width, int height, DWORD style, DWORD exStyle, int dpi);
