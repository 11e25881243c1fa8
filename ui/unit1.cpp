// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "ui/unit1.h"

#include "core/read_member.h"
#include "platform/rtl/decimal_separator.h"

TForm1* Form1 = nullptr;

namespace {

using core::Member;

// The right partner of a left-side member, if it has one.
const core::MirrorPair* PairOfLeft(Member member) {
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        if (pair.left == member) return &pair;
    }
    return nullptr;
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    BuildWindow();
    DecimalSeparator = ',';
    core::ReadWheel(WheelParameters, [this](Member member) { return EditOf(member)->Text(); });
    CalculateSpokeLengths();
}

void TForm1::CalculateSpokeLengths() { core::CalculateSpokeLengths(WheelParameters, *this); }

void TForm1::SetLeftLength(const std::string& text) { Panel19->SetCaption(text); }

void TForm1::SetRightLength(const std::string& text) { Panel20->SetCaption(text); }

// An empty text is skipped, so that clearing an edit to retype it changes
// nothing. In symmetric mode a left-side text goes to its right partner first,
// whose own handler runs inside that assignment.
void TForm1::InputChanged(Member member) {
    TEdit* edit = EditOf(member);
    if (edit->Text().empty()) return;
    if (const core::MirrorPair* pair = PairOfLeft(member); pair && CheckBox1->Checked()) {
        EditOf(pair->right)->SetText(edit->Text());
    }
    core::ReadMember(WheelParameters, member, edit->Text());
    CalculateSpokeLengths();
}

void TForm1::Edit1Change(TObject*) { InputChanged(Member::SpokeCount); }
void TForm1::Edit2Change(TObject*) { InputChanged(Member::Erd); }
void TForm1::Edit3Change(TObject*) { InputChanged(Member::FlangeDistLeft); }
void TForm1::Edit4Change(TObject*) { InputChanged(Member::HoleCircleLeft); }
void TForm1::Edit5Change(TObject*) { InputChanged(Member::SpokeHole); }
void TForm1::Edit6Change(TObject*) { InputChanged(Member::CrossesLeft); }
void TForm1::Edit7Change(TObject*) { InputChanged(Member::NippleLeft); }
void TForm1::Edit10Change(TObject*) { InputChanged(Member::FlangeDistRight); }
void TForm1::Edit11Change(TObject*) { InputChanged(Member::HoleCircleRight); }
void TForm1::Edit13Change(TObject*) { InputChanged(Member::CrossesRight); }
void TForm1::Edit14Change(TObject*) { InputChanged(Member::NippleRight); }

// Switching on disables each right edit and copies its partner's text, pair by
// pair; switching off only enables them again.
void TForm1::CheckBox1Click(TObject*) {
    const bool symmetric = CheckBox1->Checked();
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        TEdit* right = EditOf(pair.right);
        right->SetEnabled(!symmetric);
        if (symmetric) right->SetText(EditOf(pair.left)->Text());
    }
}
