// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/control.h"

TControl::TControl(TComponent* owner, QWidget* widget, bool tabStop)
    : TComponent(owner), widget_(widget), tabStop_(tabStop) {
    if (auto* parent = dynamic_cast<TControl*>(owner)) widget->setParent(parent->Widget());
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

TControl::~TControl() {
    // A child widget may already be gone with its parent's.
    delete widget_.data();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

bool TControl::Enabled() const { return widget_->isEnabled(); }

void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void TControl::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }

QFont ToQFont(const TFont& font) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setPixelSize(-font.height);
    qfont.setBold(font.bold);
    return qfont;
}
