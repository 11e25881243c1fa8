#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo.exe under Wine as a screen reader reads it through Active
Accessibility: the accessibility probe reads every control's object and
records the live region events while the test types, on the private desktop
of the window tests. accessibility_test.py TARVELO_EXE WINDOW_PROBE_EXE
ACCESSIBILITY_PROBE_EXE [unittest arguments]."""
import json
import os
import subprocess
import sys
import unittest

from wine_session import WineSession, wait_for
import window_test
from window_test import LAYOUT

TARVELO = PROBE = READER = ""

# Active Accessibility's roles and states (oleacc.h).
ROLE_STATICTEXT, ROLE_TEXT, ROLE_CHECKBUTTON = 0x29, 0x2A, 0x2C
UNAVAILABLE, FOCUSED, CHECKED, READONLY, FOCUSABLE = 0x1, 0x4, 0x10, 0x40, 0x100000
# The error a client gets from an object of a program that has ended.
RPC_S_SERVER_UNAVAILABLE = -2147023174

# Each edit as its labels and column head name it, and its unit.
EDITS = [
    ("Edit2", "Felni belső (effektív) átmérője (ERD)", "mm"),
    ("Edit1", "Küllők száma (n)", "db"),
    ("Edit3", "Karima középvonaltól mért távolsága (W), bal", "mm"),
    ("Edit10", "Karima középvonaltól mért távolsága (W), jobb", "mm"),
    ("Edit4", "Küllőlyuk-kör átmérője (d), bal", "mm"),
    ("Edit11", "Küllőlyuk-kör átmérője (d), jobb", "mm"),
    ("Edit5", "Küllőlyuk átmérője (S)", "mm"),
    ("Edit6", "Keresztezés száma, bal", ""),
    ("Edit13", "Keresztezés száma, jobb", ""),
    ("Edit7", "Nipple hossz, bal", "mm"),
    ("Edit14", "Nipple hossz, jobb", "mm"),
]
RIGHT_EDITS = ("Edit10", "Edit11", "Edit13", "Edit14")
RESULTS = [("Panel19", "bal"), ("Panel20", "jobb")]


def result(side, length):
    return "Küllők számolt hossza, %s: %s mm" % (side, length)


def announcement(left, right):
    return result("bal", left) + "; " + result("jobb", right)


def decoded(item):
    """A probe's answer with its texts (UTF-16 in hexadecimal) as strings."""
    return {key: bytes.fromhex(value).decode("utf-16-le") if isinstance(value, str) else value
            for key, value in item.items()}


