// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/control.h"

#include "platform/vcl/form.h"
#include "platform/vcl/win32/control_procedure.h"
#include "platform/vcl/win32/native_control.h"

// Runs a child control's messages through a handler of its own first, then the system procedure,
// while the methods below pass their work to the native window the constructor makes. Tab is taken
// here and never reaches the system control. Focus is noted on the owning form, which hands it
// back to that window when it is activated again.
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TControl* control = TNativeControl::ControlOf(window);
    TNativeControl& native = control->Native();
    return Guarded(control, [&]() -> LRESULT {
        switch (message) {
            case WM_KEYDOWN:
                if (wParam != VK_TAB) break;
                if (auto* form = dynamic_cast<TForm*>(control->Owner())) {
                    // GetKeyState is negative while the key is held, so Shift+Tab gives false and
                    // walks backwards.
                    const bool forward = GetKeyState(VK_SHIFT) >= 0;
                    if (TControl* next = form->NextTabStop(control, forward)) next->SetFocus();
                }
                // Tab is swallowed even where the owner is no form or no next stop is found.
                return 0;
            case WM_CHAR:
                if (wParam == L'\t') return 0;  // no beep for the Tab already handled
                break;
            case WM_SETFOCUS:
                if (auto* form = dynamic_cast<TForm*>(control->Owner())) {
                    form->Native().lastFocus = window;
                }
                // The system procedure must still see the message, or an edit would show no caret.
                break;
            case WM_GETOBJECT:
                if (const LRESULT object = AccessibleObjectRequest(*control, wParam, lParam)) {
                    return object;
                }
                break;
        }
        return native.SystemProcedure(message, wParam, lParam);
    });
}

// The window is made once the control exists, inside its owner's, as it
// carries the control's address.
TControl::TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop)
    : TComponent(owner), native_(std::move(native)), tabStop_(tabStop) {
    // Null for an owner that is no control, such as the application: the window then gets no
    // parent control.
    auto* parent = dynamic_cast<TControl*>(owner);
    native_->Create(*this, parent ? &parent->Native() : nullptr);
}

// Defined here, where TNativeControl is a complete type, as unique_ptr needs to delete it.
TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->SetBounds({left, top, width, height});
}

bool TControl::Enabled() const { return IsWindowEnabled(native_->Handle()); }

void TControl::SetEnabled(bool enabled) {
    if (Enabled() != enabled) EnableWindow(native_->Handle(), enabled);
}

void TControl::SetFont(const TFont& font) { native_->SetFont(font); }

// Without the :: the name would find this method, not the system's function.
void TControl::SetFocus() { ::SetFocus(native_->Handle()); }
