// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/accessible_announcement.h"

AccessibleAnnouncement::AccessibleAnnouncement(QWidget* window) : window_(window) {
    QAccessible::registerAccessibleInterface(this);
}

QWindow* AccessibleAnnouncement::window() const {
    return window_ ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleAnnouncement::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? text_ : QString();
}

void AccessibleAnnouncement::Announce(const QString& text) {
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
