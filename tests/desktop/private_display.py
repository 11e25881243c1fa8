# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""An X server of a test's own, for the tests that must set its density or
stop it: Xvfb on a free display, optionally with Openbox. While it is entered
as a context, DISPLAY names it, so Program and xdotool work on it."""
import os
import select
import subprocess
import tempfile
import time

from desktop_session import WINDOW_MANAGER, wait_for, window_manager_ready

WIDTH, HEIGHT = 1280, 1024


def _read_display_number(fd, timeout=20.0):
    """Xvfb writes its display number to -displayfd once it accepts clients."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError("timed out waiting for Xvfb to name its display")
        chunk = os.read(fd, 16)
        if not chunk:
            raise AssertionError("Xvfb ended before it named its display")
        data += chunk
    return int(data)


class PrivateDisplay:
    def __init__(self, dpi=96, window_manager=True):
        read_end, write_end = os.pipe()
        # -noreset: the server keeps its resources when the last client goes.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT),
             "-dpi", str(dpi), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.window_manager = None
        try:
            self.name = ":%d" % _read_display_number(read_end)
            self.env = dict(os.environ, DISPLAY=self.name)
            self._set_up(dpi, window_manager)
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_end)

    def _set_up(self, dpi, window_manager):
        # Qt takes its scale from the Xft.dpi resource, as desktops set it.
        subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: %d\n" % dpi, text=True,
                       env=self.env, check=True)
        if window_manager:
            self.window_manager_output = tempfile.TemporaryFile()
            self.window_manager = subprocess.Popen(WINDOW_MANAGER, env=self.env,
                                                   stdout=self.window_manager_output,
                                                   stderr=subprocess.STDOUT)
            wait_for(self._window_manager_started, "Openbox on %s to start up" % self.name,
                     timeout=30)

    def _window_manager_started(self):
        if self.window_manager.poll() is not None:
            self.window_manager_output.seek(0)
            raise AssertionError("Openbox on %s ended with status %d: %s" % (
                self.name, self.window_manager.returncode,
                self.window_manager_output.read().decode("utf-8", "replace").strip()))
        return window_manager_ready(self.env)

    def stop_server(self):
        """Ends the X server, as the end of a session does."""
        self.server.terminate()
        self.server.wait(timeout=10)

    def close(self):
        for process in (self.window_manager, self.server):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)

    def __enter__(self):
        self._saved = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.name
        return self

    def __exit__(self, *_):
        if self._saved is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self._saved
        self.close()
