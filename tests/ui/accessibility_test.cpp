// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The main window as a screen reader meets it through Qt's accessibility.
#include <QAccessible>
#include <set>

#include "core/version.h"
#include "platform/vcl/qt/native_control.h"
#include "tests/ui/form_fixture.h"

namespace {

// Reads the form through QAccessible and checks the roles, names, descriptions and label relations
// found there. Accessible goes from a control to its Qt widget and on to the widget's interface,
// which Qt owns and no test deletes; Text reads one string from that interface. The names in
// kEdits come back in the test of the label panels, so a reworded label has to be changed in both
// places.
QAccessibleInterface* Accessible(TControl* control) {
    return QAccessible::queryAccessibleInterface(QtWidget(*control));
}

// toStdString gives UTF-8, so the accented literals below match only if this file is read as UTF-8
// too.
std::string Text(TControl* control, QAccessible::Text text) {
    return Accessible(control)->text(text).toStdString();
}

// The edit is a pointer to member, so the table can exist before any form does; a test binds it to
// its own form with ->*.
struct EditCase {
    TEdit* TForm1::*edit;
    const char* name;
    const char* description;
};

// The names as a user reads the labels, column heads and units on screen.
const EditCase kEdits[] = {
    {&TForm1::Edit2, "Felni belső (effektív) átmérője (ERD)", "mm"},
    {&TForm1::Edit1, "Küllők száma (n)", "db"},
    {&TForm1::Edit3, "Karima középvonaltól mért távolsága (W), bal", "mm"},
    {&TForm1::Edit10, "Karima középvonaltól mért távolsága (W), jobb", "mm"},
    {&TForm1::Edit4, "Küllőlyuk-kör átmérője (d), bal", "mm"},
    {&TForm1::Edit11, "Küllőlyuk-kör átmérője (d), jobb", "mm"},
    {&TForm1::Edit5, "Küllőlyuk átmérője (S)", "mm"},
    {&TForm1::Edit6, "Keresztezés száma, bal", ""},
    {&TForm1::Edit13, "Keresztezés száma, jobb", ""},
    {&TForm1::Edit7, "Nipple hossz, bal", "mm"},
    {&TForm1::Edit14, "Nipple hossz, jobb", "mm"},
};

using AccessibilityTest = FormFixture;

TEST_F(AccessibilityTest, TheWindowIsAFrameNamedByItsCaption) {
    EXPECT_EQ(Accessible(form.get())->role(), QAccessible::Window);
    // The version macro is joined to the caption as a string literal, and the run of spaces is
    // part of the expected text.
    EXPECT_EQ(Text(form.get(), QAccessible::Name), "Tarvelo       ver. " TARVELO_VERSION);
}

TEST_F(AccessibilityTest, EveryEditIsNamedByItsLabelAndDescribedByItsUnit) {
    for (const EditCase& c : kEdits) {
        TEdit* edit = form.get()->*c.edit;
        SCOPED_TRACE(edit->Name());
        EXPECT_EQ(Accessible(edit)->role(), QAccessible::EditableText);
        EXPECT_EQ(Text(edit, QAccessible::Name), c.name);
        // The two crossing edits count something without a unit, so an empty description is
        // expected of them.
        EXPECT_EQ(Text(edit, QAccessible::Description), c.description);
    }
}

TEST_F(AccessibilityTest, EveryTabStopHasItsOwnName) {
    std::set<std::string> names;
    int stops = 0;
    for (TComponent* component : form->Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        // Components that are not controls make the cast null and are passed over.
        if (!control || !control->TabStop()) continue;
        ++stops;
        const std::string name = Text(control, QAccessible::Name);
        EXPECT_FALSE(name.empty()) << control->Name();
        names.insert(name);
    }
    // The eleven edits of kEdits and one more control. Pinning the count keeps the loop from
    // passing on an empty form; a new tab stop raises both numbers.
    EXPECT_EQ(stops, 12);
    // The set drops duplicates, so it reaches 12 only if no two stops share a name.
    EXPECT_EQ(names.size(), 12u);
}

TEST_F(AccessibilityTest, LabelPanelsPointAtTheEditsTheyLabel) {
    const std::pair<const char*, std::set<std::string>> kLabels[] = {
        {"Panel3", {"Felni belső (effektív) átmérője (ERD)"}},
        {"Panel12", {"Felni belső (effektív) átmérője (ERD)"}},
        {"Panel1", {"Küllők száma (n)"}},
        {"Panel5",
         {"Karima középvonaltól mért távolsága (W), bal",
          "Karima középvonaltól mért távolsága (W), jobb"}},
        {"Panel21",
         {"Karima középvonaltól mért távolsága (W), bal",
          "Karima középvonaltól mért távolsága (W), jobb"}},
        {"Panel24", {"Küllőlyuk-kör átmérője (d), bal", "Küllőlyuk-kör átmérője (d), jobb"}},
        {"Panel7", {"Küllőlyuk-kör átmérője (d), bal", "Küllőlyuk-kör átmérője (d), jobb"}},
        {"Panel9", {"Küllőlyuk átmérője (S)"}},
        {"Panel11", {"Keresztezés száma, bal", "Keresztezés száma, jobb"}},
        {"Panel13", {"Nipple hossz, bal", "Nipple hossz, jobb"}},
        {"Panel17", {"279,8"}},
        {"Panel15", {}},  // a column head names its edits, it is not their label
        {"Panel4", {}},
    };
    for (const auto& [panel, expected] : kLabels) {
        SCOPED_TRACE(panel);
        std::set<std::string> labelled;
        // Seen from a panel, Labelled leads to the objects that the panel labels. Their names go
        // into a set, so their order does not matter, and a panel that labels nothing yields the
        // empty set expected of Panel4.
        for (const auto& [target, relation] :
             Accessible(PanelNamed(panel))->relations(QAccessible::Labelled)) {
            if (relation == QAccessible::Labelled)
                labelled.insert(target->text(QAccessible::Name).toStdString());
        }
        EXPECT_EQ(labelled, expected);
    }
}

TEST_F(AccessibilityTest, ResultsAreDescribedWithRowSideAndUnitAfterEveryChange) {
    EXPECT_EQ(Text(form->Panel19, QAccessible::Description),
              "Küllők számolt hossza, bal: 279,8 mm");
    EXPECT_EQ(Text(form->Panel20, QAccessible::Description),
              "Küllők számolt hossza, jobb: 279,8 mm");
    QTest::mouseClick(QtWidget(*form->CheckBox1), Qt::LeftButton, {}, QPoint(6, 8));  // off
    // With the box off, this input moves the right result alone: the left stays at 279,8 and the
    // right goes to 278,2, in its name and its description alike.
    Type(form->Edit10, "20");
    EXPECT_EQ(Text(form->Panel19, QAccessible::Name), "279,8");
    EXPECT_EQ(Text(form->Panel20, QAccessible::Name), "278,2");
    EXPECT_EQ(Text(form->Panel20, QAccessible::Description),
              "Küllők számolt hossza, jobb: 278,2 mm");
}

}  // namespace
