#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""tarvelo-calc --batch built for another system, run by its emulator (Wine,
Node, qemu-user), and the Linux x87 tarvelo-calc --batch give the same bytes
and the same exit status: on the fuzz corpus (its batch files, and every text
of the conversion corpora in the place of every member) and on a million
seeded random lines.

Usage: same_numbers_test.py [--crlf] [--option=ARG]... [--lines=N]
                            SOURCE-DIR LINUX-BUILD-DIR COMMAND...
COMMAND runs the other program (the emulator, its options, the program).
--crlf: the other program ends its lines with CR LF, which are compared as LF.
--option: an argument handed to both programs after --batch (repeatable).
--lines: how many random lines (a million unless given).
The Linux program is built (with CMake, without the window) in LINUX-BUILD-DIR.
TARVELO_SAME_NUMBERS_SEED=N draws the random lines from another seed."""
import argparse
import os
import pathlib
import random
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--crlf", action="store_true")
parser.add_argument("--option", action="append", default=[])
parser.add_argument("--lines", type=int, default=1_000_000)
parser.add_argument("source", type=pathlib.Path)
parser.add_argument("linux_build")
parser.add_argument("command", nargs=argparse.REMAINDER)
ARGS = parser.parse_args()
source, linux_build = ARGS.source, ARGS.linux_build
if os.path.basename(ARGS.command[0]) == "wine":
    # Wine runs in a prefix: the run's own, or one made for this test.
    sys.path.insert(0, str(source / "tests" / "cli" / "windows"))
    import wine_program
    wine_program.ensure_wine_prefix()
SEED = int(os.environ.get("TARVELO_SAME_NUMBERS_SEED", "20261216"))
LINES = ARGS.lines
# Seconds for one run of a program over all the lines.
DEADLINE = 1800
DEFAULTS = [b"575", b"36", b"36", b"36", b"37", b"37", b"2,4", b"3", b"3", b"12", b"12"]
INTEGER_MEMBERS = {1, 7, 8}  # spoke count and crossings; the rest are reals


def corpus_input():
    corpus = source / "tests" / "fuzz" / "corpus"
    data = b"".join(path.read_bytes().rstrip(b"\n") + b"\n"
                    for path in sorted((corpus / "batch").iterdir()))
    for kind in ("integer", "real"):
        for path in sorted((corpus / kind).iterdir()):
            text = path.read_bytes()
            for member in range(len(DEFAULTS)):
                fields = DEFAULTS[:member] + [text] + DEFAULTS[member + 1:]
                data += b";".join(fields) + b"\n"
    return data


class RandomLines:
    """Texts around the quick path's edges (19 digits, the separator anywhere,
    long runs of zeros), texts only the general conversion reads, texts that
    nothing accepts, wrong field counts and CR LF line ends."""
    ODD = [b"", b",", b"-,", b" 36", b"36 ", b"+2,4", b"-2,4", b"2,4E1", b"1E400", b"1E-400",
           b"3E8", b"1E155", b"$24", b"0x10", b"2.4", b"1,0,5", b"abc", b"-0", b"-1", b"0",
           b"1", b"2147483648", b"-2147483648", b"12,5", b"9999999999999999999", b"4,9E-324",
           "ő".encode()]

    def __init__(self, seed):
        self.random = random.Random(seed)

    def digits(self, count):
        return bytes(self.random.choices(b"0123456789", k=count))

    def integer(self):
        r = self.random
        kind = r.randrange(4)
        if kind == 0:
            return str(r.randint(-3, 3)).encode()
        if kind == 1:
            return self.digits(r.randint(1, 11))
        if kind == 2:
            return b"0" * r.randint(1, 3) + self.digits(r.randint(1, 8))
        return str(r.randint(0, 40)).encode()

    def real(self):
        r = self.random
        kind = r.randrange(4)
        if kind == 0:
            text = self.digits(r.randint(1, 22))
            if r.random() < 0.7:
                at = r.randint(0, len(text))
                text = text[:at] + b"," + text[at:]
            return text
        if kind == 1:
            return str(r.randint(0, 700)).encode() + b"," + self.digits(r.randint(0, 3))
        if kind == 2:
            return (self.digits(r.randint(0, 3)) + b"," + b"0" * r.randint(0, 25)
                    + self.digits(r.randint(0, 2)))
        return str(r.randint(20, 620)).encode() + (b"," + self.digits(1) if r.random() < 0.3
                                                   else b"")

    def line(self):
        r = self.random
        count = r.randint(9, 13) if r.random() < 0.05 else len(DEFAULTS)
        fields = [r.choice(self.ODD) if r.random() < 0.02
                  else self.integer() if i in INTEGER_MEMBERS or i in (9, 10) and r.random() < 0.5
                  else self.real() for i in range(count)]
        return b";".join(fields) + (b"\r\n" if r.random() < 0.05 else b"\n")


def build_linux_program():
    for command in (["cmake", "-S", str(source), "-B", linux_build, "-DCMAKE_BUILD_TYPE=Release",
                     "-DTARVELO_WINDOW=OFF", "-DTARVELO_TESTS=OFF"],
                    ["cmake", "--build", linux_build, "-j2", "--target", "tarvelo-calc"]):
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return os.path.join(linux_build, "cli", "tarvelo-calc")


def run(command, data):
    """The exit status, standard output and error of command over data."""
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    with tempfile.TemporaryFile() as file:
        file.write(data)
        file.seek(0)
        try:
            done = subprocess.run(command + ["--batch"] + ARGS.option, stdin=file,
                                  capture_output=True, env=environment, timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            sys.exit(f"{command} did not end within {DEADLINE} s")
    return done.returncode, done.stdout, done.stderr


def compare(name, data, linux_program):
    linux = run([linux_program], data)
    other = run(ARGS.command, data)
    if ARGS.crlf:
        other = (other[0], other[1].replace(b"\r\n", b"\n"), other[2])
    if other == linux:
        lines = data.count(b"\n")
        print(f"ok   {name}: {lines} lines, {len(linux[1])} bytes alike")
        return True
    print(f"FAIL {name}: status {other[0]} there, {linux[0]} on Linux")
    if other[2] != linux[2]:
        print(f"  standard error there {other[2][:400]!r}\n  on Linux {linux[2][:400]!r}")
    inputs = data.split(b"\n")
    for number, (o, l) in enumerate(zip(other[1].split(b"\n"), linux[1].split(b"\n"))):
        if o != l:
            print(f"  line {number + 1}: input {inputs[number][:200]!r}\n"
                  f"    there    {o[:200]!r}\n    on Linux {l[:200]!r}")
            break
    return False


options = " ".join(ARGS.option)
print(f"{' '.join(ARGS.command)} --batch {options} against the Linux program;"
      f" random lines from seed {SEED}")
linux_program = build_linux_program()
generator = RandomLines(SEED)
random_input = b"".join(generator.line() for _ in range(LINES))
results = [compare("fuzz corpus", corpus_input(), linux_program),
           compare(f"{LINES} random lines, seed {SEED}", random_input, linux_program)]
sys.exit(0 if all(results) else 1)
