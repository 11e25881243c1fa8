// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/check_box.h"

#include <QCheckBox>

#include "platform/vcl/event_dispatch.h"

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner, new QCheckBox, true) {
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
