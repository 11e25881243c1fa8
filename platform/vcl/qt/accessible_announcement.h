// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A message to screen readers that no control shows: a notification without
// a widget, a child of its window's interface. Qt 6.4 has no announcement
// event; Orca speaks a notification each time it is shown.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

class AccessibleAnnouncement : public QAccessibleInterface {
  public:
    // Registers itself with Qt's accessibility; Qt's cache owns it from then on.
    explicit AccessibleAnnouncement(QWidget* window);

    // Shows the notification with the text as its name.
    void Announce(const QString& text);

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
    QString text_;
};
