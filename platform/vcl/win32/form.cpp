// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"

#include "platform/vcl/application.h"
#include "platform/vcl/centre.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/event_dispatch.h"
#include "platform/vcl/win32/density.h"
#include "platform/vcl/win32/native_application.h"
#include "platform/vcl/win32/native_control.h"

namespace {

// A single fixed frame with the window menu and the close button only.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_WINDOWEDGE;

// The outer size of the frame around the form's client area at the display's
// density now.
SIZE OuterSize(const TRect& client) {
    return FrameAround(Scaled(client.width), Scaled(client.height), kFormStyle, kFormExStyle,
                       Application->Native().Dpi());
}

TRect VirtualDesktop() {
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

void ChildCommand(HWND child, WORD code) {
    TControl* control = TNativeControl::ControlOf(child);
    if (auto* edit = dynamic_cast<TEdit*>(control); edit && code == EN_CHANGE) {
        edit->NativeTextChanged(Utf8(WindowText(child)));
    } else if (auto* checkBox = dynamic_cast<TCheckBox*>(control);
               checkBox && code == BN_CLICKED && checkBox->OnClick) {
        DispatchEvent(checkBox, checkBox->OnClick);
    }
}

// Every control and font laid out again for a new density.
void LayOut(TForm& form, int dpi) {
    Application->Native().SetDpi(dpi);
    form.Native().ApplyDensity();
    for (TComponent* component : form.Components()) {
        if (auto* control = dynamic_cast<TControl*>(component)) control->Native().ApplyDensity();
    }
}

// A new density (the form moved to another monitor, or the user changed the
// scale): the frame takes the place the system suggests.
void DensityChanged(TForm& form, int dpi, const RECT& suggested) {
    LayOut(form, dpi);
    SetWindowPos(form.Native().Handle(), nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Centres the hidden form on the desktop, laid out for the density of the
// monitor it comes to lie on: Windows tells a new window nothing of its
// density, and the form was built at the system's. A form that straddles two
// monitors may change sides with its size, so it is placed at most thrice.
void PlaceCentred(TForm& form) {
    HWND window = form.Native().Handle();
    for (int placing = 0; placing < 3; ++placing) {
        const int dpi = Application->Native().Dpi();
        const SIZE outer = OuterSize(form.Native().Bounds());
        const TPoint place = CentredPlace(VirtualDesktop(), outer.cx, outer.cy);
        SetWindowPos(window, nullptr, place.x, place.y, outer.cx, outer.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        const int windowDpi = WindowDpi(window);
        if (windowDpi == dpi) return;
        LayOut(form, windowDpi);
    }
}

}  // namespace

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = dynamic_cast<TForm*>(TNativeControl::ControlOf(window));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    return Guarded(form, [&]() -> LRESULT {
        switch (message) {
            case WM_COMMAND:
                if (lParam) ChildCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
                return 0;
            case WM_CTLCOLORSTATIC:  // the check box: on the form's colour
                SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            case WM_ACTIVATE:
                // Coming back to the window gives the focus back to the control
                // that had it last, not to the frame.
                if (LOWORD(wParam) != WA_INACTIVE && form->Native().lastFocus &&
                    IsWindowEnabled(form->Native().lastFocus)) {
                    SetFocus(form->Native().lastFocus);
                    return 0;
                }
                break;
            case WM_SETFOCUS:
                if (form->Native().lastFocus && IsWindowEnabled(form->Native().lastFocus)) {
                    SetFocus(form->Native().lastFocus);
                }
                return 0;
            case WM_CLOSE:
                ShowWindow(window, SW_HIDE);
                form->NativeClosed();
                return 0;
            case WM_GETOBJECT:
                if (const LRESULT object = AccessibleObjectRequest(*form, wParam, lParam)) {
                    return object;
                }
                break;
            case kAnnounceValuesMessage:
                AnnounceValues(*form);
                return 0;
            case WM_DPICHANGED:
                DensityChanged(*form, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
                return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

TForm::TForm(TComponent* owner)
    : TControl(owner, std::make_unique<TNativeControl>(kFormClass, kFormStyle, kFormExStyle),
               false) {}

TForm::~TForm() {
    // The controls go first, while the window they live in still exists.
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption) {
    SetWindowTextW(Native().Handle(), Wide(caption).c_str());
}

// The taskbar button is the application window's, so its text is that window's.
void TForm::SetIconText(const std::string& text) {
    SetWindowTextW(Application->Native().Window(), Wide(text).c_str());
}

void TForm::SetFixedClientSize(int width, int height) {
    Native().SetBounds({0, 0, width, height});
    const SIZE outer = OuterSize(Native().Bounds());
    SetWindowPos(Native().Handle(), nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show() {
    HWND window = Native().Handle();
    if (!IsWindowVisible(window)) PlaceCentred(*this);
    if (!Native().lastFocus) {
        if (TControl* first = NextTabStop(nullptr, true))
            Native().lastFocus = first->Native().Handle();
    }
    HWND taskbarButton = Application->Native().Window();
    switch (Application->Native().TakeStartShowCommand()) {
        case SW_SHOWMAXIMIZED:
            ShowWindow(taskbarButton, SW_SHOWNA);
            ShowWindow(window, SW_SHOWMAXIMIZED);
            break;
        case SW_SHOWMINNOACTIVE:
            // Only the taskbar button, minimised; restoring it shows the form.
            Application->Native().formHiddenWithButton = true;
            ShowWindow(taskbarButton, SW_SHOWMINNOACTIVE);
            return;
        default:
            ShowWindow(taskbarButton, SW_SHOWNA);
            ShowWindow(window, SW_SHOWNORMAL);
    }
    SetForegroundWindow(window);
    if (GetActiveWindow() == window && Native().lastFocus) ::SetFocus(Native().lastFocus);
}

void TForm::Close() { SendMessageW(Native().Handle(), WM_CLOSE, 0, 0); }

// Tab and Shift+Tab are handled by each control through NextTabStop, as the
// stacking order of child windows is not the tab order: each new child is
// raised to the top, so the order is the reverse of creation.
void TForm::UpdateTabOrder() {}
