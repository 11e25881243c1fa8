// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A fresh main window for each test, built as the program builds it, with
// error boxes recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <memory>

#include "platform/vcl/qt/native_control.h"
#include "tests/support/report_recorder.h"
#include "ui/unit1.h"

class FormFixture : public testing::Test {
  protected:
    void SetUp() override { form = std::make_unique<TForm1>(nullptr); }

    void ShowAndActivate() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(*form)));
    }

    // The control with this designer's name, or the one shown by this widget.
    TControl* ControlNamed(const std::string& name) const {
        for (TComponent* component : form->Components()) {
            auto* control = dynamic_cast<TControl*>(component);
            if (control && control->Name() == name) return control;
        }
        return nullptr;
    }
    TControl* ControlShownBy(const QObject* widget) const {
        for (TComponent* component : form->Components()) {
            auto* control = dynamic_cast<TControl*>(component);
            if (control && QtWidget(*control) == widget) return control;
        }
        return nullptr;
    }
    TPanel* PanelNamed(const char* name) const { return dynamic_cast<TPanel*>(ControlNamed(name)); }

    static QLineEdit* Line(TEdit* edit) { return static_cast<QLineEdit*>(QtWidget(*edit)); }

    // Types into an edit as a user does: with the whole text selected first
    // unless told to add to it.
    static void Type(TEdit* edit, const QString& keys, bool replace = true) {
        if (replace)
            Line(edit)->selectAll();
        else
            Line(edit)->end(false);
        QTest::keyClicks(QtWidget(*edit), keys);
    }

    // Pastes over the whole text: one change.
    static void Paste(TEdit* edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Line(edit)->selectAll();
        Line(edit)->paste();
    }

    static void Backspace(TEdit* edit) { QTest::keyClick(QtWidget(*edit), Qt::Key_Backspace); }

    std::pair<std::string, std::string> Results() const {
        return {form->Panel19->Caption(), form->Panel20->Caption()};
    }

    ReportRecorder reports;
    std::unique_ptr<TForm1> form;
};
