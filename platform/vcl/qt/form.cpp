// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>
#include <vector>

#include "platform/vcl/centre.h"
#include "platform/vcl/qt/form_widget.h"
#include "platform/vcl/qt/native_control.h"
#include "platform/vcl/qt/x11.h"

FormWidget::FormWidget(TForm& form) : form_(form) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);  // the button face colour
}

void FormWidget::PlaceOnFirstShow() {
    if (placement_ != Placement::Pending) return;
    Centre();
    placement_ = Placement::Estimated;
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Framed();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    form_.NativeClosed();
}

// Centres the frame on the area that spans all screens. Until the window
// manager has framed the window, the frame's margins are not known and count 0.
void FormWidget::Centre() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = size().grownBy(frame);
    const QRect area = QGuiApplication::primaryScreen()->virtualGeometry();
    const TPoint place = CentredPlace({area.left(), area.top(), area.width(), area.height()},
                                      outer.width(), outer.height());
    move(place.x, place.y);
}

// Once the frame's margins are known, the estimate is corrected once; after
// that the window stays where the user puts it.
void FormWidget::Framed() {
    if (placement_ != Placement::Estimated) return;
    if (windowHandle()->frameMargins().isNull()) return;
    placement_ = Placement::Done;
    // Qt's scaled pixels can put the window a screen pixel off; where the
    // display system allows, the frame is centred in the screen's own pixels.
    if (!CentreFrameOnX11Root(this)) Centre();
}

namespace {

FormWidget* Window(const TForm& form) { return static_cast<FormWidget*>(QtWidget(form)); }

}  // namespace

TForm::TForm(TComponent* owner)
    : TControl(owner, std::make_unique<TNativeControl>(new FormWidget(*this)), false) {}

TForm::~TForm() {
    // The controls go first, while the window they live in still exists.
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption) {
    Window(*this)->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetIconText(const std::string& text) {
    Window(*this)->setWindowIconText(QString::fromStdString(text));
}

void TForm::SetFixedClientSize(int width, int height) {
    Window(*this)->setFixedSize(width, height);
}

void TForm::Show() {
    FormWidget* window = Window(*this);
    window->PlaceOnFirstShow();
    if (!window->focusWidget()) {
        if (TControl* first = NextTabStop(nullptr, true)) first->SetFocus();
    }
    window->show();
    window->activateWindow();
}

void TForm::Close() { Window(*this)->close(); }

void TForm::UpdateTabOrder() {
    const std::vector<TControl*> stops = TabStops();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(QtWidget(*stops[i - 1]), QtWidget(*stops[i]));
    }
}
