// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/edit.h"

#include "platform/vcl/win32/control_procedure.h"
#include "platform/vcl/win32/native_control.h"

namespace {

// The whole text is selected when the focus enters the edit from the
// keyboard or the program; a mouse press leaves the caret where it fell.
// Coming back to the window is not entering the edit again.
LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TNativeControl& native = TNativeControl::ControlOf(window)->Native();
    switch (message) {
        case WM_LBUTTONDOWN: {
            native.pressing = true;
            const LRESULT result = ControlProcedure(window, message, wParam, lParam);
            native.pressing = false;
            return result;
        }
        case WM_SETFOCUS: {
            const LRESULT result = ControlProcedure(window, message, wParam, lParam);
            if (!native.entered) {
                native.entered = true;
                if (!native.pressing) SendMessageW(window, EM_SETSEL, 0, -1);
            }
            return result;
        }
        case WM_KILLFOCUS: {
            // wParam: the window that takes the focus; none, or one of another
            // top-level window, when the user leaves the form.
            const HWND next = reinterpret_cast<HWND>(wParam);
            if (next && GetAncestor(next, GA_ROOT) == GetAncestor(window, GA_ROOT)) {
                native.entered = false;
            }
            break;
        }
    }
    return ControlProcedure(window, message, wParam, lParam);
}

}  // namespace

TEdit::TEdit(TComponent* owner)
    : TControl(owner,
               std::make_unique<TNativeControl>(L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                                WS_EX_CLIENTEDGE, EditProcedure),
               true) {
    SendMessageW(Native().Handle(), EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
}

std::string TEdit::Text() const { return Utf8(WindowText(Native().Handle())); }

void TEdit::SetText(const std::string& text) {
    if (text == Text()) return;
    // The edit reports the change (EN_CHANGE) to the form inside
    // SetWindowText, which runs OnChange: the one path for every change.
    SetWindowTextW(Native().Handle(), Wide(text).c_str());
}

// The touch keyboard's input scopes came with Windows 8, after the oldest
// Windows the programs run on, so the edit keeps the system's keyboard.
void TEdit::SetKeyboard(TKeyboard) {}
