# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo on a real X display with a window manager, as a user meets it:
typed into through the X server, read back through the accessibility tree."""
import signal
import subprocess
import unittest

import pyatspi

from desktop_session import (EXECUTABLE, TIMEOUT, Program, copy_named, offset_from_centre, wait_for,
                             xdotool)


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(EXECUTABLE)

    def tearDown(self):
        self.program.stop()

    def geometry(self, window):
        out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return values

    def test_window_is_fixed_and_centred(self):
        g = self.geometry(self.program.window)
        self.assertEqual((g["Width"], g["Height"]), ("353", "391"))
        hints = subprocess.run(["xprop", "-id", self.program.window, "WM_NORMAL_HINTS",
                                "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
        self.assertIn("minimum size: 353 by 391", hints)
        self.assertIn("maximum size: 353 by 391", hints)
        # Within a pixel: Qt's scaled pixels may round the other way.
        wait_for(lambda: max(map(abs, offset_from_centre(self.program.window))) <= 1,
                 "the frame centred on the screen")

    def test_typing_changes_the_results(self):
        p = self.program
        p.retype(2, "20")  # the left flange distance
        wait_for(lambda: p.results() == ["278,2", "278,2"], "the lengths for W 20")
        self.assertEqual(p.text(p.edits()[3]), "20")  # mirrored to the right side

    def test_bad_text_opens_a_modal_box_and_the_focus_comes_back(self):
        p = self.program
        p.click_edit(2)
        xdotool("key", "End")
        xdotool("type", "a")
        box = wait_for(lambda: p._find_window("Tarvelo"), "the error box")
        dialog = wait_for(lambda: p.dialogs(), "the accessible error box")[0]
        texts = [n.name for n in [dialog, *self._descendants(dialog)]]
        self.assertIn("'36a' is not a valid floating point value.", texts)
        # Modal: typing into the main window changes nothing while the box is open.
        p.click_edit(0)
        xdotool("type", "9")
        # The symmetric partner reported first; its box closes on Return, and
        # the own one follows. The program takes its input in order, so once the
        # box has closed on the later key, the 9 before it has been handled.
        first = box
        xdotool("windowactivate", "--sync", box)
        xdotool("key", "Return")
        box = wait_for(lambda: p._find_window("Tarvelo") not in (None, first) and
                       p._find_window("Tarvelo"), "the second error box")
        self.assertEqual(p.text(p.edits()[0]), "575", "typed into the window behind the box")
        xdotool("key", "Return")
        wait_for(lambda: not p._find_window("Tarvelo"), "both boxes closed")
        wait_for(lambda: p.edits()[2].getState().contains(pyatspi.STATE_FOCUSED),
                 "the focus back in the edit")
        xdotool("key", "BackSpace")
        wait_for(lambda: p.text(p.edits()[2]) == "36", "typing to go on in the edit")

    @staticmethod
    def _descendants(node):
        result = []
        for child in node:
            result.append(child)
            result.extend(DesktopTest._descendants(child))
        return result

    def _assert_exits_with_zero(self):
        self.assertEqual(self.program.process.wait(timeout=TIMEOUT), 0)

    def test_alt_f4_closes_with_exit_code_zero(self):
        xdotool("key", "alt+F4")
        self._assert_exits_with_zero()

    def test_close_button_closes_with_exit_code_zero(self):
        g = self.geometry(self.program.window)
        hints = subprocess.run(["xprop", "-id", self.program.window, "_NET_FRAME_EXTENTS"],
                               capture_output=True, text=True).stdout
        left, right, top, bottom = [int(v) for v in hints.split("= ")[1].split(",")]
        # Openbox puts the close button at the right end of the title bar.
        x = int(g["Absolute upper-left X"]) + 353 + right - 10
        y = int(g["Absolute upper-left Y"]) - top // 2
        xdotool("mousemove", str(x), str(y), "click", "1")
        self._assert_exits_with_zero()

    def test_sigterm_ends_with_exit_code_zero(self):
        self.program.process.send_signal(signal.SIGTERM)
        self._assert_exits_with_zero()


class RenamedTest(unittest.TestCase):
    """A copy under another name shows that name as the error box's caption."""

    def test_error_box_caption_is_the_executable_name(self):
        with copy_named("spokes") as p:
            p.retype(1, "0")  # the spoke count
            box = wait_for(lambda: p._find_window("spokes"), "an error box captioned spokes")
            self.assertTrue(box)
            self.assertFalse(p._find_window("Tarvelo"))
