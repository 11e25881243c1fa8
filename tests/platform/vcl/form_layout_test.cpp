// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/form_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "platform/vcl/application.h"
#include "platform/vcl/qt/native_control.h"
#include "tests/support/report_recorder.h"

namespace {

// A small form built from a layout, counting its handler runs.
class SampleForm : public TForm {
  public:
    explicit SampleForm(TComponent* owner);
    void AChange(TObject*) { ++changes; }
    void BChange(TObject*) { ++changes; }
    void BoxClick(TObject*) { ++changes; }

    // The control pointers are null until LoadLayout stores each new control through the member
    // pointer in its row.
    TEdit* A = nullptr;
    TPanel* Label = nullptr;
    TEdit* B = nullptr;
    TCheckBox* Box = nullptr;
    int changes = 0;
};

// Row order and tab order differ on purpose: the rows run A, Label, B, Box, while the last number
// gives B 1, Box 2 and A 3. B is the disabled row and Box the checked one. Label names no handler.
const ControlLayout<SampleForm> kSampleLayout[] = {
    {&SampleForm::A, "A", 10, 10, 50, 20, "1", std::nullopt, TAlignment::taLeftJustify,
     TBevelCut::bvNone, true, false, 3, &SampleForm::AChange},
    {&SampleForm::Label, "Label", 0, 0, 50, 20, "label", TFont{"MS Sans Serif", -16, false},
     TAlignment::taRightJustify, TBevelCut::bvRaised, true, false, 0},
    {&SampleForm::B, "B", 10, 40, 50, 20, "2", std::nullopt, TAlignment::taLeftJustify,
     TBevelCut::bvNone, false, false, 1, &SampleForm::BChange},
    {&SampleForm::Box, "Box", 10, 70, 50, 20, "box", std::nullopt, TAlignment::taLeftJustify,
     TBevelCut::bvNone, true, true, 2, &SampleForm::BoxClick},
};

SampleForm::SampleForm(TComponent* owner) : TForm(owner) {
    // Runs in the constructor's body, after the member initialisers, which would otherwise set the
    // pointers back to null.
    LoadLayout<SampleForm>(*this, kSampleLayout);
}

TEST(LoadLayout, BuildsEveryRowWithoutRunningAHandler) {
    SampleForm form(nullptr);
    EXPECT_EQ(form.changes, 0);
    EXPECT_EQ(form.A->Text(), "1");
    EXPECT_EQ(form.Label->Caption(), "label");
    // A negative font height counts pixels, so the row's -16 gives a pixel size of 16.
    EXPECT_EQ(QtWidget(*form.Label)->font().pixelSize(), 16);
    EXPECT_EQ(form.Label->Alignment(), TAlignment::taRightJustify);
    EXPECT_EQ(form.Label->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_FALSE(form.B->Enabled());
    EXPECT_TRUE(form.Box->Checked());
    EXPECT_EQ(QtWidget(*form.B)->geometry(), QRect(10, 40, 50, 20));
    // Bound afterwards: a change now runs the handler.
    form.A->SetText("3");
    // B is disabled, yet its change counts too, which makes two with that of A.
    form.B->SetText("4");
    EXPECT_EQ(form.changes, 2);
}

TEST(LoadLayout, CreationOrderIsStackingOrder) {
    SampleForm form(nullptr);
    std::vector<QObject*> widgets;
    // Qt keeps children in stacking order, the lowest first. The list can also hold objects that
    // are not widgets, so those are left out.
    for (QObject* child : QtWidget(form)->children()) {
        if (child->isWidgetType()) widgets.push_back(child);
    }
    EXPECT_EQ(widgets, (std::vector<QObject*>{QtWidget(*form.A), QtWidget(*form.Label),
                                              QtWidget(*form.B), QtWidget(*form.Box)}));
}

TEST(LoadLayout, TabStopsFollowTabOrderSkippingDisabledOnes) {
    SampleForm form(nullptr);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(form)));
    // B is first in tab order but disabled, so the focus starts in Box.
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*form.Box));
    // With B disabled the cycle is Box, A, Box: the second Tab wraps round from the last stop to
    // the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*form.A));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*form.Box));
    // Enabling B on the shown form puts it back before Box, so one step backwards reaches it.
    form.B->SetEnabled(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*form.B));
    // Label has the lowest tab number, 0, but a panel takes no focus and so is no stop.
    EXPECT_EQ(QtWidget(*form.Label)->focusPolicy(), Qt::NoFocus);
}

// A form whose construction fails half-way.
class FailingForm : public TForm {
  public:
    explicit FailingForm(TComponent* owner);
};

// At namespace scope, so that the constructor can read the very reference that CreateForm is
// given.
FailingForm* failingForm = nullptr;
FailingForm* seenDuringConstruction = nullptr;

FailingForm::FailingForm(TComponent* owner) : TForm(owner) {
    // Copied now, because the reference is null again by the time the test can look at it.
    seenDuringConstruction = failingForm;
    throw EOutOfMemory();
}

TEST(CreateForm, SetsTheReferenceBeforeConstructionAndResetsItOnError) {
    EXPECT_THROW(Application->CreateForm(failingForm), EOutOfMemory);
    EXPECT_NE(seenDuringConstruction, nullptr);
    EXPECT_EQ(failingForm, nullptr);
    // The failed form must become neither the main form nor a component left with the application.
    // Both checks need an application in which no earlier test has left a form.
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_TRUE(Application->Components().empty());
}

}  // namespace
