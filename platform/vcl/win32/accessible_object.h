// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The server side of Active Accessibility for one element: the IAccessible
// that a window gives a client which asks for it (WM_GETOBJECT), answering
// name, description, role, state and value itself and anything else through
// the system's object of the window, where the system has one. A live region
// tells so through IAccessibleEx, the way an Active Accessibility server adds
// UI Automation's properties.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/vcl/win32/windows_api.h"

// Interfaces are named by __uuidof throughout: MinGW's import library of
// oleacc gives IID_IAccessible the address of an import stub, not the IID.
// clang-format off
#include <oleacc.h>
#include <servprov.h>
// Without uiautomation.h, whose functions MinGW declares with a parameter
// named new.
#include <uiautomationclient.h>
// clang-format on

// What a client reads of the element, gathered anew for each question.
struct TAccessibleFacts {
    std::string name;
    std::string description;
    std::optional<std::string> value;  // none: the element has no value
    long role = ROLE_SYSTEM_CLIENT;
    long state = 0;
    bool politeLiveRegion = false;
};

class TAccessibleObject final : public IAccessible,
                                public IServiceProvider,
                                public IAccessibleEx,
                                public IRawElementProviderSimple {
  public:
    // The element that window shows as objectId: OBJID_CLIENT for the window
    // itself, a positive id for one of its own. Starts with one reference;
    // only once Com() has given the functions.
    TAccessibleObject(HWND window, LONG objectId, std::function<TAccessibleFacts()> facts);
    TAccessibleObject(const TAccessibleObject&) = delete;
    TAccessibleObject& operator=(const TAccessibleObject&) = delete;

    // How many objects are alive in this process, as a COM server counts its
    // objects before it lets its module go; the tests hold it against leaks.
    static LONG Alive();

    // The element is gone: every later call, also of a client in another
    // process that still holds the object, fails with RPC_E_DISCONNECTED.
    void Disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: clients of this object call its interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IServiceProvider: IAccessibleEx is found through it.
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID id, void** object) override;

    // IAccessibleEx: one element, no children of its own.
    HRESULT STDMETHODCALLTYPE GetObjectForChild(long child, IAccessibleEx** object) override;
    HRESULT STDMETHODCALLTYPE GetIAccessiblePair(IAccessible** object, long* child) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
    HRESULT STDMETHODCALLTYPE ConvertReturnedElement(IRawElementProviderSimple* element,
                                                     IAccessibleEx** object) override;

    // IRawElementProviderSimple: the live setting, which Active
    // Accessibility has no property for.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

  private:
    ~TAccessibleObject();

    // The facts, or why there are none: the element is gone, or the call
    // names a child, which this element has none of.
    HRESULT Read(const VARIANT& child, TAccessibleFacts& facts) const;

    // Answers from the facts: give(facts, out) fills the cleared out.
    template <class Out, class Give>
    HRESULT Answer(const VARIANT& child, Out* out, Give&& give) const {
        if (!out) return E_POINTER;
        *out = Out{};
        TAccessibleFacts facts;
        const HRESULT read = Read(child, facts);
        return FAILED(read) ? read : give(facts, *out);
    }

    // Clears an out parameter for a call that has nothing to give: result,
    // or the object's end.
    template <class Out>
    HRESULT Empty(Out* out, HRESULT result) const {
        if (!out) return E_POINTER;
        *out = Out{};
        return facts_ ? result : RPC_E_DISCONNECTED;
    }

    // What the system's object knows beyond the facts (help, shortcut,
    // default action, navigation among the window's siblings); without it
    // the element does not have it.
    template <class Call>
    HRESULT BySystem(Call&& call) const {
        if (!facts_) return RPC_E_DISCONNECTED;
        return system_ ? call(*system_) : DISP_E_MEMBERNOTFOUND;
    }

    LONG references_ = 1;
    HWND window_;
    LONG objectId_;
    std::function<TAccessibleFacts()> facts_;
    // The system's object of the window, for what ours leaves to it; null
    // where the system has none.
    IAccessible* system_ = nullptr;
};
