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

// The Qt font for a layout font.
QFont ToQFont(const TFont& font);
