# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""What the window system sees of Tarvelo beyond the window's contents: the
name a window list shows, an error box's caption, where the check box takes
clicks, and how the program ends when its display goes away."""
import os
import shutil
import subprocess
import tempfile
import unittest

import pyatspi

from desktop_session import CAPTION, EXECUTABLE, Program, copy_named, wait_for, xdotool
from private_display import PrivateDisplay


def x_property(window, name):
    """The property's value as xprop prints it, or None when it is not set."""
    out = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True).stdout
    return out.split("=", 1)[1].strip() if "=" in out else None


def painted(window):
    """Whether the window shows the button face of its client area, drawn."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = dict(line.strip().partition(":")[::2] for line in out.splitlines() if ":" in line)
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    pixel = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x + 4, y + 4),
                            "-depth", "8", "rgb:-"], capture_output=True).stdout
    return pixel == bytes((212, 208, 200))


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", ""], capture_output=True, text=True).stdout
    return found.split()


class WindowListTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(EXECUTABLE)

    def tearDown(self):
        self.program.stop()

    def test_icon_name_is_the_application_title(self):
        self.assertEqual(x_property(self.program.window, "_NET_WM_ICON_NAME"), '"Tarvelo"')
        self.assertEqual(x_property(self.program.window, "_NET_WM_NAME"),
                         '"%s"' % CAPTION)


class CheckBoxTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(EXECUTABLE)
        self.box = next(n for n in self.program.nodes() if n.getRoleName() == "check box")

    def tearDown(self):
        self.program.stop()

    def checked(self):
        return self.box.getState().contains(pyatspi.STATE_CHECKED)

    def click(self, dx, dy, button):
        x, y, _, _ = self.program._extents(self.box)
        xdotool("mousemove", str(x + dx), str(y + dy), "click", str(button))

    def test_a_left_click_anywhere_on_the_control_toggles_it(self):
        self.assertEqual(self.program._extents(self.box)[2:], (97, 17))
        edit10 = self.program.edits()[3]
        # Right of the caption, then the bottom-right corner, then the box.
        for dx, dy, checked in ((94, 8, False), (96, 16, True), (6, 8, False)):
            self.click(dx, dy, 1)
            wait_for(lambda: self.checked() == checked,
                     "the box %s after a click at %d, %d" % (checked and "ticked" or "clear", dx, dy))
            wait_for(lambda: edit10.getState().contains(pyatspi.STATE_ENABLED) != checked,
                     "the right edits to follow the box")
        self.assertTrue(self.box.getState().contains(pyatspi.STATE_FOCUSED))

    def test_a_right_click_neither_toggles_it_nor_takes_the_focus(self):
        rim = self.program.edits()[0]
        self.assertTrue(rim.getState().contains(pyatspi.STATE_FOCUSED))
        xdotool("key", "End")
        # One click at a time, each checked before the next (two toggles would
        # cancel out). The program takes its input in order: once a key typed
        # after the click has reached the rim diameter, the click has been
        # handled, and the focus was still there.
        for dx, rim_text in ((6, "5751"), (60, "57511")):
            self.click(dx, 8, 3)
            xdotool("type", "1")
            wait_for(lambda: self.program.text(rim) == rim_text,
                     "a key typed after a right click at %d, 8 to reach the rim diameter" % dx)
            self.assertTrue(self.checked(), "a right click at %d, 8 cleared the box" % dx)
            self.assertFalse(self.box.getState().contains(pyatspi.STATE_FOCUSED),
                             "a right click at %d, 8 gave the box the focus" % dx)


class HiddenNameTest(unittest.TestCase):
    """A copy named .hidden has an empty title, so its error box has an
    empty caption, not Qt's stand-in, the executable's name."""

    def test_error_box_caption_is_empty(self):
        with copy_named(".hidden") as p:
            p.retype(1, "0")  # the spoke count
            others = lambda: [w for w in visible_windows(p.process.pid) if w != p.window]
            box = wait_for(others, "the error box")[0]
            wait_for(lambda: p.dialogs(), "the accessible error box")
            # Set, and empty: xprop prints nothing after the equals sign.
            self.assertEqual(x_property(box, "_NET_WM_NAME"), "")
            self.assertIn(x_property(box, "WM_NAME"), (None, ""))


class DisplayLossTest(unittest.TestCase):
    """The end of a session can take the X server away under the program."""

    def test_losing_the_display_ends_with_exit_code_zero(self):
        runtime = tempfile.mkdtemp()  # so that Qt has nothing to say about a missing one
        try:
            with PrivateDisplay(window_manager=False) as display:
                process = subprocess.Popen([EXECUTABLE], stderr=subprocess.PIPE, text=True,
                                           env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
                try:
                    window = wait_for(lambda: visible_windows(process.pid), "the main window")[0]
                    # A program that is drawing has more to say when the server goes.
                    wait_for(lambda: painted(window), "the main window drawn")
                    display.stop_server()
                    self.assertEqual(process.wait(timeout=20), 0)
                finally:
                    if process.poll() is None:
                        process.kill()
                        process.wait()
                error = process.stderr.read()
            lines = error.splitlines()
            self.assertEqual(len(lines), 1, error)
            self.assertRegex(lines[0], r"^The X11 connection broke \(error \d+\)\. "
                                       r"Did the X11 server die\?$")
        finally:
            shutil.rmtree(runtime)


if __name__ == "__main__":
    unittest.main()
