// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/qt/accessible_edit.h"

#include <QFontMetrics>
#include <QLineEdit>

// Serves screen readers from the live QLineEdit, holding no text, caret or selection of its own.
// Qt reaches the text and editing methods through interface_cast. What is read comes from the
// displayed text, so characterCount, text and characterRect agree on offsets, while the editing
// methods work through the edit's selection and caret. There is at most one selection, with index
// 0.
AccessibleEdit::AccessibleEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* AccessibleEdit::Line() const { return static_cast<QLineEdit*>(widget()); }

QString AccessibleEdit::text(QAccessible::Text t) const {
    // The displayed text is what the user sees: a password edit gives its mask characters here,
    // not what was typed.
    if (t == QAccessible::Value) return Line()->displayText();
    return QAccessibleWidget::text(t);
}

void AccessibleEdit::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value) {
        Line()->setText(text);
    } else {
        QAccessibleWidget::setText(t, text);
    }
}

QAccessible::State AccessibleEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Line()->isReadOnly()) {
        state.readOnly = true;
    } else {
        state.editable = true;
    }
    // Every echo mode but Normal counts, so NoEcho and PasswordEchoOnEdit are reported as password
    // edits too.
    if (Line()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void* AccessibleEdit::interface_cast(QAccessible::InterfaceType type) {
    // Each base sits at its own address within the object, so the pointer must be cast to the base
    // asked for before it becomes void*.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleEdit::selection(int index, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (index != 0 || !Line()->hasSelectedText()) return;
    *startOffset = Line()->selectionStart();
    *endOffset = Line()->selectionEnd();
}

int AccessibleEdit::selectionCount() const { return Line()->hasSelectedText() ? 1 : 0; }

void AccessibleEdit::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleEdit::removeSelection(int index) {
    if (index == 0) Line()->deselect();
}

void AccessibleEdit::setSelection(int index, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
    if (index == 0) Line()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleEdit::cursorPosition() const { return Line()->cursorPosition(); }

void AccessibleEdit::setCursorPosition(int position) { Line()->setCursorPosition(position); }

QString AccessibleEdit::text(int startOffset, int endOffset) const {
    // mid takes a length of -1 as up to the end, so without this check offsets 3 to 2 would give
    // all the text from 3 on.
    if (startOffset > endOffset) return {};
    return Line()->displayText().mid(startOffset, endOffset - startOffset);
}

int AccessibleEdit::characterCount() const { return Line()->displayText().size(); }

// Measured from the caret, the one place in the text whose position on screen
// QLineEdit tells (its scroll offset is its own).
QRect AccessibleEdit::characterRect(int offset) const {
    const QString shown = Line()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Line()->font());
    const QRect caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursor = Line()->cursorPosition();
    int x = caret.center().x();
    // The width of the text between caret and character is added or taken away: with the caret at
    // 3, offset 1 lies the width of characters 1 and 2 to its left, while offset 3 adds nothing.
    if (offset >= cursor) {
        x += metrics.horizontalAdvance(shown.mid(cursor, offset - cursor));
    } else {
        x -= metrics.horizontalAdvance(shown.mid(offset, cursor - offset));
    }
    const QRect local(x, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      caret.height());
    return local.translated(Line()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleEdit::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Line()->mapFromGlobal(point);
    // cursorPositionAt picks the nearest position even for a point outside the edit, so such
    // points are turned away first.
    if (!Line()->rect().contains(local)) return -1;
    return Line()->cursorPositionAt(local);
}

void AccessibleEdit::scrollToSubstring(int startIndex, int endIndex) {
    // The start is set last, so the caret ends there and the beginning of the range is what stays
    // in view.
    Line()->setCursorPosition(endIndex);
    Line()->setCursorPosition(startIndex);
}

QString AccessibleEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    // For "575", offsets 0 to 2 give the run 0 to 3; offset 3 gives the empty run 3 to 3.
    if (offset >= 0 && offset < count) {
        *startOffset = 0;
        *endOffset = count;
    } else {
        *startOffset = *endOffset = offset;
    }
    return {};
}

int AccessibleEdit::AtCaretIfAsked(int offset) const {
    return offset == -2 ? cursorPosition() : offset;
}

QString AccessibleEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textBeforeOffset(AtCaretIfAsked(offset), boundary, startOffset,
                                                      endOffset);
}

QString AccessibleEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(AtCaretIfAsked(offset), boundary, startOffset,
                                                     endOffset);
}

QString AccessibleEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                     int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(AtCaretIfAsked(offset), boundary, startOffset,
                                                  endOffset);
}

void AccessibleEdit::deleteText(int startOffset, int endOffset) {
    Line()->setSelection(startOffset, endOffset - startOffset);
    Line()->del();
}

void AccessibleEdit::insertText(int offset, const QString& text) {
    // Moving the caret drops the selection, which insert would otherwise replace.
    Line()->setCursorPosition(offset);
    Line()->insert(text);
}

void AccessibleEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    Line()->setSelection(startOffset, endOffset - startOffset);
    Line()->insert(text);
}
