# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The main window's 36 controls in creation order, as the window tests of
every system read them: name, kind, place in layout pixels (CSS pixels in the
browser), text once the program has started, enabled at start."""

LAYOUT = [
    ("Panel1", "panel", (8, 48, 140, 33), "Küllők száma (n): ", True),
    ("Edit1", "edit", (160, 48, 121, 33), "36", True),
    ("Panel2", "panel", (288, 48, 60, 33), "db", True),
    ("Panel3", "panel", (8, 8, 140, 16), "Felni belső (effektív)  ", True),
    ("Edit2", "edit", (160, 8, 121, 33), "575", True),
    ("Panel4", "panel", (288, 8, 60, 33), "mm", True),
    ("Panel5", "panel", (8, 112, 140, 16), "Karima középvonaltól  ", True),
    ("Edit3", "edit", (160, 112, 55, 33), "36", True),
    ("Panel6", "panel", (288, 112, 60, 33), "mm", True),
    ("Panel7", "panel", (48, 168, 100, 17), "átmérője (d): ", True),
    ("Edit4", "edit", (160, 152, 55, 33), "37", True),
    ("Panel8", "panel", (288, 152, 60, 33), "mm", True),
    ("Panel9", "panel", (8, 192, 140, 33), "Küllőlyuk átmérője (S): ", True),
    ("Edit5", "edit", (160, 192, 121, 33), "2,4", True),
    ("Panel10", "panel", (288, 192, 60, 33), "mm", True),
    ("Panel11", "panel", (8, 232, 140, 33), "Keresztezés száma: ", True),
    ("Edit6", "edit", (160, 232, 55, 33), "3", True),
    ("Panel13", "panel", (8, 272, 140, 33), "Nipple hossz: ", True),
    ("Edit7", "edit", (160, 272, 55, 33), "12", True),
    ("Panel14", "panel", (288, 272, 60, 33), "mm", True),
    ("Panel15", "panel", (160, 88, 49, 25), "bal", True),
    ("Panel16", "panel", (224, 88, 49, 25), "jobb", True),
    ("Edit10", "edit", (224, 112, 55, 33), "36", False),
    ("Edit11", "edit", (224, 152, 55, 33), "37", False),
    ("Edit13", "edit", (224, 232, 55, 33), "3", False),
    ("Edit14", "edit", (224, 272, 55, 33), "12", False),
    ("CheckBox1", "check", (48, 91, 97, 17), "szimmetrikus", True),
    ("Panel17", "panel", (8, 328, 140, 33), "Küllők számolt hossza: ", True),
    ("Panel18", "panel", (299, 328, 49, 33), "mm", True),
    ("Panel19", "panel", (152, 328, 65, 33), "279,8", True),
    ("Panel20", "panel", (224, 328, 65, 33), "279,8", True),
    ("Panel22", "panel", (256, 368, 89, 17), "tarvelo.example", True),
    ("Panel23", "panel", (8, 368, 105, 17), "Totálisan freeware", True),
    ("Panel21", "panel", (8, 128, 140, 16), "mért távolsága (W): ", True),
    ("Panel12", "panel", (8, 24, 140, 16), "átmérője (ERD): ", True),
    ("Panel24", "panel", (40, 152, 108, 17), "Küllőlyuk-kör  ", True),
]
INDEX = {row[0]: i for i, row in enumerate(LAYOUT)}


def with_classes(classes):
    """The table with each kind given as the system's class of it."""
    return [(name, classes[kind], place, text, enabled)
            for name, kind, place, text, enabled in LAYOUT]
