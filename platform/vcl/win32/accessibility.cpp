// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Names, descriptions, roles and states for screen readers, from the window
// layer's own objects, and the announcement of new values: the form raises
// a live region's event for an element of its own whose name is all its
// values, as the Qt back end announces them.
#include "platform/vcl/accessibility.h"

#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/win32/accessible_object.h"
#include "platform/vcl/win32/accessible_window.h"
#include "platform/vcl/win32/com_functions.h"
#include "platform/vcl/win32/native_control.h"

namespace {

// A client reads an announcement when it comes to its event, which may be
// some announcements later; this many stay readable.
constexpr std::size_t kReadableAnnouncements = 8;

// A live region's change, raised since Windows 8: the headers declare it only
// for Windows 8 and later, and Windows 7 hands an event it does not know to
// the hooks as it is.
constexpr DWORD kEventLiveRegionChanged = 0x8019;

// A panel reads as text named by its caption; one that shows a value is
// described with what it shows. An edit is named by its labels and
// described by its unit.
TAccessibleFacts ControlFacts(const TControl& control) {
    TAccessibleFacts facts;
    HWND window = control.Native().Handle();
    const std::optional<TAccessibleLabels>& labels = control.Native().accessible.labels;
    if (!IsWindowVisible(window)) facts.state |= STATE_SYSTEM_INVISIBLE;
    if (auto* panel = dynamic_cast<const TPanel*>(&control)) {
        facts.role = ROLE_SYSTEM_STATICTEXT;
        facts.state |= STATE_SYSTEM_READONLY;
        facts.name = panel->Caption();
        if (labels) facts.description = ValueDescription(*labels, panel->Caption());
        return facts;
    }
    facts.state |= IsWindowEnabled(window) ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE;
    if (GetFocus() == window) facts.state |= STATE_SYSTEM_FOCUSED;
    if (auto* checkBox = dynamic_cast<const TCheckBox*>(&control)) {
        facts.role = ROLE_SYSTEM_CHECKBUTTON;
        facts.name = Utf8(WindowText(window));
        if (checkBox->Checked()) facts.state |= STATE_SYSTEM_CHECKED;
        return facts;
    }
    if (auto* edit = dynamic_cast<const TEdit*>(&control)) {
        facts.role = ROLE_SYSTEM_TEXT;
        facts.value = edit->Text();
    }
    if (labels) {
        facts.name = AccessibleName(*labels);
        facts.description = AccessibleUnit(*labels);
    }
    return facts;
}

TAccessibleFacts AnnouncementFacts(const std::string& text) {
    TAccessibleFacts facts;
    facts.name = text;
    facts.role = ROLE_SYSTEM_STATICTEXT;
    facts.state = STATE_SYSTEM_READONLY;
    facts.politeLiveRegion = true;
    return facts;
}

// The object handed to the client; 0 when it cannot be handed.
LRESULT Hand(TAccessibleObject& object, WPARAM wParam) {
    const LRESULT result =
        Com()->LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(&object));
    return result > 0 ? result : 0;
}

LRESULT AnnouncementRequest(TForm& form, WPARAM wParam, LONG id) {
    for (const auto& [announcement, text] : form.Native().accessible.announcements) {
        if (announcement != id) continue;
        // Each announcement keeps its text: a client that reads it late
        // reads what was announced.
        auto* object = new TAccessibleObject(form.Native().Handle(), id,
                                             [text] { return AnnouncementFacts(text); });
        const LRESULT result = Hand(*object, wParam);
        object->Release();
        return result;
    }
    return 0;
}

}  // namespace

TAccessibleWindow::~TAccessibleWindow() {
    if (object) {
        object->Disconnect();
        object->Release();
    }
}

void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels) {
    control.Native().accessible.labels = labels;
}

LRESULT AccessibleObjectRequest(TControl& control, WPARAM wParam, LPARAM lParam) {
    // The object id arrives as a 32-bit value in a wider parameter.
    const auto id = static_cast<LONG>(static_cast<DWORD>(lParam));
    auto* form = dynamic_cast<TForm*>(&control);
    // A form answers for its announcements; the system for the form itself.
    if ((form ? id <= 0 : id != OBJID_CLIENT) || !Com()) return 0;
    if (form) return AnnouncementRequest(*form, wParam, id);
    TAccessibleWindow& accessible = control.Native().accessible;
    if (!accessible.object) {
        accessible.object = new TAccessibleObject(control.Native().Handle(), OBJID_CLIENT,
                                                  [&control] { return ControlFacts(control); });
    }
    return Hand(*accessible.object, wParam);
}

void AccessibleCaptionChanged(TPanel& panel) {
    if (!panel.Native().accessible.labels) return;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, panel.Native().Handle(), OBJID_CLIENT,
                   CHILDID_SELF);
    auto* form = dynamic_cast<TForm*>(panel.Owner());
    if (!form || GetActiveWindow() != form->Native().Handle()) return;
    TAccessibleWindow& accessible = form->Native().accessible;
    if (accessible.announcing) return;
    accessible.announcing = PostMessageW(form->Native().Handle(), kAnnounceValuesMessage, 0, 0);
}

// All values in one text, and only when it is new: a change that left every
// value as it was announces nothing.
void AnnounceValues(TForm& form) {
    TAccessibleWindow& accessible = form.Native().accessible;
    accessible.announcing = false;
    std::string text;
    for (TComponent* component : form.Components()) {
        auto* panel = dynamic_cast<TPanel*>(component);
        if (!panel || !panel->Native().accessible.labels) continue;
        if (!text.empty()) text += "; ";
        text += ValueDescription(*panel->Native().accessible.labels, panel->Caption());
    }
    if (text == accessible.announced) return;
    accessible.announced = text;
    const LONG id =
        accessible.announcements.empty() ? 1 : accessible.announcements.back().first + 1;
    accessible.announcements.emplace_back(id, text);
    if (accessible.announcements.size() > kReadableAnnouncements) {
        accessible.announcements.pop_front();
    }
    NotifyWinEvent(kEventLiveRegionChanged, form.Native().Handle(), id, CHILDID_SELF);
}
