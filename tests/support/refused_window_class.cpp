// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "tests/support/refused_window_class.h"

#include "platform/vcl/win32/native_application.h"

namespace {

// Takes the application window's class name for a class whose procedure answers WM_NCCREATE with
// FALSE; one function registers it under this module's handle and the other removes it by the same
// name and handle.
LRESULT CALLBACK RefusingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return FALSE;  // CreateWindowEx then fails
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RefuseApplicationWindows() {
    WNDCLASSEXW refusing{};
    // RegisterClassExW fails unless cbSize holds the structure's size.
    refusing.cbSize = sizeof refusing;
    refusing.lpfnWndProc = RefusingProcedure;
    refusing.hInstance = GetModuleHandleW(nullptr);
    refusing.lpszClassName = kApplicationClass;
    return RegisterClassExW(&refusing) != 0;
}

void AllowApplicationWindows() { UnregisterClassW(kApplicationClass, GetModuleHandleW(nullptr)); }
