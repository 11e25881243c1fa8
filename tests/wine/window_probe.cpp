// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Reads the program's windows through the Win32 API, as the tests under Wine
// see them, and prints them as JSON with every text escaped to ASCII:
//   window_probe                     every top-level window of the classes
//                                    TApplication, TForm and #32770 (message
//                                    boxes), with each one's child windows
//   window_probe start SHOW EXE...   runs EXE with the show command SHOW in
//                                    its start-up information; exits with its
//                                    exit code
//   window_probe settingchange       tells the application window that the
//                                    regional settings changed, as the system
//                                    does; exits with 1 unless it was handled
//   window_probe close CLASS         asks the window of that class to close, as
//                                    the Close command of its taskbar button
//   window_probe minimize CLASS      minimises the window of that class, as
//                                    the Minimise command of its taskbar
//                                    button; exits with 1 unless it was handled
//   window_probe endsession          asks every window of the classes
//                                    TApplication and TForm whether the
//                                    session may end, then tells each that it
//                                    ends, as the system does; exits with the
//                                    answer (1: all agreed)
//   window_probe dpichanged CLASS DPI
//                                    tells the window of that class that its
//                                    monitor now has DPI pixels per inch, as
//                                    the system does when the window moves to
//                                    such a monitor; exits with 0 once it has
//                                    handled the message
//   window_probe serve               reads these commands ("dump" for the
//                                    first) one a line from standard input and
//                                    answers each with one line, the exit code
//                                    for a command that has no other output
#define NOMINMAX
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::wstring& text) {
    std::string quoted = "\"";
    for (wchar_t c : text) {
        char escaped[8];
        if (c >= 0x20 && c < 0x7F && c != L'"' && c != L'\\') {
            quoted += static_cast<char>(c);
        } else {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        }
    }
    return quoted + "\"";
}

std::wstring TextOf(HWND window) {
    // A program that does not answer within 5 s counts as showing no text.
    wchar_t text[4096];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 5000, &length)) {
        length = 0;
    }
    return std::wstring(text, static_cast<std::size_t>(length));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::string Rect(const RECT& r) {
    char text[96];
    std::snprintf(text, sizeof text, "[%ld, %ld, %ld, %ld]", r.left, r.top, r.right - r.left,
                  r.bottom - r.top);
    return text;
}

// The place in the parent's client area.
std::string Place(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(GetParent(child), &corner);
    return Rect({corner.x, corner.y, corner.x + r.right - r.left, corner.y + r.bottom - r.top});
}

// Class, text, place in the parent's client area, state.
std::string Child(HWND child) {
    std::string json = "{\"class\": " + Quoted(ClassOf(child)) +
                       ", \"text\": " + Quoted(TextOf(child)) + ", \"place\": " + Place(child) +
                       ", \"enabled\": " + (IsWindowEnabled(child) ? "true" : "false") +
                       ", \"visible\": " + (IsWindowVisible(child) ? "true" : "false");
    if (ClassOf(child) == L"Button") {
        json += ", \"checked\": ";
        json += SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? "true" : "false";
    }
    if (ClassOf(child) == L"Edit") {
        DWORD start = 0, end = 0;
        SendMessageW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        json += ", \"selection\": [" + std::to_string(start) + ", " + std::to_string(end) + "]";
    }
    return json + "}";
}

BOOL CALLBACK AddChild(HWND child, LPARAM list) {
    auto& json = *reinterpret_cast<std::string*>(list);
    if (GetParent(child) != GetAncestor(child, GA_PARENT)) return TRUE;
    json += (json.back() == '[' ? "" : ", ") + Child(child);
    return TRUE;
}

BOOL CALLBACK AddTopLevel(HWND window, LPARAM list) {
    const std::wstring name = ClassOf(window);
    if (name != L"TApplication" && name != L"TForm" && name != L"#32770") return TRUE;
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    std::string children = "[";
    EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&children));
    HWND owner = GetWindow(window, GW_OWNER);
    auto& json = *reinterpret_cast<std::string*>(list);
    json += std::string(json.back() == '[' ? "" : ", ") +
            "{\"handle\": " + std::to_string(reinterpret_cast<std::uintptr_t>(window)) +
            ", \"class\": " + Quoted(name) + ", \"text\": " + Quoted(TextOf(window)) +
            ", \"outer\": " + Rect(outer) + ", \"client\": " + Rect(client) + ", \"origin\": [" +
            std::to_string(origin.x) + ", " + std::to_string(origin.y) + "]" +
            ", \"owner\": " + Quoted(owner ? ClassOf(owner) : L"") +
            ", \"visible\": " + (IsWindowVisible(window) ? "true" : "false") +
            ", \"enabled\": " + (IsWindowEnabled(window) ? "true" : "false") +
            ", \"zoomed\": " + (IsZoomed(window) ? "true" : "false") +
            ", \"iconic\": " + (IsIconic(window) ? "true" : "false") +
            ", \"active\": " + (thread.hwndActive == window ? "true" : "false") +
            ", \"focus\": " + Quoted(thread.hwndFocus ? TextOf(thread.hwndFocus) : L"") +
            ", \"focusClass\": " + Quoted(thread.hwndFocus ? ClassOf(thread.hwndFocus) : L"") +
            ", \"focusPlace\": " + (thread.hwndFocus ? Place(thread.hwndFocus) : "null") +
            ", \"children\": " + children + "]}";
    return TRUE;
}

