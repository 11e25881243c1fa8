#include <gtest/gtest.h>

#include "platform/rtl/decimal_separator.h"
#include "tests/ui/form_fixture.h"

namespace {

TEST_F(FormFixture, ConstructionComputesBothLengthsBeforeTheWindowIsShown) {
    EXPECT_FALSE(form->Widget()->isVisible());
    EXPECT_EQ(Results(), std::make_pair(std::string("279,8"), std::string("279,8")));
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_TRUE(reports.boxes.empty());
}

TEST_F(FormFixture, AtStartTheFocusIsInTheRimDiameterWithItsTextSelected) {
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2->Widget());
    EXPECT_EQ(Line(form->Edit2)->selectedText(), "575");
}

TEST_F(FormFixture, ErrorBoxCarriesTheApplicationTitle) {
    Type(form->Edit2, "a", false);
    ASSERT_EQ(reports.boxes.size(), 1u);
    EXPECT_EQ(reports.boxes[0],
              (RecordedBox{"'575a' is not a valid floating point value.", Application->Title(),
                           MB_OK | MB_ICONERROR}));
    EXPECT_NE(reports.boxes[0].caption, "Tarvelo       ver. 0.1c");
}

}  // namespace
