// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What the user's typing and clicking does to the texts, the results and the
// error reports.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/vcl/qt/native_control.h"
#include "tests/ui/form_fixture.h"

namespace {

using Lengths = std::pair<std::string, std::string>;

class InputEvents : public FormFixture {
  protected:
    void ClickCheckBox() {
        QTest::mouseClick(QtWidget(*form->CheckBox1), Qt::LeftButton, {}, QPoint(6, 8));
    }
    std::vector<bool> RightEditsEnabled() const {
        return {form->Edit10->Enabled(), form->Edit11->Enabled(), form->Edit13->Enabled(),
                form->Edit14->Enabled()};
    }
    std::vector<std::string> RightTexts() const {
        return {form->Edit10->Text(), form->Edit11->Text(), form->Edit13->Text(),
                form->Edit14->Text()};
    }
};

struct Typing {
    const char* name;
    bool symmetric;
    std::vector<std::pair<TEdit * TForm1::*, const char*>> texts;  // each typed over the old one
    Lengths results;
    friend void PrintTo(const Typing& row, std::ostream* os) { *os << row.name; }
};

class TypingTest : public InputEvents, public testing::WithParamInterface<Typing> {};

TEST_P(TypingTest, RecomputesForEachText) {
    if (!GetParam().symmetric) ClickCheckBox();
    for (const auto& [edit, text] : GetParam().texts) Paste(form.get()->*edit, text);
    EXPECT_EQ(Results(), GetParam().results);
    EXPECT_TRUE(reports.boxes.empty());
}

const Typing kTyping[] = {
    {"SpokeCount", true, {{&TForm1::Edit1, "32"}}, {"282", "282"}},
    {"OddSpokeCount", true, {{&TForm1::Edit1, "37"}}, {"279,8", "279,8"}},
    {"Erd", true, {{&TForm1::Edit2, "0"}}, {"39,2", "39,2"}},
    {"CrossingsMirrored", true, {{&TForm1::Edit6, "4"}}, {"285,9", "285,9"}},
    {"NipplesMirrored", true, {{&TForm1::Edit7, "14"}}, {"277,8", "277,8"}},
    {"FlangeDistanceMirrored", true, {{&TForm1::Edit3, "38"}}, {"280", "280"}},
    {"HoleCircleLeftOnly", false, {{&TForm1::Edit4, "-37"}}, {"298,1", "279,8"}},
    {"FlangeDistanceEachSide",
     false,
     {{&TForm1::Edit3, "20"}, {&TForm1::Edit10, "38"}},
     {"278,2", "280"}},
    {"EverySideInput",
     false,
     {{&TForm1::Edit2, "605"},
      {&TForm1::Edit3, "34,9"},
      {&TForm1::Edit10, "20,1"},
      {&TForm1::Edit4, "45"},
      {&TForm1::Edit11, "45"},
      {&TForm1::Edit5, "2,6"},
      {&TForm1::Edit13, "2"}},
     {"292,6", "285"}},
    {"NippleEachSide", false, {{&TForm1::Edit7, "291"}, {&TForm1::Edit14, "292"}}, {"0,8", "0,1"}},
    {"SpokeHoleAndLeftNipple",
     false,
     {{&TForm1::Edit5, "2,0"}, {&TForm1::Edit7, "292"}},
     {"0", "280"}},
    {"Precision",
     true,
     {{&TForm1::Edit3, "0"}, {&TForm1::Edit6, "0"}, {&TForm1::Edit5, "2,2"}},
     {"267,8", "267,8"}},
};

INSTANTIATE_TEST_SUITE_P(Table, TypingTest, testing::ValuesIn(kTyping),
                         [](const auto& info) { return std::string(info.param.name); });

// The partner's handler runs inside the mirroring, before the left member is
// stored: its recomputation still sees the old left value. Seen here where
// that old value fails: the partner's report comes while the panels are as
// they were, and only the left handler's own run computes the new wheel.
TEST_F(InputEvents, MirroredChangeRunsThePartnerFirst) {
    Paste(form->Edit3, "1E155");  // both sides' sums of squares overflow
    EXPECT_EQ(reports.Texts(),
              (std::vector<std::string>{"Floating point overflow.", "Floating point overflow."}));
    std::vector<Lengths> shownAtReport;
    reports.onBox = [&] { shownAtReport.push_back(Results()); };
    Paste(form->Edit3, "20");
    EXPECT_EQ(shownAtReport, std::vector<Lengths>{Lengths("279,8", "279,8")});
    EXPECT_EQ(Results(), Lengths("278,2", "278,2"));
    EXPECT_EQ(reports.boxes.size(), 3u);
}

// Once the spoke count fails every computation, each recomputation reports:
// no report means nothing was recomputed.
class WithFailingComputation : public InputEvents {
  protected:
    void SetUp() override {
        InputEvents::SetUp();
        Paste(form->Edit1, "0");
        reports.boxes.clear();
    }
};

TEST_F(WithFailingComputation, EachAcceptedChangeReportsAgain) {
    Paste(form->Edit2, "600");
    Paste(form->Edit3, "20");  // the partner's run and the own run
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>(3, "Floating point division by zero.")));
}

