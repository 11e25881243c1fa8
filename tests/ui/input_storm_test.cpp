// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A seeded storm of user actions on the real window: typing all sorts of
// characters, deleting, pasting long texts, toggling symmetric mode, Tab.
// After every action the window must still hold its invariants. The seed is
// fixed, so that every run makes the same actions, and printed; a failure
// names it too. TARVELO_STORM_SEED runs the storm from another seed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "core/read_member.h"
#include "platform/vcl/qt/native_control.h"
#include "tests/ui/form_fixture.h"

namespace {

using core::Member;

constexpr int kActions = 10000;
constexpr unsigned long kDefaultSeed = 20261216;

// What the user may type, a character an action: digits, signs, separators,
// exponent and hex marks, letters, blanks, Hungarian letters, the makings of
// markup and of format strings.
const QString kKeys = "0123579+-,.eE$xaF őü<>/&;%s";

class InputStorm : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        ShowAndActivate();
        const char* given = std::getenv("TARVELO_STORM_SEED");
        seed = given ? std::strtoul(given, nullptr, 10) : kDefaultSeed;
        std::cout << "storm seed " << seed << " (TARVELO_STORM_SEED=" << seed << " replays it)\n";
        random.seed(seed);
        for (std::size_t i = 0; i < core::kMemberCount; ++i) {
            const auto member = static_cast<Member>(i);
            shown[i] = Line(EditOf(member))->text();
            texts[i] = EditOf(member)->Text();
            core::ReadMember(model, member, texts[i]);
        }
    }

    TEdit* EditOf(Member member) const { return form->EditOf(member); }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    TEdit* AnEnabledEdit() {
        for (;;) {
            TEdit* edit = EditOf(static_cast<Member>(Pick(core::kMemberCount)));
            if (edit->Enabled()) return edit;
        }
    }

    // A key press that carries the character, as a keyboard layout sends it;
    // Qt Test's own typing knows ASCII only.
    static void TypeCharacter(TEdit* edit, QChar character) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(QtWidget(*edit), &press);
    }

    QString LongText() {
        QString text;
        const QString pieces = Pick(2) ? "0123456789" : "1,5E<x> ő";
        for (int i = 0; i < 100000; ++i) text += pieces[Pick(pieces.size())];
        return text;
    }

    // One action; returns its name for the failure message.
    std::string Act() {
        TEdit* edit = AnEnabledEdit();
        const int action = Pick(100);
        if (action == 0) {
            Paste(edit, LongText());
            return "paste a long text";
        }
        switch (action / 5) {
            case 0:
                Line(edit)->selectAll();
                Backspace(edit);
                return "delete all";
            case 1:
            case 2:
                Backspace(edit);
                return "backspace";
            case 3:
                QTest::mouseClick(QtWidget(*form->CheckBox1), Qt::LeftButton, {}, QPoint(6, 8));
                return "toggle symmetric mode";
            case 4:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                return "tab";
            case 5:
            case 6:
                Paste(edit, QString::number(Pick(700)) + (Pick(2) ? ",5" : ""));
                return "paste a number";
            case 7:
                Line(edit)->home(false);
                TypeCharacter(edit, kKeys[Pick(kKeys.size())]);
                return "type at the start";
            default:
                Line(edit)->end(false);
                TypeCharacter(edit, kKeys[Pick(kKeys.size())]);
                return "type at the end";
        }
    }

    // The members as the handlers must have left them: each holds the last
    // non-empty text of its edit that converted.
    void FollowTexts() {
        for (std::size_t i = 0; i < core::kMemberCount; ++i) {
            const auto member = static_cast<Member>(i);
            const QString now = Line(EditOf(member))->text();  // shared, not copied
            if (now == shown[i]) continue;
            shown[i] = now;
            const std::string text = now.toStdString();
            texts[i] = text;
            if (text.empty()) continue;
            try {
                core::ReadMember(model, member, text);
            } catch (const Exception&) {
            }
        }
    }

    bool IsKnownReport(const std::string& report) const {
        static const std::set<std::string> kComputation = {"Floating point division by zero.",
                                                           "Invalid floating point operation.",
                                                           "Floating point overflow."};
        if (kComputation.count(report)) return true;
        for (const std::string& text : texts) {
            if (report == "'" + text + "' is not a valid integer value." ||
                report == "'" + text + "' is not a valid floating point value.") {
                return true;
            }
        }
        return false;
    }

    unsigned long seed = 0;
    std::mt19937 random;
    std::array<QString, core::kMemberCount> shown;
    std::array<std::string, core::kMemberCount> texts;
    core::WheelParameters model;
};

class FreshSink : public core::SpokeLengthSink {
  public:
    void SetLeftLength(const std::string& text) override { left = text; }
    void SetRightLength(const std::string& text) override { right = text; }
    std::string left, right;
};

TEST_F(InputStorm, InvariantsHoldAfterEveryAction) {
    for (int i = 0; i < kActions; ++i) {
        const std::size_t reportsBefore = reports.boxes.size();
        const std::string action = Act();
        const std::string where =
            "seed " + std::to_string(seed) + ", action " + std::to_string(i) + " (" + action + ")";
        FollowTexts();

        const bool symmetric = form->CheckBox1->Checked();
        for (TEdit* right : {form->Edit10, form->Edit11, form->Edit13, form->Edit14}) {
            ASSERT_EQ(right->Enabled(), !symmetric) << where;
        }
        for (std::size_t r = reportsBefore; r < reports.boxes.size(); ++r) {
            ASSERT_TRUE(IsKnownReport(reports.boxes[r].text))
                << where << ": " << reports.boxes[r].text.substr(0, 200);
        }
        FreshSink fresh;
        try {
            core::CalculateSpokeLengths(model, fresh);
        } catch (const Exception&) {
            continue;  // the panels keep what the last computation that got there wrote
        }
        ASSERT_EQ(Results(), std::make_pair(fresh.left, fresh.right)) << where;
    }
}

}  // namespace
