// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/panel.h"

#include <algorithm>

#include "platform/vcl/win32/accessible_window.h"
#include "platform/vcl/win32/native_application.h"
#include "platform/vcl/win32/native_control.h"

namespace {

// The caption as one line, centred vertically and placed by the alignment
// inside the bevel; a right-aligned caption ends at the inner edge with its
// trailing blanks, which the text extent counts.
void Paint(const TPanel& panel, HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT inner;
    GetClientRect(window, &inner);
    FillRect(dc, &inner, GetSysColorBrush(COLOR_BTNFACE));
    if (panel.BevelOuter() == TBevelCut::bvRaised) {
        // One layout pixel of raised frame, as many screen pixels as it scales to.
        for (int i = std::max(1, Scaled(1)); i > 0; --i) {
            DrawEdge(dc, &inner, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        }
    }
    const std::wstring caption = Wide(panel.Caption());
    HGDIOBJ oldFont = SelectObject(dc, panel.Native().GdiFont());
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    int x = inner.left;
    if (panel.Alignment() == TAlignment::taRightJustify) x = inner.right - extent.cx;
    if (panel.Alignment() == TAlignment::taCenter) {
        x = inner.left + (inner.right - inner.left - extent.cx) / 2;
    }
    const int y = inner.top + (inner.bottom - inner.top - extent.cy) / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &inner, caption.c_str(), static_cast<UINT>(caption.size()),
                nullptr);
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

}  // namespace

LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* panel = dynamic_cast<TPanel*>(TNativeControl::ControlOf(window));
    switch (message) {
        case WM_PAINT:
            if (!panel) break;
            Paint(*panel, window);
            return 0;
        case WM_SETFONT:
            if (LOWORD(lParam)) InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_GETFONT:  // as the system's controls answer, for whoever reads the window
            return panel ? reinterpret_cast<LRESULT>(panel->Native().GdiFont()) : 0;
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_GETOBJECT:
            if (!panel) break;
            if (const LRESULT object = Guarded(
                    panel, [&] { return AccessibleObjectRequest(*panel, wParam, lParam); })) {
                return object;
            }
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TPanel::TPanel(TComponent* owner)
    : TControl(owner, std::make_unique<TNativeControl>(kPanelClass, WS_VISIBLE, 0), false) {}

// The window text is the caption too, for whoever reads the window.
void TPanel::NativeCaptionChanged() {
    SetWindowTextW(Native().Handle(), Wide(caption_).c_str());
    InvalidateRect(Native().Handle(), nullptr, FALSE);
    AccessibleCaptionChanged(*this);
}

void TPanel::NativeLookChanged() { InvalidateRect(Native().Handle(), nullptr, FALSE); }
