// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/win32/accessible_object.h"

#include "platform/vcl/win32/com_functions.h"

namespace {

LONG alive = 0;

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// UI Automation's LiveSetting value Polite, which MinGW's headers lack: the
// change is read out once the reader is done speaking.
constexpr long kPolite = 1;

HRESULT Number(long number, VARIANT& out) {
    out.vt = VT_I4;
    out.lVal = number;
    return S_OK;
}

VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A string for the client, who frees it; S_FALSE for an empty one.
HRESULT Give(const std::string& text, BSTR* out) {
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = Com()->SysAllocString(Wide(text).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

TAccessibleObject::TAccessibleObject(HWND window, LONG objectId,
                                     std::function<TAccessibleFacts()> facts)
    : window_(window), objectId_(objectId), facts_(std::move(facts)) {
    InterlockedIncrement(&alive);
    // Under Wine the system has no object for some classes (EDIT among them).
    if (objectId_ == OBJID_CLIENT &&
        FAILED(Com()->CreateStdAccessibleObject(window_, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&system_)))) {
        system_ = nullptr;
    }
}

TAccessibleObject::~TAccessibleObject() {
    if (system_) system_->Release();
    InterlockedDecrement(&alive);
}

LONG TAccessibleObject::Alive() { return InterlockedCompareExchange(&alive, 0, 0); }

void TAccessibleObject::Disconnect() {
    facts_ = nullptr;
    if (system_) {
        system_->Release();
        system_ = nullptr;
    }
    // Clients in other processes hold proxies, which fail from now on.
    Com()->CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT TAccessibleObject::Read(const VARIANT& child, TAccessibleFacts& facts) const {
    if (!facts_) return RPC_E_DISCONNECTED;
    if (!IsSelf(child)) return E_INVALIDARG;
    // No error may leave into the client's call.
    try {
        facts = facts_();
    } catch (...) {
        return E_FAIL;
    }
    return S_OK;
}

HRESULT TAccessibleObject::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
    } else if (id == __uuidof(IServiceProvider)) {
        *object = static_cast<IServiceProvider*>(this);
    } else if (id == __uuidof(IAccessibleEx)) {
        *object = static_cast<IAccessibleEx*>(this);
    } else if (id == __uuidof(IRawElementProviderSimple)) {
        *object = static_cast<IRawElementProviderSimple*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG TAccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG TAccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT TAccessibleObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TAccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT TAccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT TAccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                  UINT*) {
    return E_NOTIMPL;
}

// The client object's parent is the window's own object; an element of the
// window's own is a part of the client area.
HRESULT TAccessibleObject::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!facts_) return RPC_E_DISCONNECTED;
    if (system_) return system_->get_accParent(parent);
    const LONG parentId = objectId_ == OBJID_CLIENT ? OBJID_WINDOW : OBJID_CLIENT;
    return Com()->AccessibleObjectFromWindow(window_, static_cast<DWORD>(parentId),
                                             __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

HRESULT TAccessibleObject::get_accChildCount(long* count) { return Empty(count, S_OK); }

HRESULT TAccessibleObject::get_accChild(VARIANT, IDispatch** object) {
    return Empty(object, E_INVALIDARG);
}

HRESULT TAccessibleObject::get_accName(VARIANT child, BSTR* name) {
    return Answer(child, name,
                  [](const TAccessibleFacts& facts, BSTR& out) { return Give(facts.name, &out); });
}

HRESULT TAccessibleObject::get_accValue(VARIANT child, BSTR* value) {
    return Answer(child, value, [](const TAccessibleFacts& facts, BSTR& out) {
        if (!facts.value) return DISP_E_MEMBERNOTFOUND;
        // An empty edit has the empty value, not none.
        out = Com()->SysAllocString(Wide(*facts.value).c_str());
        return out ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT TAccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
    return Answer(child, description, [](const TAccessibleFacts& facts, BSTR& out) {
        return Give(facts.description, &out);
    });
}

HRESULT TAccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
    return Answer(child, role, [](const TAccessibleFacts& facts, VARIANT& out) {
        return Number(facts.role, out);
    });
}

HRESULT TAccessibleObject::get_accState(VARIANT child, VARIANT* state) {
    return Answer(child, state, [](const TAccessibleFacts& facts, VARIANT& out) {
        return Number(facts.state, out);
    });
}

HRESULT TAccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
    if (!help) return E_POINTER;
    *help = nullptr;
    return BySystem([&](IAccessible& system) { return system.get_accHelp(child, help); });
}

HRESULT TAccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    if (!file || !topic) return E_POINTER;
    *file = nullptr;
    *topic = 0;
    return BySystem(
        [&](IAccessible& system) { return system.get_accHelpTopic(file, child, topic); });
}

HRESULT TAccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (!shortcut) return E_POINTER;
    *shortcut = nullptr;
    return BySystem(
        [&](IAccessible& system) { return system.get_accKeyboardShortcut(child, shortcut); });
}

