#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""A storm of random edits, pastes and check-box clicks on Tarvelo.html in
each engine (engines.py), as real input events: after each, both results
must be what the Linux tarvelo-calc computes for the texts that the inputs
hold, and nothing may reach the console as an error.
storm_test.py TARVELO_HTML TARVELO_CALC [unittest arguments]
The storm's seed is fixed (1) and printed; TARVELO_STORM_SEED sets another,
TARVELO_STORM_STEPS the length (3000 in Chromium, 1000 in the others, which
the whole suite's time allows); TARVELO_ENGINES picks the engines."""
import os
import random
import re
import subprocess
import sys
import unittest

import engines
from browser import INDEX, LAYOUT, MEMBER_EDITS, Page, file_url, wait_for

PAGE = CALC = ""
STEPS = {"chromium": 3000, "webkit": 1000, "firefox": 1000}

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


class StormTest(engines.BrowserPerClass):
    def setUp(self):
        self.page = Page(self.browser)
        self.page.open(file_url(PAGE))
        self.edit_indices = [INDEX[name] for name in MEMBER_EDITS]

    def state(self):
        return wait_for(lambda: (lambda s: s if s["idle"] else None)(self.browser.run(
            READ_STATE, self.edit_indices, INDEX["Panel19"], INDEX["Panel20"])),
            "the program to take the next event")

    def click(self, name, fraction):
        """A left click at the given fraction of the control's width, 3 pixels
        in from each side."""
        width = LAYOUT[INDEX[name]][2][2]
        self.browser.click(Page.selector(name), x=(3 + (width - 6) * fraction) / width)

    def act(self, rng, state):
        """One random action on an enabled control; returns what it did."""
        enabled = [name for name, on in zip(MEMBER_EDITS, state["enabled"]) if on]
        choice = rng.random()
        if choice < 0.08:
            self.click("CheckBox1", 0.1)
            return "click CheckBox1"
        name = rng.choice(enabled)
        text = state["texts"][MEMBER_EDITS.index(name)]
        kind = "integer" if name in INTEGER_EDITS else "real"
        self.click(name, rng.random())
        if name == "Edit1" or choice < 0.3 or not PLAIN[kind].fullmatch(text):
            paste = rng.choice(SPOKE_COUNTS if name == "Edit1" else
                               INTEGERS if name in INTEGER_EDITS else REALS)
            self.browser.press("Control+a")
            self.browser.insert_text(paste)
            return "paste %r into %s" % (paste, name)
        if choice < 0.55 or len(text) >= LONGEST:
            self.browser.press("Backspace")
            return "backspace in %s" % name
        if kind == "real" and "," not in text and choice < 0.6:
            self.browser.type(",")
            return "type , into %s" % name
        digit = str(rng.randrange(10))
        self.browser.type(digit)
        return "type %s into %s" % (digit, name)

    def test_storm_against_tarvelo_calc(self):
        seed = int(os.environ.get("TARVELO_STORM_SEED", "1"))
        length = int(os.environ.get("TARVELO_STORM_STEPS", STEPS[self.engine]))
        print("storm in %s, seed %d (TARVELO_STORM_SEED=%d), %d steps"
              % (self.engine, seed, seed, length), file=sys.stderr)
        rng = random.Random(seed)
        state = self.state()
        accepted = list(state["texts"])  # the last text of each edit that was not empty
        steps = []
        for step in range(length):
            action = self.act(rng, state)
            state = self.state()
            self.assertFalse(state["box"], "step %d (%s, seed %d): an error box %r, texts %s"
                             % (step, action, seed, self.browser.run(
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
        self.assertEqual(self.browser.console_errors(), [], "errors on the console")


engines.test_classes(StormTest, globals())


if __name__ == "__main__":
    PAGE, CALC = sys.argv.pop(1), sys.argv.pop(1)
    if not os.access(CALC, os.X_OK):
        sys.exit("storm_test.py: no Linux tarvelo-calc at %s (scripts/build makes it)" % CALC)
    unittest.main()
