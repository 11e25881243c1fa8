// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The Win32 back end in its own process, where the tests can read what
// another process cannot (fonts, the main form while the forms go) and set
// up what Wine cannot show from outside (a window whose density is not the
// system's). Runs on a display of 192 pixels per inch (tests/wine/at_density).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/str_to_float.h"
#include "platform/vcl/application.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/win32/native_application.h"
#include "platform/vcl/win32/native_control.h"
#include "tests/support/refused_window_class.h"

namespace {

constexpr int kSystemDpi = 192;

class BackEndTest : public testing::Test {
  protected:
    void SetUp() override {
        application = std::make_unique<TApplication>("back_end_test.exe");
        // No box waits for an answer here.
        Application->ShowMessageBox = [this](const std::string& text, const std::string&, int) {
            boxes.push_back(text);
            return IDOK;
        };
    }

    std::unique_ptr<TApplication> application;
    std::vector<std::string> boxes;
};

// The height of the font the control's window draws with, in pixels.
std::optional<long> FontHeight(const TControl& control) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control.Native().Handle(), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (!font || !GetObjectW(font, sizeof description, &description)) return std::nullopt;
    return description.lfHeight;
}

SIZE ClientSize(const TControl& control) {
    RECT client;
    GetClientRect(control.Native().Handle(), &client);
    return {client.right, client.bottom};
}

// A form with one control of each kind, in fonts of the layout's heights.
struct SmallForm {
    explicit SmallForm(TComponent* owner) : form(new TForm(owner)) {
        form->SetFixedClientSize(300, 150);
        form->SetFont({"MS Sans Serif", -11, true});
        edit->SetBounds(4, 4, 60, 20);
        edit->SetFont({"MS Sans Serif", -16, false});
        panel->SetBounds(4, 28, 40, 16);
        panel->SetFont({"MS Sans Serif", -11, false});
        checkBox->SetBounds(50, 28, 40, 16);
    }
    TForm* form;
    TEdit* edit = new TEdit(form);
    TPanel* panel = new TPanel(form);
    TCheckBox* checkBox = new TCheckBox(form);
};

// Windows 10's function, for the test only: a window made under an unaware
// context has 96 pixels per inch, whatever the system's.
using SetThreadDpiAwarenessContextFunction = HANDLE WINAPI(HANDLE);
const auto kUnaware = reinterpret_cast<HANDLE>(-1);  // DPI_AWARENESS_CONTEXT_UNAWARE

SetThreadDpiAwarenessContextFunction* SetThreadDpiAwarenessContext() {
    return reinterpret_cast<SetThreadDpiAwarenessContextFunction*>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
}

