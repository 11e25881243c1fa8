// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What a back end of the window layer defines, in one list: a new back end
// defines all of it in its own folder (as qt/, win32/ and web/ do), and the
// shared part and ui/ stay as they are. The members are declared in their
// classes; the free functions that only the shared part calls are declared
// here. Included by the shared part and the back ends, never by ui/.
//
// Classes, whole:
//   TNativeControl            one control's window, element or widget
//                             (control.h holds it; only the back end looks in)
//   TNativeApplication        the event loop and what lives as long as the
//                             application (application.h holds it)
//
// Constructors and destructors:
//   TApplication::TApplication, ~TApplication   start and end the window
//       system; the constructor calls SetEventErrorReport with
//       HandleException, the destructor destroys the forms first
//   TControl::TControl, ~TControl
//   TForm::TForm, ~TForm (which calls DestroyComponents), TPanel::TPanel,
//   TEdit::TEdit, TCheckBox::TCheckBox
//
// Members (control.h, form.h, panel.h, edit.h, check_box.h, application.h):
//   TControl    SetBounds, Enabled, SetEnabled, SetFont, SetFocus
//   TForm       SetCaption, SetIconText, SetFixedClientSize, Show, Close,
//               UpdateTabOrder
//   TPanel      NativeLookChanged, NativeCaptionChanged
//   TEdit       Text, SetText, SetKeyboard
//   TCheckBox   Checked, SetChecked, SetCaption
//   TApplication  Run, Terminate, SettingsChanged, NativeCancelMode; the
//               constructor sets ShowMessageBox to the system's box
//
// Free functions: SetAccessibleLabels (accessibility.h, which ui/ calls) and
// the two below.
//
// What the back end calls in return: DispatchEvent (event_dispatch.h) around
// each OnChange and OnClick; TEdit::NativeTextChanged when the native edit's
// text changed; TForm::NativeClosed once a form's window has closed; and
// Application->HandleException from a catch block for any other error that
// reaches the window system's own dispatch.
#pragma once

#include <string>

// The error box without an application object (the program entry's, when
// the object could not be made), with the report text as it is.
void ShowExceptionWithoutApplication(const std::string& text);

// The text in lower case, as the system lowers characters (Hungarian letters
// included); the application title uses it.
std::string LowerCase(const std::string& text);
