#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The programs load on 64-bit Windows 7 SP1: they import only functions that
it has (by name, never by ordinal), and their headers ask for no later
Windows than 6.1. Windows refuses to start an .exe that imports a function
its system libraries lack, which Wine, having them all, cannot show.

Usage: imports_test.py OBJDUMP FUNCTION-LIST PROGRAM.EXE..."""
import re
import subprocess
import sys

WINDOWS_7 = (6, 1)
objdump, function_list, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
with open(function_list, encoding="utf-8") as listed:
    known = {tuple(line.lower().split()) for line in listed
             if line.strip() and not line.startswith("#")}
failures = []


def imports(headers):
    """(library, function) of every import; the function is "#N" for an ordinal."""
    found, library = [], None
    for line in headers.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            library = named.group(1).lower()
        elif library:
            entry = re.match(r"\s*[0-9a-f]+\s+(\d+)(?:\s+(\S+))?\s*$", line)
            if entry:
                found.append((library, entry.group(2) or "#" + entry.group(1)))
            elif not line.strip():
                library = None
    return found


for program in programs:
    headers = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                             text=True).stdout
    imported = imports(headers)
    unknown = sorted(f"{library} {function}" for library, function in imported
                     if (library, function.lower()) not in known)
    if not imported:
        failures.append(f"{program}: no imports read")
    for entry in unknown:
        failures.append(f"{program} imports {entry}, not in Windows 7 SP1's list")
    for field in ("OSystem", "Subsystem"):
        major = re.search(rf"Major{field}Version\s+(\d+)", headers)
        minor = re.search(rf"Minor{field}Version\s+(\d+)", headers)
        if not major or not minor:
            failures.append(f"{program}: no {field} version in its header")
        elif (int(major.group(1)), int(minor.group(1))) > WINDOWS_7:
            failures.append(f"{program} asks for Windows {major.group(1)}.{minor.group(1)}")
    if not unknown:
        print(f"ok   {program}: {len(imported)} imports, all in Windows 7 SP1")

for failure in failures:
    print(f"FAIL {failure}")
sys.exit(1 if failures else 0)
