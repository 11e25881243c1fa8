// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/control.h"

#include "platform/vcl/qt/native_control.h"

TControl::TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop)
    : TComponent(owner), native_(std::move(native)), tabStop_(tabStop) {
    QWidget* widget = native_->Widget();
    if (auto* parent = dynamic_cast<TControl*>(owner)) widget->setParent(QtWidget(*parent));
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    QtWidget(*this)->setGeometry(left, top, width, height);
}

bool TControl::Enabled() const { return QtWidget(*this)->isEnabled(); }

void TControl::SetEnabled(bool enabled) { QtWidget(*this)->setEnabled(enabled); }

void TControl::SetFont(const TFont& font) { QtWidget(*this)->setFont(ToQFont(font)); }

void TControl::SetFocus() { QtWidget(*this)->setFocus(Qt::TabFocusReason); }

QFont ToQFont(const TFont& font) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setPixelSize(-font.height);
    qfont.setBold(font.bold);
    return qfont;
}
