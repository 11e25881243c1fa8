// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/control.h"

#include <QFontDatabase>

#include "platform/vcl/qt/native_control.h"

TControl::TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop)
    : TComponent(owner), native_(std::move(native)), tabStop_(tabStop) {
    QWidget* widget = native_->Widget();
    QWidget* parent = ParentWidgetOf(owner);
    if (parent && widget->parentWidget() != parent) widget->setParent(parent);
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
