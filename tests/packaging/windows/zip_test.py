#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The Windows zip holds exactly Tarvelo.exe and tarvelo-calc.exe as built,
LICENSE.txt and README.txt; the texts have CR LF line ends, and no program needs a DLL of the
compiler's (libstdc++, libgcc, winpthread) beside it.

Usage: zip_test.py ZIP OBJDUMP PROGRAM.EXE..."""
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile

archive, objdump, programs = sys.argv[1], sys.argv[2], [pathlib.Path(p) for p in sys.argv[3:]]
failures = []

with zipfile.ZipFile(archive) as package:
    names = sorted(package.namelist())
    # By name: a package without its window program must not pass.
    expected = sorted(["LICENSE.txt", "README.txt", "Tarvelo.exe", "tarvelo-calc.exe"])
    if names != expected:
        failures.append(f"the zip holds {names}, expected {expected}")
    for program in programs:
        if program.name in names and package.read(program.name) != program.read_bytes():
            failures.append(f"{program.name} in the zip is not the one built")
    for text in ("LICENSE.txt", "README.txt"):
        if text in names:
            data = package.read(text)
            if data.count(b"\n") == 0 or data.count(b"\n") != data.count(b"\r\n"):
                failures.append(f"{text} has lines that do not end in CR LF")
    if "README.txt" in names and b"0.1c" not in package.read("README.txt"):
        failures.append("README.txt does not name the version 0.1c")
    with tempfile.TemporaryDirectory() as folder:
        for name in names:
            if not name.endswith(".exe"):
                continue
            package.extract(name, folder)
            headers = subprocess.run([objdump, "-p", f"{folder}/{name}"], check=True,
                                     capture_output=True, text=True).stdout
            dlls = re.findall(r"DLL Name: (\S+)", headers)
            compilers = [dll for dll in dlls if re.match(r"(?i)lib(stdc\+\+|gcc|winpthread)", dll)]
            if not dlls or compilers:
                failures.append(f"{name} imports {dlls}")
            else:
                print(f"ok   {name} imports only {', '.join(dlls)}")

for failure in failures:
    print(f"FAIL {failure}")
if not failures:
    print("ok   the zip holds", ", ".join(names))
sys.exit(1 if failures else 0)
