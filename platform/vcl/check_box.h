// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A two-state check box with its caption right of the box.
#pragma once

#include <string>

#include "platform/vcl/control.h"

class TCheckBox : public TControl {
  public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const;
    // Sets the state without running OnClick, as when the window is built.
    void SetChecked(bool checked);
    void SetCaption(const std::string& caption);

    // Runs after each toggle by the user (a left click anywhere on the
    // control, or the space key); Checked() then gives the new state. The
    // back end runs it through DispatchEvent.
    TNotifyEvent OnClick;
};
