// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A form's controls held as data, read when the form is built: one row a
// control, in creation order, which is also the stacking order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"

// Input names what a row's control stands for in the form, where the form
// needs to find a control by it; the loader itself does not read it.
template <class Form, class Input = std::monostate>
struct ControlLayout {
    // The form member that receives the control; its type gives the kind.
    std::variant<TPanel * Form::*, TEdit * Form::*, TCheckBox * Form::*> member;
    std::string_view name;
    int left, top, width, height;
    std::string_view text;      // a panel's or check box's caption, an edit's text
    std::optional<TFont> font;  // none: the form's font
    TAlignment alignment = TAlignment::taCenter;
    TBevelCut bevel = TBevelCut::bvNone;
    bool enabled = true;
    bool checked = false;
    int tabOrder = 0;
    void (Form::*handler)(TObject*) = nullptr;  // OnChange or OnClick
    std::optional<Input> input = std::nullopt;
};

// Creates the controls row by row. Each gets its place, font, text and state
// before its handler is bound, so building the form runs no handler.
template <class Form, class Input = std::monostate>
void LoadLayout(Form& form,
                std::span<const ControlLayout<Form, std::type_identity_t<Input>>> layout) {
    for (const ControlLayout<Form, Input>& row : layout) {
        TNotifyEvent handler;
        if (row.handler) handler = [&form, h = row.handler](TObject* sender) { (form.*h)(sender); };
        auto place = [&row](TControl& control) {
            control.SetName(std::string(row.name));
            control.SetBounds(row.left, row.top, row.width, row.height);
            if (row.font) control.SetFont(*row.font);
            control.SetEnabled(row.enabled);
            control.SetTabOrder(row.tabOrder);
        };
        const std::string text(row.text);
        if (auto member = std::get_if<TPanel * Form::*>(&row.member)) {
            auto* panel = form.*(*member) = new TPanel(&form);
            place(*panel);
            panel->SetCaption(text);
            panel->SetAlignment(row.alignment);
            panel->SetBevelOuter(row.bevel);
        } else if (auto member = std::get_if<TEdit * Form::*>(&row.member)) {
            auto* edit = form.*(*member) = new TEdit(&form);
            place(*edit);
            edit->SetText(text);
            edit->OnChange = handler;
        } else if (auto member = std::get_if<TCheckBox * Form::*>(&row.member)) {
            auto* checkBox = form.*(*member) = new TCheckBox(&form);
            place(*checkBox);
            checkBox->SetCaption(text);
            checkBox->SetChecked(row.checked);
            checkBox->OnClick = handler;
        }
    }
    form.UpdateTabOrder();
}
