// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/event_dispatch.h"

#include <utility>

namespace {

TErrorReport& ErrorReport() {
    static TErrorReport report;
    return report;
}

}  // namespace

void SetEventErrorReport(TErrorReport report) { ErrorReport() = std::move(report); }

void DispatchEvent(TObject* sender, const TNotifyEvent& handler) {
    try {
        handler(sender);
    } catch (...) {
        // Without a report in place, nothing may swallow the error.
        if (!ErrorReport()) throw;
        ErrorReport()(sender);
    }
}
