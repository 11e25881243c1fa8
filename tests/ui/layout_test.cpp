// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The window as a user sees it, row by row against the layout's table.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <memory>

#include "core/version.h"
#include "platform/vcl/qt/native_control.h"
#include "tests/ui/form_fixture.h"

namespace {

// Checks the main window's starting look against one table, kControls. Each row becomes its own
// test, which finds the control by name in a fresh form and compares its Qt widget's place, font,
// enabled state and focus policy, then what is particular to its kind. The same table's row order
// is the expected stacking order in the last test, so rows can't be sorted or regrouped freely.
// Window-wide settings are checked apart from the table.
enum class Kind { Panel, Edit, CheckBox };
// Forms marks a control whose font comes from the window; it expects the same values as Bold11.
enum class Font { Bold11, Regular11, Regular16, Forms };
// Disabled is compared for every kind of control, Ticked only for the check box.
enum class State { Normal, Disabled, Ticked };
constexpr int kNoStop = -1;

// One expected control, filled by position, so a new field means touching every row. PrintTo is
// found through the argument's type and makes GoogleTest print the name in place of raw bytes.
struct Control {
    const char* name;
    Kind kind;
    // In pixels from the window's client corner: Panel1 at 8, 48 with 140 by 33 covers x 8 to 147
    // and y 48 to 80.
    int left, top, width, height;
    // UTF-8, compared exactly, so the trailing blanks in many captions count.
    const char* text;
    Font font;
    // Alignment and border are compared for panels only; the other rows carry L and none to fill
    // the columns.
    TAlignment alignment;
    TBevelCut border;
    State state;
    int tabStop;  // the place among the tab stops, or kNoStop
    friend void PrintTo(const Control& row, std::ostream* os) { *os << row.name; }
};

constexpr auto R = TAlignment::taRightJustify;
constexpr auto C = TAlignment::taCenter;
constexpr auto L = TAlignment::taLeftJustify;
constexpr auto none = TBevelCut::bvNone;
constexpr auto raised = TBevelCut::bvRaised;

// One row a control reads best unwrapped.
// clang-format off
const Control kControls[] = {
    {"Panel1", Kind::Panel, 8, 48, 140, 33, "Küllők száma (n): ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit1", Kind::Edit, 160, 48, 121, 33, "36", Font::Regular16, L, none, State::Normal, 2},
    {"Panel2", Kind::Panel, 288, 48, 60, 33, "db", Font::Bold11, C, raised, State::Normal, kNoStop},
    {"Panel3", Kind::Panel, 8, 8, 140, 16, "Felni belső (effektív)  ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit2", Kind::Edit, 160, 8, 121, 33, "575", Font::Regular16, L, none, State::Normal, 1},
    {"Panel4", Kind::Panel, 288, 8, 60, 33, "mm", Font::Bold11, C, raised, State::Normal, kNoStop},
    {"Panel5", Kind::Panel, 8, 112, 140, 16, "Karima középvonaltól  ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit3", Kind::Edit, 160, 112, 55, 33, "36", Font::Regular16, L, none, State::Normal, 3},
    {"Panel6", Kind::Panel, 288, 112, 60, 33, "mm", Font::Bold11, C, raised, State::Normal, kNoStop},
    {"Panel7", Kind::Panel, 48, 168, 100, 17, "átmérője (d): ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit4", Kind::Edit, 160, 152, 55, 33, "37", Font::Regular16, L, none, State::Normal, 5},
    {"Panel8", Kind::Panel, 288, 152, 60, 33, "mm", Font::Bold11, C, raised, State::Normal, kNoStop},
    {"Panel9", Kind::Panel, 8, 192, 140, 33, "Küllőlyuk átmérője (S): ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit5", Kind::Edit, 160, 192, 121, 33, "2,4", Font::Regular16, L, none, State::Normal, 7},
    {"Panel10", Kind::Panel, 288, 192, 60, 33, "mm", Font::Bold11, C, raised, State::Normal, kNoStop},
    {"Panel11", Kind::Panel, 8, 232, 140, 33, "Keresztezés száma: ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit6", Kind::Edit, 160, 232, 55, 33, "3", Font::Regular16, L, none, State::Normal, 8},
    {"Panel13", Kind::Panel, 8, 272, 140, 33, "Nipple hossz: ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Edit7", Kind::Edit, 160, 272, 55, 33, "12", Font::Regular16, L, none, State::Normal, 10},
    {"Panel14", Kind::Panel, 288, 272, 60, 33, "mm", Font::Bold11, C, raised, State::Normal, kNoStop},
    {"Panel15", Kind::Panel, 160, 88, 49, 25, "bal", Font::Forms, C, none, State::Normal, kNoStop},
    {"Panel16", Kind::Panel, 224, 88, 49, 25, "jobb", Font::Forms, C, none, State::Normal, kNoStop},
    {"Edit10", Kind::Edit, 224, 112, 55, 33, "36", Font::Regular16, L, none, State::Disabled, 4},
    {"Edit11", Kind::Edit, 224, 152, 55, 33, "37", Font::Regular16, L, none, State::Disabled, 6},
    {"Edit13", Kind::Edit, 224, 232, 55, 33, "3", Font::Regular16, L, none, State::Disabled, 9},
    {"Edit14", Kind::Edit, 224, 272, 55, 33, "12", Font::Regular16, L, none, State::Disabled, 11},
    {"CheckBox1", Kind::CheckBox, 48, 91, 97, 17, "szimmetrikus", Font::Forms, L, none, State::Ticked, 12},
    {"Panel17", Kind::Panel, 8, 328, 140, 33, "Küllők számolt hossza: ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Panel18", Kind::Panel, 299, 328, 49, 33, "mm", Font::Bold11, C, raised, State::Normal, kNoStop},
    // The results, already computed when the window is first shown.
    {"Panel19", Kind::Panel, 152, 328, 65, 33, "279,8", Font::Regular16, C, raised, State::Normal, kNoStop},
    {"Panel20", Kind::Panel, 224, 328, 65, 33, "279,8", Font::Regular16, C, raised, State::Normal, kNoStop},
    {"Panel22", Kind::Panel, 256, 368, 89, 17, "tarvelo.example", Font::Regular11, L, none, State::Normal, kNoStop},
    {"Panel23", Kind::Panel, 8, 368, 105, 17, "Totálisan freeware", Font::Regular11, L, none, State::Normal, kNoStop},
    {"Panel21", Kind::Panel, 8, 128, 140, 16, "mért távolsága (W): ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Panel12", Kind::Panel, 8, 24, 140, 16, "átmérője (ERD): ", Font::Bold11, R, none, State::Normal, kNoStop},
    {"Panel24", Kind::Panel, 40, 152, 108, 17, "Küllőlyuk-kör  ", Font::Bold11, R, none, State::Normal, kNoStop},
};
// clang-format on

class LayoutTest : public FormFixture, public testing::WithParamInterface<Control> {
  protected:
    // Gives null for a name the form lacks, so that the test fails on its assertion instead of
    // dereferencing null.
    QWidget* Widget() {
        TControl* control = ControlNamed(GetParam().name);
        return control ? QtWidget(*control) : nullptr;
    }
};

TEST_P(LayoutTest, ControlIsWhereTheTableSays) {
    const Control& row = GetParam();
    QWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(row.left, row.top, row.width, row.height));

