# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""What the desktop tests share: waiting with a deadline, typing through the X
server, and one running Tarvelo read through the accessibility tree. The
session (display, accessibility bus, window manager) is started by
run_desktop_tests, which names the executable in TARVELO_EXECUTABLE and waits
with wait_for_session until the session is ready for the tests."""
import contextlib
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

EXECUTABLE = os.environ.get("TARVELO_EXECUTABLE", "")
# The window's caption, with the version the build gave the program
# (tests/desktop/CMakeLists.txt sets TARVELO_VERSION).
CAPTION = "Tarvelo       ver. " + os.environ["TARVELO_VERSION"]

# Deadlines, not delays: a condition that holds ends the wait at once, so they
# are long enough for a machine whose cores are all busy with other work.
TIMEOUT = 30.0
SESSION_TIMEOUT = 60.0

# The first line of a report of AddressSanitizer, LeakSanitizer or
# UndefinedBehaviorSanitizer (which may go on after it).
SANITIZER_REPORT = re.compile(r"ERROR: \w+Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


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


def _root_property(name, env=None):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True,
                          env=env).stdout


# Openbox names itself on the display (_NET_SUPPORTING_WM_CHECK) before it
# takes up its event loop, and a window mapped in that gap can stay unmapped
# for good: Openbox has read the map request, and waits for the next event.
# It runs its start-up command after that gap, just before the loop.
WINDOW_MANAGER_READY = "_TARVELO_WINDOW_MANAGER_READY"
WINDOW_MANAGER = ["openbox", "--sm-disable", "--startup",
                  "xprop -root -f %s 8s -set %s yes" % (WINDOW_MANAGER_READY, WINDOW_MANAGER_READY)]


def run_window_manager():
    """Becomes the window manager, which marks the display once it manages windows."""
    os.execvp(WINDOW_MANAGER[0], WINDOW_MANAGER)


def window_manager_ready(env=None):
    """Whether the window manager on the display (of env) has started up."""
    return '"yes"' in _root_property(WINDOW_MANAGER_READY, env)


def wait_for_session(timeout=SESSION_TIMEOUT):
    """Waits until the window manager has started up and acts on key bindings,
    and the accessibility registry answers: a throw-away window is mapped and
    Alt+F4 sent until Openbox has closed it."""
    deadline = time.monotonic() + timeout

    def left():
        return _left(deadline)
    wait_for(window_manager_ready, "the window manager to start up (is Openbox running?)", left())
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


def describe_windows():
    """The X display's named windows, each with its map state and owner's pid,
    and which of them the window manager manages and has focused."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True)
    lines = []
    for match in re.finditer(r"^\s*(0x[0-9a-f]+) (\".*\"):", tree.stdout, re.MULTILINE):
        window, name = match.groups()
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        state = re.search(r"Map State: (\w+)", info)
        pid = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], capture_output=True,
                             text=True).stdout.partition("=")[2].strip()
        lines.append("  %s %s %s pid %s" % (window, name, state.group(1) if state else "gone",
                                            pid or "unset"))
    for name in ("_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK"):
        lines.append("  " + (_root_property(name).strip() or name + ": cannot be read"))
    return "\n".join(lines) if tree.returncode == 0 else tree.stderr.strip()


def client_geometry(window):
    """The client area in screen pixels: x, y, width, height."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    values = dict(line.strip().partition(":")[::2] for line in out.splitlines() if ":" in line)
    return tuple(int(values[key]) for key in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def frame_geometry(window):
    """The window with the frame that the window manager drew around it."""
    x, y, width, height = client_geometry(window)
    out = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                         text=True).stdout
    left, right, top, bottom = [int(v) for v in out.split("=")[1].split(",")]
    return x - left, y - top, width + left + right, height + top + bottom


def offset_from_centre(window):
    """How far the window's frame lies from the centre of the root window, in
    screen pixels: x, y."""
    root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    width = int(root.split("Width:")[1].split()[0])
    height = int(root.split("Height:")[1].split()[0])
    x, y, frame_width, frame_height = frame_geometry(window)
    return x - (width - frame_width) // 2, y - (height - frame_height) // 2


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
    """One running Tarvelo on any display, read through its accessible objects.
    Its standard error is kept: a failed wait shows it, and stop copies it to
    the test log and fails the test on a sanitizer's report in it."""

    def __init__(self, executable):
        self.stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([executable], stderr=self.stderr)
        self.stopped = False
        try:
            try:
                self._wait_until_ready()
            except AssertionError as error:
                raise AssertionError("%s\n%s" % (error, self.describe())) from None
        except BaseException as error:
            # No tearDown follows a failed setUp; the next test starts clean.
            try:
                self.stop()
            except AssertionError as stopped:
                raise AssertionError("%s\n%s" % (error, stopped)) from None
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

    def error_output(self):
        """What the program has written to its standard error so far."""
        return os.pread(self.stderr.fileno(), os.fstat(self.stderr.fileno()).st_size,
                        0).decode("utf-8", "replace")

    def describe(self):
        """What was seen of the program: whether it runs, and its standard error."""
        code = self.process.poll()
        state = "running" if code is None else "ended with status %d" % code
        return "Tarvelo (pid %d) is %s; its standard error: %s" % (
            self.process.pid, state, self.error_output().strip() or "(empty)")

    def stop(self, expected_status=0):
        """Ends the program as the end of a session does (SIGTERM, so that its
        exit handlers, the leak check among them, run). Fails when it needed
        SIGKILL, ended with another status than the expected one (0, as after
        a close) or by a signal, or printed a sanitizer's report; the first
        call only does so."""
        if self.stopped:
            return
        self.stopped = True
        problems = []
        how = "by itself"
        if self.process.poll() is None:
            how = "after SIGTERM"
            self.process.terminate()
            try:
                self.process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                problems.append("did not end within %g s of SIGTERM and was killed" % TIMEOUT)
        if self.process.returncode != expected_status and not problems:
            problems.append("ended %s with status %d" % (how, self.process.returncode))
        output = self.error_output()
        self.stderr.close()
        if output:
            sys.stderr.write("--- standard error of Tarvelo (pid %d) ---\n%s%s--- end ---\n" %
                             (self.process.pid, output, "" if output.endswith("\n") else "\n"))
        if SANITIZER_REPORT.search(output):
            problems.append("printed a sanitizer's report (in the log above)")
        if problems:
            raise AssertionError("Tarvelo (pid %d) %s" % (self.process.pid, "; ".join(problems)))


class Program(AccessibleProgram):
    """One running Tarvelo on the X display, with its windows."""

    def _wait_until_ready(self):
        super()._wait_until_ready()
        self.window = wait_for(lambda: self._find_window(CAPTION), "the main window")
        # As a user finds it: focused by the window manager, framed, and
        # centred by the program's own correction after the window manager
        # placed it, so that clicks go where the tests read the controls.
        wait_for(self._placed, "the window manager to focus the window and the program to "
                 "centre its frame")

    def _placed(self):
        if not _root_property("_NET_ACTIVE_WINDOW").strip().endswith(hex(int(self.window))):
            return False
        try:
            return max(map(abs, offset_from_centre(self.window))) <= 1
        except (IndexError, KeyError, ValueError):  # not framed yet, or not readable
            return False

    def _find_window(self, name):
        return find_window(name, self.process.pid)

    def describe(self):
        return "%s\nThe X server's named windows:\n%s" % (super().describe(), describe_windows())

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
