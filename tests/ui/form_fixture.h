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

#include "tests/support/report_recorder.h"
#include "ui/unit1.h"

class FormFixture : public testing::Test {
  protected:
    void SetUp() override { form = std::make_unique<TForm1>(nullptr); }

    void ShowAndActivate() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    TPanel* PanelNamed(const char* name) const {
        for (TComponent* component : form->Components()) {
            auto* panel = dynamic_cast<TPanel*>(component);
            if (panel && panel->Widget()->objectName() == name) return panel;
        }
        return nullptr;
    }

    static QLineEdit* Line(TEdit* edit) { return static_cast<QLineEdit*>(edit->Widget()); }

    // Types into an edit as a user does: with the whole text selected first
    // unless told to add to it.
    static void Type(TEdit* edit, const QString& keys, bool replace = true) {
        if (replace)
            Line(edit)->selectAll();
        else
            Line(edit)->end(false);
        QTest::keyClicks(edit->Widget(), keys);
    }

    // Pastes over the whole text: one change.
    static void Paste(TEdit* edit, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Line(edit)->selectAll();
        Line(edit)->paste();
    }

    static void Backspace(TEdit* edit) { QTest::keyClick(edit->Widget(), Qt::Key_Backspace); }

    std::pair<std::string, std::string> Results() const {
        return {form->Panel19->Caption(), form->Panel20->Caption()};
    }

    ReportRecorder reports;
    std::unique_ptr<TForm1> form;
};
