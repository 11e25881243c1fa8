# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""What the desktop tests share: waiting with a deadline, typing through the X
server, and one running Tarvelo read through the accessibility tree. The
session (display, accessibility bus, window manager) is started by
run_desktop_tests, which names the executable in TARVELO_EXECUTABLE."""
import os
import subprocess
import time

import pyatspi

EXECUTABLE = os.environ.get("TARVELO_EXECUTABLE", "")
CAPTION = "Tarvelo       ver. 0.1c"


def wait_for(condition, what, timeout=10.0):
    """Polls a condition until it holds; fails the test with what was awaited."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError("timed out waiting for " + what)


def xdotool(*args):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError("xdotool %s: %s" % (" ".join(args), done.stderr.strip()))
    return done.stdout.strip()


class Program:
    """One running Tarvelo, with its windows and accessible objects."""

    def __init__(self, executable):
        self.process = subprocess.Popen([executable], stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: self._find_window(CAPTION), "the main window")
        self.app = wait_for(self._find_app, "the accessible application")
        wait_for(lambda: self.labels().count("279,8") == 2, "the computed lengths")
        # Framed, placed and given the focus by the window manager, as a user finds it.
        wait_for(self._settled, "the window manager to place and focus the window")

    def _settled(self):
        root = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True,
                              text=True).stdout
        if not root.strip().endswith(hex(int(self.window))):
            return False
        before = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True).stdout
        time.sleep(0.1)
        after = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True).stdout
        return before == after

    def _find_window(self, name):
        found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid),
                                "--name", "^" + name + "$"], capture_output=True, text=True)
        ids = [i for i in found.stdout.split() if self._viewable(i)]
        return ids[0] if ids else None

    @staticmethod
    def _viewable(window):
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
        return "IsViewable" in info.stdout

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def nodes(self):
        result = []

        def walk(node):
            result.append(node)
            for child in node:
                walk(child)
        walk(self.app)
        return result

    def frame(self):
        return next(n for n in self.app if n.name == CAPTION)

    def labels(self):
        return [n.name for n in self.nodes() if n.getRoleName() == "label"]

    def results(self):
        """The two result panels: the labels placed in the result row."""
        row = []
        for node in self.nodes():
            if node.getRoleName() != "label":
                continue
            x, y, w, h = self._extents(node)
            if (w, h) == (65, 33):
                row.append((x, node.name))
        return [name for _, name in sorted(row)]

    def edits(self):
        """The text entries by their places, top to bottom, left to right:
        Edit2, Edit1, Edit3, Edit10, Edit4, Edit11, Edit5, Edit6, Edit13, Edit7, Edit14."""
        entries = [n for n in self.nodes() if n.getRoleName() == "text"]
        return sorted(entries, key=lambda n: (self._extents(n)[1], self._extents(n)[0]))

    @staticmethod
    def _extents(node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def click_edit(self, index):
        x, y, w, h = self._extents(self.edits()[index])
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")

    @staticmethod
    def text(node):
        return node.queryText().getText(0, -1)

    def dialogs(self):
        return [n for n in self.app if n.getRoleName() in ("dialog", "alert")]

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


