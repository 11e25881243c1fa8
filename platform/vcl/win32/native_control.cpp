// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/win32/native_control.h"

#include "platform/vcl/application.h"
#include "platform/vcl/win32/fpu_control_word.h"
#include "platform/vcl/win32/native_application.h"

int Scaled(int layoutPixels) { return MulDiv(layoutPixels, Application->Native().Dpi(), 96); }

void ReportWindowError(TObject* sender) { Application->HandleException(sender); }

TNativeControl::~TNativeControl() {
    if (window_) DestroyWindow(window_);
    if (gdiFont_) DeleteObject(gdiFont_);
}

void TNativeControl::Create(TControl& control, TNativeControl* parent) {
    if (parent) font_ = parent->font_;
    TControlWordKeeper keeper;
    HWND owner = parent ? parent->window_ : Application->Native().Window();
    const DWORD style = parent ? style_ | WS_CHILD | WS_CLIPSIBLINGS : style_;
    window_ = CreateWindowExW(exStyle_, windowClass_, L"", style, 0, 0, 0, 0, owner, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) throw Exception("Error creating window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    if (procedure_) {
        systemProcedure_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_)));
    }
    if (!parent) return;
    // A later control lies above an earlier one where they overlap.
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ApplyDensity();
}

TControl* TNativeControl::ControlOf(HWND window) {
    if (!window) return nullptr;
    // Only the windows of this program's own controls carry one.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return nullptr;
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT TNativeControl::SystemProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(systemProcedure_, window_, message, wParam, lParam);
}

void TNativeControl::SetBounds(const TRect& bounds) {
    bounds_ = bounds;
    if (window_) ApplyDensity();
}

void TNativeControl::SetFont(const TFont& font) {
    font_ = font;
    if (window_) ApplyDensity();
}

void TNativeControl::ApplyDensity() {
    if (GetWindowLongW(window_, GWL_STYLE) & WS_CHILD) {
        MoveWindow(window_, Scaled(bounds_.left), Scaled(bounds_.top), Scaled(bounds_.width),
                   Scaled(bounds_.height), TRUE);
    }
    HFONT old = gdiFont_;
    gdiFont_ = CreateFontW(Scaled(font_.height), 0, 0, 0, font_.bold ? FW_BOLD : FW_NORMAL, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font_.name).c_str());
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(gdiFont_), TRUE);
    if (old) DeleteObject(old);
}
