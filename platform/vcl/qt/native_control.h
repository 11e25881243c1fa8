// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A control's Qt widget, for the Qt back end and its tests.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/control.h"

class TNativeControl {
  public:
    explicit TNativeControl(QWidget* widget) : widget_(widget) {}
    // A child widget may already be gone with its parent's.
    ~TNativeControl() { delete widget_.data(); }
    TNativeControl(const TNativeControl&) = delete;
    TNativeControl& operator=(const TNativeControl&) = delete;

    QWidget* Widget() const { return widget_; }

  private:
    QPointer<QWidget> widget_;
};

inline QWidget* QtWidget(const TControl& control) { return control.Native().Widget(); }

// The widget that a control of the owner lives in, if any. A widget made with
// it as its parent starts with the window's font and style, and is not laid
// out once more for Qt's default font when it is moved there.
inline QWidget* ParentWidgetOf(TComponent* owner) {
    auto* parent = dynamic_cast<TControl*>(owner);
    return parent ? QtWidget(*parent) : nullptr;
}

// The Qt font for a layout font.
QFont ToQFont(const TFont& font);
