// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// An edit's interface for screen readers: Qt's own line-edit interface, with
// its text read whole. Qt 6.4 reports every text-attribute run of an edit as
// empty (it starts and ends at the offset asked for); Orca 43 reads a line
// run by run and so drops its last character, saying "57" for 575.
#pragma once

#include "platform/vcl/accessible_forwarding.h"

class AccessibleEdit : public ForwardingAccessible, public QAccessibleTextInterface {
  public:
    // qt: Qt's interface for the edit, which must have a text interface.
    explicit AccessibleEdit(QAccessibleInterface* qt)
        : ForwardingAccessible(qt), text_(qt->textInterface()) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return ForwardingAccessible::interface_cast(type);
    }

    // The whole text is one run: the edit has one font and no marked parts.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const QString attributes = text_->attributes(offset, startOffset, endOffset);
        if (*startOffset == *endOffset && offset >= 0 && offset < characterCount()) {
            *startOffset = 0;
            *endOffset = characterCount();
        }
        return attributes;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        text_->selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return text_->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override {
        text_->addSelection(startOffset, endOffset);
    }
    void removeSelection(int index) override { text_->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override {
        text_->setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return text_->cursorPosition(); }
    void setCursorPosition(int position) override { text_->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return text_->text(startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return text_->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return text_->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return text_->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return text_->characterCount(); }
    QRect characterRect(int offset) const override { return text_->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return text_->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override {
        text_->scrollToSubstring(startIndex, endIndex);
    }

    using ForwardingAccessible::text;

  private:
    QAccessibleTextInterface* text_;
};
