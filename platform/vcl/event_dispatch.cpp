// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/event_dispatch.h"

#include "platform/vcl/application.h"

void DispatchEvent(TObject* sender, const TNotifyEvent& handler) {
    try {
        handler(sender);
    } catch (...) {
        Application->HandleException(sender);
    }
}