HRESULT TAccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (!action) return E_POINTER;
    *action = nullptr;
    return BySystem(
        [&](IAccessible& system) { return system.get_accDefaultAction(child, action); });
}

HRESULT TAccessibleObject::accDoDefaultAction(VARIANT child) {
    return BySystem([&](IAccessible& system) { return system.accDoDefaultAction(child); });
}

HRESULT TAccessibleObject::accSelect(long flags, VARIANT child) {
    return BySystem([&](IAccessible& system) { return system.accSelect(flags, child); });
}

HRESULT TAccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    *end = VARIANT{};
    return BySystem([&](IAccessible& system) { return system.accNavigate(direction, start, end); });
}

HRESULT TAccessibleObject::put_accValue(VARIANT child, BSTR value) {
    return BySystem([&](IAccessible& system) { return system.put_accValue(child, value); });
}

HRESULT TAccessibleObject::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT TAccessibleObject::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    *focus = VARIANT{};
    if (!facts_) return RPC_E_DISCONNECTED;
    if (objectId_ != OBJID_CLIENT || GetFocus() != window_) return S_FALSE;
    *focus = Self();
    return S_OK;
}

HRESULT TAccessibleObject::get_accSelection(VARIANT* selection) {
    return Empty(selection, S_FALSE);
}

// The client area in screen pixels; an element of the window's own has no
// place on screen.
HRESULT TAccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                       VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    if (!facts_) return RPC_E_DISCONNECTED;
    if (!IsSelf(child)) return E_INVALIDARG;
    if (objectId_ != OBJID_CLIENT) return DISP_E_MEMBERNOTFOUND;
    RECT client;
    GetClientRect(window_, &client);
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    *left = client.left;
    *top = client.top;
    *width = client.right - client.left;
    *height = client.bottom - client.top;
    return S_OK;
}

HRESULT TAccessibleObject::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_POINTER;
    *child = VARIANT{};
    long left, top, width, height;
    const HRESULT located = accLocation(&left, &top, &width, &height, Self());
    if (located != S_OK) return located == DISP_E_MEMBERNOTFOUND ? S_FALSE : located;
    if (x < left || y < top || x >= left + width || y >= top + height) return S_FALSE;
    *child = Self();
    return S_OK;
}

HRESULT TAccessibleObject::QueryService(REFGUID service, REFIID id, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!facts_) return RPC_E_DISCONNECTED;
    if (service == __uuidof(IAccessibleEx)) return QueryInterface(id, object);
    return E_NOINTERFACE;
}

HRESULT TAccessibleObject::GetObjectForChild(long, IAccessibleEx** object) {
    return Empty(object, S_OK);
}

HRESULT TAccessibleObject::GetIAccessiblePair(IAccessible** object, long* child) {
    if (!object || !child) return E_POINTER;
    *object = nullptr;
    *child = CHILDID_SELF;
    if (!facts_) return RPC_E_DISCONNECTED;
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
}

// Without one, UI Automation tells elements apart by their windows and fields.
HRESULT TAccessibleObject::GetRuntimeId(SAFEARRAY** id) { return Empty(id, E_NOTIMPL); }

HRESULT TAccessibleObject::ConvertReturnedElement(IRawElementProviderSimple*,
                                                  IAccessibleEx** object) {
    return Empty(object, E_NOTIMPL);
}

HRESULT TAccessibleObject::get_ProviderOptions(ProviderOptions* options) {
    if (!options) return E_POINTER;
    *options = ProviderOptions_ServerSideProvider;
    return facts_ ? S_OK : RPC_E_DISCONNECTED;
}

HRESULT TAccessibleObject::GetPatternProvider(PATTERNID, IUnknown** provider) {
    return Empty(provider, S_OK);
}

// Every property but the live setting comes from the IAccessible above:
// an empty value tells UI Automation to look there.
HRESULT TAccessibleObject::GetPropertyValue(PROPERTYID property, VARIANT* value) {
    return Answer(Self(), value, [property](const TAccessibleFacts& facts, VARIANT& out) {
        return property == UIA_LiveSettingPropertyId && facts.politeLiveRegion
                   ? Number(kPolite, out)
                   : S_OK;
    });
}

HRESULT TAccessibleObject::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    return Empty(host, S_OK);
}
