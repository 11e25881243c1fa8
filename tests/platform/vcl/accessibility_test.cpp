// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What a screen reader learns of a form through Qt's accessibility: roles,
// names from label panels, descriptions, relations and the announcement of
// new values.
#include "platform/vcl/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QtTest/QTest>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/qt/native_control.h"

namespace {

// Asks Qt's accessibility interfaces about a form and its controls, as a screen reader would, and
// compares the answers with the captions and texts set through the control classes. The helpers go
// from a control to its Qt widget and on to the widget's accessible interface, so the tests see
// only what is exposed there. The fixture labels an edit and a result panel through
// SetAccessibleLabels; the tests then change captions, texts or labels and query again.
// Announcements are read from the frame's last child and need the form to be active and the event
// loop to run.
QAccessibleInterface* Accessible(TControl* control) {
    return QAccessible::queryAccessibleInterface(QtWidget(*control));
}

QString Name(TControl* control) { return Accessible(control)->text(QAccessible::Name); }
QString Description(TControl* control) {
    return Accessible(control)->text(QAccessible::Description);
}

// The targets of one kind of relation, by their names.
QStringList Related(TControl* control, QAccessible::Relation relation) {
    // Each entry pairs a target with its kind of relation; checking the kind keeps other relations
    // out of the list even if the interface returns them too.
    QStringList names;
    for (const auto& [target, kind] : Accessible(control)->relations(relation)) {
        if (kind == relation) names.push_back(target->text(QAccessible::Name));
    }
    return names;
}

// What the form's notification last told.
QString Announced(TForm& form) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(QtWidget(form));
    // The notification is looked up anew as the last child each time, so this gives the newest one
    // even when a later announcement uses another object.
    return frame->child(frame->childCount() - 1)->text(QAccessible::Name);
}

// A form with a two-line label, a column head and a unit for one edit, and
// a result panel labelled by its own line, the same head and unit.
class AccessibilityTest : public testing::Test {
  protected:
    // The captions carry trailing blanks and colons on purpose: the names built from them must
    // lose these, while a panel's own name keeps its caption as it is.
    void SetUp() override {
        form.SetCaption("Wheel       ver. 1");
        form.SetFixedClientSize(300, 200);
        upper->SetCaption("Karima középvonaltól  ");
        lower->SetCaption("mért távolsága (W): ");
        head->SetCaption("bal");
        unit->SetCaption("mm");
        resultLabel->SetCaption("Küllők számolt hossza: ");
        result->SetCaption("279,8");
        // The labels are given as the lines in reading order, then the column head, then the unit.
        // For the edit, lines and head make up the name and the unit becomes the description.
        SetAccessibleLabels(*edit, {{upper, lower}, head, unit});
        SetAccessibleLabels(*result, {{resultLabel}, head, unit});
    }

    // Declared before the controls because members are initialised in this order and each control
    // is constructed with the form's address.
    TForm form{nullptr};
    TPanel* upper = new TPanel(&form);
    TPanel* lower = new TPanel(&form);
    TPanel* head = new TPanel(&form);
    TPanel* unit = new TPanel(&form);
    TEdit* edit = new TEdit(&form);
    TEdit* unlabelled = new TEdit(&form);
    TPanel* resultLabel = new TPanel(&form);
    TPanel* result = new TPanel(&form);
};

// The run of blanks inside the caption must survive in the name.
TEST_F(AccessibilityTest, FormIsAFrameNamedByItsCaption) {
    EXPECT_EQ(Accessible(&form)->role(), QAccessible::Window);
    EXPECT_EQ(Name(&form), "Wheel       ver. 1");
}

TEST_F(AccessibilityTest, EditIsNamedByItsLinesAndColumnHeadAndDescribedByItsUnit) {
    EXPECT_EQ(Accessible(edit)->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(edit), "Karima középvonaltól mért távolsága (W), bal");
    EXPECT_EQ(Description(edit), "mm");
    // An edit without labels has an empty name; nothing is taken from the panels around it.
    EXPECT_EQ(Name(unlabelled), "");
}

TEST_F(AccessibilityTest, AnEditsTextIsOneRunOfAttributes) {
    edit->SetText("575");
    QAccessibleTextInterface* text = Accessible(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "575");
    for (int offset = 0; offset < 3; ++offset) {
        // The start values of -1 make a call that leaves its outputs alone fail, since the
        // expected run is 0 to 3 at each offset.
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, 3)) << "at " << offset;
    }
}