class ScreenReader:
    """The accessibility probe, served as the window probe is."""
    ask = WineSession.ask

    def __init__(self, wine, exe):
        self.server = subprocess.Popen(["wine", exe], env=wine.env, stdin=subprocess.PIPE,
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def objects(self):
        """Each control's object by the control's name: the probe lists the
        form's children from the top of the stacking order, where the last
        one created lies."""
        found = [decoded(o) for o in reversed(json.loads(self.ask("read")))]
        if len(found) != len(LAYOUT):
            return None
        return {row[0]: found[i] for i, row in enumerate(LAYOUT)}

    def events(self):
        return [decoded(e) for e in json.loads(self.ask("events"))]

    def close(self):
        self.server.stdin.close()
        self.server.wait(timeout=60)
        self.server.stdout.close()


class AccessibilityUnderWineTest(unittest.TestCase):
    # Starting, clicking and closing as the window tests do; named through
    # their module, so that their own tests are not collected here.
    WindowTest = window_test.WindowUnderWineTest
    setUpClass = classmethod(WindowTest.setUpClass.__func__)
    tearDownClass = classmethod(WindowTest.tearDownClass.__func__)
    tearDown = WindowTest.tearDown
    launch = WindowTest.launch
    form = WindowTest.form
    until = WindowTest.until
    activate = WindowTest.activate
    click = WindowTest.click
    close_with_alt_f4 = WindowTest.close_with_alt_f4

    def setUp(self):
        self.process = None
        self.launch()
        # Only once the program has started: a client calling into a program
        # that is still starting COM stalls both under Wine.
        self.reader = ScreenReader(self.wine, READER)
        self.addCleanup(self.reader.close)

    def read(self, condition, what):
        """The objects once condition(objects) holds."""
        return wait_for(lambda: (lambda o: o if o and condition(o) else None)(
            self.reader.objects()), what)

    def focus(self, name):
        """Clicks into a control and waits until its object has the focus."""
        self.activate()
        self.click(self.form(), name)
        self.read(lambda o: o[name]["state"] & FOCUSED, "the focus in " + name)

    def type(self, *keys, text):
        self.wine.xdotool("key", *keys)
        self.wine.xdotool("type", text)

    def announced(self, count):
        return wait_for(lambda: (lambda e: e if len(e) >= count else None)(
            self.reader.events()), "%d announcements" % count)

    def check_names(self, objects):
        for name, label, unit in EDITS:
            with self.subTest(name):
                found = objects[name]
                self.assertEqual(found["result"], 0)
                self.assertEqual((found["role"], found["name"], found["description"]),
                                 (ROLE_TEXT, label, unit))
        for name, side in RESULTS:
            with self.subTest(name):
                found = objects[name]
                self.assertEqual((found["role"], found["name"], found["description"]),
                                 (ROLE_STATICTEXT, "279,8", result(side, "279,8")))
        # Every panel reads as text named by its caption.
        for name, kind, _, text, _ in LAYOUT:
            if kind == "TPanel":
                self.assertEqual((objects[name]["role"], objects[name]["name"]),
                                 (ROLE_STATICTEXT, text), name)
                self.assertTrue(objects[name]["state"] & READONLY, name)
        self.assertEqual((objects["CheckBox1"]["role"], objects["CheckBox1"]["name"]),
                         (ROLE_CHECKBUTTON, "szimmetrikus"))

    def check_right_edits(self, objects, available):
        for name in RIGHT_EDITS:
            state = objects[name]["state"]
            self.assertEqual((bool(state & FOCUSABLE), bool(state & UNAVAILABLE)),
                             (available, not available), name)

    def test_every_control_is_read_by_its_labels_and_side_in_both_modes(self):
        objects = self.read(lambda o: o["Edit2"]["state"] & FOCUSED, "the focus in Edit2")
        self.check_names(objects)
        texts = {name: text for name, _, _, text, _ in LAYOUT}
        for name, _, _ in EDITS:
            self.assertEqual(objects[name]["value"], texts[name], name)
        focused = [name for name, found in objects.items() if found["state"] & FOCUSED]
        self.assertEqual(focused, ["Edit2"])
        self.assertTrue(objects["CheckBox1"]["state"] & CHECKED)
        self.check_right_edits(objects, available=False)
        for name in ("Edit2", "Edit1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"):
            self.assertTrue(objects[name]["state"] & FOCUSABLE, name)
        # The object covers its control on screen.
        x, y = self.form()["origin"]
        self.assertEqual(objects["Edit2"]["place"], [x + 160 + 2, y + 8 + 2, 117, 29])

        self.focus("CheckBox1")
        objects = self.read(lambda o: not o["CheckBox1"]["state"] & CHECKED, "the box cleared")
        self.check_names(objects)
        self.check_right_edits(objects, available=True)
        self.close_with_alt_f4()

    def test_each_change_is_announced_once_with_both_new_lengths(self):
        self.reader.events()  # the recorder runs
        self.focus("Edit3")
        # One keystroke, two computations in symmetric mode (Edit10 follows
        # Edit3): one announcement, of the values the change left.
        self.type("End", "shift+Left", text="8")
        self.announced(1)
        # The same text typed over itself, and a text of the same value,
        # change no length.
        self.type("End", "shift+Left", text="8")
        self.focus("Edit5")
        self.type("End", text="0")
        self.read(lambda o: o["Edit5"]["value"] == "2,40", "Edit5 to read 2,40")
        self.focus("Edit3")
        self.type("End", "shift+Left", text="6")
        self.announced(2)
        # Symmetric mode off: the right side alone.
        self.focus("CheckBox1")
        self.focus("Edit10")
        self.type("End", "shift+Left", text="8")
        events = self.announced(3)
        self.assertEqual([(e["class"], e.get("name")) for e in events],
                         [("TForm", announcement("280", "280")),
                          ("TForm", announcement("279,8", "279,8")),
                          ("TForm", announcement("279,8", "280"))])
        # Each announcement is an object of its own, which keeps its text.
        self.assertEqual(len({e["object"] for e in events}), 3)

        # A client that still holds an object when the program ends gets an
        # error from it; the program ends as always.
        self.assertEqual(int(self.reader.ask("hold")), 0)
        self.close_with_alt_f4()
        self.assertEqual(int(self.reader.ask("held")), RPC_S_SERVER_UNAVAILABLE)


if __name__ == "__main__":
    TARVELO, PROBE, READER = (os.path.realpath(path) for path in sys.argv[1:4])
    # The window tests' start-up reads its module's paths.
    window_test.TARVELO, window_test.PROBE = TARVELO, PROBE
    unittest.main(argv=[sys.argv[0], *sys.argv[4:]], verbosity=2)
