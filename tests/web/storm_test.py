#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""A storm of random edits, pastes and check-box clicks on Tarvelo.html in
headless Chromium, as real input events: after each, both results must be
what the Linux tarvelo-calc computes for the texts that the inputs hold, and
nothing may reach the console as an error.
storm_test.py TARVELO_HTML TARVELO_CALC [unittest arguments]
The storm's seed is fixed (1) and printed; TARVELO_STORM_SEED sets another,
TARVELO_STORM_STEPS the length (3000)."""
import os
import random
import re
import subprocess
import sys
import unittest
import urllib.parse

from browser import INDEX, MEMBER_EDITS, Page, start_chromium, wait_for

PAGE = CALC = ""
STEPS = int(os.environ.get("TARVELO_STORM_STEPS", "3000"))

INTEGER_EDITS = {"Edit6", "Edit13", "Edit7", "Edit14"}
# Texts that a storm pastes: every one converts, and none makes the
# calculation fail, so that no box may appear. The spoke count is only ever
# pasted: a digit typed or deleted could make it 0 or 1, a division by zero.
SPOKE_COUNTS = ["20", "24", "28", "32", "36", "40", "48", "  36", "$24", "+32"]
INTEGERS = ["0", "1", "2", "3", "4", "12", "14", "-3", "007", "x10", " 2"]
REALS = ["0", "2,4", "2,", ",4", "38", "37,5", "575", "603", "5,75E2", " 36 ", "-37", "+1e1"]
# Typing and deleting keep these texts convertible; any other is replaced
# by a paste.
PLAIN = {"integer": re.compile(r"[0-9]*"), "real": re.compile(r"[0-9]*,?[0-9]*")}
LONGEST = 5  # characters typed into an edit at most: no integer overflows

# The state after an event has been handled: the program waits for the next
# one with nothing queued, or for an error box.
READ_STATE = """
const form = document.querySelector('.form');
const idle = (TarveloPage.wake !== null && TarveloPage.queue.length === 0) ||
             document.getElementById('message-box').open;
const c = form.children;
return {idle: idle, texts: arguments[0].map(i => c[i].value),
        enabled: arguments[0].map(i => !c[i].disabled),
        results: [c[arguments[1]].textContent, c[arguments[2]].textContent],
        box: document.getElementById('message-box').open,
        focused: Array.from(c).indexOf(document.activeElement)};
"""


class StormTest(unittest.TestCase):
    def setUp(self):
        self.driver = start_chromium()
        self.page = Page(self.driver)
        url = "file://" + urllib.parse.quote(os.path.abspath(PAGE))
        self.page.open(url)
        self.edit_indices = [INDEX[name] for name in MEMBER_EDITS]

    def tearDown(self):
        self.driver.quit()

    def cdp(self, command, **parameters):
        self.driver.execute_cdp_cmd(command, parameters)

    def state(self):
        return wait_for(lambda: (lambda s: s if s["idle"] else None)(self.driver.execute_script(
            READ_STATE, self.edit_indices, INDEX["Panel19"], INDEX["Panel20"])),
            "the program to take the next event")

    def press(self, key, code, text="", modifiers=0, key_code=0):
        for kind in ("keyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind if text or kind == "keyUp" else "rawKeyDown",
                     key=key, code=code, text=text if kind == "keyDown" else "",
                     modifiers=modifiers, windowsVirtualKeyCode=key_code)

    def click(self, index, fraction):
        """A left click at the given fraction of the control's width."""
        x, y = self.driver.execute_script(
            "const r = document.querySelector('.form').children[arguments[0]]"
            ".getBoundingClientRect(); return [r.left + 3 + (r.width - 6) * arguments[1],"
            " r.top + r.height / 2]", index, fraction)
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def act(self, rng, state):
        """One random action on an enabled control; returns what it did."""
        enabled = [name for name, on in zip(MEMBER_EDITS, state["enabled"]) if on]
        choice = rng.random()
        if choice < 0.08:
            self.click(INDEX["CheckBox1"], 0.1)
            return "click CheckBox1"
        name = rng.choice(enabled)
        text = state["texts"][MEMBER_EDITS.index(name)]
        kind = "integer" if name in INTEGER_EDITS else "real"
        self.click(INDEX[name], rng.random())
        if name == "Edit1" or choice < 0.3 or not PLAIN[kind].fullmatch(text):
            paste = rng.choice(SPOKE_COUNTS if name == "Edit1" else
                               INTEGERS if name in INTEGER_EDITS else REALS)
            self.press("a", "KeyA", modifiers=2, key_code=65)  # Ctrl+A
            self.cdp("Input.insertText", text=paste)
            return "paste %r into %s" % (paste, name)
        if choice < 0.55 or len(text) >= LONGEST:
            self.press("Backspace", "Backspace", key_code=8)
            return "backspace in %s" % name
        if kind == "real" and "," not in text and choice < 0.6:
            self.press(",", "Comma", text=",", key_code=188)
            return "type , into %s" % name
        digit = str(rng.randrange(10))
        self.press(digit, "Digit" + digit, text=digit, key_code=48 + int(digit))
        return "type %s into %s" % (digit, name)

    def test_storm_against_tarvelo_calc(self):
        seed = int(os.environ.get("TARVELO_STORM_SEED", "1"))
        print("storm seed %d (TARVELO_STORM_SEED=%d), %d steps" % (seed, seed, STEPS),
              file=sys.stderr)
        rng = random.Random(seed)
        state = self.state()
        accepted = list(state["texts"])  # the last text of each edit that was not empty
        steps = []
        for step in range(STEPS):
            action = self.act(rng, state)
            state = self.state()
            self.assertFalse(state["box"], "step %d (%s, seed %d): an error box %r, texts %s"
                             % (step, action, seed, self.driver.execute_script(
                                 "return document.getElementById('message-text').textContent"),
                                state["texts"]))
            accepted = [new or old for new, old in zip(state["texts"], accepted)]
            steps.append((action, list(state["texts"]), ";".join(accepted),
                          ";".join(state["results"])))
        batch = "".join(line + "\n" for _, _, line, _ in steps)
        computed = subprocess.run([CALC, "--batch"], input=batch.encode(), capture_output=True,
                                  check=False, timeout=60).stdout.decode().splitlines()
        self.assertEqual(len(computed), len(steps), "tarvelo-calc's answer to %d lines" % len(steps))
        for step, ((action, texts, line, shown), expected) in enumerate(zip(steps, computed)):
            self.assertEqual(shown, expected, "step %d (%s, seed %d): texts %s, wheel %s"
                             % (step, action, seed, texts, line))
        self.assertEqual(self.page.console_errors(), [], "errors on the console")


if __name__ == "__main__":
    PAGE, CALC = sys.argv.pop(1), sys.argv.pop(1)
    if not os.access(CALC, os.X_OK):
        sys.exit("storm_test.py: no Linux tarvelo-calc at %s (scripts/build makes it)" % CALC)
    unittest.main()
