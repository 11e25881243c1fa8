// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The window as data: its settings and its 36 controls in creation order.
#include <array>

#include "core/version.h"
#include "platform/vcl/form_layout.h"
#include "ui/unit1.h"

namespace {

using core::DefaultText;
using core::Member;
using Row = ControlLayout<TForm1, Member>;

// Short names let a row of kLayout fit on one line. The rows are positional, so an edit or the
// check box also has to pass an alignment and a bevel to reach the columns behind them. Panel rows
// stop at the tab order, which leaves them without a handler or input.
constexpr auto taLeft = TAlignment::taLeftJustify;
constexpr auto taRight = TAlignment::taRightJustify;
constexpr auto taCenter = TAlignment::taCenter;
constexpr auto bvNone = TBevelCut::bvNone;
// Set on the unit panels and the two results, Panel19 and Panel20; the caption panels stay flat.
constexpr auto bvRaised = TBevelCut::bvRaised;
// Named because the next column is a bool too. The four edits of the right side start with it,
// matching CheckBox1, which starts checked.
constexpr bool kDisabled = false;

// Also the window's font, which the column heads and the check box take.
const TFont kLabelFont{"MS Sans Serif", -11, true};
// The fonts have to stay above kLayout: objects at namespace scope in one file are initialized in
// the order of their definitions, and the rows take their fonts from here.
const TFont kSmallFont{"MS Sans Serif", -11, false};
// Shared by the edits and the two results, so values typed and values computed look alike.
const TFont kValueFont{"MS Sans Serif", -16, false};

// An edit shows the default text of the member it feeds.
std::array<Row, 36> WithDefaultTexts(std::array<Row, 36> rows) {
    // By reference, since the texts are written into the function's own copy of the rows.
    for (Row& row : rows) {
        // Replaces whatever text the row had, which is why edits pass {}. Panel1 has no input and
        // keeps its caption, while Edit1 gets the default of Member::SpokeCount.
        if (row.input) row.text = DefaultText(*row.input);
    }
    return rows;
}

// Label captions end in blanks that keep them clear of the edits.
// One row a control reads best unwrapped.
// clang-format off
const std::array<Row, 36> kLayout = WithDefaultTexts({{
    // member, name, left, top, width, height, text (an edit takes its input's default), font, alignment, bevel, enabled, checked, tab order, handler, input
    {&TForm1::Panel1, "Panel1", 8, 48, 140, 33, "Küllők száma (n): ", kLabelFont, taRight, bvNone, true, false, 0},
    {&TForm1::Edit1, "Edit1", 160, 48, 121, 33, {}, kValueFont, taLeft, bvNone, true, false, 2, &TForm1::Edit1Change, Member::SpokeCount},
    {&TForm1::Panel2, "Panel2", 288, 48, 60, 33, "db", kLabelFont, taCenter, bvRaised, true, false, 13},
    {&TForm1::Panel3, "Panel3", 8, 8, 140, 16, "Felni belső (effektív)  ", kLabelFont, taRight, bvNone, true, false, 14},
    {&TForm1::Edit2, "Edit2", 160, 8, 121, 33, {}, kValueFont, taLeft, bvNone, true, false, 1, &TForm1::Edit2Change, Member::Erd},
    {&TForm1::Panel4, "Panel4", 288, 8, 60, 33, "mm", kLabelFont, taCenter, bvRaised, true, false, 15},
    {&TForm1::Panel5, "Panel5", 8, 112, 140, 16, "Karima középvonaltól  ", kLabelFont, taRight, bvNone, true, false, 16},
    {&TForm1::Edit3, "Edit3", 160, 112, 55, 33, {}, kValueFont, taLeft, bvNone, true, false, 3, &TForm1::Edit3Change, Member::FlangeDistLeft},
    {&TForm1::Panel6, "Panel6", 288, 112, 60, 33, "mm", kLabelFont, taCenter, bvRaised, true, false, 17},
    {&TForm1::Panel7, "Panel7", 48, 168, 100, 17, "átmérője (d): ", kLabelFont, taRight, bvNone, true, false, 18},
    {&TForm1::Edit4, "Edit4", 160, 152, 55, 33, {}, kValueFont, taLeft, bvNone, true, false, 5, &TForm1::Edit4Change, Member::HoleCircleLeft},
    {&TForm1::Panel8, "Panel8", 288, 152, 60, 33, "mm", kLabelFont, taCenter, bvRaised, true, false, 19},
    {&TForm1::Panel9, "Panel9", 8, 192, 140, 33, "Küllőlyuk átmérője (S): ", kLabelFont, taRight, bvNone, true, false, 20},
    {&TForm1::Edit5, "Edit5", 160, 192, 121, 33, {}, kValueFont, taLeft, bvNone, true, false, 7, &TForm1::Edit5Change, Member::SpokeHole},
    {&TForm1::Panel10, "Panel10", 288, 192, 60, 33, "mm", kLabelFont, taCenter, bvRaised, true, false, 21},
    {&TForm1::Panel11, "Panel11", 8, 232, 140, 33, "Keresztezés száma: ", kLabelFont, taRight, bvNone, true, false, 22},
    {&TForm1::Edit6, "Edit6", 160, 232, 55, 33, {}, kValueFont, taLeft, bvNone, true, false, 8, &TForm1::Edit6Change, Member::CrossesLeft},
    {&TForm1::Panel13, "Panel13", 8, 272, 140, 33, "Nipple hossz: ", kLabelFont, taRight, bvNone, true, false, 23},
    {&TForm1::Edit7, "Edit7", 160, 272, 55, 33, {}, kValueFont, taLeft, bvNone, true, false, 10, &TForm1::Edit7Change, Member::NippleLeft},
    {&TForm1::Panel14, "Panel14", 288, 272, 60, 33, "mm", kLabelFont, taCenter, bvRaised, true, false, 24},
    {&TForm1::Panel15, "Panel15", 160, 88, 49, 25, "bal", std::nullopt, taCenter, bvNone, true, false, 25},
    {&TForm1::Panel16, "Panel16", 224, 88, 49, 25, "jobb", std::nullopt, taCenter, bvNone, true, false, 26},
    {&TForm1::Edit10, "Edit10", 224, 112, 55, 33, {}, kValueFont, taLeft, bvNone, kDisabled, false, 4, &TForm1::Edit10Change, Member::FlangeDistRight},
    {&TForm1::Edit11, "Edit11", 224, 152, 55, 33, {}, kValueFont, taLeft, bvNone, kDisabled, false, 6, &TForm1::Edit11Change, Member::HoleCircleRight},
    {&TForm1::Edit13, "Edit13", 224, 232, 55, 33, {}, kValueFont, taLeft, bvNone, kDisabled, false, 9, &TForm1::Edit13Change, Member::CrossesRight},
    {&TForm1::Edit14, "Edit14", 224, 272, 55, 33, {}, kValueFont, taLeft, bvNone, kDisabled, false, 11, &TForm1::Edit14Change, Member::NippleRight},
    {&TForm1::CheckBox1, "CheckBox1", 48, 91, 97, 17, "szimmetrikus", std::nullopt, taLeft, bvNone, true, true, 12, &TForm1::CheckBox1Click},
    {&TForm1::Panel17, "Panel17", 8, 328, 140, 33, "Küllők számolt hossza: ", kLabelFont, taRight, bvNone, true, false, 27},
    {&TForm1::Panel18, "Panel18", 299, 328, 49, 33, "mm", kLabelFont, taCenter, bvRaised, true, false, 28},
    {&TForm1::Panel19, "Panel19", 152, 328, 65, 33, "0", kValueFont, taCenter, bvRaised, true, false, 29},
    {&TForm1::Panel20, "Panel20", 224, 328, 65, 33, "0", kValueFont, taCenter, bvRaised, true, false, 30},
    // A reserved documentation domain: the address of no real site.
    {&TForm1::Panel22, "Panel22", 256, 368, 89, 17, "tarvelo.example", kSmallFont, taLeft, bvNone, true, false, 31},
    {&TForm1::Panel23, "Panel23", 8, 368, 105, 17, "Totálisan freeware", kSmallFont, taLeft, bvNone, true, false, 32},
    {&TForm1::Panel21, "Panel21", 8, 128, 140, 16, "mért távolsága (W): ", kLabelFont, taRight, bvNone, true, false, 33},
    {&TForm1::Panel12, "Panel12", 8, 24, 140, 16, "átmérője (ERD): ", kLabelFont, taRight, bvNone, true, false, 34},
    {&TForm1::Panel24, "Panel24", 40, 152, 108, 17, "Küllőlyuk-kör  ", kLabelFont, taRight, bvNone, true, false, 35},
}});
// clang-format on

}  // namespace

