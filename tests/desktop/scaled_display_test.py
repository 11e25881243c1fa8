# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo on displays of other densities, each an X server of the test's own
with its Xft.dpi resource set as a desktop sets it, and Openbox framing the
window: centred in whole screen pixels, and at twice the density twice as
large in every part."""
import subprocess
import unittest

from desktop_session import (EXECUTABLE, Program, client_geometry, offset_from_centre, wait_for,
                             xdotool)
from private_display import PrivateDisplay


class CentringTest(unittest.TestCase):
    def test_frame_is_centred_in_whole_screen_pixels(self):
        for dpi in (96, 120, 144, 192):
            with self.subTest(dpi=dpi), PrivateDisplay(dpi):
                program = Program(EXECUTABLE)
                try:
                    wait_for(lambda: offset_from_centre(program.window) == (0, 0),
                             "the frame centred in whole screen pixels at %d dpi" % dpi)
                finally:
                    program.stop()


class ClientImage:
    """A screenshot of a window's client area, read pixel by pixel."""

    def __init__(self, window):
        x, y, self.width, self.height = client_geometry(window)
        self.data = subprocess.run(
            ["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (self.width, self.height, x, y),
             "+repage", "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return self.data[offset:offset + 3]


def framed_controls(program):
    """The controls that draw a frame of their own, with their names and their
    places relative to the client area: the edits, the unit labels and the
    results, which all stand right of the label column."""
    x0, y0, _, _ = client_geometry(program.window)
    controls = []
    for node in program.nodes():
        if node.getRoleName() not in ("label", "text"):
            continue
        x, y, width, height = program._extents(node)
        if x - x0 >= 150 and height == 33:
            controls.append((node.getRoleName() + " " + node.name, x - x0, y - y0, width, height))
    return controls


class ScaledDisplayTest(unittest.TestCase):
    def assert_edges(self, image, scale, controls):
        """Each control's frame starts and ends where the control, scaled,
        starts and ends: its outermost pixels differ from the window's face,
        and the pixels just outside it are the face."""
        face = image.pixel(2 * scale, 2 * scale)
        for name, left, top, width, height in controls:
            x0, x1 = scale * left, scale * (left + width)
            y0, y1 = scale * top, scale * (top + height)
            middle_y, middle_x = (y0 + y1) // 2, (x0 + x1) // 2
            edges = {"left": (image.pixel(x0, middle_y), image.pixel(x0 - 1, middle_y)),
                     "right": (image.pixel(x1 - 1, middle_y), image.pixel(x1, middle_y)),
                     "bottom": (image.pixel(middle_x, y1 - 1), image.pixel(middle_x, y1))}
            for edge, (inside, outside) in edges.items():
                self.assertNotEqual(inside, face, "%s: no frame at its %s edge" % (name, edge))
                self.assertEqual(outside, face, "%s: drawn beyond its %s edge" % (name, edge))

    def run_at(self, dpi, check):
        with PrivateDisplay(dpi):
            program = Program(EXECUTABLE)
            try:
                return check(program)
            finally:
                program.stop()

    def test_at_192_dpi_every_part_is_twice_as_large_and_the_results_follow(self):
        def check_plain(program):
            controls = framed_controls(program)
            self.assertEqual(len(controls), 20)  # 11 edits, 7 unit labels, 2 results
            self.assert_edges(ClientImage(program.window), 1, controls)
            return controls
        plain = self.run_at(96, check_plain)

        def check_scaled(program):
            self.assertEqual(client_geometry(program.window)[2:], (706, 782))
            self.assert_edges(ClientImage(program.window), 2, plain)
            self.assertEqual(program.results(), ["279,8", "279,8"])
            # From the rim diameter, which has the focus, to the left flange distance.
            xdotool("key", "Tab", "Tab")
            xdotool("type", "--delay", "30", "20")
            wait_for(lambda: program.results() == ["278,2", "278,2"], "the lengths for W 20")
        self.run_at(192, check_scaled)


if __name__ == "__main__":
    unittest.main()
