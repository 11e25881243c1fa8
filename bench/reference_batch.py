#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""A straightforward Python version of tarvelo-calc --batch, as the yardstick
for the C++ one. Reads the same lines, computes with doubles, prints the
same texts. Only plain decimal texts with a comma are understood."""
import math
import sys

K = 6.2831852


def length(erd, n, w, d, s, c, nipple):
    h = int(n / 2)
    a = c * K / h
    x = math.sin(a) * (d * 0.5)
    y = erd * 0.5 - math.cos(a) * (d * 0.5)
    t = ((math.sqrt(x * x + y * y + w * w) - s * 0.5) - nipple + 12) * 10
    k = abs(int(t))
    return str(k // 10) if k % 10 == 0 else "%d,%d" % (k // 10, k % 10)


def main():
    out = []
    for line in sys.stdin:
        f = line.rstrip("\r\n").split(";")
        r = [float(v.replace(",", ".")) for v in f]
        erd, n, wl, wr, dl, dr, s, cl, cr, nl, nr = r
        out.append(length(erd, int(n), wl, dl, s, int(cl), nl) + ";" +
                   length(erd, int(n), wr, dr, s, int(cr), nr))
    sys.stdout.write("\n".join(out) + "\n")


main()
