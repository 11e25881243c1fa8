// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A screen reader's view of the program under Wine, through Active
// Accessibility as a client: reads commands one a line from standard input
// and answers each with one line of JSON, every text as the hexadecimal
// digits of its UTF-16 (little-endian) code units, so that lines stay ASCII.
//   read     the objects of the form's child windows, in the system's order:
//            [{"class", "result" (of AccessibleObjectFromWindow), "name",
//            "description", "role", "state", "value", "live", "place"}]; a
//            property that fails is null
//   events   every live region event recorded since the start: [{"class",
//            "object", "child", "name", "live"}], read as a screen reader
//            does when it comes to the event
//   hold     keeps the object of the form's first edit
//   held     the HRESULT of reading the held object's name now
#define NOMINMAX
#include <windows.h>
// Interfaces by __uuidof: MinGW's IID_IAccessible is the address of an import stub.
// clang-format off
#include <oleacc.h>
#include <servprov.h>
#include <uiautomationclient.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A window that does not answer within this long counts as hung (ms).
constexpr UINT kAnswerTimeout = 10000;

std::string Hex(const wchar_t* text, std::size_t length) {
    std::string hex = "\"";
    for (std::size_t i = 0; i < length; ++i) {
        char unit[8];
        const auto c = static_cast<unsigned>(text[i]);
        std::snprintf(unit, sizeof unit, "%02x%02x", c & 0xFF, c >> 8);
        hex += unit;
    }
    return hex + "\"";
}

std::string Hex(const std::wstring& text) { return Hex(text.data(), text.size()); }

std::string Number(long value) { return std::to_string(value); }

// A string property, or null when reading it fails or gives none.
template <class Read>
std::string Text(Read&& read) {
    BSTR text = nullptr;
    const HRESULT result = read(&text);
    std::string json = result == S_OK && text ? Hex(text, SysStringLen(text)) : "null";
    if (result == S_FALSE) json = "\"\"";  // a property that is empty
    SysFreeString(text);
    return json;
}

template <class Read>
std::string Integer(Read&& read) {
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = read(&value);
    std::string json = result == S_OK && value.vt == VT_I4 ? Number(value.lVal) : "null";
    VariantClear(&value);
    return json;
}

// UI Automation's live setting, through IAccessibleEx as its proxy reads it;
// null where the object offers none.
std::string LiveSetting(IAccessible* object) {
    IServiceProvider* services = nullptr;
    if (FAILED(object->QueryInterface(__uuidof(IServiceProvider),
                                      reinterpret_cast<void**>(&services)))) {
        return "null";
    }
    IRawElementProviderSimple* element = nullptr;
    std::string json = "null";
    if (SUCCEEDED(services->QueryService(__uuidof(IAccessibleEx),
                                         __uuidof(IRawElementProviderSimple),
                                         reinterpret_cast<void**>(&element)))) {
        json = Integer([&](VARIANT* value) {
            return element->GetPropertyValue(UIA_LiveSettingPropertyId, value);
        });
        element->Release();
    }
    services->Release();
    return json;
}

std::string Place(long left, long top, long width, long height) {
    std::string json = "[";
    for (long number : {left, top, width, height}) {
        if (json.size() > 1) json += ", ";
        json += Number(number);
    }
    return json + "]";
}

std::string Describe(IAccessible* object, VARIANT child) {
    long left = 0, top = 0, width = 0, height = 0;
    const bool placed = object->accLocation(&left, &top, &width, &height, child) == S_OK;
    return "\"name\": " + Text([&](BSTR* t) { return object->get_accName(child, t); }) +
           ", \"description\": " +
           Text([&](BSTR* t) { return object->get_accDescription(child, t); }) +
           ", \"role\": " + Integer([&](VARIANT* v) { return object->get_accRole(child, v); }) +
           ", \"state\": " + Integer([&](VARIANT* v) { return object->get_accState(child, v); }) +
           ", \"value\": " + Text([&](BSTR* t) { return object->get_accValue(child, t); }) +
           ", \"live\": " + LiveSetting(object) +
           ", \"place\": " + (placed ? Place(left, top, width, height) : std::string("null"));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(std::max(length, 0)));
}

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The form's direct children; none while the form does not answer.
std::vector<HWND> Children() {
    std::vector<HWND> children;
    HWND form = FindWindowW(L"TForm", nullptr);
    DWORD_PTR answer = 0;
    if (!form ||
        !SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeout, &answer)) {
        return children;
    }
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::string Read() {
    std::string json = "[";
    for (HWND child : Children()) {
        IAccessible* object = nullptr;
        const HRESULT result =
            AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        if (json.size() > 1) json += ", ";
        json += "{\"class\": " + Hex(ClassOf(child)) + ", \"result\": " + Number(result);
        if (SUCCEEDED(result) && object) {
            json += ", " + Describe(object, Self());
            object->Release();
        }
        json += "}";
    }
    return json + "]";
}

// The events, as the recording thread read them.
std::mutex recordedLock;
std::vector<std::string> recorded;

void CALLBACK Recorded(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG childId, DWORD,
                       DWORD) {
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    std::string json = "{\"class\": " + Hex(ClassOf(window)) + ", \"object\": " + Number(objectId) +
                       ", \"child\": " + Number(childId);
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId),
                                            static_cast<DWORD>(childId), &object, &child)) &&
        object) {
        json += ", \"name\": " + Text([&](BSTR* t) { return object->get_accName(child, t); }) +
                ", \"live\": " + LiveSetting(object);
        object->Release();
    }
    VariantClear(&child);
    const std::lock_guard<std::mutex> hold(recordedLock);
    recorded.push_back(json + "}");
}

// Out of context, the hook's calls arrive through this thread's messages.
DWORD WINAPI Record(void* started) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                    Recorded, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    SetEvent(static_cast<HANDLE>(started));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

std::string Events() {
    const std::lock_guard<std::mutex> hold(recordedLock);
    std::string json = "[";
    for (const std::string& event : recorded) json += (json.size() > 1 ? ", " : "") + event;
    return json + "]";
}

IAccessible* held = nullptr;

std::string Hold() {
    for (HWND child : Children()) {
        if (ClassOf(child) != L"Edit") continue;
        const HRESULT result =
            AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                       __uuidof(IAccessible), reinterpret_cast<void**>(&held));
        return Number(result);
    }
    return "null";
}

std::string Held() {
    if (!held) return "null";
    BSTR name = nullptr;
    const HRESULT result = held->get_accName(Self(), &name);
    SysFreeString(name);
    return Number(result);
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HANDLE started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    CloseHandle(CreateThread(nullptr, 0, Record, started, 0, nullptr));
    WaitForSingleObject(started, INFINITE);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        const std::string command(line, std::strcspn(line, "\r\n"));
        std::string answer = "null";
        if (command == "read") answer = Read();
        if (command == "events") answer = Events();
        if (command == "hold") answer = Hold();
        if (command == "held") answer = Held();
        std::fputs((answer + "\n").c_str(), stdout);
        std::fflush(stdout);
    }
    // A held proxy of a program that has ended is not released: its release
    // would wait for an answer that never comes.
    return 0;
}
