# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo with the real screen reader: Orca is started after the program,
with a preferences folder of its own, and what it would speak is read from its
debug log, whose SPEECH OUTPUT lines hold every phrase (no audio is needed)."""
import os
import re
import select
import shutil
import subprocess
import tempfile
import threading
import time
import tty
import unittest
import unittest.mock

from desktop_session import CAPTION, EXECUTABLE, Program, wait_for, xdotool

# What Orca says first on reaching each tab stop, in tab order from Edit2.
SYMMETRIC_STOPS = [
    "Küllők száma (n) text.",
    "Karima középvonaltól mért távolsága (W), bal text.",
    "Küllőlyuk-kör átmérője (d), bal text.",
    "Küllőlyuk átmérője (S) text.",
    "Keresztezés száma, bal text.",
    "Nipple hossz, bal text.",
    "szimmetrikus check box checked.",
    "Felni belső (effektív) átmérője (ERD) text.",
]
ALL_STOPS = [
    "Küllők száma (n) text.",
    "Karima középvonaltól mért távolsága (W), bal text.",
    "Karima középvonaltól mért távolsága (W), jobb text.",
    "Küllőlyuk-kör átmérője (d), bal text.",
    "Küllőlyuk-kör átmérője (d), jobb text.",
    "Küllőlyuk átmérője (S) text.",
    "Keresztezés száma, bal text.",
    "Keresztezés száma, jobb text.",
    "Nipple hossz, bal text.",
    "Nipple hossz, jobb text.",
    "szimmetrikus check box not checked.",
    "Felni belső (effektív) átmérője (ERD) text.",
]


def _other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return found.stdout.split()


class Orca:
    """One Orca, speaking into its debug log.

    Orca opens its debug file with Python's default buffering, which holds
    back kilobytes of log; for a terminal it buffers by line. So the log goes
    through a pseudo-terminal and every phrase can be read as it is spoken."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tarvelo-orca-")
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)  # no line discipline: the log passes as written
        self.lines = []
        self.reading = True
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.heard = 0
        deadline = time.monotonic() + 300
        # An Orca that ends at once while no other runs has another reason,
        # which a new start meets again: a few such ends are a failure.
        failed_starts = 0
        while not self._started(deadline):
            failed_starts += 0 if _other_orcas() else 1
            if failed_starts == 3 or time.monotonic() > deadline:
                output = open(self.output).read().strip().splitlines()[-5:]
                message = ("Orca ended at once %d times, last with status %d; its last output: "
                           "%r; its last log lines: %r" % (failed_starts, self.process.returncode,
                                                           output, self.lines[-5:]))
                self.stop()
                raise AssertionError(message)

    def _started(self, deadline):
        """Starts Orca once no other Orca of this user runs. Orca will not run
        beside another of the same user, in whatever session; it ends at once
        when one got in first, and then this answers False."""
        wait_for(lambda: not _other_orcas(), "the other Orca of this user to end (Orca "
                 "runs once a user)", max(0.1, deadline - time.monotonic()))
        self.output = os.path.join(self.folder, "output")
        with open(self.output, "w") as output:
            self.process = subprocess.Popen(
                ["orca", "--debug-file", os.ttyname(self.terminal),
                 "-u", os.path.join(self.folder, "prefs")],
                stdout=output, stderr=subprocess.STDOUT)
        try:
            wait_for(lambda: self.process.poll() is not None or self._next("Screen reader on"),
                     "Orca to start", timeout=60)
        except AssertionError:
            raise AssertionError("Orca did not say it is on; it said %r" %
                                 self.phrases()) from None
        return self.process.poll() is None

    def _read(self):
        pending = b""
        while self.reading:
            if not select.select([self.master], [], [], 0.1)[0]:
                continue
            try:
                pending += os.read(self.master, 65536)
            except OSError:
                return
            *complete, pending = pending.split(b"\n")
            self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def phrases(self):
        return [m.group(1) for m in map(self.SPEECH.search, list(self.lines)) if m]

    def _next(self, text):
        """The first phrase holding text after the last one awaited, if any."""
        for index, phrase in enumerate(self.phrases()[self.heard:], self.heard):
            if text in phrase:
                self.heard = index + 1
                return phrase
        return None

    def wait_to_say(self, text, timeout=15.0):
        """Waits for a phrase holding text, said after the last one awaited."""
        try:
            return wait_for(lambda: self._next(text), "Orca to say %r" % text, timeout)
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said %r" %
                                 (text, self.phrases()[self.heard:])) from None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reading = False
        self.reader.join()
        os.close(self.master)
        os.close(self.terminal)
        shutil.rmtree(self.folder, ignore_errors=True)


# Qt's accessibility bridge hands every key to the screen reader's keyboard
# listeners and keeps a copy of the key event until the reader answers. When
# the key's target is gone by then (the error box that Return closed), Qt 6.4
# neither delivers nor frees the copy. That leak is Qt's alone and only a
# screen reader brings it about. The function that makes the copy is one of
# libQt6Gui's own, hidden and without a symbol, so its frame can only be
# named by its library. A stack in which libQt6Gui appears anywhere would
# also hold our accessibility code, which Qt calls (its factory from
# QAccessible::queryAccessibleInterface, its interfaces from the bridge); so
# for these tests each stack keeps two frames: the allocator's and its
# caller's. The suppression then matches a block only where libQt6Gui itself
# called the allocator; a leak of our code under Orca still fails the test,
# with the line that allocated it. Every other desktop test keeps full stacks
# and no such suppression.
QT_KEY_COPY_LEAK = "leak:libQt6Gui.so\n"
ALLOCATOR_AND_CALLER = "malloc_context_size=2"


