// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QtTest/QTest>

#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/qt/native_control.h"
#include "tests/support/report_recorder.h"

namespace {

// A shown form with one control of each kind, counting their events.
class ControlsTest : public testing::Test {
  protected:
    void SetUp() override {
        form.SetFixedClientSize(300, 200);
        edit->SetBounds(10, 10, 120, 33);
        other->SetBounds(10, 50, 120, 33);
        panel->SetBounds(10, 100, 140, 33);
        checkBox->SetBounds(150, 10, 100, 17);
        edit->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, edit);
            changes.push_back(edit->Text());
        };
        checkBox->OnClick = [this](TObject*) { clicks.push_back(checkBox->Checked()); };
        form.Show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no key or click is sent
        // before the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(form)));
    }
    // The cast is unchecked: it holds as long as the native widget of a TEdit is a QLineEdit.
    QLineEdit* Line() { return static_cast<QLineEdit*>(QtWidget(*edit)); }

    // Keep the form ahead of the controls: members are initialised in declaration order, and each
    // control is constructed with the form as its owner.
    TForm form{nullptr};
    TEdit* edit = new TEdit(&form);
    TEdit* other = new TEdit(&form);
    TPanel* panel = new TPanel(&form);
    TCheckBox* checkBox = new TCheckBox(&form);
    std::vector<std::string> changes;
    std::vector<bool> clicks;
};

// Six edits give five entries. The second "36" adds none, typing makes "36a", Backspace "36", undo
// "36a" again, and the assignment to the disabled edit still adds "Küllő".
TEST_F(ControlsTest, EditFiresOncePerChangeOfItsText) {
    edit->SetText("36");
    edit->SetText("36");  // unchanged: nothing
    QTest::keyClicks(QtWidget(*edit), "a");
    QTest::keyClick(QtWidget(*edit), Qt::Key_Backspace);
    QTest::keyClick(QtWidget(*edit), Qt::Key_Z, Qt::ControlModifier);  // undo
    edit->SetEnabled(false);
    edit->SetText("Küllő");  // also while disabled
    EXPECT_EQ(changes, (std::vector<std::string>{"36", "36a", "36", "36a", "Küllő"}));
}

// A change event that was queued instead of run at once would put "edit changed" after "edit
// assigned", or leave it out.
TEST_F(ControlsTest, EditRunsOnChangeInsideTheAssignment) {
    std::vector<std::string> order;
    other->OnChange = [&](TObject*) {
        order.push_back("other changed");
        edit->SetText(other->Text());
        order.push_back("edit assigned");
    };
    // Replaces the fixture's handler, so this test records into order and leaves changes empty.
    edit->OnChange = [&](TObject*) { order.push_back("edit changed"); };
    other->SetText("x");
    EXPECT_EQ(order, (std::vector<std::string>{"other changed", "edit changed", "edit assigned"}));
}

// An error that escaped from SetText would end the test at the first assignment. Two equal reports
// show that the first error does not keep the second change from running the handler.
TEST_F(ControlsTest, EditErrorIsReportedAndDoesNotReachTheAssignment) {
    ReportRecorder recorder;
    edit->OnChange = [](TObject*) { throw EOverflow(); };
    edit->SetText("1");
    edit->SetText("2");
    EXPECT_EQ(recorder.Texts(),
              (std::vector<std::string>{"Floating point overflow.", "Floating point overflow."}));
}

// QLineEdit cuts text at 32767 characters by default, so 100000 characters arrive whole only if
// that limit has been raised.
TEST_F(ControlsTest, EditPasteAndCutFireAndLengthIsUnlimited) {
    const std::string longText(100000, '7');
    QGuiApplication::clipboard()->setText(QString::fromStdString(longText));
    Line()->paste();
    Line()->selectAll();
    Line()->cut();
    // Paste and cut give one entry each and selecting gives none. The check is fatal because the
    // next lines index both entries.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], longText);
    EXPECT_EQ(changes[1], "");
}

TEST_F(ControlsTest, KeyboardFocusSelectsAllAndMouseClickPlacesTheCaret) {
    edit->SetText("575");
    other->SetText("36");
    auto* otherLine = static_cast<QLineEdit*>(QtWidget(*other));
    // The focus starts in edit, the first control created, so one Tab moves it to other.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(otherLine->hasFocus());
    EXPECT_EQ(otherLine->selectedText(), "36");
    // Three pixels from the left edge and half-way down the 33 pixel height is before the first
    // digit, hence the caret position 0 below.
    QTest::mouseClick(QtWidget(*edit), Qt::LeftButton, {}, QPoint(3, 16));
    EXPECT_TRUE(Line()->hasFocus());
    EXPECT_FALSE(Line()->hasSelectedText());
    EXPECT_EQ(Line()->cursorPosition(), 0);
}

