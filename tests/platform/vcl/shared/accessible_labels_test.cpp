// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The names and descriptions that screen readers get, from the captions of
// the panels that label a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/accessibility.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"

namespace {

struct Labelling {
    const char* label;
    std::vector<std::string> lines;
    const char* columnHead;  // null: none
    const char* unit;        // null: none
    const char* name;
    const char* unitText;
    const char* description;  // of the value "279,8"
    // GoogleTest finds this by argument-dependent lookup and prints the row's label instead of its
    // raw bytes.
    friend void PrintTo(const Labelling& row, std::ostream* os) { *os << row.label; }
};

class AccessibleLabelsTest : public testing::TestWithParam<Labelling> {
  protected:
    // The panel belongs to the form, so the pointers put into the labels are valid for as long as
    // the fixture lives.
    TPanel* Panel(const std::string& caption) {
        auto* panel = new TPanel(&form);
        panel->SetCaption(caption);
        return panel;
    }

    TForm form{nullptr};
};

TEST_P(AccessibleLabelsTest, TextsFromTheCaptions) {
    const Labelling& row = GetParam();
    TAccessibleLabels labels;
    for (const std::string& line : row.lines) labels.lines.push_back(Panel(line));
    // A null entry must be skipped, since Panel takes a std::string, which cannot be made from a
    // null pointer.
    if (row.columnHead) labels.columnHead = Panel(row.columnHead);
    if (row.unit) labels.unit = Panel(row.unit);
    // The lines are joined by one blank and the column head follows a comma. The description adds
    // a colon, the value and the unit. In the first row "mért távolsága (W): " loses its colon and
    // blank before ", bal" is added.
    EXPECT_EQ(AccessibleName(labels), row.name);
    EXPECT_EQ(AccessibleUnit(labels), row.unitText);
    EXPECT_EQ(ValueDescription(labels, "279,8"), row.description);
}

// Trailing blanks and colons go in whatever order they stand, so "jobb : " becomes "jobb", while
// the colon within "a: b" stays. A unit of blanks alone counts as none, and the description then
// ends with the value.
INSTANTIATE_TEST_SUITE_P(
    Table, AccessibleLabelsTest,
    testing::Values(
        Labelling{"TwoLinesAColumnAndAUnit",
                  {"Karima középvonaltól", "mért távolsága (W): "},
                  "bal",
                  "mm",
                  "Karima középvonaltól mért távolsága (W), bal",
                  "mm",
                  "Karima középvonaltól mért távolsága (W), bal: 279,8 mm"},
        Labelling{"OneLineWithoutColumnOrUnit",
                  {"Küllőlyuk átmérője:"},
                  nullptr,
                  nullptr,
                  "Küllőlyuk átmérője",
                  "",
                  "Küllőlyuk átmérője: 279,8"},
        Labelling{"TrailingBlanksAndColonsGoEverywhere",
                  {"Küllőlyuk-kör  "},
                  "jobb : ",
                  "mm  ",
                  "Küllőlyuk-kör, jobb",
                  "mm",
                  "Küllőlyuk-kör, jobb: 279,8 mm"},
        Labelling{"ColonsInsideStay", {"a: b"}, nullptr, nullptr, "a: b", "", "a: b: 279,8"},
        Labelling{"ABlankUnitIsNoUnit", {"ERD"}, nullptr, "   ", "ERD", "", "ERD: 279,8"}),
    [](const testing::TestParamInfo<Labelling>& info) { return std::string(info.param.label); });

// The texts follow a caption that changes later.
TEST(AccessibleLabels, ReadTheCaptionsAsTheyAreNow) {
    TForm form(nullptr);
    auto* line = new TPanel(&form);
    auto* unit = new TPanel(&form);
    line->SetCaption("Küllők számolt hossza: ");
    // The labels hold pointers to the panels, not copies of their captions, so this one object
    // gives new texts after the captions change below.
    const TAccessibleLabels labels{{line}, nullptr, unit};
    // The unit panel has no caption yet, so nothing follows the value.
    EXPECT_EQ(ValueDescription(labels, "0"), "Küllők számolt hossza: 0");
    unit->SetCaption("mm");
    line->SetCaption("Hossz:");
    EXPECT_EQ(ValueDescription(labels, "0"), "Hossz: 0 mm");
}

}  // namespace