TEST_F(WithFailingComputation, EmptyTextsAndUnchangedPartnersRecomputeNothing) {
    Line(form->Edit3)->selectAll();
    Backspace(form->Edit3);
    EXPECT_EQ(form->Edit10->Text(), "36");  // the text last mirrored stays
    Line(form->Edit2)->selectAll();
    Backspace(form->Edit2);
    ClickCheckBox();  // off
    ClickCheckBox();  // on again: Edit3 is empty, so Edit10 is emptied, and ignores it
    EXPECT_EQ(form->Edit10->Text(), "");
    EXPECT_TRUE(reports.boxes.empty());
    // Typing again mirrors the new text, which is accepted and recomputed.
    QTest::keyClicks(QtWidget(*form->Edit3), "3");
    EXPECT_EQ(form->Edit10->Text(), "3");
    EXPECT_EQ(reports.boxes.size(), 2u);
}

TEST_F(WithFailingComputation, SwitchingOffOrOnWithAgreeingPairsRecomputesNothing) {
    ClickCheckBox();
    ClickCheckBox();
    EXPECT_TRUE(reports.boxes.empty());
}

TEST_F(WithFailingComputation, SwitchingOnRecomputesOncePerChangedPair) {
    ClickCheckBox();
    Paste(form->Edit10, "38");
    Paste(form->Edit13, "2");
    reports.boxes.clear();
    std::vector<std::vector<std::string>> textsAtReport;
    reports.onBox = [&] { textsAtReport.push_back(RightTexts()); };
    ClickCheckBox();
    // Pair by pair: the second pair's copy waits until the first pair's run is over.
    EXPECT_EQ(textsAtReport, (std::vector<std::vector<std::string>>{{"36", "37", "2", "12"},
                                                                    {"36", "37", "3", "12"}}));
}

TEST_F(InputEvents, PastedTextIsMirroredToo) {
    Paste(form->Edit3, "20");
    EXPECT_EQ(form->Edit10->Text(), "20");
    EXPECT_EQ(Results(), Lengths("278,2", "278,2"));
}

TEST_F(InputEvents, InvalidLeftTextIsReportedByBothEditsOfItsPair) {
    Type(form->Edit3, "a", false);
    const std::string message = "'36a' is not a valid floating point value.";
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{message, message}));
    EXPECT_EQ(form->Edit10->Text(), "36a");
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));

    // Deleting the letter mirrors 36 back and computes from it again.
    Backspace(form->Edit3);
    EXPECT_EQ(form->Edit10->Text(), "36");
    EXPECT_EQ(reports.boxes.size(), 2u);
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));
}

