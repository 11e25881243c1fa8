#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""tarvelo-calc.exe under Wine: exit statuses, texts with CR LF line ends,
CR LF input lines, a Ctrl+Z byte in piped input, and a Hungarian argument.

Usage: console_test.py TARVELO-CALC.EXE"""
import sys

import wine_program

wine_program.ensure_wine_prefix()
program = sys.argv[1]

TRY_HELP = b"Try 'tarvelo-calc --help' for more information.\r\n"
DEFAULT_LINE = b"575;36;36;36;37;37;2,4;3;3;12;12"
ZERO_SPOKES = b"575;0;36;36;37;37;2,4;3;3;12;12"

# name, arguments, standard input, (status, standard output, standard error)
CASES = [
    ("version", ["--version"], b"", (0, b"tarvelo-calc 0.1c\r\n", b"")),
    ("default wheel", [], b"", (0, b"279,8 279,8\r\n", b"")),
    ("road rim", ["--erd", "603", "--spokes", "32", "--flange-left", "35",
                  "--flange-right", "20", "--circle-left", "58"], b"",
     (0, b"292,5 291,1\r\n", b"")),
    ("bad text", ["--erd", "36a"], b"",
     (1, b"", b"'36a' is not a valid floating point value.\r\n")),
    # The argument arrives through the UTF-16 command line and leaves as UTF-8.
    ("Hungarian letters", ["--erd", "őű"], b"",
     (1, b"", "'őű' is not a valid floating point value.\r\n".encode())),
    ("computation fails", ["--spokes", "0"], b"",
     (1, b"", b"Floating point division by zero.\r\n")),
    ("unknown option", ["--foo"], b"",
     (2, b"", b"tarvelo-calc: unknown option '--foo'\r\n" + TRY_HELP)),
    ("percent in option", ["--%s%n"], b"",
     (2, b"", b"tarvelo-calc: unknown option '--%s%n'\r\n" + TRY_HELP)),
    ("CR LF batch", ["--batch"], DEFAULT_LINE + b"\r\n" + ZERO_SPOKES + b"\r\n",
     (1, b"279,8;279,8\r\nerror: Floating point division by zero.\r\n", b"")),
    ("LF batch", ["--batch"], DEFAULT_LINE + b"\n" + DEFAULT_LINE,
     (0, b"279,8;279,8\r\n279,8;279,8\r\n", b"")),
    # In text mode a Ctrl+Z would end the input; from a pipe it is a byte.
    ("Ctrl+Z in a pipe", ["--batch"], DEFAULT_LINE + b"\r\n\x1a\r\n" + DEFAULT_LINE + b"\r\n",
     (1, b"279,8;279,8\r\nerror: line 2: expected 11 fields separated by ';', found 1\r\n"
         b"279,8;279,8\r\n", b"")),
    ("empty batch", ["--batch"], b"", (0, b"", b"")),
]

failures = 0
for name, arguments, stdin, expected in CASES:
    got = wine_program.run(program, arguments, stdin)
    if got != expected:
        failures += 1
        print(f"FAIL {name}: expected {expected!r}, got {got!r}")
    else:
        print(f"ok   {name}")

status, out, err = wine_program.run(program, ["--help"])
help_ok = status == 0 and out.count(b"\n") > 3 and out.count(b"\n") == out.count(b"\r\n")
print(f"{'ok  ' if help_ok else 'FAIL'} help: status {status}, every line ends in CR LF")
failures += not help_ok
sys.exit(1 if failures else 0)
