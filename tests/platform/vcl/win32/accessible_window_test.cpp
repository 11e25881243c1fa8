// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The accessible objects that the windows hand out, as a client in this
// process takes them: each is freed once its window has gone and the client
// has let go, in either order, so that no reference is lost or kept.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/application.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/win32/accessible_object.h"
#include "platform/vcl/win32/native_control.h"

namespace {

// The element a client asks for: a control's window, or the form's
// announcement of its values.
enum class TElement { Edit, ResultPanel, Announcement };

struct HandedObjectCase {
    const char* name;
    TElement element;
    bool clientLetsGoFirst;
};

void PrintTo(const HandedObjectCase& handed, std::ostream* out) { *out << handed.name; }

class HandedObjectTest : public testing::TestWithParam<HandedObjectCase> {
  protected:
    void SetUp() override {
        application = std::make_unique<TApplication>("accessible_window_test.exe");
        auto* form = new TForm(application.get());
        form->SetFixedClientSize(200, 60);
        auto* label = new TPanel(form);
        label->SetCaption("Nipple hossz:");
        auto* edit = new TEdit(form);
        edit->SetText("12");
        auto* result = new TPanel(form);
        result->SetCaption("279,8");
        SetAccessibleLabels(*edit, {{label}});
        SetAccessibleLabels(*result, {{label}});
        // The form's first announcement: object 1 of its own. Hidden, the
        // form answers as it does when shown (which takes seconds under Wine).
        AnnounceValues(*form);
        switch (GetParam().element) {
            case TElement::Edit:
                window = edit->Native().Handle();
                break;
            case TElement::ResultPanel:
                window = result->Native().Handle();
                break;
            case TElement::Announcement:
                window = form->Native().Handle();
                objectId = 1;
                break;
        }
    }

    // What a client does on the object's event: asks the window for the
    // object and takes it from the answer.
    IAccessible* Take() {
        const LRESULT answer = SendMessageW(window, WM_GETOBJECT, 0, objectId);
        if (answer <= 0) return nullptr;
        IAccessible* object = nullptr;
        if (FAILED(ObjectFromLresult(answer, __uuidof(IAccessible), 0,
                                     reinterpret_cast<void**>(&object)))) {
            return nullptr;
        }
        return object;
    }

    std::unique_ptr<TApplication> application;
    HWND window = nullptr;
    LONG objectId = OBJID_CLIENT;
};

TEST_P(HandedObjectTest, IsFreedOnceItsWindowHasGoneAndTheClientHasLetGo) {
    const LONG before = TAccessibleObject::Alive();
    IAccessible* first = Take();
    IAccessible* second = Take();
    ASSERT_NE(first, nullptr) << "the window handed out no object";
    ASSERT_NE(second, nullptr);
    // Ours, not the system's. A window keeps one object for all its
    // clients; an announcement is made anew for each.
    EXPECT_EQ(TAccessibleObject::Alive(),
              before + (GetParam().element == TElement::Announcement ? 2 : 1));

    if (GetParam().clientLetsGoFirst) {
        first->Release();
        second->Release();
        application.reset();
    } else {
        application.reset();
        first->Release();
        second->Release();
    }
    EXPECT_EQ(TAccessibleObject::Alive(), before);
}

INSTANTIATE_TEST_SUITE_P(
    AccessibleObjects, HandedObjectTest,
    testing::Values(HandedObjectCase{"EditClientFirst", TElement::Edit, true},
                    HandedObjectCase{"EditWindowFirst", TElement::Edit, false},
                    HandedObjectCase{"PanelClientFirst", TElement::ResultPanel, true},
                    HandedObjectCase{"PanelWindowFirst", TElement::ResultPanel, false},
                    HandedObjectCase{"AnnouncementClientFirst", TElement::Announcement, true},
                    HandedObjectCase{"AnnouncementWindowFirst", TElement::Announcement, false}),
    [](const testing::TestParamInfo<HandedObjectCase>& info) { return info.param.name; });

}  // namespace
