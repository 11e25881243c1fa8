// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A panel's widget. It draws the caption itself: QLabel drops trailing blanks
// when it right-aligns, and the labels' trailing blanks are meant to keep a
// gap before the edits. Screen readers read it as a label whose name is its
// caption.
#pragma once

#include <QWidget>

class TPanel;

class PanelWidget : public QWidget {
  public:
    PanelWidget(TPanel& panel, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TPanel& panel_;
};
