# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""An X server of a test's own, for the tests that must set its density or
stop it: Xvfb on a free display, optionally with Openbox. While it is entered
as a context, DISPLAY names it, so Program and xdotool work on it."""
import os
import subprocess
import sys
import tempfile

from desktop_session import WINDOW_MANAGER, wait_for, window_manager_ready

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from virtual_display import start_xvfb  # noqa: E402


class PrivateDisplay:
    def __init__(self, dpi=96, window_manager=True):
        self.server, self.name = start_xvfb(dpi)
        self.window_manager = None
        self.env = dict(os.environ, DISPLAY=self.name)
        try:
            self._set_up(dpi, window_manager)
        except BaseException:
            self.close()
            raise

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
