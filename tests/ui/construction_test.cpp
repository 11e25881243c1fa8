// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/version.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/vcl/qt/native_control.h"
#include "tests/ui/form_fixture.h"

namespace {

// Checks the state of a newly built form: still hidden, both lengths computed, the decimal comma
// set and no error box recorded. The other tests show it to find the starting focus, type a faulty
// text to get a box, and look up the edit behind each input.
TEST_F(FormFixture, ConstructionComputesBothLengthsBeforeTheWindowIsShown) {
    EXPECT_FALSE(QtWidget(*form)->isVisible());
    EXPECT_EQ(Results(), std::make_pair(std::string("279,8"), std::string("279,8")));
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_TRUE(reports.boxes.empty());
}

TEST_F(FormFixture, AtStartTheFocusIsInTheRimDiameterWithItsTextSelected) {
    // Qt reports a focus widget only for an active window, so this has to come before the checks.
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*form->Edit2));
    EXPECT_EQ(Line(form->Edit2)->selectedText(), "575");
}

TEST_F(FormFixture, ErrorBoxCarriesTheApplicationTitle) {
    // The letter joins the 575 already in the edit, which is why the message quotes '575a'.
    Type(form->Edit2, "a", false);
    ASSERT_EQ(reports.boxes.size(), 1u);
    EXPECT_EQ(reports.boxes[0], (RecordedBox{"'575a' is not a valid floating point value.",
                                             Application->Title(), MB_OK | MB_ICONERROR}));
    // The box was just found to carry the application's title; this line makes sure that the title
    // is not simply the window's caption.
    EXPECT_NE(reports.boxes[0].caption, "Tarvelo       ver. " TARVELO_VERSION);
}

}  // namespace

namespace {

// Each member is fed by the edit its row names.
TEST_F(FormFixture, EachMemberHasItsEdit) {
    using core::Member;
    const std::pair<Member, const char*> kEdits[] = {{Member::Erd, "Edit2"},
                                                     {Member::SpokeCount, "Edit1"},
                                                     {Member::FlangeDistLeft, "Edit3"},
                                                     {Member::FlangeDistRight, "Edit10"},
                                                     {Member::HoleCircleLeft, "Edit4"},
                                                     {Member::HoleCircleRight, "Edit11"},
                                                     {Member::SpokeHole, "Edit5"},
                                                     {Member::CrossesLeft, "Edit6"},
                                                     {Member::CrossesRight, "Edit13"},
                                                     {Member::NippleLeft, "Edit7"},
                                                     {Member::NippleRight, "Edit14"}};
    // Comparing names catches a swap of left and right, where both members would still have an
    // edit.
    for (const auto& [member, name] : kEdits) {
        EXPECT_EQ(form->EditOf(member)->Name(), name);
    }
}

}  // namespace