    // The resolved font, including what is inherited from the window. pixelSize() is -1 for a font
    // sized in points, so a switch to point sizes fails here as well.
    const QFont font = widget->font();
    switch (row.font) {
        case Font::Bold11:
        case Font::Forms:  // the window's font is 11 pixels bold
            EXPECT_EQ(font.pixelSize(), 11);
            EXPECT_TRUE(font.bold());
            break;
        case Font::Regular11:
            EXPECT_EQ(font.pixelSize(), 11);
            EXPECT_FALSE(font.bold());
            break;
        case Font::Regular16:
            EXPECT_EQ(font.pixelSize(), 16);
            EXPECT_FALSE(font.bold());
            break;
    }
    // The four right-hand edits start disabled because the check box starts ticked.
    EXPECT_EQ(widget->isEnabled(), row.state != State::Disabled);
    // Only being a stop or not is compared, not the place. A disabled edit keeps its focus policy:
    // Edit10 has place 4 and must accept focus once it is enabled.
    EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, row.tabStop != kNoStop);

    switch (row.kind) {
        case Kind::Panel: {
            // Null also when the name belongs to a control that isn't a panel.
            TPanel* panel = PanelNamed(row.name);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->Caption(), row.text);
            EXPECT_EQ(panel->Alignment(), row.alignment);
            EXPECT_EQ(panel->BevelOuter(), row.border);
            // Assistive tools get the caption as the panel's name, blanks included.
            EXPECT_EQ(widget->accessibleName().toStdString(), row.text);
            break;
        }
        case Kind::Edit: {
            auto* line = qobject_cast<QLineEdit*>(widget);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->text().toStdString(), row.text);
            EXPECT_TRUE(line->hasFrame());
            EXPECT_FALSE(line->isReadOnly());
            // QLineEdit's default limit is 32767 characters, which would cut long pastes short.
            EXPECT_GE(line->maxLength(), 100000);
            break;
        }
        case Kind::CheckBox: {
            auto* box = qobject_cast<QCheckBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), row.text);
            EXPECT_EQ(box->isChecked(), row.state == State::Ticked);
            EXPECT_FALSE(box->isTristate());
            break;
        }
    }
}

