// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/win32/density.h"

namespace {

// A function of a system library, or null where this Windows has none.
// System32 only: never a DLL of that name from the program's folder.
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    // LOAD_LIBRARY_SEARCH_SYSTEM32 needs Windows 8 (or 7 with KB2533623);
    // where it is unknown the library is new to that system anyway.
    if (!module) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // Through void (*)(): the one function pointer type GCC lets any other be cast to.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

using GetDpiForWindowFunction = UINT WINAPI(HWND);
// shcore.dll; 0 as the type is MDT_EFFECTIVE_DPI, the density the user chose.
using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int WindowDpi(HWND window) {
    // Windows 10 version 1607 and later.
    static auto* const forWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (forWindow) {
        if (const UINT dpi = forWindow(window)) return static_cast<int>(dpi);
    }
    // Windows 8.1 and early Windows 10.
    static auto* const forMonitor =
        SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (forMonitor &&
        SUCCEEDED(forMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), 0, &x, &y)) &&
        y > 0) {
        return static_cast<int>(y);
    }
    return SystemDpi();
}

SIZE FrameAround(int width, int height, DWORD style, DWORD exStyle, int dpi) {
    static auto* const forDpi = SystemFunction<AdjustWindowRectExForDpiFunction>(
        L"user32.dll", "AdjustWindowRectExForDpi");
    RECT outer{0, 0, width, height};
    // Before Windows 10 version 1607 the system draws every frame at its own
    // density, which is what AdjustWindowRectEx measures.
    if (!forDpi || !forDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        outer = {0, 0, width, height};
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    }
    return {outer.right - outer.left, outer.bottom - outer.top};
}
