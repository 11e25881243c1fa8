# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo on Qt's native Wayland platform under Weston, read through the
accessibility tree. run_wayland_tests starts the compositor headless, and
again in a window of a virtual X display. Wayland has no xdotool and the
headless compositor no keyboard: there text goes in through the edits'
accessible EditableText, which Qt hands to the line edit as an insertion,
firing the same change as a typed key. Keys typed on the X display reach the
nested compositor's seat, which sends them to Tarvelo as a keyboard would."""
import os
import signal
import subprocess
import unittest
from unittest import mock

import pyatspi

from desktop_session import (EXECUTABLE, TIMEOUT, AccessibleProgram, wait_for, wait_for_compositor,
                             xdotool)

# The X display that the compositor's window is on, when it has one.
WESTON_X_DISPLAY = os.environ.get("TARVELO_WESTON_X_DISPLAY")


@unittest.skipUnless(os.environ.get("WAYLAND_DISPLAY"), "needs run_wayland_tests' compositor")
class WaylandTest(unittest.TestCase):
    def setUp(self):
        self.program = AccessibleProgram(EXECUTABLE)

    def tearDown(self):
        self.program.stop()

    def test_runs_on_the_wayland_platform(self):
        with open("/proc/%d/maps" % self.program.process.pid) as maps:
            libraries = maps.read()
        self.assertIn("libQt6WaylandClient", libraries)
        self.assertNotIn("libQt6XcbQpa", libraries)

    def test_window_has_its_fixed_size(self):
        e = self.program.frame().queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.assertEqual((e.width, e.height), (353, 391))

    def test_text_put_in_through_accessibility_changes_the_results(self):
        p = self.program
        flange = p.edits()[2]  # the left flange distance
        flange.queryEditableText().setTextContents("2")
        wait_for(lambda: p.text(p.edits()[3]) == "2", "W 2 mirrored to the right side")
        flange.queryEditableText().insertText(1, "0", 1)
        wait_for(lambda: p.results() == ["278,2", "278,2"], "the lengths for W 20")
        self.assertEqual(p.text(p.edits()[3]), "20")

    @unittest.skipUnless(WESTON_X_DISPLAY, "the headless compositor has no keyboard")
    def test_keys_through_the_compositor_change_the_results(self):
        p = self.program

        def focused(index):
            return p.edits()[index].getState().contains(pyatspi.STATE_FOCUSED)
        wait_for(lambda: focused(0), "the keyboard focus in the first edit")
        # The compositor's window fills the X screen, so the pointer is in it
        # and the X server gives it the keys.
        xdotool("mousemove", "640", "512", display=WESTON_X_DISPLAY)
        xdotool("key", "Tab", "Tab", display=WESTON_X_DISPLAY)
        wait_for(lambda: focused(2), "Tab, Tab to reach the left flange distance")
        xdotool("type", "--delay", "30", "20", display=WESTON_X_DISPLAY)
        wait_for(lambda: p.results() == ["278,2", "278,2"], "the lengths for W 20")
        self.assertEqual(p.text(p.edits()[3]), "20")

    def test_sigterm_ends_with_exit_code_zero(self):
        self.program.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.program.process.wait(timeout=TIMEOUT), 0)

@unittest.skipUnless(os.environ.get("WAYLAND_DISPLAY"), "needs run_wayland_tests' session")
@unittest.skipIf(WESTON_X_DISPLAY, "a headless compositor of its own is enough, once")
class CompositorLossTest(unittest.TestCase):
    """Qt's Wayland platform ends the program with _exit(1) when the
    compositor goes away, before any exit handler could change that: the
    status that the manual page gives."""

    def test_losing_the_compositor_ends_with_exit_code_one(self):
        name = "tarvelo-compositor-loss"
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
             "--height=1024", "--socket=" + name, "--no-config", "--idle-time=0"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            with mock.patch.dict(os.environ, WAYLAND_DISPLAY=name):
                wait_for_compositor()
                program = AccessibleProgram(EXECUTABLE)
            try:
                weston.terminate()
                weston.wait(timeout=TIMEOUT)
                self.assertEqual(program.process.wait(timeout=TIMEOUT), 1)
            finally:
                program.stop(expected_status=1)
        finally:
            if weston.poll() is None:
                weston.kill()
                weston.wait()
