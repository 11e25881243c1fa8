// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// One control's window: its class and styles, its place and font in layout
// pixels (96 per inch), and the window once it is created.
#pragma once

#include <string>

#include "platform/vcl/centre.h"
#include "platform/vcl/control.h"
#include "platform/vcl/win32/accessible_window.h"
#include "platform/vcl/win32/windows_api.h"

class TNativeControl {
  public:
    // A system control (EDIT, BUTTON) is subclassed with procedure, which
    // hands on what it does not handle to SystemProcedure.
    TNativeControl(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                   WNDPROC procedure = nullptr)
        : windowClass_(windowClass), style_(style), exStyle_(exStyle), procedure_(procedure) {}
    ~TNativeControl();
    TNativeControl(const TNativeControl&) = delete;
    TNativeControl& operator=(const TNativeControl&) = delete;

    // Creates the window, a child of parent or, without one, a top-level
    // window owned by the application's hidden window. The x87 control word
    // is kept across the creation.
    void Create(TControl& control, TNativeControl* parent);
    HWND Handle() const { return window_; }
    // The control whose window this is; null for a window of no control.
    static TControl* ControlOf(HWND window);

    void SetBounds(const TRect& bounds);
    const TRect& Bounds() const { return bounds_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    HFONT GdiFont() const { return gdiFont_; }
    // Places the window and makes its font for the display's density now.
    void ApplyDensity();

    // The system's procedure of a subclassed control.
    LRESULT SystemProcedure(UINT message, WPARAM wParam, LPARAM lParam);

    // A form's: the child that had the focus last, given back on activation.
    HWND lastFocus = nullptr;
    // An edit's: whether the focus has entered it (leaving the window is not
    // leaving the edit), and whether a mouse press is giving it the focus.
    bool entered = false;
    bool pressing = false;
    // What screen readers are told of the window.
    TAccessibleWindow accessible;

  private:
    const wchar_t* windowClass_;
    DWORD style_;
    DWORD exStyle_;
    WNDPROC procedure_;
    WNDPROC systemProcedure_ = nullptr;
    HWND window_ = nullptr;
    TRect bounds_;
    TFont font_;
    HFONT gdiFont_ = nullptr;
};

// Layout pixels to display pixels at the density now in effect.
int Scaled(int layoutPixels);

// Reports the error being handled, from a catch block, through the
// application's HandleException.
void ReportWindowError(TObject* sender);

// Runs a window procedure's work so that no error leaves it into the system:
// an error is reported as any event's is.
template <class Work>
LRESULT Guarded(TObject* sender, Work&& work) {
    try {
        return work();
    } catch (...) {
        ReportWindowError(sender);
        return 0;
    }
}
