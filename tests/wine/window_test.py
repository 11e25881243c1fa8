#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo.exe under Wine, on a private X display with Openbox, read through
the Win32 API by the probe program: window_test.py TARVELO_EXE PROBE_EXE
FAILING_START_EXE [unittest arguments]. FAILING_START_EXE is the program's
entry over an application window that cannot be created."""
import os
import shutil
import sys
import unittest

from wine_session import WineSession, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from window_layout import INDEX, with_classes  # noqa: E402

TARVELO = PROBE = FAILING_START = ""
CAPTION = "Tarvelo       ver. 0.1c"
SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE = 3, 7

# The controls as Win32 windows: the window class of each kind.
LAYOUT = with_classes({"panel": "TPanel", "edit": "Edit", "check": "Button"})


def controls(form):
    """The form's children in creation order: the system enumerates them from
    the top of the stacking order, where the last one created lies."""
    return list(reversed(form["children"]))


def control(form, name):
    return controls(form)[INDEX[name]]


class WindowUnderWineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineSession(PROBE)
        folder = cls.wine.drive_c("Tarvelo")
        os.makedirs(folder)
        cls.exe = os.path.join(folder, "Tarvelo.exe")
        shutil.copy(TARVELO, cls.exe)

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def setUp(self):
        self.process = None

    def tearDown(self):
        # A program left running (a failed test) would confuse the next test.
        if self.process and self.process.poll() is None:
            self.wine.restart_wine()
            self.process.wait(timeout=60)
            self.wine.serve()

    # Start, read, type.

    def launch(self, exe=None, show=None, caption=CAPTION):
        """Starts the program and waits until its window shows the results."""
        self.process = self.wine.start(exe or self.exe, show)

        def ready():
            form = self.wine.window("TForm", caption)
            shown = form and len(form["children"]) == 36 and \
                control(form, "Panel19")["text"] != "0"
            return form if shown else None
        return wait_for(ready, "the main window with its results")

    def form(self):
        return self.wine.window("TForm", CAPTION)

    def until(self, condition, what):
        """The form once condition(form) holds."""
        return wait_for(lambda: (lambda f: f if f and condition(f) else None)(self.form()), what)

    def activate(self):
        window = wait_for(lambda: self.wine.x_window(CAPTION), "the form's X window")
        self.wine.xdotool("windowactivate", "--sync", window)
        self.until(lambda f: f["active"], "the form to be active")

    def click(self, form, name):
        x, y = form["origin"]
        left, top, width, height = control(form, name)["place"]
        self.wine.xdotool("mousemove", "--sync", str(x + left + width // 2),
                          str(y + top + height // 2))
        self.wine.xdotool("click", "1")

    def retype(self, name, text):
        """Replaces an edit's text as a user would: click, select, type."""
        self.activate()
        self.click(self.form(), name)
        self.until(lambda f: f["focusClass"] == "Edit" and
                   f["focus"] == control(f, name)["text"], "the focus in " + name)
        self.wine.xdotool("key", "Home", "shift+End")
        self.wine.xdotool("type", "--delay", "30", text)
        return self.until(lambda f: control(f, name)["text"] == text, name + " to show " + text)

    def append(self, name, text):
        """Types text at the end of an edit's text."""
        self.activate()
        self.click(self.form(), name)
        self.until(lambda f: f["focusClass"] == "Edit" and
                   f["focus"] == control(f, name)["text"], "the focus in " + name)
        self.wine.xdotool("key", "End")
        self.wine.xdotool("type", text)

    def results(self, form):
        return control(form, "Panel19")["text"], control(form, "Panel20")["text"]

    def wait_results(self, left, right):
        return self.until(lambda f: self.results(f) == (left, right),
                          "the results %s and %s" % (left, right))

    def close_with_alt_f4(self):
        self.activate()
        self.wine.xdotool("key", "alt+F4")
        self.assertEqual(self.process.wait(timeout=30), 0)

    def box(self, caption):
        """The open error box, once it shows its text."""
        def shown():
            box = self.wine.window("#32770", caption)
            return box if box and self.box_text(box) else None
        return wait_for(shown, "an error box " + caption)

    def box_text(self, box):
        return [c["text"] for c in box["children"] if c["class"] == "Static" and c["text"]]

    def answer_box(self, caption):
        box_window = wait_for(lambda: self.wine.x_window(caption), "the box's X window")
        self.wine.xdotool("windowactivate", "--sync", box_window)
        self.wine.xdotool("key", "Return")

    def answer_one_box(self, caption, text):
        """Checks the one error box that opens, answers it and waits for the
        form to take input again."""
        self.assertEqual(self.box_text(self.box(caption)), [text])
        self.answer_box(caption)
        self.until(lambda f: f["enabled"], "the form back")

    # The tests.

    def test_the_window_holds_the_36_controls_at_their_places(self):
        form = self.launch()
        self.assertEqual(form["client"], [0, 0, 353, 391])
        outer = form["outer"]
        # Centred on the 1280x1024 desktop, whatever its stored place.
        self.assertEqual(outer[:2], [max(0, (1280 - outer[2]) // 2),
                                     max(0, (1024 - outer[3]) // 2)])
        self.assertEqual(form["owner"], "TApplication")
        found = [(c["class"], tuple(c["place"]), c["text"], c["enabled"])
                 for c in controls(form)]
        expected = [(kind, place, text, enabled) for _, kind, place, text, enabled in LAYOUT]
        self.assertEqual(found, expected)
        self.assertTrue(control(form, "CheckBox1")["checked"])
        # The rim diameter has the focus, its text selected.
        form = self.until(lambda f: f["active"], "the form to be active")
        self.assertEqual((form["focusClass"], form["focus"]), ("Edit", "575"))
        self.assertEqual(control(form, "Edit2")["selection"], [0, 3])
        application = self.wine.window("TApplication")
        self.assertEqual(application["text"], "Tarvelo")
        self.close_with_alt_f4()

    def test_typing_into_an_edit_changes_both_results(self):
        self.launch()
        self.retype("Edit1", "32")
        self.wait_results("282", "282")
        self.close_with_alt_f4()

    def test_symmetric_mode_mirrors_and_switching_it_off_frees_the_right_side(self):
        self.launch()
        form = self.retype("Edit3", "38")
        form = self.until(lambda f: control(f, "Edit10")["text"] == "38", "Edit10 to follow")
        self.wait_results("280", "280")
        self.click(form, "CheckBox1")
        form = self.until(lambda f: not control(f, "CheckBox1")["checked"], "the box cleared")
        for name in ("Edit10", "Edit11", "Edit13", "Edit14"):
            self.assertTrue(control(form, name)["enabled"], name)
        self.retype("Edit10", "36")
        self.wait_results("280", "279,8")
        self.close_with_alt_f4()

    def test_tab_and_shift_tab_follow_the_tab_order(self):
        self.launch()
        self.activate()
        by_place = {place: name for name, _, place, _, _ in LAYOUT}

        def visit(key, presses):
            names = []
            for _ in range(presses):
                before = self.form()["focusPlace"]
                self.wine.xdotool("key", key)
                form = self.until(lambda f: f["focusPlace"] != before, "the focus to move")
                names.append(by_place[tuple(form["focusPlace"])])
            return names
        ticked = ["Edit1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "CheckBox1", "Edit2"]
        self.assertEqual(visit("Tab", 8), ticked)
        self.assertEqual(visit("shift+Tab", 8), ticked[-2::-1] + ["Edit2"])
        self.close_with_alt_f4()

    def test_a_bad_text_opens_the_error_box_over_a_disabled_window(self):
        self.launch()
        self.retype("Edit3", "36a")
        message = "'36a' is not a valid floating point value."
        # Edit10's handler reports first, then Edit3's own: two boxes in turn.
        for report in ("Edit10", "Edit3"):
            box = self.box("Tarvelo")
            self.assertEqual(self.box_text(box), [message], report)
            self.assertEqual(box["owner"], "TForm")
            # The system disables the box's owner; the program, its other windows.
            for window in self.wine.windows():
                if window["handle"] != box["handle"]:
                    self.assertFalse(window["enabled"], window["class"] + " takes input")
            self.answer_box("Tarvelo")
            wait_for(lambda: self.wine.window("#32770", "Tarvelo") is None or
                     self.wine.window("#32770", "Tarvelo")["handle"] != box["handle"],
                     "the box to close")
        form = self.until(lambda f: f["enabled"] and f["active"], "the form back")
        self.assertEqual((form["focusClass"], form["focus"]), ("Edit", "36a"))
        self.assertEqual(self.results(form), ("279,8", "279,8"))
        self.close_with_alt_f4()

    def test_a_renamed_copy_carries_its_new_title(self):
        copy = self.wine.drive_c("Tarvelo", "WHEEL.TOOL.EXE")
        shutil.copy(self.exe, copy)
        self.launch(copy)
        self.assertEqual(self.wine.window("TApplication")["text"], "Wheel")
        self.append("Edit1", "x")
        self.answer_one_box("Wheel", "'36x' is not a valid integer value.")
        self.close_with_alt_f4()

    def test_the_close_button_ends_with_exit_code_0(self):
        form = self.launch()
        self.activate()
        # Openbox's close button: at the right end of the title bar above
        # the client area.
        x, y = form["origin"]
        self.wine.xdotool("mousemove", "--sync", str(x + 353 - 10), str(y - 10))
        self.wine.xdotool("click", "1")
        self.assertEqual(self.process.wait(timeout=30), 0)

    def test_the_end_of_the_session_is_agreed_and_ends_with_exit_code_0(self):
        self.launch()
        self.assertEqual(self.wine.probe("endsession"), 1)
        self.assertEqual(self.process.wait(timeout=30), 0)

    def test_a_change_of_the_regional_settings_is_read_again(self):
        # With no program to handle it, the probe says so.
        self.assertEqual(self.wine.probe("settingchange"), 1)
        self.launch()
        international = r"HKCU\Control Panel\International"
        self.wine.reg("add", international, "/v", "sDecimal", "/d", ".", "/f")
        try:
            self.assertEqual(self.wine.probe("settingchange"), 0)
            # The constructor's decimal comma gives way to the user's point.
            self.append("Edit5", "5")
            self.answer_one_box("Tarvelo", "'2,45' is not a valid floating point value.")
            self.retype("Edit5", "2.6")
            self.wait_results("279.7", "279.7")  # written with the point too
        finally:
            self.wine.reg("add", international, "/v", "sDecimal", "/d", ",", "/f")
        self.close_with_alt_f4()

    def test_started_maximised(self):
        form = self.launch(show=SW_SHOWMAXIMIZED)
        form = self.until(lambda f: f["zoomed"], "the form maximised")
        self.assertTrue(form["visible"])
        self.assertEqual(self.wine.probe("close", "TApplication"), 0)
        self.assertEqual(self.process.wait(timeout=30), 0)

    def test_started_minimised_as_a_taskbar_button_only(self):
        self.process = self.wine.start(self.exe, SW_SHOWMINNOACTIVE)
        application = wait_for(lambda: (lambda a: a if a and a["iconic"] else None)(
            self.wine.window("TApplication")), "the minimised taskbar button")
        self.assertTrue(application["visible"])
        form = wait_for(lambda: self.wine.window("TForm"), "the form")
        self.assertFalse(form["visible"])
        self.assertFalse(form["active"])
        # Restoring the button brings the form, its focus where it starts.
        self.wine.xdotool("windowactivate", self.wine.x_window("Tarvelo", visible=False))
        form = self.until(lambda f: f["visible"] and f["active"], "the form restored")
        self.assertEqual((form["focusClass"], form["focus"]), ("Edit", "575"))
        self.assertEqual(self.wine.probe("close", "TApplication"), 0)
        self.assertEqual(self.process.wait(timeout=30), 0)

    def test_minimising_the_taskbar_button_hides_the_form_until_it_is_restored(self):
        self.launch()
        self.retype("Edit1", "32")
        self.assertEqual(self.wine.probe("minimize", "TApplication"), 0)
        form = self.until(lambda f: not f["visible"], "the form hidden")
        self.assertTrue(self.wine.window("TApplication")["iconic"])
        self.wine.xdotool("windowactivate", self.wine.x_window("Tarvelo", visible=False))
        form = self.until(lambda f: f["visible"] and f["active"], "the form restored")
        self.assertEqual((form["focusClass"], form["focus"]), ("Edit", "32"))
        self.close_with_alt_f4()

    def test_a_start_that_fails_shows_its_error_and_ends_with_exit_code_0(self):
        # Named as the program, so that the box has its title.
        folder = self.wine.drive_c("Failing")
        os.makedirs(folder, exist_ok=True)
        failing = os.path.join(folder, "Tarvelo.exe")
        shutil.copy(FAILING_START, failing)
        self.process = self.wine.start(failing)
        self.assertEqual(self.box_text(self.box("Tarvelo")), ["Error creating window."])
        self.assertIsNone(self.wine.window("TForm"))
        self.answer_box("Tarvelo")
        self.assertEqual(self.process.wait(timeout=30), 0)

    def test_moved_to_a_monitor_of_192_dpi_the_window_grows_twice_as_large(self):
        # Wine has one density for all its monitors, so the message that a
        # move to another monitor brings is sent by the probe.
        self.launch()
        self.assertEqual(self.wine.probe("dpichanged", "TForm", "192"), 0)
        form = self.until(lambda f: control(f, "Edit2")["place"] == [320, 16, 242, 66],
                          "Edit2 at its place at 192 dpi")
        self.assertEqual(form["client"], [0, 0, 706, 782])
        self.assertEqual(control(form, "Panel24")["place"], [80, 304, 216, 34])
        self.retype("Edit1", "32")
        self.wait_results("282", "282")
        self.close_with_alt_f4()

    def test_at_192_dpi_the_client_area_is_twice_as_large(self):
        self.wine.set_dpi(192)
        try:
            form = self.launch()
            self.assertEqual(form["client"], [0, 0, 706, 782])
            self.assertEqual(control(form, "Edit2")["place"], [320, 16, 242, 66])
            self.assertEqual(control(form, "Panel24")["place"], [80, 304, 216, 34])
            self.close_with_alt_f4()
        finally:
            self.wine.set_dpi(96)


if __name__ == "__main__":
    TARVELO, PROBE, FAILING_START = (os.path.realpath(path) for path in sys.argv[1:4])
    unittest.main(argv=[sys.argv[0], *sys.argv[4:]], verbosity=2)
