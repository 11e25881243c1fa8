# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""A private desktop for Windows programs: an X display (Xvfb), Openbox, and a
Wine prefix of its own, with waits that have deadlines. The probe program
reads the windows through the Win32 API."""
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from virtual_display import start_xvfb  # noqa: E402

# Deadlines, not delays: a condition that holds ends the wait at once.
TIMEOUT = 60.0
BOOT_TIMEOUT = 180.0


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls a condition until it gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out after %g s waiting for %s" % (timeout, what))


class WineSession:
    def __init__(self, probe):
        self.probe_exe = probe
        self.scratch = tempfile.mkdtemp(prefix="tarvelo-wine-")
        self.env = dict(os.environ, WINEPREFIX=os.path.join(self.scratch, "prefix"),
                        WINEDEBUG="-all",
                        # No Mono, Gecko or menu entries: a boot asking for them stalls.
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.server = self.openbox = None
        self.xvfb, self.env["DISPLAY"] = start_xvfb()
        try:
            self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            wait_for(self._window_manager_ready, "Openbox's check window", BOOT_TIMEOUT)
            self.boot()
            self.serve()
        except BaseException:
            self.close()
            raise

    def _window_manager_ready(self):
        if self.openbox.poll() is not None:
            raise AssertionError("Openbox ended with status %d: %s" % (
                self.openbox.returncode, self.openbox.stderr.read().decode()))
        return "window id" in self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])

    def _run(self, command, timeout=TIMEOUT):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=timeout).stdout

    def boot(self):
        """Creates (or restarts) the prefix and waits until Wine has done so."""
        subprocess.run(["wineboot", "-i"], env=self.env, capture_output=True,
                       timeout=BOOT_TIMEOUT, check=True)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=BOOT_TIMEOUT)

    def serve(self):
        """Starts the probe that answers the session's questions, and with it
        the prefix's server, which then stays up between programs."""
        self.server = subprocess.Popen(["wine", self.probe_exe, "serve"], env=self.env,
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL)

    def ask(self, *words):
        """One answer line of the probe; a probe that gives none in time fails."""
        self.server.stdin.write((" ".join(words) + "\n").encode("ascii"))
        self.server.stdin.flush()
        ready, _, _ = select.select([self.server.stdout], [], [], TIMEOUT)
        if not ready:
            raise AssertionError("the probe gave no answer to %s within %g s" % (words, TIMEOUT))
        return self.server.stdout.readline().decode("ascii")

    def restart_wine(self):
        """Stops every Windows program of the prefix and its server, so that
        settings read at start-up (such as LogPixels) are read anew."""
        self.server.stdin.close()
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=TIMEOUT)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=TIMEOUT)
        self.server.wait(timeout=TIMEOUT)
        self.server.stdout.close()

    def reg(self, *args):
        """Wine's reg.exe, as "reg add KEY /v NAME /d VALUE /f"."""
        subprocess.run(["wine", "reg", *args], env=self.env, capture_output=True,
                       timeout=TIMEOUT, check=True)

    def set_dpi(self, dpi):
        self.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                 "/d", str(dpi), "/f")
        self.restart_wine()
        self.serve()

    def drive_c(self, *parts):
        return os.path.join(self.env["WINEPREFIX"], "drive_c", *parts)

    def windows(self):
        """Every top-level window of the classes the probe reads."""
        return json.loads(self.ask("dump"))

    def probe(self, *words):
        """The exit code of a probe command."""
        return int(self.ask(*words))

    def window(self, window_class, text=None):
        for window in self.windows():
            if window["class"] == window_class and (text is None or window["text"] == text):
                return window
        return None

    def start(self, executable, show=None):
        """Starts a program, with a show command when given one."""
        command = ["wine", executable] if show is None else \
            ["wine", self.probe_exe, "start", str(show), executable]
        return subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        if done.returncode != 0:
            raise AssertionError("xdotool %s: %s" % (" ".join(args), done.stderr.strip()))
        return done.stdout.strip()

    def x_window(self, name, visible=True):
        """The (viewable) X window whose name is exactly name."""
        only = ["--onlyvisible"] if visible else []
        found = subprocess.run(["xdotool", "search", *only, "--name", "^%s$" % name],
                               env=self.env, capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, timeout=TIMEOUT)

    def close(self):
        if self.server:
            self.restart_wine()
        for process in (self.openbox, self.xvfb):
            if process:
                process.terminate()
                process.wait(timeout=TIMEOUT)
        if self.openbox:
            self.openbox.stderr.close()
        shutil.rmtree(self.scratch, ignore_errors=True)
