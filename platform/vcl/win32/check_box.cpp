// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/check_box.h"

#include "platform/vcl/win32/control_procedure.h"
#include "platform/vcl/win32/native_control.h"

// The system check box toggles on a click or the space key and tells the form
// (BN_CLICKED), which runs OnClick; BM_SETCHECK tells nothing.
TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner,
               std::make_unique<TNativeControl>(
                   L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, ControlProcedure),
               true) {}

bool TCheckBox::Checked() const {
    return SendMessageW(Native().Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    SendMessageW(Native().Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::SetCaption(const std::string& caption) {
    SetWindowTextW(Native().Handle(), Wide(caption).c_str());
}
