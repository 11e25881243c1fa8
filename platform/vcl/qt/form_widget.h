// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A form's top-level widget: a fixed frame with the window menu and the close
// button, centred on the screens when first shown.
#pragma once

#include <QWidget>

class TForm;

class FormWidget : public QWidget {
  public:
    explicit FormWidget(TForm& form);

    // Centres the frame once before it is first shown: estimated at first,
    // corrected once the window manager has framed the window.
    void PlaceOnFirstShow();

  protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Centre();
    void Framed();

    TForm& form_;
    enum class Placement { Pending, Estimated, Done };
    Placement placement_ = Placement::Pending;
};