TEST_F(InputEvents, InvalidTextKeepsTheMemberItLastConvertedTo) {
    ClickCheckBox();
    Type(form->Edit10, "38");
    Type(form->Edit10, "x", false);  // 38x
    EXPECT_EQ(reports.Texts(),
              std::vector<std::string>{"'38x' is not a valid floating point value."});
    Type(form->Edit1, "32");  // recomputes with the right side's 38
    EXPECT_EQ(Results(), Lengths("282", "282,2"));
}

TEST_F(InputEvents, NippleLengthMustBeWhole) {
    Type(form->Edit7, "12,5");
    // Every keystroke is a change: "1", "12", "12," and "12,5".
    EXPECT_EQ(reports.Texts(),
              (std::vector<std::string>{
                  "'12,' is not a valid integer value.", "'12,' is not a valid integer value.",
                  "'12,5' is not a valid integer value.", "'12,5' is not a valid integer value."}));
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));
}

TEST_F(InputEvents, FailingComputationIsReportedByEveryAcceptedChange) {
    Type(form->Edit1, "0");
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"Floating point division by zero."});
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));
    Type(form->Edit3, "4");  // mirrored: the partner's run and the own run both fail
    EXPECT_EQ(reports.boxes.size(), 3u);
    Type(form->Edit5, "2");
    EXPECT_EQ(reports.boxes.size(), 4u);
    Type(form->Edit1, "1");
    Type(form->Edit6, "0");  // 0 crossings over 0: invalid rather than a division by zero
    EXPECT_EQ(reports.Texts().back(), "Invalid floating point operation.");
    // Valid again: the next change computes afresh, with no report.
    const std::size_t before = reports.boxes.size();
    Type(form->Edit1, "36");
    Type(form->Edit6, "3");
    EXPECT_EQ(reports.boxes.size(), before);
    EXPECT_EQ(Results(), Lengths("277,7", "277,7"));
}

TEST_F(InputEvents, OverflowingInputKeepsResults) {
    Paste(form->Edit2, "1E400");
    EXPECT_EQ(reports.Texts().back(), "Floating point overflow.");
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));
}

// 2 MB of digits and a letter, pasted: the same boxes as in the browser
// (page_test) and under Windows (vcl_win32_tests), the whole text quoted, and
// the next change counts. Compared without printing, should they differ.
TEST_F(InputEvents, LongPasteIsQuotedWholeByBothEditsOfItsPair) {
    const std::string text = std::string(2 * 1024 * 1024, '6') + "x";
    Paste(form->Edit3, QString::fromStdString(text));
    const std::string message = "'" + text + "' is not a valid floating point value.";
    const std::vector<std::string> texts = reports.Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const std::string& shown : texts) {
        EXPECT_TRUE(shown == message) << "a box of " << shown.size() << " bytes";
    }
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));
    Type(form->Edit3, "38");
    EXPECT_EQ(Results(), Lengths("280", "280"));
}

TEST_F(InputEvents, BlanksAreNotEmpty) {
    Type(form->Edit1, " ");
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"' ' is not a valid integer value."});
}

TEST_F(InputEvents, SharedEditsChangeNoOtherEdit) {
    ClickCheckBox();
    Type(form->Edit10, "20");
    ClickCheckBox();
    // Now ticked again with all pairs equal; Edit1, Edit2, Edit5 touch no other edit.
    const auto texts = RightTexts();
    Type(form->Edit1, "32");
    Type(form->Edit2, "600");
    Type(form->Edit5, "2");
    EXPECT_EQ(RightTexts(), texts);
    EXPECT_EQ(form->Edit3->Text(), "36");
}

