# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Waiting for what a test needs, under a deadline rather than for a delay:
a condition that holds ends the wait at once."""
import time

DEADLINE = 20  # seconds; a busy machine starts Chromium in a few


def wait_for(condition, what, deadline=DEADLINE):
    """The first true value of condition() within the deadline (seconds); else
    fails, saying what it waited for and what it saw last."""
    end = time.monotonic() + deadline
    while True:
        seen = condition()
        if seen:
            return seen
        if time.monotonic() > end:
            raise AssertionError("waited %d s for %s; last saw %r" % (deadline, what, seen))
        time.sleep(0.02)


def wait_for_state(read, condition, what, deadline=DEADLINE):
    """What read() returns once condition holds of it, within the deadline;
    else fails, saying what it waited for and the state it read last."""
    seen = {}

    def holds():
        seen["state"] = read()
        return condition(seen["state"])
    try:
        wait_for(holds, what, deadline)
    except AssertionError as failure:
        raise AssertionError("%s; the state: %s" % (failure, seen.get("state"))) from None
    return seen["state"]
