# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Runs Windows programs under Wine for the tests, in the Wine prefix of the
run (tests/wine/with_wine_prefix makes one when the caller has none)."""
import os
import subprocess
import sys

WITH_WINE_PREFIX = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "wine", "with_wine_prefix")


def ensure_wine_prefix():
    """Starts this script again inside a prefix of its own unless the run has one."""
    if not os.environ.get("WINEPREFIX"):
        os.execv(WITH_WINE_PREFIX, [WITH_WINE_PREFIX, sys.executable] + sys.argv)


def run(program, arguments, stdin=b"", deadline=120):
    """The program's exit status, standard output and error, as bytes.

    Arguments are handed over in UTF-8, which Wine turns into the Windows
    command line. The deadline is in seconds."""
    environment = dict(os.environ, LC_ALL="C.UTF-8", WINEDEBUG="-all")
    try:
        done = subprocess.run(["wine", program] + arguments, input=stdin,
                              capture_output=True, env=environment, timeout=deadline)
    except subprocess.TimeoutExpired:
        sys.exit(f"{program} {arguments} did not end within {deadline} s")
    return done.returncode, done.stdout, done.stderr
