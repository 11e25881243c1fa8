// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/component.h"

// Runs one event handler as its own unit of error reporting: an error that
// leaves it is reported through Application->HandleException and goes no
// further, so the code that caused the event (a text assignment, Qt's event
// loop) carries on.
void DispatchEvent(TObject* sender, const TNotifyEvent& handler);