def leak_options_with_orca(scratch):
    """LSAN_OPTIONS for a program that Orca listens to, or None when the run
    is no sanitizer run."""
    options = os.environ.get("LSAN_OPTIONS")
    if options is None:
        return None
    known, rest = "", []
    for option in options.split(":"):
        if option.startswith("suppressions="):
            with open(option[len("suppressions="):]) as suppressions:
                known = suppressions.read()
        elif option and not option.startswith("malloc_context_size="):
            rest.append(option)
    path = os.path.join(scratch, "lsan-with-orca.supp")
    with open(path, "w") as combined:
        combined.write(known + "\n" + QT_KEY_COPY_LEAK)
    return ":".join(["suppressions=" + path, ALLOCATOR_AND_CALLER] + rest)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, scratch, True)
        options = leak_options_with_orca(scratch)
        if options is not None:
            with unittest.mock.patch.dict(os.environ, LSAN_OPTIONS=options):
                self.program = Program(EXECUTABLE)
        else:
            self.program = Program(EXECUTABLE)
        self.addCleanup(self.program.stop)
        self.orca = Orca()
        self.addCleanup(self.orca.stop)
        # Orca learns of the window, and of the focus in it, when it is activated.
        xdotool("windowactivate", "--sync", self.program.window)
        self.orca.wait_to_say(CAPTION + " frame")
        self.orca.wait_to_say("Felni belső (effektív) átmérője (ERD) text.")
        self.orca.wait_to_say("575 selected.")  # the whole text, not "57"
        self.orca.wait_to_say("mm.")

    def tab_through(self, stops, key="Tab"):
        for stop in stops:
            xdotool("key", key)
            self.orca.wait_to_say(stop)

    def test_tab_names_every_stop_in_symmetric_mode(self):
        self.tab_through(SYMMETRIC_STOPS)
        self.tab_through(list(reversed(SYMMETRIC_STOPS[:-1])) + [SYMMETRIC_STOPS[-1]],
                         key="shift+Tab")

    def test_tab_names_every_stop_with_both_sides(self):
        xdotool("key", "shift+Tab")
        self.orca.wait_to_say("szimmetrikus check box checked.")
        xdotool("key", "space")
        self.orca.wait_to_say("not checked")
        xdotool("key", "Tab")
        self.orca.wait_to_say("Felni belső (effektív) átmérője (ERD) text.")
        self.tab_through(ALL_STOPS)

    def test_typing_announces_both_lengths(self):
        self.tab_through(SYMMETRIC_STOPS[:2])
        xdotool("type", "--delay", "100", "20")
        said = self.orca.wait_to_say("278,2")
        self.assertEqual(said, "notification Küllők számolt hossza, bal: 278,2 mm; "
                               "Küllők számolt hossza, jobb: 278,2 mm.")
        # Each change tells both sides at once, never a half-done pair.
        for phrase in self.orca.phrases():
            if phrase.startswith("notification"):
                self.assertRegex(phrase, r"bal: [\d,]+ mm; .*jobb: [\d,]+ mm\.$")

    def test_quick_changes_are_each_heard_once_the_newer_last(self):
        """Orca reads a notification when it comes to its event, often after
        the next change has been announced; each change must still be heard
        with its own lengths, once."""
        self.tab_through(SYMMETRIC_STOPS[:2])
        before = len(self.orca.phrases())
        xdotool("type", "2")
        # The program has told of the first change once its result is there.
        wait_for(lambda: self.program.results() == ["277,5", "277,5"], "the lengths for W 2")
        xdotool("type", "0")
        # Orca takes events in order: once it names the next stop, it has
        # spoken every notification of the typing.
        self.orca.wait_to_say("278,2")
        xdotool("key", "Tab")
        self.orca.wait_to_say(SYMMETRIC_STOPS[2])
        lengths = "notification Küllők számolt hossza, bal: %s mm; " \
                  "Küllők számolt hossza, jobb: %s mm."
        notifications = [phrase for phrase in self.orca.phrases()[before:]
                         if phrase.startswith("notification")]
        self.assertEqual(notifications, [lengths % ("277,5", "277,5"),
                                         lengths % ("278,2", "278,2")])

    def test_error_box_is_read_and_the_edit_named_after_it(self):
        self.tab_through(SYMMETRIC_STOPS[:2])
        xdotool("key", "End")
        xdotool("type", "a")
        message = "'36a' is not a valid floating point value."
        self.orca.wait_to_say("alert Tarvelo")
        self.orca.wait_to_say(message)
        # The symmetric partner reports first; then the edit's own box.
        xdotool("key", "Return")
        self.orca.wait_to_say("alert Tarvelo")
        self.orca.wait_to_say(message)
        xdotool("key", "Return")
        self.orca.wait_to_say("Karima középvonaltól mért távolsága (W), bal text.")


if __name__ == "__main__":
    unittest.main()