TEST_F(BackEndTest, EveryFontScalesWithTheDensityAndFollowsItsChange) {
    ASSERT_EQ(Application->Native().Dpi(), kSystemDpi) << "the display is not at 192 dpi";
    SmallForm small(application.get());
    small.form->Show();
    // Layout heights times 192/96; the check box has its parent's font.
    EXPECT_EQ(FontHeight(*small.edit), -32);
    EXPECT_EQ(FontHeight(*small.panel), -22);
    EXPECT_EQ(FontHeight(*small.checkBox), -22);
    EXPECT_EQ(ClientSize(*small.form).cx, 600);

    // Moved to a monitor of 96 dpi: the system suggests the frame's new place.
    RECT suggested;
    GetWindowRect(small.form->Native().Handle(), &suggested);
    SendMessageW(small.form->Native().Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(FontHeight(*small.edit), -16);
    EXPECT_EQ(FontHeight(*small.panel), -11);
    EXPECT_EQ(FontHeight(*small.checkBox), -11);
}

TEST_F(BackEndTest, AFormIsLaidOutForItsOwnDensityNotTheSystems) {
    auto* setContext = SetThreadDpiAwarenessContext();
    if (!setContext) GTEST_SKIP() << "no SetThreadDpiAwarenessContext on this system";
    // Created as if on a monitor of 96 dpi while the system has 192; Windows
    // sends no WM_DPICHANGED for a new window.
    HANDLE previous = setContext(kUnaware);
    SmallForm small(application.get());
    small.form->Show();
    const SIZE client = ClientSize(*small.form);
    const std::optional<long> editFont = FontHeight(*small.edit);
    small.form->Close();
    setContext(previous);
    EXPECT_EQ(client.cx, 300);
    EXPECT_EQ(client.cy, 150);
    EXPECT_EQ(editFont, -16);
}

// Records, as it is destroyed, what the application tells of the main form.
class WatchedForm : public TForm {
  public:
    explicit WatchedForm(TComponent* owner) : TForm(owner) {}
    ~WatchedForm() override {
        mainFormSeen = Application->MainForm();
        // The taskbar button's Close, as the user may choose it while the
        // program ends.
        SendMessageW(Application->Native().Window(), WM_CLOSE, 0, 0);
        terminatedByClose = Application->Terminated();
    }
    static inline TForm* mainFormSeen = nullptr;
    static inline bool terminatedByClose = false;
};

TEST_F(BackEndTest, NoFormIsTheMainFormWhileTheFormsAreDestroyed) {
    WatchedForm* form = nullptr;
    Application->CreateForm(form);
    ASSERT_EQ(Application->MainForm(), form);
    WatchedForm::mainFormSeen = form;
    application.reset();
    EXPECT_EQ(WatchedForm::mainFormSeen, nullptr);
    EXPECT_FALSE(WatchedForm::terminatedByClose);
}

TEST_F(BackEndTest, EachAssignmentRunsTheHandlerOnce) {
    SmallForm small(application.get());
    TEdit* edit = small.edit;
    std::vector<std::string> seen;
    // A handler that replaces the text it was given runs once for each text.
    edit->OnChange = [&](TObject*) {
        seen.push_back(edit->Text());
        if (edit->Text() == "36") edit->SetText("37");
    };
    edit->SetText("36");
    EXPECT_EQ(seen, (std::vector<std::string>{"36", "37"}));
    seen.clear();
    edit->SetText("37");  // the same text: no change
    edit->SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{""}));
}

// The text as the clipboard's, owned by the window.
bool PutOnClipboard(HWND owner, const std::string& ascii) {
    const std::wstring text(ascii.begin(), ascii.end());
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    bool put = false;
    if (memory) {
        std::copy(text.c_str(), text.c_str() + text.size() + 1,
                  static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!put) GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}

// Digits and a letter, pasted over the edit's text as Ctrl+V pastes
// (WM_PASTE): the handler gets them whole and its error box quotes them
// whole, as in the browser (page_test) and with Qt (ui_tests), which paste
// 2 MB. Here 64 KB, twice the 30 000 characters an edit takes by default:
// Wine's edit takes time growing with the square of a pasted line's length
// (34 s for 256 KB).
TEST_F(BackEndTest, ALongPasteReachesTheHandlerWhole) {
    SmallForm small(application.get());
    TEdit* edit = small.edit;
    edit->OnChange = [edit](TObject*) { StrToFloat(edit->Text()); };
    const std::string text = std::string(64 * 1024, '6') + "x";
    ASSERT_TRUE(PutOnClipboard(small.form->Native().Handle(), text));
    SendMessageW(edit->Native().Handle(), EM_SETSEL, 0, -1);
    SendMessageW(edit->Native().Handle(), WM_PASTE, 0, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0] == "'" + text + "' is not a valid floating point value.")
        << "a box of " << boxes[0].size() << " bytes";
}

TEST(ApplicationStartTest, AFailedStartLeavesNoApplication) {
    // The class of the applications made before is free again: none is left.
    AllowApplicationWindows();
    ASSERT_TRUE(RefuseApplicationWindows());
    std::string message;
    try {
        TApplication application("back_end_test.exe");
    } catch (const Exception& error) {
        message = error.Message();
    }
    AllowApplicationWindows();
    EXPECT_EQ(message, "Error creating window");
    EXPECT_EQ(Application, nullptr);
}

}  // namespace
