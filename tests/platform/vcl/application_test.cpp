// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/rtl/decimal_separator.h"
#include "tests/support/report_recorder.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

// Reports the given error the way an event dispatch does.
template <class Error>
void Dispatch(const Error& error) {
    try {
        throw error;
    } catch (...) {
        Application->HandleException(nullptr);
    }
}

TEST(HandleException, ShowsTheMessageWithFullStopUnderTheTitle) {
    ReportRecorder recorder;
    Dispatch(EZeroDivide());
    Dispatch(EConvertError("'36a' is not a valid floating point value"));
    Dispatch(Exception("Already ends."));
    Dispatch(Exception(""));
    const int flags = MB_OK | MB_ICONERROR;
    EXPECT_EQ(recorder.boxes,
              (std::vector<RecordedBox>{
                  {"Floating point division by zero.", Application->Title(), flags},
                  {"'36a' is not a valid floating point value.", Application->Title(), flags},
                  {"Already ends.", Application->Title(), flags},
                  {"", Application->Title(), flags}}));
}

TEST(HandleException, AbortIsSilentAndMemoryExhaustionIsReported) {
    ReportRecorder recorder;
    Dispatch(EAbort());
    Dispatch(std::bad_alloc());
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Out of memory."});
}

TEST(HandleException, OnExceptionTakesThePlaceOfTheBox) {
    ReportRecorder recorder;
    std::vector<std::string> heard;
    Application->OnException = [&](TObject*, const Exception& error) {
        heard.push_back(error.Message());
    };
    Dispatch(EOverflow());
    Application->OnException = nullptr;
    EXPECT_EQ(heard, std::vector<std::string>{"Floating point overflow"});
    EXPECT_TRUE(recorder.boxes.empty());
}

// Closes the open modal window when it goes out of scope, as a user would,
// so that a failed assertion in a callback ends the modal loop it runs in.
struct ClosesModalWindow {
    ~ClosesModalWindow() {
        if (QWidget* window = QApplication::activeModalWidget()) window->close();
    }
};

// The real box: modal, plain text, error icon, one OK button.
TEST(MessageBox, ShowsUserTextAsPlainText) {
    const std::string text = "'<b>36</b><img src=x>' is not a valid integer value.";
    bool seen = false;
    QTimer::singleShot(0, [&] {
        // Whatever check fails here, the box closes, so that MessageBox returns.
        const ClosesModalWindow closes;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(box->windowTitle().toStdString(), Application->Title());
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        // What the user sees is the text itself, tags and all.
        auto labels = box->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->text().toStdString() == text && label->textFormat() == Qt::PlainText;
        }));
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(Application->MessageBox(text, Application->Title(), MB_OK | MB_ICONERROR), IDOK);
    EXPECT_TRUE(seen);
}

TEST(Settings, LocaleChangeReloadsTheDecimalSeparator) {
    const QLocale saved;
    const test_support::ScopedDecimalSeparator comma(',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(DecimalSeparator, '.');

    Application->UpdateFormatSettings = false;
    DecimalSeparator = ',';
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(DecimalSeparator, ',');
    Application->UpdateFormatSettings = true;

    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(DecimalSeparator, ',');
    QLocale::setDefault(saved);
}

}  // namespace