// Creates the controls from kLayout, then finishes what needs them to exist. LabelControls and
// EditOf both read the form's control pointers, so neither may run before LoadLayout.
void TForm1::BuildWindow() {
    // The literals are joined at compile time, so TARVELO_VERSION has to be a string literal
    // macro, not a variable.
    SetCaption("Tarvelo       ver. " TARVELO_VERSION);
    // Has to grow with the layout: the rightmost controls end at 288 + 60 = 348 and the lowest at
    // 368 + 17 = 385, which leaves margins of 5 and 6.
    SetFixedClientSize(353, 391);
    SetFont(kLabelFont);
    LoadLayout<TForm1, Member>(*this, kLayout);
    LabelControls();
    // Each member in this order needs an edit in kLayout, because the result of EditOf is used
    // without a null check.
    for (Member member : core::kReadingOrder) {
        if (core::IsWholeNumber(member)) EditOf(member)->SetKeyboard(TKeyboard::Digits);
    }
}

// Finds the edit that feeds a member by turning the input column of kLayout around, so a new edit
// needs no second list. The member must have a row there: without one its slot is a null member
// pointer, which must not be applied to the form.
TEdit* TForm1::EditOf(Member member) const {
    // Built once, on the first call. It holds pointers to members rather than controls, so one
    // table serves every TForm1.
    static const auto kEditOfMember = [] {
        std::array<TEdit * TForm1::*, core::kMemberCount> edits{};
        for (const Row& row : kLayout) {
            if (!row.input) continue;
            // The row of Edit2 puts &TForm1::Edit2 in the slot of Member::Erd. An input on a row
            // that is not a TEdit would make std::get throw, and of two rows with the same input
            // the later would win.
            edits[static_cast<std::size_t>(*row.input)] = std::get<TEdit * TForm1::*>(row.member);
        }
        return edits;
    }();
    // The subscript binds tighter than ->*, so the slot is picked first and then applied to this
    // form.
    return this->*kEditOfMember[static_cast<std::size_t>(member)];
}
