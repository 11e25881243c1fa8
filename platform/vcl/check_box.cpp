// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/check_box.h"

#include <QCheckBox>
#include <QMouseEvent>

#include "platform/vcl/event_dispatch.h"

namespace {

// Reacts over the whole control, not only over the box and the caption's
// ink, and takes the focus from the left button only, the one that toggles.
class CheckBoxWidget : public QCheckBox {
  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
        QCheckBox::mousePressEvent(event);
    }
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner, new CheckBoxWidget, true) {
    // Any button would give a click-focus widget the focus before it sees the press.
    Widget()->setFocusPolicy(Qt::TabFocus);
    // clicked comes from the user only; setChecked does not emit it.
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, [this] {
        if (OnClick) DispatchEvent(this, OnClick);
    });
}

bool TCheckBox::Checked() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }

void TCheckBox::SetChecked(bool checked) { static_cast<QCheckBox*>(Widget())->setChecked(checked); }

void TCheckBox::SetCaption(const std::string& caption) {
    static_cast<QCheckBox*>(Widget())->setText(QString::fromStdString(caption));
}
