# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""A page in a browser (an engines.Browser) as a test sees it: its whole state
in one read, and waits for a state, which say on failure what the page showed.

A page's class gives READ, a function body that returns the state or null
until the page is ready; NAME, what a failure calls the state ("the form");
NOT_READY, what it says before there is one; and summary(state), the part of
a state that a failure shows."""
from waiting import DEADLINE, wait_for


class PageObject:
    READ = NAME = NOT_READY = ""

    def __init__(self, browser):
        self.browser = browser

    def read(self):
        return self.browser.run(self.READ)

    def wait(self, condition, what, deadline=DEADLINE):
        """The first state for which condition holds, within the deadline."""
        def holds():
            state = self.read()
            return state if state and condition(state) else None
        try:
            return wait_for(holds, what, deadline)
        except AssertionError as failure:
            raise AssertionError("%s; %s: %s" % (failure, self.NAME, self.describe())) from None

    def describe(self):
        state = self.read()
        return self.summary(state) if state else self.NOT_READY
