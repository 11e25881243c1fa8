// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The accessible object as its clients in this process call it: what the
// facts give, the live setting that only UI Automation's interfaces carry
// (Wine cannot hand those to another process), and the object cut off from
// its element.
#include "platform/vcl/win32/accessible_object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

VARIANT Child(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

const VARIANT kSelf = Child(CHILDID_SELF);

std::string Text(BSTR text) {
    return text ? Utf8(std::wstring(text, SysStringLen(text))) : "(none)";
}

class AccessibleObjectTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override {
        if (object) object->Release();
        CoUninitialize();
    }

    // An object of no window, which has no system object to hand on to.
    void Make() {
        object = new TAccessibleObject(nullptr, OBJID_CLIENT, [this] {
            ++asked;
            return facts;
        });
    }

    // The live setting as UI Automation's proxy finds it; -1 for none.
    long LiveSetting() {
        IServiceProvider* services = nullptr;
        EXPECT_EQ(
            object->QueryInterface(__uuidof(IServiceProvider), reinterpret_cast<void**>(&services)),
            S_OK);
        IRawElementProviderSimple* element = nullptr;
        EXPECT_EQ(
            services->QueryService(__uuidof(IAccessibleEx), __uuidof(IRawElementProviderSimple),
                                   reinterpret_cast<void**>(&element)),
            S_OK);
        services->Release();
        VARIANT value;
        EXPECT_EQ(element->GetPropertyValue(UIA_LiveSettingPropertyId, &value), S_OK);
        element->Release();
        return value.vt == VT_I4 ? value.lVal : -1;
    }

    TAccessibleFacts facts;
    int asked = 0;
    TAccessibleObject* object = nullptr;
};

TEST_F(AccessibleObjectTest, AnEditReadsAsItsFactsSay) {
    facts = {"Nipple hossz, bal",
             "mm",
             "12",
             ROLE_SYSTEM_TEXT,
             STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED,
             false};
    Make();
    BSTR text = nullptr;
    EXPECT_EQ(object->get_accName(kSelf, &text), S_OK);
    EXPECT_EQ(Text(text), "Nipple hossz, bal");
    SysFreeString(text);
    EXPECT_EQ(object->get_accDescription(kSelf, &text), S_OK);
    EXPECT_EQ(Text(text), "mm");
    SysFreeString(text);
    EXPECT_EQ(object->get_accValue(kSelf, &text), S_OK);
    EXPECT_EQ(Text(text), "12");
    SysFreeString(text);
    VARIANT number;
    EXPECT_EQ(object->get_accRole(kSelf, &number), S_OK);
    EXPECT_EQ(number.lVal, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(object->get_accState(kSelf, &number), S_OK);
    EXPECT_EQ(number.lVal, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(LiveSetting(), -1);
}

TEST_F(AccessibleObjectTest, WhatTheElementLacksIsToldApart) {
    facts.name = "279,8";  // no description, no value
    Make();
    BSTR text = nullptr;
    EXPECT_EQ(object->get_accDescription(kSelf, &text), S_FALSE);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(object->get_accValue(kSelf, &text), DISP_E_MEMBERNOTFOUND);
    // No children: a child's id is no element of this object.
    EXPECT_EQ(object->get_accName(Child(1), &text), E_INVALIDARG);
    long count = -1;
    EXPECT_EQ(object->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    // Without a system object there is no help, action or navigation, and
    // every answer is cleared as a failed call's must be.
    EXPECT_EQ(object->get_accDefaultAction(kSelf, &text), DISP_E_MEMBERNOTFOUND);
    text = SysAllocString(L"stale");
    BSTR file = text;
    long topic = -1;
    EXPECT_EQ(object->get_accHelpTopic(&file, kSelf, &topic), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(topic, 0);
    SysFreeString(text);
}

TEST_F(AccessibleObjectTest, ALiveRegionSaysItIsPolite) {
    facts.politeLiveRegion = true;
    Make();
    EXPECT_EQ(LiveSetting(), 1);  // LiveSetting's Polite
    IAccessibleEx* extended = nullptr;
    ASSERT_EQ(object->QueryInterface(__uuidof(IAccessibleEx), reinterpret_cast<void**>(&extended)),
              S_OK);
    IAccessible* pair = nullptr;
    long child = -1;
    EXPECT_EQ(extended->GetIAccessiblePair(&pair, &child), S_OK);
    EXPECT_EQ(pair, static_cast<IAccessible*>(object));
    EXPECT_EQ(child, CHILDID_SELF);
    pair->Release();
    extended->Release();
}

TEST_F(AccessibleObjectTest, AfterItsElementIsGoneEveryCallFailsAndNothingIsAsked) {
    facts.name = "Edit3";
    Make();
    object->AddRef();  // a client's
    IAccessible* client = object;
    object->Disconnect();
    object->Release();
    object = nullptr;
    const int before = asked;
    BSTR text = nullptr;
    VARIANT number;
    long count = 0;
    EXPECT_EQ(client->get_accName(kSelf, &text), RPC_E_DISCONNECTED);
    EXPECT_EQ(client->get_accState(kSelf, &number), RPC_E_DISCONNECTED);
    EXPECT_EQ(client->get_accValue(kSelf, &text), RPC_E_DISCONNECTED);
    EXPECT_EQ(client->get_accChildCount(&count), RPC_E_DISCONNECTED);
    EXPECT_EQ(client->get_accDefaultAction(kSelf, &text), RPC_E_DISCONNECTED);
    long topic = -1;
    EXPECT_EQ(client->get_accHelpTopic(&text, kSelf, &topic), RPC_E_DISCONNECTED);
    EXPECT_EQ(topic, 0);
    EXPECT_EQ(asked, before);
    // The client's reference is the last one: the object goes with it.
    EXPECT_EQ(client->Release(), 0u);
}

TEST_F(AccessibleObjectTest, TheLastReleaseFreesTheObjectAndItsFacts) {
    auto kept = std::make_shared<int>(0);
    object = new TAccessibleObject(nullptr, OBJID_CLIENT, [kept] { return TAccessibleFacts{}; });
    EXPECT_EQ(kept.use_count(), 2);
    object->AddRef();
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(kept.use_count(), 2);
    EXPECT_EQ(object->Release(), 0u);
    object = nullptr;
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