// One way of editing through the interface. The edit is a plain function pointer, so the lambdas
// in the table must not capture anything, and the label becomes part of the test's name, so it
// must be unique and free of blanks.
struct Editing {
    const char* label;
    void (*edit)(QAccessibleEditableTextInterface& text);
    const char* result;
    friend void PrintTo(const Editing& row, std::ostream* os) { *os << row.label; }
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class AccessibleEditingTest : public AccessibilityTest,
                              public testing::WithParamInterface<Editing> {};

// What a screen reader or an input method does through the interface goes
// into the edit as typing would: one change each.
TEST_P(AccessibleEditingTest, ChangesTheEditOnce) {
    // The text is set before the handler is attached, so the count starts with the edit under
    // test.
    edit->SetText("575");
    int changes = 0;
    edit->OnChange = [&changes](TObject*) { ++changes; };
    QAccessibleEditableTextInterface* text = Accessible(edit)->editableTextInterface();
    ASSERT_NE(text, nullptr);
    GetParam().edit(*text);
    EXPECT_EQ(edit->Text(), GetParam().result);
    EXPECT_EQ(Accessible(edit)->text(QAccessible::Value), GetParam().result);
    EXPECT_EQ(changes, 1);
}

// Offsets count characters and the end is exclusive: replacing 1 to 3 of "575" by "40" keeps the
// first 5 and gives "540". A replacement must count as one change, not as a deletion followed by
// an insertion.
INSTANTIATE_TEST_SUITE_P(
    Table, AccessibleEditingTest,
    testing::Values(Editing{"InsertAtTheEnd", [](auto& text) { text.insertText(3, ",5"); },
                            "575,5"},
                    Editing{"InsertInside", [](auto& text) { text.insertText(1, "Ő"); }, "5Ő75"},
                    Editing{"Delete", [](auto& text) { text.deleteText(0, 2); }, "5"},
                    Editing{"Replace", [](auto& text) { text.replaceText(1, 3, "40"); }, "540"}),
    [](const testing::TestParamInfo<Editing>& info) { return std::string(info.param.label); });

TEST_F(AccessibilityTest, AnEditTellsItsSelectionAndCaret) {
    edit->SetText("575");
    QAccessibleTextInterface* text = Accessible(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    // Selects "75", the characters from 1 up to but not including 3.
    text->setSelection(0, 1, 3);
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(2);
    EXPECT_EQ(text->cursorPosition(), 2);
    // The offset -2 stands for the caret, so with the caret at 2 the character from 2 to 3 is
    // returned.
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), "5");
    EXPECT_EQ(std::pair(start, end), std::pair(2, 3));
}

TEST_F(AccessibilityTest, NamesFollowTheCaptionsOfTheLabels) {
    // Only captions change here; the labels are not assigned again, so name and description must
    // follow the panels by themselves.
    lower->SetCaption("átmérője (d): ");
    head->SetCaption("jobb");
    unit->SetCaption("db");
    EXPECT_EQ(Name(edit), "Karima középvonaltól átmérője (d), jobb");
    EXPECT_EQ(Description(edit), "db");
    EXPECT_EQ(Description(result), "Küllők számolt hossza, jobb: 279,8 db");
}

TEST_F(AccessibilityTest, ALabelWithoutHeadOrUnitGivesTheLinesAlone) {
    TEdit* spokes = new TEdit(&form);
    TPanel* label = new TPanel(&form);
    label->SetCaption("Küllők száma (n): ");
    // Null for head and unit leaves those parts out: no comma after the name and an empty
    // description.
    SetAccessibleLabels(*spokes, {{label}, nullptr, nullptr});
    EXPECT_EQ(Name(spokes), "Küllők száma (n)");
    EXPECT_EQ(Description(spokes), "");
}

TEST_F(AccessibilityTest, LabellingAgainReplacesTheLabels) {
    TPanel* spokes = new TPanel(&form);
    spokes->SetCaption("Küllők száma (n): ");
    // The new set replaces the old one as a whole. Head and unit are null now, so the description
    // "mm" must go too, and the relation back from the former label must disappear.
    SetAccessibleLabels(*edit, {{spokes}, nullptr, nullptr});
    EXPECT_EQ(Name(edit), "Küllők száma (n)");
    EXPECT_EQ(Description(edit), "");
    EXPECT_EQ(Related(spokes, QAccessible::Labelled), QStringList{"Küllők száma (n)"});
    EXPECT_TRUE(Related(upper, QAccessible::Labelled).isEmpty());
    upper->SetCaption("Felni ");  // the old label no longer names it
    EXPECT_EQ(Name(edit), "Küllők száma (n)");
}

