# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""What the desktop tests share: waiting with a deadline, typing through the X
server, and one running Tarvelo read through the accessibility tree. The
session (display, accessibility bus, window manager) is started by
run_desktop_tests, which names the executable in TARVELO_EXECUTABLE and waits
with wait_for_session until the session is ready for the tests."""
import contextlib
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

EXECUTABLE = os.environ.get("TARVELO_EXECUTABLE", "")
CAPTION = "Tarvelo       ver. 0.1c"

# Deadlines, not delays: a condition that holds ends the wait at once, so they
# are long enough for a machine whose cores are all busy with other work.
TIMEOUT = 30.0
SESSION_TIMEOUT = 60.0


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls a condition until it holds; fails the test with what was awaited.
    An accessibility call that fails counts as not yet: objects come and go
    while a window is built or closed, and the registry starts on demand."""
    deadline = time.monotonic() + timeout
    failure = ""
    while time.monotonic() < deadline:
        try:
            value = condition()
        except GLib.Error as error:
            value, failure = None, " (last: %s)" % error.message
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError("timed out after %g s waiting for %s%s" % (timeout, what, failure))


def _left(deadline):
    """The time left until a deadline, never quite none, so a last try is made."""
    return max(deadline - time.monotonic(), 0.1)


def _root_property(name):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout


def wait_for_session(timeout=SESSION_TIMEOUT):
    """Waits until the window manager acts on key bindings and the
    accessibility registry answers. Openbox sets its check window before it
    grabs its keys, so only a binding that took effect proves it ready: a
    throw-away window is mapped and Alt+F4 sent until Openbox has closed it."""
    deadline = time.monotonic() + timeout

    def left():
        return _left(deadline)
    wait_for(lambda: "window id" in _root_property("_NET_SUPPORTING_WM_CHECK"),
             "the window manager's check window (is Openbox running?)", left())
    title = "tarvelo-session-probe"
    probe = subprocess.Popen(["xmessage", "-title", title, title],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        try:
            window = wait_for(lambda: find_window(title), "the probe window", left())
        except AssertionError as error:
            if probe.poll() is None:
                raise
            raise AssertionError("%s: xmessage ended with %d: %s" %
                                 (error, probe.returncode, probe.stderr.read().strip())) from None
        wait_for(lambda: _root_property("_NET_ACTIVE_WINDOW").strip().endswith(hex(int(window))),
                 "the window manager to focus a new window", left())

        def closed_on_alt_f4():
            xdotool("key", "alt+F4")
            try:
                probe.wait(timeout=min(1.0, left()))
            except subprocess.TimeoutExpired:
                return False
            return True
        wait_for(closed_on_alt_f4, "the window manager to close a window on Alt+F4 "
                 "(it does not act on its key bindings)", left())
    finally:
        if probe.poll() is None:
            probe.kill()
        probe.wait()
    wait_for(_registry_answers, "the accessibility registry", left())


def wait_for_compositor(timeout=SESSION_TIMEOUT):
    """Waits until the Wayland compositor named by WAYLAND_DISPLAY answers a
    round trip on its socket, then for the accessibility registry."""
    deadline = time.monotonic() + timeout
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
    wait_for(lambda: _compositor_answers(path, deadline),
             "the Wayland compositor to answer on " + path, _left(deadline))
    wait_for(_registry_answers, "the accessibility registry", _left(deadline))


def _compositor_answers(path, deadline):
    """Sends wl_display.sync (object 1, request 0, new callback 2) and reads
    events until that callback's done event."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.settimeout(_left(deadline))
        try:
            connection.connect(path)
            connection.sendall(struct.pack("=III", 1, 12 << 16 | 0, 2))
            received = b""
            while True:
                while len(received) >= 8:
                    sender, size_opcode = struct.unpack_from("=II", received)
                    if (sender, size_opcode & 0xFFFF) == (2, 0):
                        return True
                    if len(received) < size_opcode >> 16:
                        break
                    received = received[size_opcode >> 16:]
                chunk = connection.recv(4096)
                if not chunk:
                    return False
                received += chunk
        except (FileNotFoundError, ConnectionRefusedError, socket.timeout):
            return False


def find_window(name, pid=None):
    """The first viewable X window with exactly this name, of the given process."""
    owner = ["--all", "--pid", str(pid)] if pid is not None else []
    found = subprocess.run(["xdotool", "search", *owner, "--name", "^" + name + "$"],
                           capture_output=True, text=True)
    ids = [i for i in found.stdout.split() if _viewable(i)]
    return ids[0] if ids else None


def _viewable(window):
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    return "IsViewable" in info.stdout


def _registry_answers():
    return pyatspi.Registry.getDesktop(0).childCount >= 0


def xdotool(*args, display=None):
    """Runs xdotool on this session's X display, or on the one given."""
    env = dict(os.environ, DISPLAY=display) if display else None
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True, env=env)
    if done.returncode != 0:
        raise AssertionError("xdotool %s: %s" % (" ".join(args), done.stderr.strip()))
    return done.stdout.strip()


class AccessibleProgram:
    """One running Tarvelo on any display, read through its accessible objects."""

    def __init__(self, executable):
        self.process = subprocess.Popen([executable], stderr=subprocess.DEVNULL)
        try:
            self._wait_until_ready()
        except BaseException:
            self.stop()  # no tearDown follows a failed setUp; the next test starts clean
            raise

    def _wait_until_ready(self):
        self.app = wait_for(self._find_app, "the accessible application")
        wait_for(lambda: self.labels().count("279,8") == 2, "the computed lengths")

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except GLib.Error:  # an application that has just quit, still listed
                continue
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

    @staticmethod
    def text(node):
        return node.queryText().getText(0, -1)

    def dialogs(self):
        return [n for n in self.app if n.getRoleName() in ("dialog", "alert")]

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Program(AccessibleProgram):
    """One running Tarvelo on the X display, with its windows."""

    def _wait_until_ready(self):
        super()._wait_until_ready()
        self.window = wait_for(lambda: self._find_window(CAPTION), "the main window")
        # Framed, placed and given the focus by the window manager, as a user finds it.
        wait_for(self._settled, "the window manager to place and focus the window")

    def _settled(self):
        if not _root_property("_NET_ACTIVE_WINDOW").strip().endswith(hex(int(self.window))):
            return False
        before = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True).stdout
        time.sleep(0.1)
        after = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True).stdout
        return before == after

    def _find_window(self, name):
        return find_window(name, self.process.pid)

    def click_edit(self, index):
        x, y, w, h = self._extents(self.edits()[index])
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")

    def retype(self, index, text):
        """Clicks into an edit, selects its whole text and types over it."""
        self.click_edit(index)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "30", text)


@contextlib.contextmanager
def copy_named(name):
    """A running Tarvelo started from a copy of the executable under another
    file name, removed again afterwards."""
    folder = tempfile.mkdtemp()
    try:
        copy = os.path.join(folder, name)
        shutil.copy(EXECUTABLE, copy)
        program = Program(copy)
        try:
            yield program
        finally:
            program.stop()
    finally:
        shutil.rmtree(folder)
