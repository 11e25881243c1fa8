# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""An X server of the caller's own: Xvfb picks a free display itself and
writes its number to -displayfd once it accepts clients (a number chosen
beforehand races with other sessions starting)."""
import os
import select
import subprocess
import time

NAMING_DEADLINE = 20  # seconds


def start_xvfb(dpi=None):
    """The running server, a screen of 1280 by 1024, and its display's name
    (":3"). -noreset: the server keeps going, and its state, whenever its last
    client leaves; a reset just as the next client connects takes that
    client's connection with it (Openbox's, after a readiness check's xprop)."""
    read, write = os.pipe()
    command = ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset"] + (["-dpi", str(dpi)] if dpi else [])
    server = subprocess.Popen(command, pass_fds=[write], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        return server, ":%d" % _display_number(read)
    except BaseException:
        server.kill()
        server.wait()
        raise
    finally:
        os.close(read)


def _display_number(fd):
    deadline = time.monotonic() + NAMING_DEADLINE
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError("Xvfb named no display within %d s" % NAMING_DEADLINE)
        chunk = os.read(fd, 16)
        if not chunk:
            raise AssertionError("Xvfb ended before it named its display")
        data += chunk
    return int(data)