TEST_F(AccessibilityTest, PanelsAreLabelsNamedByTheirCaptionsThatPointAtWhatTheyLabel) {
    EXPECT_EQ(Accessible(upper)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(upper), "Karima középvonaltól  ");
    const QStringList edits{"Karima középvonaltól mért távolsága (W), bal"};
    EXPECT_EQ(Related(upper, QAccessible::Labelled), edits);
    EXPECT_EQ(Related(lower, QAccessible::Labelled), edits);
    // The target is listed by its own name, which for a result panel is its caption, not the
    // label's text.
    EXPECT_EQ(Related(resultLabel, QAccessible::Labelled), QStringList{"279,8"});
    // The column head and the unit name the edit but are not its label.
    EXPECT_TRUE(Related(head, QAccessible::Labelled).isEmpty());
    EXPECT_TRUE(Related(unit, QAccessible::Labelled).isEmpty());
}

// The value stays the name, while the description puts it in context: label line, column head,
// value and unit. Both must follow when the caption changes.
TEST_F(AccessibilityTest, AResultKeepsItsCaptionAsNameAndIsDescribedWithRowSideAndUnit) {
    EXPECT_EQ(Name(result), "279,8");
    EXPECT_EQ(Description(result), "Küllők számolt hossza, bal: 279,8 mm");
    result->SetCaption("280");
    EXPECT_EQ(Name(result), "280");
    EXPECT_EQ(Description(result), "Küllők számolt hossza, bal: 280 mm");
}

TEST_F(AccessibilityTest, NewValuesAreAnnouncedTogetherAfterTheChangeWhileTheFormIsActive) {
    TPanel* right = new TPanel(&form);
    right->SetCaption("279,8");
    // This result has no column head, so its announcement lacks the ", bal" of the other one.
    SetAccessibleLabels(*right, {{resultLabel}, nullptr, unit});
    result->SetCaption("1");  // not shown yet: nothing to tell
    // Runs whatever is pending, so the empty text shows that nothing was queued, not merely that
    // it had not been delivered yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(Announced(form), "");

    form.Show();
    // Values are announced only while the form is active, and showing a window does not activate
    // it at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(form)));
    // Both values change twice inside one handler; the last of them are told,
    // once control is back in the event loop.
    result->SetCaption("278,2");
    right->SetCaption("278,3");
    result->SetCaption("280");
    right->SetCaption("281");
    // No events have been processed since the four changes, so an announcement made directly from
    // SetCaption would show up here.
    EXPECT_EQ(Announced(form), "");
    const QString both = "Küllők számolt hossza, bal: 280 mm; Küllők számolt hossza: 281 mm";
    // Waiting runs the event loop and stops as soon as the text matches; 5000 ms is just the
    // limit. The values 278,2 and 278,3 must not appear, as they were replaced before the loop
    // ran.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Announced(form) == both; }, 5000))
        << Announced(form).toStdString();
}

// Two announcements in short order: a screen reader reads the object of each
// event when it comes to it, which may be after both. Each is then still read
// with its own text, the newer one last.
TEST_F(AccessibilityTest, EachAnnouncementKeepsItsOwnTextForALateReader) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(form)));
    const QString first = "Küllők számolt hossza, bal: 280 mm";
    const QString second = "Küllők számolt hossza, bal: 281 mm";
    const std::pair<const char*, QString> changes[] = {{"280", first}, {"281", second}};
    std::vector<QAccessible::Id> shown;
    for (const auto& change : changes) {
        result->SetCaption(change.first);
        // Waiting for each text before the next change keeps the two apart; without it both
        // changes would fall into one announcement, with 281 alone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Announced(form) == change.second; }, 5000));
        QAccessibleInterface* frame = Accessible(&form);
        // The id is kept instead of the pointer, because an interface may be deleted in the
        // meantime, whereas an id can be looked up later and gives null if its object no longer
        // exists.
        shown.push_back(QAccessible::uniqueId(frame->child(frame->childCount() - 1)));
    }
    QStringList read;
    for (QAccessible::Id id : shown) {
        QAccessibleInterface* notification = QAccessible::accessibleInterface(id);
        // A vanished notification becomes a readable entry in the list, so the comparison fails
        // instead of the test crashing on a null pointer.
        read.push_back(notification ? notification->text(QAccessible::Name) : "(gone)");
    }
    EXPECT_EQ(read, (QStringList{first, second}));
}

TEST_F(AccessibilityTest, TheAnnouncementIsANotificationChildOfTheFrame) {
    QAccessibleInterface* frame = Accessible(&form);
    QAccessibleInterface* last = frame->child(frame->childCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->role(), QAccessible::Notification);
    EXPECT_EQ(last->parent(), frame);
    // Both directions of the lookup must agree, as a client may go from the notification to its
    // index in the frame as well as the other way.
    EXPECT_EQ(frame->indexOfChild(last), frame->childCount() - 1);
    // The first panel created is still child 0, so the notification comes after the controls and
    // does not shift their indexes.
    EXPECT_EQ(frame->child(0)->text(QAccessible::Name), "Karima középvonaltól  ");
}

}  // namespace