TEST_F(ControlsTest, CheckBoxClicksOnlyOnUserToggles) {
    checkBox->SetCaption("szimmetrikus");
    // Sets the starting state for the trace: from checked, the two mouse clicks give false and
    // true, and the space bar gives false.
    checkBox->SetChecked(true);  // by the program: no event
    QTest::mouseClick(QtWidget(*checkBox), Qt::LeftButton, {}, QPoint(5, 8));   // the box
    QTest::mouseClick(QtWidget(*checkBox), Qt::LeftButton, {}, QPoint(60, 8));  // the caption
    QtWidget(*checkBox)->setFocus();
    ASSERT_TRUE(QtWidget(*checkBox)->hasFocus());
    QTest::keyClick(QtWidget(*checkBox), Qt::Key_Space);
    EXPECT_EQ(clicks, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(static_cast<QCheckBox*>(QtWidget(*checkBox))->isTristate());
}

// Qt's own check box reacts over the box and the caption's ink only, and
// gives the focus to any mouse button.
TEST_F(ControlsTest, CheckBoxTogglesOnALeftClickAnywhereAndIgnoresTheRightButton) {
    checkBox->SetCaption("szimmetrikus");
    checkBox->SetFont(TFont{"MS Sans Serif", -11, true});  // the window's
    checkBox->SetBounds(150, 10, 97, 17);
    // The focus is parked in edit, so that a right click that took it would show in the next
    // check.
    QtWidget(*edit)->setFocus();
    QTest::mouseClick(QtWidget(*checkBox), Qt::RightButton, {}, QPoint(5, 8));
    EXPECT_TRUE(QtWidget(*edit)->hasFocus());
    // With bounds of 97 by 17, (96, 16) is the last pixel inside and (0, 0) the first. Four
    // toggles from unchecked give true, false, true, false, and the right clicks before and after
    // add nothing.
    for (const QPoint& place : {QPoint(94, 8), QPoint(96, 16), QPoint(0, 0), QPoint(5, 8)}) {
        QTest::mouseClick(QtWidget(*checkBox), Qt::LeftButton, {}, place);
    }
    QTest::mouseClick(QtWidget(*checkBox), Qt::RightButton, {}, QPoint(60, 8));
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(QtWidget(*checkBox)->hasFocus());
}

TEST_F(ControlsTest, PanelRepaintsAndAnnouncesOnlyANewCaption) {
    int paints = 0;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++count;
            // Returning false passes the event on, so the panel still paints itself while it is
            // being counted.
            return false;
        }
    } counter(paints);
    panel->SetCaption("279,8");
    // Lets the repaint for the first caption happen before the filter is installed, otherwise it
    // would be counted below.
    QTest::qWait(0);
    QtWidget(*panel)->installEventFilter(&counter);
    panel->SetCaption("279,8");
    // Delivers any repaint that the equal caption might have scheduled, so that a count of 0 means
    // none was asked for.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 0);
    panel->SetCaption("280");
    // A Qt Test macro would only return from this body on failure; GoogleTest
    // decides here, after a deadline of 5 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 5000)) << "no repaint of a new caption";
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(QtWidget(*panel)->accessibleName(), "280");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtWidget(*panel));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "280");
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
}

// The rightmost column in which the caption left ink.
int RightmostInk(TPanel& panel) {
    const QImage image = QtWidget(panel)->grab().toImage();
    // The corner pixel stands for the background, so callers must turn the bevel off and keep the
    // caption away from that corner. Scanning from the right lets the first differing pixel end
    // the search.
    const QRgb background = image.pixel(0, 0);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) return x;
        }
    }
    // No pixel differs from the corner: the caption left no ink.
    return -1;
}

// On a display scaled by 2 the one-pixel bevel covers the panel's outermost
// two screen pixels on every side.
TEST_F(ControlsTest, RaisedBevelReachesThePanelsEdgesWhenScaled) {
    panel->SetBevelOuter(TBevelCut::bvRaised);
    // An empty caption leaves no ink on the pixels sampled below.
    panel->SetCaption("");
    QPixmap pixmap(QtWidget(*panel)->size() * 2);
    // The ratio must be set before rendering: it makes the painter work in the panel's own units,
    // each covering two pixels of the doubled pixmap.
    pixmap.setDevicePixelRatio(2);
    QtWidget(*panel)->render(&pixmap);
    const QImage image = pixmap.toImage();
    const QPalette& colours = QtWidget(*panel)->palette();
    const QRgb light = colours.light().color().rgb(), dark = colours.dark().color().rgb();
    // The panel of 140 by 33 gives an image of 280 by 66, so right is 279, bottom 65 and middle
    // 33. The value of middle also serves as a column, well clear of the corners where light and
    // dark meet.
    const int right = image.width() - 1, bottom = image.height() - 1, middle = image.height() / 2;
    for (int inset : {0, 1}) {
        EXPECT_EQ(image.pixel(inset, middle), light) << inset;
        EXPECT_EQ(image.pixel(middle, inset), light) << inset;
        EXPECT_EQ(image.pixel(right - inset, middle), dark) << inset;
        EXPECT_EQ(image.pixel(middle, bottom - inset), dark) << inset;
    }
    // The third pixel already has the face colour, so the bevel is no thicker than one unit.
    EXPECT_EQ(image.pixel(2, middle), colours.button().color().rgb());
}

TEST_F(ControlsTest, RightAlignedCaptionKeepsItsTrailingBlanks) {
    panel->SetFont(TFont{"MS Sans Serif", -11, true});
    panel->SetAlignment(TAlignment::taRightJustify);
    // RightmostInk needs this: a bevel would be taken for ink at the right edge.
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetCaption("Nipple hossz:");
    const int flush = RightmostInk(*panel);
    panel->SetCaption("Nipple hossz:  ");
    const int blank = QFontMetrics(QtWidget(*panel)->font()).horizontalAdvance(' ');
    // The panel is 140 wide, so its last column is 139, and the ink may end at most two columns
    // before it.
    EXPECT_GE(flush, 140 - 3);
    // Two trailing blanks push the ink left by two blank widths: with a blank of 3 pixels, by 6.
    // The tolerance of 1 allows for rounding.
    EXPECT_NEAR(RightmostInk(*panel), flush - 2 * blank, 1);
}

}  // namespace
