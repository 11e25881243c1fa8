// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/panel.h"

#include <QPainter>

#include "platform/vcl/qt/accessibility.h"
#include "platform/vcl/qt/native_control.h"
#include "platform/vcl/qt/panel_widget.h"

PanelWidget::PanelWidget(TPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.button());
    QRect inner = rect();
    if (panel_.BevelOuter() == TBevelCut::bvRaised) {
        // A one-pixel raised frame: light above and left, shadow below and
        // right. Filled rather than stroked, so that on a scaled display it
        // covers the panel's outermost screen pixels.
        const int w = inner.width(), h = inner.height();
        painter.fillRect(0, 0, w, 1, colours.light());
        painter.fillRect(0, 0, 1, h, colours.light());
        painter.fillRect(0, h - 1, w, 1, colours.dark());
        painter.fillRect(w - 1, 0, 1, h, colours.dark());
        inner.adjust(1, 1, -1, -1);
    }
    const QString caption = QString::fromStdString(panel_.Caption());
    const QFontMetrics metrics(font());
    // horizontalAdvance counts trailing blanks, so a right-aligned caption
    // ends at the inner edge with its blanks.
    const int width = metrics.horizontalAdvance(caption);
    int x = inner.left();
    if (panel_.Alignment() == TAlignment::taRightJustify) x = inner.right() + 1 - width;
    if (panel_.Alignment() == TAlignment::taCenter) x = inner.left() + (inner.width() - width) / 2;
    const int baseline = inner.top() + (inner.height() - metrics.height()) / 2 + metrics.ascent();
    painter.setClipRect(inner);
    painter.setPen(colours.windowText().color());
    painter.drawText(x, baseline, caption);
}

TPanel::TPanel(TComponent* owner)
    : TControl(owner,
               std::make_unique<TNativeControl>(new PanelWidget(*this, ParentWidgetOf(owner))),
               false) {}

void TPanel::NativeCaptionChanged() {
    QWidget* widget = QtWidget(*this);
    widget->setAccessibleName(QString::fromStdString(caption_));
    AccessibleCaptionChanged(widget);
    widget->update();
}

void TPanel::NativeLookChanged() { QtWidget(*this)->update(); }
