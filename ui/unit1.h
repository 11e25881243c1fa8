// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The main window: the eleven inputs of a wheel, the symmetric switch and the
// two computed spoke lengths.
#pragma once

#include "core/spoke_lengths.h"
#include "core/wheel_parameters.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"

class TForm1 : public TForm, private core::SpokeLengthSink {
  public:
    // The controls, in creation order.
    TPanel* Panel1;
    TEdit* Edit1;
    TPanel* Panel2;
    TPanel* Panel3;
    TEdit* Edit2;
    TPanel* Panel4;
    TPanel* Panel5;
    TEdit* Edit3;
    TPanel* Panel6;
    TPanel* Panel7;
    TEdit* Edit4;
    TPanel* Panel8;
    TPanel* Panel9;
    TEdit* Edit5;
    TPanel* Panel10;
    TPanel* Panel11;
    TEdit* Edit6;
    TPanel* Panel13;
    TEdit* Edit7;
    TPanel* Panel14;
    TPanel* Panel15;
    TPanel* Panel16;
    TEdit* Edit10;
    TEdit* Edit11;
    TEdit* Edit13;
    TEdit* Edit14;
    TCheckBox* CheckBox1;
    TPanel* Panel17;
    TPanel* Panel18;
    TPanel* Panel19;
    TPanel* Panel20;
    TPanel* Panel22;
    TPanel* Panel23;
    TPanel* Panel21;
    TPanel* Panel12;
    TPanel* Panel24;

    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit10Change(TObject* Sender);
    void Edit11Change(TObject* Sender);
    void Edit13Change(TObject* Sender);
    void Edit14Change(TObject* Sender);
    void CheckBox1Click(TObject* Sender);

    // Builds the window, reads the default texts and computes both lengths;
    // the window is shown afterwards.
    explicit TForm1(TComponent* Owner);

    // The edit whose text feeds a member.
    TEdit* EditOf(core::Member member) const;

  private:
    core::WheelParameters WheelParameters;

    // Recomputes both lengths into Panel19 and Panel20.
    void CalculateSpokeLengths();
    void SetLeftLength(const std::string& text) override;
    void SetRightLength(const std::string& text) override;

    // What every change handler does for its edit's member.
    void InputChanged(core::Member member);
    void BuildWindow();
    // Tells screen readers which panels label the edits and the results.
    void LabelControls();
};

extern TForm1* Form1;
