// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/qt/accessible_announcement.h"

// Gives one message an interface of its own: construction registers it, and Announce then sends
// the event that leads a screen reader to its name.
AccessibleAnnouncement::AccessibleAnnouncement(QWidget* window, const QString& text)
    : window_(window), text_(text) {
    QAccessible::registerAccessibleInterface(this);
}

QWindow* AccessibleAnnouncement::window() const {
    return window_ ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleAnnouncement::parent() const {
    // Null once the window's widget is destroyed, as the guarded pointer clears itself then.
    return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? text_ : QString();
}

void AccessibleAnnouncement::Announce() {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