void Write(const std::string& line) {
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
              &written, nullptr);
}

int Dump() {
    std::string json = "[";
    EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&json));
    Write(json + "]\n");
    return 0;
}

int Start(int argc, wchar_t** argv) {
    if (argc < 4) return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(_wtoi(argv[2]));
    std::wstring command = L"\"" + std::wstring(argv[3]) + L"\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[3], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return 3;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}

// A broadcast reports success whoever received it; the program's window,
// which the broadcast would reach, tells whether it handled the message.
int SettingChange() {
    HWND window = FindWindowW(L"TApplication", nullptr);
    DWORD_PTR result;
    return window && SendMessageTimeoutW(window, WM_SETTINGCHANGE, 0,
                                         reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                                         5000, &result)
               ? 0
               : 1;
}

int Minimize(const wchar_t* windowClass) {
    HWND window = FindWindowW(windowClass, nullptr);
    DWORD_PTR result;
    return window && SendMessageTimeoutW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_ABORTIFHUNG,
                                         5000, &result)
               ? 0
               : 1;
}

int Close(const wchar_t* windowClass) {
    HWND window = FindWindowW(windowClass, nullptr);
    return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}

BOOL CALLBACK AddProgramWindow(HWND window, LPARAM list) {
    const std::wstring name = ClassOf(window);
    if (name == L"TApplication" || name == L"TForm") {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

// Every window is asked first; only when all agree is each told the end.
int EndSession() {
    std::vector<HWND> windows;
    EnumWindows(AddProgramWindow, reinterpret_cast<LPARAM>(&windows));
    if (windows.empty()) return -1;
    for (HWND window : windows) {
        DWORD_PTR agreed = 0;
        if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000,
                                 &agreed)) {
            return -1;
        }
        if (!agreed) return 0;
    }
    for (HWND window : windows) PostMessageW(window, WM_ENDSESSION, TRUE, 0);
    return 1;
}

// WM_DPICHANGED carries the window's new outer rectangle, which the system
// suggests so that the client area keeps its size in layout pixels. Its lParam
// points into the receiver's memory, so the rectangle is written there first.
int DensityChanged(const wchar_t* windowClass, const wchar_t* dpiText) {
    HWND window = FindWindowW(windowClass, nullptr);
    const int dpi = _wtoi(dpiText);
    DWORD processId = 0;
    if (!window || dpi <= 0 || !GetWindowThreadProcessId(window, &processId)) return 1;
    RECT client, place;
    GetClientRect(window, &client);
    GetWindowRect(window, &place);
    // The probe runs at 96 pixels per inch, as the window did until now.
    RECT outer{0, 0, MulDiv(client.right, dpi, 96), MulDiv(client.bottom, dpi, 96)};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    const RECT suggested{place.left, place.top, place.left + outer.right - outer.left,
                         place.top + outer.bottom - outer.top};
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return 1;
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR result = 0;
    const bool sent =
        remote && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr) &&
        SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000, &result);
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return sent ? 0 : 1;
}

int Command(int argc, wchar_t** argv);

// Starting a Windows program under Wine takes seconds on a busy machine; one
// probe that serves every question of a test run takes them once.
int Serve() {
    char line[1024];
    while (std::fgets(line, sizeof line, stdin)) {
        std::wstring words[3];
        int count = 0;
        for (const char* c = line; *c && count < 3; ++c) {
            if (*c == ' ' || *c == '\n' || *c == '\r') {
                if (!words[count].empty()) ++count;
            } else {
                words[count] += static_cast<wchar_t>(static_cast<unsigned char>(*c));
            }
        }
        if (count < 3 && !words[count].empty()) ++count;
        wchar_t* argv[4] = {nullptr, words[0].data(), words[1].data(), words[2].data()};
        if (words[0] == L"dump") {
            Dump();
        } else {
            Write(std::to_string(Command(count + 1, argv)) + "\n");
        }
    }
    return 0;
}

int Command(int argc, wchar_t** argv) {
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    if (command == L"start") return Start(argc, argv);
    if (command == L"settingchange") return SettingChange();
    if (command == L"close" && argc >= 3) return Close(argv[2]);
    if (command == L"minimize" && argc >= 3) return Minimize(argv[2]);
    if (command == L"endsession") return EndSession();
    if (command == L"dpichanged" && argc >= 4) return DensityChanged(argv[2], argv[3]);
    if (command == L"serve") return Serve();
    return Dump();
}

}  // namespace

int wmain(int argc, wchar_t** argv) { return Command(argc, argv); }
