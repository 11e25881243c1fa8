// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/check_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/vcl/event_dispatch.h"
#include "platform/vcl/qt/native_control.h"

namespace {

// The whole control reacts to the mouse, not only the box and the caption's
// ink; the accessible extents follow the same rectangle.
class CheckBoxStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_CheckBoxClickRect) return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// Takes the focus from the left button only, the one that toggles.
class CheckBoxWidget : public QCheckBox {
  public:
    explicit CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {
        auto* style = new CheckBoxStyle(QApplication::style()->name());
        style->setParent(this);
        setStyle(style);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
        QCheckBox::mousePressEvent(event);
    }
};

QCheckBox* Box(const TCheckBox& checkBox) { return static_cast<QCheckBox*>(QtWidget(checkBox)); }

}  // namespace

TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, std::make_unique<TNativeControl>(new CheckBoxWidget(ParentWidgetOf(owner))),
               true) {
    // Qt gives a click-focus widget the focus on any button, before it sees the press.
    QtWidget(*this)->setFocusPolicy(Qt::TabFocus);
    // clicked comes from the user only; setChecked does not emit it.
    QObject::connect(Box(*this), &QCheckBox::clicked, [this] {
        if (OnClick) DispatchEvent(this, OnClick);
    });
}

bool TCheckBox::Checked() const { return Box(*this)->isChecked(); }

void TCheckBox::SetChecked(bool checked) { Box(*this)->setChecked(checked); }

void TCheckBox::SetCaption(const std::string& caption) {
    Box(*this)->setText(QString::fromStdString(caption));
}
