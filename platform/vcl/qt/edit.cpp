// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <limits>

#include "platform/vcl/qt/native_control.h"

namespace {

// Selects the whole text when the edit is entered from the keyboard or by the
// program, and leaves the caret where a mouse click put it. Coming back to a
// window that was left is not entering again.
class EditWidget : public QLineEdit {
  public:
    EditWidget(TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {
        // No length limit: QLineEdit's default would cut pasted texts at 32767.
        setMaxLength(std::numeric_limits<int>::max());
        connect(this, &QLineEdit::textChanged,
                [this](const QString& text) { edit_.NativeTextChanged(text.toStdString()); });
    }

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (entered_) return;
        entered_ = true;
        if (event->reason() != Qt::MouseFocusReason) selectAll();
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason) {
            entered_ = false;
        }
        QLineEdit::focusOutEvent(event);
    }

  private:
    TEdit& edit_;
    bool entered_ = false;
};

QLineEdit* Line(const TEdit& edit) { return static_cast<QLineEdit*>(QtWidget(edit)); }

}  // namespace

TEdit::TEdit(TComponent* owner)
    : TControl(owner,
               std::make_unique<TNativeControl>(new EditWidget(*this, ParentWidgetOf(owner))),
               true) {}

std::string TEdit::Text() const { return Line(*this)->text().toStdString(); }

void TEdit::SetText(const std::string& text) { Line(*this)->setText(QString::fromStdString(text)); }

// Qt's input method hints would also let an on-screen keyboard refuse the
// hexadecimal and exponent texts that the edits take, so none is given.
void TEdit::SetKeyboard(TKeyboard) {}
