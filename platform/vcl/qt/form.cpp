// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/vcl/centre.h"
#include "platform/vcl/x11.h"

class FormWidget : public QWidget {
  public:
    explicit FormWidget(TForm& form) : form_(form) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);  // the button face colour
    }

  protected:
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        form_.Framed();
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_.Closed();
    }

  private:
    TForm& form_;
};

TForm::TForm(TComponent* owner) : TControl(owner, new FormWidget(*this), false) {}

TForm::~TForm() {
    // The controls go first, while the window they live in still exists.
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption) {
    Widget()->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetIconText(const std::string& text) {
    Widget()->setWindowIconText(QString::fromStdString(text));
}

void TForm::SetFixedClientSize(int width, int height) { Widget()->setFixedSize(width, height); }

// Centres the frame on the area that spans all screens. Until the window
// manager has framed the window, the frame's margins are not known and count 0.
void TForm::Centre() {
    QWidget* window = Widget();
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QSize outer = window->size().grownBy(frame);
    window->move(CentredPlace(QGuiApplication::primaryScreen()->virtualGeometry(), outer));
}

void TForm::Show() {
    if (placement_ == Placement::Pending) {
        Centre();
        placement_ = Placement::Estimated;
    }
    FocusFirstTabStop();
    Widget()->show();
    Widget()->activateWindow();
}

// Once the frame's margins are known, the estimate is corrected once; after
// that the window stays where the user puts it.
void TForm::Framed() {
    if (placement_ != Placement::Estimated) return;
    if (Widget()->windowHandle()->frameMargins().isNull()) return;
    placement_ = Placement::Done;
    // Qt's scaled pixels can put the window a screen pixel off; where the
    // display system allows, the frame is centred in the screen's own pixels.
    if (!CentreFrameOnX11Root(Widget())) Centre();
}

void TForm::Close() { Widget()->close(); }

void TForm::Closed() {
    if (closeNotification_) closeNotification_();
}

std::vector<TControl*> TForm::TabStops() const {
    std::vector<TControl*> stops;
    for (TComponent* component : Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (control && control->TabStop()) stops.push_back(control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}

void TForm::UpdateTabOrder() {
    const std::vector<TControl*> stops = TabStops();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1]->Widget(), stops[i]->Widget());
    }
}

void TForm::FocusFirstTabStop() {
    if (Widget()->focusWidget()) return;
    for (TControl* control : TabStops()) {
        if (control->Enabled()) {
            control->Widget()->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
