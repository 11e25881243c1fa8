// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "platform/vcl/component.h"

// Reports the error being handled, from inside a catch block. The application
// object installs its HandleException here, so that the controls need not
// know it.
using TErrorReport = std::function<void(TObject* sender)>;
void SetEventErrorReport(TErrorReport report);

// Runs one event handler as its own unit of error reporting: an error that
// leaves it is reported through the installed report and goes no further, so
// the code that caused the event (a text assignment, the window system's
// event loop) carries on.
void DispatchEvent(TObject* sender, const TNotifyEvent& handler);
