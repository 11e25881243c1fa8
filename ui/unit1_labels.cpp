// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Which panels label which control, for screen readers: the names come from
// the panels' captions, so the window's texts stay in its layout alone.
#include <array>

#include "platform/vcl/accessibility.h"
#include "ui/unit1.h"

namespace {

using Panel = TPanel* TForm1::*;

template <class Control>
struct LabelRow {
    Control* TForm1::*control;
    std::array<Panel, 2> lines;  // the upper line first; a one-line label leaves the second empty
    Panel columnHead;            // for a value of one side
    Panel unit;
};

constexpr Panel none = nullptr;

// clang-format off
constexpr std::array<LabelRow<TEdit>, 11> kEditLabels = {{
    {&TForm1::Edit2, {&TForm1::Panel3, &TForm1::Panel12}, none, &TForm1::Panel4},
    {&TForm1::Edit1, {&TForm1::Panel1, none}, none, &TForm1::Panel2},
    {&TForm1::Edit3, {&TForm1::Panel5, &TForm1::Panel21}, &TForm1::Panel15, &TForm1::Panel6},
    {&TForm1::Edit10, {&TForm1::Panel5, &TForm1::Panel21}, &TForm1::Panel16, &TForm1::Panel6},
    {&TForm1::Edit4, {&TForm1::Panel24, &TForm1::Panel7}, &TForm1::Panel15, &TForm1::Panel8},
    {&TForm1::Edit11, {&TForm1::Panel24, &TForm1::Panel7}, &TForm1::Panel16, &TForm1::Panel8},
    {&TForm1::Edit5, {&TForm1::Panel9, none}, none, &TForm1::Panel10},
    {&TForm1::Edit6, {&TForm1::Panel11, none}, &TForm1::Panel15, none},
    {&TForm1::Edit13, {&TForm1::Panel11, none}, &TForm1::Panel16, none},
    {&TForm1::Edit7, {&TForm1::Panel13, none}, &TForm1::Panel15, &TForm1::Panel14},
    {&TForm1::Edit14, {&TForm1::Panel13, none}, &TForm1::Panel16, &TForm1::Panel14},
}};

constexpr std::array<LabelRow<TPanel>, 2> kResultLabels = {{
    {&TForm1::Panel19, {&TForm1::Panel17, none}, &TForm1::Panel15, &TForm1::Panel18},
    {&TForm1::Panel20, {&TForm1::Panel17, none}, &TForm1::Panel16, &TForm1::Panel18},
}};
// clang-format on

template <class Control, std::size_t N>
void Label(TForm1& form, const std::array<LabelRow<Control>, N>& rows) {
    auto panel = [&form](Panel member) { return member ? form.*member : nullptr; };
    for (const LabelRow<Control>& row : rows) {
        TAccessibleLabels labels{{}, panel(row.columnHead), panel(row.unit)};
        for (Panel line : row.lines) {
            if (line) labels.lines.push_back(form.*line);
        }
        SetAccessibleLabels(*(form.*row.control), labels);
    }
}

}  // namespace

void TForm1::LabelControls() {
    Label(*this, kEditLabels);
    Label(*this, kResultLabels);
}
