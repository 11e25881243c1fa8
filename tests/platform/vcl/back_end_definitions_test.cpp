// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Everything that platform/vcl/back_end.h lists as a back end's, taken by its
// address here, so that a back end that lacks one fails to link this program
// even when nothing calls it. Constructors and destructors have no address:
// each is called in a function whose address is taken. TControl's constructor
// wants a native control, which only a back end can make; the controls'
// constructors call it. The two native classes are the back end's own: its
// files compile only with them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/vcl/accessibility.h"
#include "platform/vcl/application.h"
#include "platform/vcl/back_end.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"

namespace {

template <class T>
T* Made(TComponent* owner) {
    return new T(owner);
}

TApplication* MadeApplication(const char* programName) { return new TApplication(programName); }

// Called by name, a destructor is not looked up in the virtual table.
template <class T>
void Destroyed(T* made) {
    made->T::~T();
}

}  // namespace

// Not const and not in an unnamed namespace, so that the compiler keeps every
// address for the linker to find.
std::tuple backEndDefinitions{
    &MadeApplication, &Destroyed<TApplication>, &Destroyed<TControl>, &Made<TForm>,
    &Destroyed<TForm>, &Made<TPanel>, &Made<TEdit>, &Made<TCheckBox>,
    &TControl::SetBounds, &TControl::Enabled, &TControl::SetEnabled, &TControl::SetFont,
    &TControl::SetFocus,
    &TForm::SetCaption, &TForm::SetIconText, &TForm::SetFixedClientSize, &TForm::Show,
    &TForm::Close, &TForm::UpdateTabOrder,
    &TEdit::Text, &TEdit::SetText, &TEdit::SetKeyboard,
    &TCheckBox::Checked, &TCheckBox::SetChecked, &TCheckBox::SetCaption,
    &TApplication::Run, &TApplication::Terminate, &TApplication::SettingsChanged,
    &SetAccessibleLabels, &ShowExceptionWithoutApplication, &LowerCase,
};

// The private members: the arguments of an explicit instantiation are not
// checked for access, and the instantiated member stores the address into
// slot before main runs.
template <auto& slot, auto member>
struct PrivateMember {
    static inline const bool stored = (slot = member, true);
};

void (TPanel::*panelLookChanged)() = nullptr;
void (TPanel::*panelCaptionChanged)() = nullptr;
void (TApplication::*applicationCancelMode)() = nullptr;
template struct PrivateMember<panelLookChanged, &TPanel::NativeLookChanged>;
template struct PrivateMember<panelCaptionChanged, &TPanel::NativeCaptionChanged>;
template struct PrivateMember<applicationCancelMode, &TApplication::NativeCancelMode>;

TEST(BackEndDefinitionsTest, EveryOneThatBackEndHListsIsTaken) {
    // The check is the link; this reads the addresses, so that no linker
    // drops the table, and sees that the private ones were stored.
    EXPECT_TRUE(std::apply([](auto... taken) { return (... && (taken != nullptr)); },
                           backEndDefinitions));
    EXPECT_TRUE(panelLookChanged != nullptr);
    EXPECT_TRUE(panelCaptionChanged != nullptr);
    EXPECT_TRUE(applicationCancelMode != nullptr);
}
