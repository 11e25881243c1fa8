// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"

#include <vector>

#include "platform/rtl/decimal_separator.h"
#include "platform/vcl/back_end.h"
#include "platform/vcl/event_dispatch.h"
#include "platform/vcl/title.h"
#include "platform/vcl/win32/density.h"
#include "platform/vcl/win32/fpu_control_word.h"
#include "platform/vcl/win32/native_application.h"
#include "platform/vcl/win32/native_control.h"

namespace {

// The first character of the user's decimal separator when it is a single
// byte, else ".".
char UserDecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) < 2 ||
        separator[0] > 0x7F) {
        return '.';
    }
    return static_cast<char>(separator[0]);
}

std::string ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Utf8(path);
        }
        path.resize(path.size() * 2);
    }
}

UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// Minimising the program minimises its taskbar button and hides the main
// form; restoring the button shows the form again.
void FollowTaskbarButton(WPARAM sizeKind) {
    TForm* form = Application->MainForm();
    if (!form) return;
    HWND formWindow = form->Native().Handle();
    TNativeApplication& native = Application->Native();
    if (sizeKind == SIZE_MINIMIZED && IsWindowVisible(formWindow)) {
        ShowWindow(formWindow, SW_HIDE);
        native.formHiddenWithButton = true;
    } else if (sizeKind == SIZE_RESTORED && native.formHiddenWithButton) {
        native.formHiddenWithButton = false;
        ShowWindow(formWindow, SW_SHOW);
        SetForegroundWindow(formWindow);
    }
}

LRESULT CALLBACK ApplicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Application) return DefWindowProcW(window, message, wParam, lParam);
    return Guarded(Application, [&]() -> LRESULT {
        if (message == TaskbarCreatedMessage()) {
            Application->SettingsChanged();
            return 0;
        }
        switch (message) {
            case WM_SETTINGCHANGE:
                Application->SettingsChanged();
                return 0;
            case WM_SETFOCUS:
                // The taskbar button was activated: the main form takes over.
                if (TForm* form = Application->MainForm()) {
                    HWND formWindow = form->Native().Handle();
                    if (IsWindowVisible(formWindow) && IsWindowEnabled(formWindow)) {
                        SetActiveWindow(formWindow);
                    }
                }
                return 0;
            case WM_SIZE:
                FollowTaskbarButton(wParam);
                break;
            case WM_CLOSE:  // the taskbar button's Close
                if (TForm* form = Application->MainForm()) form->Close();
                return 0;
            // The system asks every top-level window; the program answers
            // here, for all its windows: yes, and it ends, as nothing is to
            // be saved.
            case WM_QUERYENDSESSION:
                return TRUE;
            case WM_ENDSESSION:
                if (wParam) ExitProcess(0);
                return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

void RegisterClass(const wchar_t* name, WNDPROC procedure, HICON icon, HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    // A second application object in the same process finds the class there.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw Exception("Error creating window class");
    }
}

// The top-level windows of this thread that take input now.
BOOL CALLBACK CollectEnabled(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
}

}  // namespace

TNativeApplication::TNativeApplication() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    icon_ = LoadIconW(instance, L"MAINICON");
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    RegisterClass(kApplicationClass, ApplicationProcedure, icon_, nullptr);
    RegisterClass(kFormClass, FormProcedure, icon_, face);
    RegisterClass(kPanelClass, PanelProcedure, nullptr, face);
    {
        TControlWordKeeper keeper;
        // No size: the window is there for its taskbar button only.
        window_ = CreateWindowExW(
            0, kApplicationClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
            nullptr, instance, nullptr);
    }
    if (!window_) throw Exception("Error creating window");
    // The forms are built at the system's density, and each one laid out
    // again for its monitor's when it is first shown.
    dpi_ = SystemDpi();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) startShowCommand_ = startup.wShowWindow;
}

TNativeApplication::~TNativeApplication() {
    if (window_) DestroyWindow(window_);
}

int TNativeApplication::TakeStartShowCommand() {
    if (started_) return SW_SHOWNORMAL;
    started_ = true;
    return startShowCommand_;
}

// Owned by the active window (else the application window's last active
// pop-up); every other window of the program is disabled while the box is
// open, and the window that was active is active again afterwards.
int TNativeApplication::ShowMessageBox(const std::string& text, const std::string& caption,
                                       int flags) {
    HWND active = GetActiveWindow();
    HWND owner = active ? active : GetLastActivePopup(window_);
    std::vector<HWND> disabled;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
    std::erase(disabled, owner);
    for (HWND window : disabled) EnableWindow(window, FALSE);
    const int answer =
        MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), static_cast<UINT>(flags));
    for (HWND window : disabled) EnableWindow(window, TRUE);
    if (active) SetActiveWindow(active);
    return answer;
}

TApplication::TApplication(const char*) : TComponent(nullptr) {
    LoadControlWord(kProgramControlWord);
    native_ = std::make_unique<TNativeApplication>();
    title_ = TitleFromExecutablePath(ExecutablePath());
    SetWindowTextW(native_->Window(), Wide(title_).c_str());
    DecimalSeparator = UserDecimalSeparator();
    ShowMessageBox = [this](const std::string& text, const std::string& caption, int flags) {
        return native_->ShowMessageBox(text, caption, flags);
    };
    SetEventErrorReport([this](TObject* sender) { HandleException(sender); });
}

TApplication::~TApplication() {
    // The application window reads the main form (focus, size, close) until
    // it goes; no form is the main form once the forms are being destroyed.
    mainForm_ = nullptr;
    DestroyComponents();  // the forms, before the application window goes
    SetEventErrorReport(nullptr);
    native_.reset();
}

void ShowExceptionWithoutApplication(const std::string& text) {
    MessageBoxW(nullptr, Wide(text).c_str(), Wide(TitleFromExecutablePath(ExecutablePath())).c_str(),
                MB_OK | MB_ICONERROR);
}

void TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    MSG message;
    while (!terminated_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

void TApplication::NativeCancelMode() {
    if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
}

void TApplication::SettingsChanged() {
    if (UpdateFormatSettings) DecimalSeparator = UserDecimalSeparator();
}
