#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The MSI under Wine: a quiet install puts the programs into Program
Files\\Tarvelo, the installed tarvelo-calc.exe computes, the Start-menu
shortcut and the uninstall entry exist with the window's own icon, the window
program opens its window; a later version replaces this one; a quiet
uninstall removes every file, the shortcut and the entry.

Usage: msi_test.py MSI WXS STAGE ICON
WXS and STAGE build a later version, 0.1z (the same files, MSI version 0.1.26);
ICON is the file of the window program's MAINICON."""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "cli" / "windows"))
import wine_program  # noqa: E402

msi, wxs, stage, icon = sys.argv[1:5]
if not os.environ.get("TARVELO_MSI_TEST_DISPLAY"):
    # Wine's windows go to the display that the prefix's desktop started on:
    # the window program needs a prefix of its own, booted on a virtual display.
    environment = dict(os.environ, TARVELO_MSI_TEST_DISPLAY="1")
    environment.pop("WINEPREFIX", None)
    os.execvpe("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                            wine_program.WITH_WINE_PREFIX, sys.executable] + sys.argv, environment)
wine_program.ensure_wine_prefix()
drive = pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c"
folder = drive / "Program Files" / "Tarvelo"
# Windows puts a per-machine shortcut into the common Start menu; Wine 8's msi
# puts it into the installing user's, though the package says ALLUSERS=1.
START_MENUS = [drive / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs",
               drive / "users" / os.environ.get("USER", "root") / "AppData" / "Roaming"
               / "Microsoft" / "Windows" / "Start Menu" / "Programs"]
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
CAPTION = "Tarvelo       ver. 0.1c"
files = sorted(["tarvelo-calc.exe", "LICENSE.txt", "README.txt", "Tarvelo.exe"])
failures = []


def check(passed, what):
    print(f"{'ok  ' if passed else 'FAIL'} {what}")
    if not passed:
        failures.append(what)


def msiexec(*arguments):
    return wine_program.run("msiexec", list(arguments), deadline=300)[0]


def uninstall_entries():
    """The display names of the uninstall entries that name Tarvelo."""
    out = wine_program.run("reg", ["query", UNINSTALL, "/s"])[1].decode(errors="replace")
    return sorted(line.split("REG_SZ")[-1].strip() for line in out.splitlines()
                  if "DisplayName" in line and "Tarvelo" in line)


def shortcuts():
    return [str(menu / "Tarvelo.lnk") for menu in START_MENUS if (menu / "Tarvelo.lnk").exists()]


def installed_files():
    return sorted(p.name for p in folder.iterdir()) if folder.exists() else []


def window_opens(deadline=120):
    """Tarvelo.exe opens its window within the deadline (seconds); it is then ended."""
    program = subprocess.Popen(["wine", str(folder / "Tarvelo.exe")])
    try:
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            found = subprocess.run(["xdotool", "search", "--name", f"^{CAPTION}$"],
                                   capture_output=True)
            if found.returncode == 0:
                return True
            time.sleep(0.2)  # a poll interval, bounded by the deadline
        print(f"no window '{CAPTION}' within {deadline} s")
        return False
    finally:
        program.kill()
        program.wait(timeout=60)


properties = subprocess.run(["msiinfo", "export", msi, "Property"], check=True,
                            capture_output=True, text=True).stdout.splitlines()
check("ALLUSERS\t1" in properties, "the package installs per machine (ALLUSERS 1)")
# The shortcut's and the uninstall entry's icon: the very file of MAINICON.
packaged_icon = subprocess.run(["msiinfo", "extract", msi, "Icon.tarvelo.ico"], check=True,
                               capture_output=True).stdout
check(packaged_icon == pathlib.Path(icon).read_bytes(), "the package's icon is the window's")
check(msiexec("/i", msi, "/qn") == 0, "msiexec /i /qn returns 0")
check(installed_files() == files, f"Program Files\\Tarvelo holds {installed_files()}")
calc = folder / "tarvelo-calc.exe"
check(wine_program.run(str(calc), [])[:2] == (0, b"279,8 279,8\r\n"),
      "the installed tarvelo-calc.exe computes 279,8 279,8")
check(len(shortcuts()) == 1, f"one Start-menu shortcut Tarvelo.lnk: {shortcuts()}")
check(uninstall_entries() == ["Tarvelo 0.1c"], f"uninstall entries {uninstall_entries()}")
check(window_opens(), f"the installed Tarvelo.exe opens the window '{CAPTION}'")

# A later version, same upgrade code: it must take this one's place.
with tempfile.TemporaryDirectory() as later:
    later_msi = os.path.join(later, "later.msi")
    subprocess.run(["wixl", "-a", "x64", "-D", "Version=0.1z", "-D", "MsiVersion=0.1.26",
                    "-o", later_msi, wxs],
                   cwd=stage, check=True, capture_output=True)
    check(msiexec("/i", later_msi, "/qn") == 0, "a later version installs over it")
    check(uninstall_entries() == ["Tarvelo 0.1z"],
          f"the later version's entry in place of this one's: {uninstall_entries()}")
    check(msiexec("/x", later_msi, "/qn") == 0, "msiexec /x of the later version returns 0")
check(not folder.exists(), f"Program Files\\Tarvelo is gone (left: {installed_files()})")
check(shortcuts() == [], "the shortcut is gone")
check(uninstall_entries() == [], "the uninstall entry is gone")

# And the package itself uninstalls too.
check(msiexec("/i", msi, "/qn") == 0 and msiexec("/x", msi, "/qn") == 0,
      "msiexec /i then /x of the package return 0")
check(not folder.exists() and shortcuts() == [] and uninstall_entries() == [],
      "after /x no file, shortcut or entry is left")
sys.exit(1 if failures else 0)
