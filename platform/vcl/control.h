// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A control: a component shown by a Qt widget. The window layer is the only
// part of Tarvelo that talks to Qt.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/vcl/component.h"

// A font as the layout gives it: a face name and a character height in pixels
// at 96 pixels per inch (the layout writes it negative, as -11).
struct TFont {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
};

class TControl : public TComponent {
  public:
    ~TControl() override;

    QWidget* Widget() const { return widget_; }

    void SetBounds(int left, int top, int width, int height);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFont(const TFont& font);

    // The place in the window's tab order; only tab stops take the focus by Tab.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }

  protected:
    // The widget becomes a child of the owner's widget when the owner is a control.
    TControl(TComponent* owner, QWidget* widget, bool tabStop);
    // The widget that a control of the owner lives in, if any. A widget made
    // with it as its parent starts with the window's font and style, and is
    // not laid out once more for Qt's default font when it is moved there.
    static QWidget* ParentWidgetOf(TComponent* owner);

  private:
    QPointer<QWidget> widget_;
    int tabOrder_ = 0;
    bool tabStop_;
};

// The Qt font for a layout font.
QFont ToQFont(const TFont& font);