// Row names become the test names' endings, as in
// Table/LayoutTest.ControlIsWhereTheTableSays/Edit1, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, LayoutTest, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormFixture, WindowSettings) {
    QWidget* window = QtWidget(*form);
    // The version is joined to the title as a string literal at compile time.
    EXPECT_EQ(window->windowTitle().toStdString(), "Tarvelo       ver. " TARVELO_VERSION);
    EXPECT_EQ(window->size(), QSize(353, 391));
    // Equal minimum and maximum keep the window from being resized. The controls reach x 348 (288
    // + 60) and y 385 (368 + 17), inside 353 by 391.
    EXPECT_EQ(window->minimumSize(), QSize(353, 391));
    EXPECT_EQ(window->maximumSize(), QSize(353, 391));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    // The mask is nonzero if even one of the three hints is set, so this demands that none is.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(window->font().pixelSize(), 11);
    EXPECT_TRUE(window->font().bold());
    // QIcon may return a smaller pixmap than asked for, and an empty one for a missing icon; the
    // size check catches both.
    const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_FALSE(icon.hasAlphaChannel());
}

// Creation order is declaration order and stacking order: a later control lies above.
TEST_F(FormFixture, ControlsAreStackedInTableOrder) {
    std::vector<std::string> names;
    // Qt keeps child widgets in stacking order, bottom first.
    for (QObject* child : QtWidget(*form)->children()) {
        if (!child->isWidgetType()) continue;
        TControl* control = ControlShownBy(child);
        // A stray widget gets a placeholder name, so it shows up in the failed comparison.
        names.push_back(control ? control->Name() : "(not a control)");
    }
    std::vector<std::string> expected;
    for (const Control& row : kControls) expected.push_back(row.name);
    EXPECT_EQ(names, expected);
    // Three pairs overlap by one pixel row; the later one is on top there.
    EXPECT_EQ(QtWidget(*form)->childAt(170, 112), QtWidget(*form->Panel15));
    // Panel16 covers y 88 to 112 and Edit10 starts at 112; Edit10 comes later in the table and
    // wins.
    EXPECT_EQ(QtWidget(*form)->childAt(230, 112), QtWidget(*form->Edit10));
    // Panel24 ends at y 168 (152 + 17 - 1), where Panel7 starts; Panel24, the last row, wins.
    EXPECT_EQ(QtWidget(*form)->childAt(100, 168), QtWidget(*form->Panel24));
}

}  // namespace
