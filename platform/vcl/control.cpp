// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/control.h"

#include <QFontDatabase>

TControl::TControl(TComponent* owner, QWidget* widget, bool tabStop)
    : TComponent(owner), widget_(widget), tabStop_(tabStop) {
    QWidget* parent = ParentWidgetOf(owner);
    if (parent && widget->parentWidget() != parent) widget->setParent(parent);
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

QWidget* TControl::ParentWidgetOf(TComponent* owner) {
    auto* parent = dynamic_cast<TControl*>(owner);
    return parent ? parent->Widget() : nullptr;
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

namespace {

// The face itself when it is installed, else the first installed of its
// substitutes: the face Qt would choose, named so that Qt does not first
// search fontconfig's fallbacks for a face it lacks (two sorts of every
// installed font, about 5 % of the program's start-up).
QString InstalledFace(const QString& face) {
    const QStringList installed = QFontDatabase::families();
    QStringList candidates = QFont::substitutes(face);
    candidates.prepend(face);
    for (const QString& candidate : candidates) {
        // As the database spells it: Qt keeps substitutes in lower case.
        for (const QString& family : installed) {
            if (family.compare(candidate, Qt::CaseInsensitive) == 0) return family;
        }
    }
    return face;
}

}  // namespace

QFont ToQFont(const TFont& font) {
    QFont qfont(InstalledFace(QString::fromStdString(font.name)));
    qfont.setPixelSize(-font.height);
    qfont.setBold(font.bold);
    return qfont;
}