TEST_F(InputEvents, SwitchingOffOnlyEnablesTheRightEdits) {
    ClickCheckBox();
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(RightEditsEnabled(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(RightTexts(), (std::vector<std::string>{"36", "37", "3", "12"}));
    // The sides are independent now.
    Type(form->Edit10, "38");
    EXPECT_EQ(form->Edit3->Text(), "36");
    EXPECT_EQ(Results(), Lengths("279,8", "280"));
}

TEST_F(InputEvents, SwitchingOnCopiesEachPairInOrder) {
    ClickCheckBox();
    Type(form->Edit10, "38");
    Type(form->Edit11, "58");
    Type(form->Edit13, "2");
    Type(form->Edit14, "14");
    ClickCheckBox();
    EXPECT_EQ(RightEditsEnabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(RightTexts(), (std::vector<std::string>{"36", "37", "3", "12"}));
    EXPECT_EQ(Results(), Lengths("279,8", "279,8"));
    EXPECT_TRUE(reports.boxes.empty());
}

TEST_F(InputEvents, SwitchingOnReportsEachFailingPairAndGoesOn) {
    ClickCheckBox();
    Type(form->Edit3, "a1");  // a, then a1: two reports while the sides are separate
    Type(form->Edit6, "b");
    reports.boxes.clear();
    ClickCheckBox();
    EXPECT_EQ(reports.Texts(),
              (std::vector<std::string>{"'a1' is not a valid floating point value.",
                                        "'b' is not a valid integer value."}));
    EXPECT_EQ(RightTexts(), (std::vector<std::string>{"a1", "37", "b", "12"}));
    EXPECT_EQ(RightEditsEnabled(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(InputEvents, SwitchingOnWithAnEmptyLeftEditEmptiesItsPartner) {
    ClickCheckBox();
    Type(form->Edit10, "38");
    Line(form->Edit3)->selectAll();
    Backspace(form->Edit3);
    ClickCheckBox();
    EXPECT_EQ(form->Edit10->Text(), "");
    // The right member keeps 38 while both edits are empty.
    EXPECT_EQ(Results(), Lengths("279,8", "280"));
    EXPECT_TRUE(reports.boxes.empty());
}

TEST_F(InputEvents, CheckBoxTogglesByCaptionAndBySpace) {
    QTest::mouseClick(QtWidget(*form->CheckBox1), Qt::LeftButton, {}, QPoint(50, 8));
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(RightEditsEnabled(), (std::vector<bool>{true, true, true, true}));
    QtWidget(*form->CheckBox1)->setFocus();
    QTest::keyClick(QtWidget(*form->CheckBox1), Qt::Key_Space);
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_EQ(RightEditsEnabled(), (std::vector<bool>{false, false, false, false}));
}

struct TabCase {
    const char* name;
    bool symmetric;
    std::vector<TEdit * TForm1::*> edits;  // the stops after Edit2; nullptr is the check box
    friend void PrintTo(const TabCase& row, std::ostream* os) { *os << row.name; }
};

class TabOrderTest : public InputEvents, public testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, VisitsTheEnabledStopsRowByRowAndBack) {
    if (!GetParam().symmetric) ClickCheckBox();
    ShowAndActivate();
    QtWidget(*form->Edit2)->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> expected;
    for (auto member : GetParam().edits) {
        expected.push_back(member ? QtWidget(*(form.get()->*member)) : QtWidget(*form->CheckBox1));
    }
    expected.push_back(QtWidget(*form->Edit2));
    std::vector<QWidget*> forward;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(forward, expected);
    // Keyboard focus selects the whole text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Line(form->Edit1)->selectedText(), "36");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);

    std::vector<QWidget*> backward;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> reversed(expected.rbegin() + 1, expected.rend());
    reversed.push_back(QtWidget(*form->Edit2));
    EXPECT_EQ(backward, reversed);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TabOrderTest,
    testing::Values(TabCase{"Ticked",
                            true,
                            {&TForm1::Edit1, &TForm1::Edit3, &TForm1::Edit4, &TForm1::Edit5,
                             &TForm1::Edit6, &TForm1::Edit7, nullptr}},
                    TabCase{"Clear",
                            false,
                            {&TForm1::Edit1, &TForm1::Edit3, &TForm1::Edit10, &TForm1::Edit4,
                             &TForm1::Edit11, &TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit13,
                             &TForm1::Edit7, &TForm1::Edit14, nullptr}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
