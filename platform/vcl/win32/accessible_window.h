// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What screen readers are told of a control's window, and the form's
// announcements of new values.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/vcl/accessibility.h"
#include "platform/vcl/win32/windows_api.h"

class TAccessibleObject;
class TForm;

struct TAccessibleWindow {
    TAccessibleWindow() = default;
    // Cuts the window's object off from the clients that still hold it.
    ~TAccessibleWindow();
    TAccessibleWindow(const TAccessibleWindow&) = delete;
    TAccessibleWindow& operator=(const TAccessibleWindow&) = delete;

    // The panels that say what the control holds.
    std::optional<TAccessibleLabels> labels;
    // The window's object (one reference), made when a client first asks,
    // so that a start without a screen reader starts no COM.
    TAccessibleObject* object = nullptr;

    // A form's: the announcements a client can still read, each an object
    // of the form's own (id, text), the newest last; the text announced
    // last; whether an announcement is posted.
    std::deque<std::pair<LONG, std::string>> announcements;
    std::string announced;
    bool announcing = false;
};

// Posted to a form when values it shows changed: the announcement follows
// the handler that changed them, with the values it left.
inline constexpr UINT kAnnounceValuesMessage = WM_APP + 1;

// The answer to WM_GETOBJECT: the object of a control's window, or one of a
// form's announcements; 0 where the system answers.
LRESULT AccessibleObjectRequest(TControl& control, WPARAM wParam, LPARAM lParam);

// After a panel's caption changed: a panel that shows a value has a new
// description, and its form announces its values while it is active.
void AccessibleCaptionChanged(TPanel& panel);
void AnnounceValues(TForm& form);
