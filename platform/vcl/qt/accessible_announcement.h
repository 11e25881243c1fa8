// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A message to screen readers that no control shows: a notification without
// a widget, in its window's interface. Qt 6.4 has no announcement event; Orca
// speaks a notification each time it is shown, reading its name when it comes
// to the event, which can be seconds later. So each message is a notification
// of its own whose name never changes: had a later message renamed the same
// object, Orca would speak the later text for both.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

class AccessibleAnnouncement : public QAccessibleInterface {
  public:
    // Registers itself with Qt's accessibility; Qt's cache owns it from then on.
    AccessibleAnnouncement(QWidget* window, const QString& text);

    // Tells screen readers that the notification is shown.
    void Announce();

    bool isValid() const override { return window_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    QPointer<QWidget> window_;
    const QString text_;
};
