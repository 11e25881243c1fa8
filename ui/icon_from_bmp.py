#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Wraps a 32x32 24-bit BMP into an icon file with that one image: no palette,
no transparent pixel (an all-zero AND mask). icon_from_bmp.py IN.bmp OUT.ico"""
import struct
import sys

FILE_HEADER, INFO_HEADER = 14, 40


def main(source, target):
    with open(source, "rb") as f:
        bmp = f.read()
    if bmp[:2] != b"BM":
        sys.exit("%s: not a BMP file" % source)
    offset = struct.unpack_from("<I", bmp, 10)[0]
    size, width, height, planes, bits = struct.unpack_from("<IiiHH", bmp, FILE_HEADER)
    if (size, width, abs(height), bits) != (INFO_HEADER, 32, 32, 24) or height < 0:
        sys.exit("%s: want a bottom-up 32x32 BMP at 24 bits, got %dx%d at %d" %
                 (source, width, height, bits))
    pixels = bmp[offset:offset + 32 * 32 * 3]
    # The icon's header counts the colour rows and the mask rows together.
    info = bytearray(bmp[FILE_HEADER:FILE_HEADER + INFO_HEADER])
    struct.pack_into("<i", info, 8, 2 * height)
    struct.pack_into("<II", info, 16, 0, len(pixels))  # uncompressed
    mask = bytes(32 * 4)  # one bit a pixel, rows padded to 32 bits
    image = bytes(info) + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1) + \
        struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 24, len(image), 6 + 16)
    with open(target, "wb") as f:
        f.write(directory + image)


if __name__ == "__main__":
    main(*sys.argv[1:])
