// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/edit.h"

#include "platform/vcl/event_dispatch.h"

void TEdit::NativeTextChanged(const std::string& text) {
    if (text == lastText_) return;
    lastText_ = text;
    if (OnChange) DispatchEvent(this, OnChange);
}
