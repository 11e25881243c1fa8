#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The build sheet in a real browser, typed into key by key and compared with
the Linux tarvelo-calc for the same texts: every result, every field's error,
the downloads, the share link and hostile links, the layout on a phone and a
wide screen, the print at A4 and Letter, no request leaving the page, and the
site's start page and sheet offline after one visit.
sheet_test.py SHEET_HTML SITE_FOLDER TARVELO_CALC [unittest arguments]
in each engine of engines.py (TARVELO_ENGINES chooses); the print's page
count, the print style and the network switched off are Chromium's alone.
TARVELO_SHEET_SEED sets the seed of the random wheels (printed)."""
import base64
import datetime
import html
import itertools
import json
import math
import os
import pathlib
import random
import re
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

from sheet_page import (CHOICES, DEADLINE, FIXED, FLAGS, KEYS, LACING_KEYS, START, WHEEL_KEYS,
                        Sheet, calc_arguments, calc_json, field, report_rows, run_calc, side_cells,
                        values, wait_for)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import engines  # noqa: E402
from browser import (GIVE_BACK_MEMORY, HOLD_MEMORY, WEBKIT_LONGEST_TEXT, free_port,  # noqa: E402
                     serve)
from waiting import wait_for_state  # noqa: E402

SHEET = os.path.abspath(sys.argv.pop(1)) if __name__ == "__main__" else None
SITE = os.path.abspath(sys.argv.pop(1)) if __name__ == "__main__" else None
CALC = os.path.abspath(sys.argv.pop(1)) if __name__ == "__main__" else None
SOURCE = pathlib.Path(__file__).resolve().parents[2]
SEED = int(os.environ.get("TARVELO_SHEET_SEED", "26"))
DASH = "–"


def corpus_wheels():
    """The fuzz corpus's batch lines of eleven texts."""
    wheels = []
    for path in sorted((SOURCE / "tests" / "fuzz" / "corpus" / "batch").iterdir()):
        for line in path.read_text(encoding="utf-8").splitlines():
            texts = line.split(";")
            if len(texts) == 11:
                wheels.append(dict(zip(WHEEL_KEYS, texts)))
    return wheels


def seeded_wheels(count):
    """Random wheels a builder might type, with and without tension and rim
    offset, some with a full stop, hexadecimal or an exponent, some that warn."""
    rng = random.Random(SEED)
    decimal = lambda low, high, places: ("%.*f" % (places, rng.uniform(low, high))).replace(
        ".", rng.choice([",", ",", "."]))
    wheels = []
    for i in range(count):
        wheel = {"erd": decimal(250, 640, rng.choice([0, 1, 2])),
                 "spokes": rng.choice(["32", "36", "28", "24", "$20", "0x30", "33", "3"]),
                 "flange-left": decimal(15, 40, 1), "circle-left": decimal(30, 70, 1),
                 "hole": rng.choice(["2,4", "2.6", "2,5E0", "24E-1"]),
                 "crosses-left": str(rng.choice([0, 1, 2, 3, 4, 5, -1])),
                 "nipple-left": rng.choice(["12", "14", "16", "$C"])}
        if rng.random() < 0.6:
            wheel.update({"flange-right": decimal(10, 40, 1), "circle-right": decimal(30, 70, 1),
                          "crosses-right": str(rng.choice([0, 2, 3])),
                          "nipple-right": rng.choice(["12", "14"])})
        if i % 2 == 0:
            wheel["tension"] = rng.choice(["1200", "120kgf", "1.1E3", "95,5kgf", "1000"])
            if rng.random() < 0.5:
                wheel["gauge"] = rng.choice(["1,8", "2.0", "1,5"])
                wheel["modulus"] = rng.choice(["200", "193", "210.5"])
        if i % 3 != 1:
            wheel["rim-offset"] = rng.choice(["1,5", "-2.5", "4", "0"])
        wheels.append(wheel)
    return wheels


# Today's wheels, each option of the "Hub and lacing" section typed: a 2:1
# rear (24 spokes, 8 left, 16 right), a hub with paired holes (15 degrees
# apart, 24 spokes 2-cross), a straight-pull hub with an exit offset, and
# counts of 8 and 12 whose right spokes differ in length.
LACING_WHEELS = [
    {"spokes": "24", "spokes-left": "8", "spokes-right": "16", "crosses-left": "1",
     "crosses-right": "2"},
    {"spokes": "24", "crosses-left": "2", "pair-left": "15", "pair-right": "15"},
    {"spokes": "24", "crosses-left": "2", "pair-left": "15", "pair-right": "15.5",
     "pairs": "together"},
    {"erd": "600", "spokes": "28", "circle-left": "44", "straight-pull-left": "yes",
     "straight-pull-right": "yes", "exit-offset-left": "1.5", "exit-offset-right": "0,5",
     "tension": "1100"},
    {"spokes": "", "spokes-left": "8", "spokes-right": "12", "crosses-left": "1",
     "stock-step": "1"},
]


def crossings_drawn(browser):
    """For each side, how many spokes of its side each drawn spoke crosses
    (the set of those counts), from the ends of the page's lines alone."""
    lines = browser.run(
        "return Array.from(document.querySelectorAll('#drawing svg #wheel line.spoke'))"
        ".map((l) => [l.classList.contains('left') ? 'left' : 'right']"
        ".concat(['x1', 'y1', 'x2', 'y2'].map((a) => Number(l.getAttribute(a)))))")

    def side_of(a, b, p):  # 0 on the line, within rounding
        turn = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        if abs(turn) <= 1e-9 * math.dist(a, b) * math.dist(a, p):
            return 0
        return 1 if turn > 0 else -1

    def cross(s, t):
        return (side_of(s[0], s[1], t[0]) * side_of(s[0], s[1], t[1]) < 0 and
                side_of(t[0], t[1], s[0]) * side_of(t[0], t[1], s[1]) < 0)

    counts = {}
    for side in ("left", "right"):
        spokes = [((x1, y1), (x2, y2)) for kind, x1, y1, x2, y2 in lines if kind == side]
        counts[side] = {sum(cross(s, t) for t in spokes if t is not s) for s in spokes}
    return counts


class SheetTestCase(engines.BrowserPerClass):
    def setUp(self):
        self.sheet = Sheet(self.browser)
        self.url = pathlib.Path(SHEET).as_uri()
        self.sheet.open(self.url)

    def tearDown(self):
        # The language chosen and the builds saved are kept for the next
        # page: each test starts in the browser's language, English, with none.
        self.browser.run("try { localStorage.removeItem('tarvelo-language'); localStorage.removeItem('tarvelo-builds'); }"
                         " catch (error) {}")
        errors = self.sheet.console_errors()
        if self.engine == "webkit":
            # Under WebKitWebDriver, typing some wheels of the corpus one after
            # another reports bare "Script error."s, errors of a script of
            # another origin, which the page's own cannot be and the same
            # texts set without key events never give: not the page's.
            errors = [e for e in errors if e != "Script error."]
        self.assertEqual(errors, [])

    def needs_cdp(self):
        if not self.browser.can("cdp"):
            self.skipTest("Chromium's DevTools protocol alone gives this")

    def download(self, button, name, kind):
        kept = self.sheet.download(button)
        self.assertEqual((kept["name"], kept["type"]), (name, kind))
        return kept["text"].encode()

    def assert_matches_calc(self, sheet, texts):
        """Every length to the bit and every quantity the same number as
        tarvelo-calc --json, and each text as --report rounds it."""
        _, expected = calc_json(CALC, texts)
        report, _ = run_calc(CALC, texts, "--report")
        quantities = sheet["rowKeys"][1:]
        for side in ("left", "right"):
            cell = side_cells(sheet, "length", side)
            # With what the page said, should a result be missing.
            self.assertEqual(cell["text"], expected[side]["length"],
                             (side, sheet["wheelError"], [f["error"] for f in sheet["fields"] if f["error"]]))
            for quantity in quantities:
                cell = side_cells(sheet, quantity, side)
                number = expected[side].get(quantity)
                if number is None and quantity == "longest_length_mm":
                    # A side whose spokes are alike has its length as its
                    # longest, which the report gives and JSON leaves out.
                    self.assertEqual((cell["text"], cell["value"]),
                                     (expected[side]["length"], None))
                elif number is None:
                    self.assertEqual((cell["text"], cell["value"]), (DASH, None), quantity)
                else:
                    self.assertEqual(float(cell["value"]), number, (side, quantity))
        # Each text shown is the report's, whole, row by row; a dash is the
        # report's "-" for what cannot be given, where it does not leave the
        # row out.
        shown = [tuple(side_cells(sheet, quantity, side)["text"] for side in ("left", "right"))
                 for quantity in quantities]
        written = [tuple(DASH if text == "-" else text for text in row)
                   for row in report_rows(report.decode())]
        given = lambda rows: [row for row in rows if row != (DASH, DASH)]
        self.assertEqual(given(shown), given(written))
        # And each number is the very text of --json.
        raw = json.loads(calc_json(CALC, texts)[0], parse_float=str, parse_int=str)
        for quantity in quantities:
            for side in ("left", "right"):
                self.assertEqual(side_cells(sheet, quantity, side)["value"],
                                 raw[side].get(quantity), (side, quantity))
        self.assertEqual(len(sheet["warnings"]), max(1, len(expected["warnings"])))


class ResultsTest(SheetTestCase):
    # The numbers are the module's, the same in every engine: the whole
    # corpus in one, a few seeded wheels in the others, where typing costs.
    SEEDED = {"chromium": 14}

    def test_corpus_typed_key_by_key_gives_tarvelo_calcs_numbers_and_bytes(self):
        wheels = corpus_wheels() + seeded_wheels(self.SEEDED.get(self.engine, 3)) + LACING_WHEELS
        print("seed %d (TARVELO_SHEET_SEED): %d wheels" % (SEED, len(wheels)), file=sys.stderr)
        for texts in wheels:
            with self.subTest(calc_arguments(texts)):
                sheet = self.sheet.fill(texts)
                json_bytes, error = run_calc(CALC, texts, "--json")
                if b'"left"' not in json_bytes:  # a wheel that tarvelo-calc refuses, and why
                    # The sheet in its own words: the text that the window's
                    # converter refuses quoted beside its field, else why the
                    # wheel cannot be computed.
                    said = [f["error"] for f in sheet["fields"] if f["invalid"]]
                    refused = re.match(r"('.*') is not a valid", error, re.S)
                    if refused:
                        self.assertTrue(any(refused.group(1) in text for text in said),
                                        (error, said))
                    else:
                        self.assertTrue(sheet["wheelError"], (error, sheet["wheelError"]))
                    continue
                self.assert_matches_calc(sheet, texts)
                # Which spokes take which length, in the report's words.
                lines = [line for line in run_calc(CALC, texts, "--report")[0].decode().splitlines()
                         if " spokes: " in line]
                self.assertEqual(sheet["spokesByLength"],
                                 ". ".join(line[0].upper() + line[1:] for line in lines) + "."
                                 if lines else None)
                self.assertEqual(self.download("download-json", "tarvelo-wheel.json",
                                               "application/json"), json_bytes)
                with tempfile.TemporaryDirectory() as folder:
                    svg = os.path.join(folder, "wheel.svg")
                    run_calc(CALC, texts, "--svg", svg)
                    self.assertEqual(self.download("download-svg", "tarvelo-wheel.svg",
                                                   "image/svg+xml"),
                                     pathlib.Path(svg).read_bytes())

    def test_results_table_has_row_and_column_headers_and_labelled_fields(self):
        sheet = self.sheet.read()
        self.assertEqual(set(sheet["rowHeaders"]), {"TH row"})
        headers = self.browser.run(
            "return Array.from(document.querySelectorAll('#result-table thead th'))"
            ".map((th) => th.textContent + ' ' + th.getAttribute('scope'))")
        self.assertEqual(headers, ["Left col", "Right col"])
        usage = subprocess.run([CALC, "--help"], capture_output=True, timeout=DEADLINE).stdout
        for f in sheet["fields"]:
            # Every field labelled, and keyed by one of tarvelo-calc's options.
            self.assertTrue(f["label"], f["key"])
            self.assertRegex(usage.decode(), "  --" + re.escape(f["key"]) + "[ \n]")
        # The rows are the quantities of tarvelo-calc's JSON, the length first.
        _, every = calc_json(CALC, {"tension": "1200"})
        self.assertEqual(sheet["rowKeys"][0], "length")
        self.assertEqual(set(sheet["rowKeys"]), set(every["left"]))

    def test_fields_start_with_the_windows_defaults_and_a_phones_keyboard(self):
        sheet = self.sheet.read()
        self.assertEqual(values(sheet), START)
        # Digits alone for the whole numbers; letters for the tension's kgf.
        whole = {"spokes", "crosses-left", "crosses-right", "nipple-left", "nipple-right",
                 "spokes-left", "spokes-right"}
        self.assertEqual({f["key"]: f["keyboard"] for f in sheet["fields"]},
                         {key: "numeric" if key in whole else
                          "" if key in ("tension", *FIXED) else "decimal" for key in KEYS})
        # The hub's drilling and the lacing in a section of their own, closed,
        # the flags as check boxes; an empty flange count says what it stands for.
        section = self.browser.run(
            "const d = document.querySelector('#fields details');"
            "return {title: d.querySelector('summary').textContent, open: d.open,"
            " keys: Array.from(d.querySelectorAll('input, select')).map((i) => i.dataset.key),"
            " boxes: Array.from(d.querySelectorAll('input[type=checkbox]')).map((i) => i.dataset.key),"
            " placeholder: document.getElementById('field-spokes-left').placeholder}")
        self.assertEqual(section, {"title": "Hub and lacing", "open": False, "keys": LACING_KEYS,
                                   "boxes": list(FLAGS), "placeholder": "18, half the spokes"})
        # A field of a fixed set offers its words, and no others.
        for key, words in CHOICES.items():
            offered = self.browser.run(
                "return Array.from(document.getElementById(arguments[0]).options)"
                ".map((option) => option.value)", "field-" + key)
            self.assertEqual(offered, words, key)

    def test_warnings_are_sentences_of_the_sheet(self):
        texts = {"spokes": "33", "crosses-left": "-1", "crosses-right": "9",
                 "flange-right": "0", "rim-offset": "-1"}
        sheet = self.sheet.fill(texts)
        _, expected = calc_json(CALC, texts)
        self.assertEqual(len(sheet["warnings"]), len(expected["warnings"]))
        self.assertNotEqual(sheet["warnings"], expected["warnings"])  # its own words
        joined = " ".join(sheet["warnings"])
        for words in ("(33)", "left crossing count is below zero (-1)", "right side’s 9 crossings",
                      "right flange lies -1 mm"):
            self.assertIn(words, joined)
        # Each item says its kind, for a script or a style sheet.
        self.assertEqual(sheet["warningKinds"],
                         ["odd-spokes", "negative-crossings", "crossings-do-not-fit",
                          "flange-on-centre-plane"])
        self.assertEqual((side_cells(sheet, "tension_percent", "right")["text"]), DASH)
        # Sizes no real wheel has: warned of, computed all the same. ERD 30
        # is below both hole circles of 37 and half of it, 15, below both
        # flanges' 36; three crossings do not fit so small a rim.
        texts = {"erd": "30", "hole": "-2"}
        sheet = self.sheet.fill(texts)
        self.assert_matches_calc(sheet, texts)
        self.assertEqual(sheet["warningKinds"],
                         ["crossings-do-not-fit"] * 2 + ["erd-within-hole-circle"] * 2 +
                         ["negative-spoke-hole"] + ["flange-beyond-rim"] * 2)
        joined = " ".join(sheet["warnings"])
        for words in ("The ERD (30 mm) is smaller than the left flange’s hole circle (37 mm)",
                      "below zero (-2 mm)", "half the ERD of 30 mm"):
            self.assertIn(words, joined)
        sheet = self.sheet.type("erd", "-575")
        self.assertIn("The ERD is -575 mm: no rim has an ERD of 0 or less.",
                      " ".join(sheet["warnings"]))
        # Pairs laced together cross at their holes, on each side paired.
        texts = dict(LACING_WHEELS[2], **{"pair-right": ""})
        sheet = self.sheet.fill(texts)
        self.assertEqual(sheet["warningKinds"], ["pair-spokes-cross"])
        self.assertIn("left side’s paired holes", sheet["warnings"][0])
        self.assert_matches_calc(sheet, texts)

    def test_what_cannot_be_given_is_a_dash_as_in_the_report_and_json(self):
        texts = {"tension": "1E308", "flange-right": "20"}
        sheet = self.sheet.fill(texts)
        self.assert_matches_calc(sheet, texts)
        for side in ("left", "right"):
            self.assertEqual(side_cells(sheet, "stretch_mm", side), {"text": DASH, "value": None})
        self.assertIn(("-", "-"), report_rows(run_calc(CALC, texts, "--report")[0].decode()))

    def test_data_value_is_the_text_of_json(self):
        # A browser writes 1,5E-7 N as 1.5e-7, JSON (C's %g) as 1.5e-07.
        texts = {"tension": "1,5E-7"}
        sheet = self.sheet.fill(texts)
        self.assert_matches_calc(sheet, texts)
        self.assertEqual(side_cells(sheet, "tension_n", "right")["value"], "1.5e-07")

    def test_odd_sizes_draw_valid_svg_or_say_why_not(self):
        # The console stays clear of the SVG parser's complaints (tearDown).
        sheet = self.sheet.fill({"erd": "1E-320", "circle-left": "0"})
        self.assertIsNone(sheet["drawing"])
        self.assertFalse(sheet["svg"])
        self.assertTrue(sheet["drawingText"].startswith("No drawing: cannot draw a wheel "),
                        sheet["drawingText"])
        sheet = self.sheet.fill({"circle-left": "1E-300"})
        self.assertEqual(sheet["drawing"]["spokes"], 36)

    def test_full_stop_reads_as_the_decimal_comma(self):
        sheet = self.sheet.fill({"hole": "2.6", "erd": "5.75E2", "tension": "1.2E3"})
        self.assertFalse(any(f["invalid"] for f in sheet["fields"]))
        self.assert_matches_calc(sheet, {"hole": "2,6", "erd": "5,75E2", "tension": "1,2E3"})
        # The tension's unit in any case, after a blank or not, N too; the
        # tighter side's tension in kgf is the kgf given, 1200 N 122,4 kgf.
        for text, kgf in (("1200 N", "122,4"), ("1200N", "122,4"), ("120KGF", "120,0"),
                          ("120 Kgf", "120,0")):
            with self.subTest(tension=text):
                sheet = self.sheet.type("tension", text)
                self.assertFalse(field(sheet, "tension")["invalid"], field(sheet, "tension"))
                self.assertEqual(side_cells(sheet, "tension_kgf", "left")["text"], kgf)

    def test_right_side_follows_its_left_partner_while_empty(self):
        sheet = self.sheet.fill({"flange-left": "30"})
        self.assertEqual(side_cells(sheet, "length", "right")["text"],
                         side_cells(sheet, "length", "left")["text"])
        placeholder = self.browser.run("return document.getElementById('field-flange-right').placeholder")
        self.assertIn("30", placeholder)
        sheet = self.sheet.type("flange-right", "20")
        self.assert_matches_calc(sheet, {"flange-left": "30", "flange-right": "20"})


    # The dished wheel, 292,5 and 291,1 mm, chosen key by key: by hand, 2 mm
    # steps give 292 and 292 to the nearest, 292 and 290 down (the right 1,1
    # short: more than the nipple takes up), 294 and 292 up (the left 1,5
    # over); 1 mm steps up 293 and 292.
    DISHED = {"erd": "603", "spokes": "32", "flange-left": "35", "flange-right": "20",
              "circle-left": "58"}

    def test_length_to_order_beside_the_length_as_tarvelo_calc_gives_it(self):
        for step, rounding, left, right, warned in (("2", "nearest", "292", "292", None),
                                                    ("2", "down", "292", "290", "right"),
                                                    ("2", "up", "294", "292", "left"),
                                                    ("1", "up", "293", "292", None)):
            with self.subTest(step=step, rounding=rounding):
                texts = dict(self.DISHED, **{"stock-step": step, "round": rounding})
                sheet = self.sheet.fill(texts)
                self.assertEqual(sheet["rowKeys"][:3],
                                 ["length", "order_length_mm", "order_difference_mm"])
                self.assertEqual([side_cells(sheet, "order_length_mm", side)["text"]
                                  for side in ("left", "right")], [left, right])
                self.assert_matches_calc(sheet, texts)
                self.assertEqual(sheet["warningKinds"],
                                 ["order-misses-length"] if warned else [None])
                if warned:
                    self.assertIn("The %s spokes to order" % warned, sheet["warnings"][0])
        self.assertEqual(side_cells(sheet, "order_difference_mm", "left")["text"], "0,5")


class InvalidTextTest(SheetTestCase):
    # Per field: a text the converters refuse, and the rows that must show a
    # dash (all of them for the wheel's texts and the rim offset).
    CASES = [(key, text, "all") for key, text in (
        ("erd", "35a"), ("spokes", "36,5"), ("flange-left", "x"), ("flange-right", "3..5"),
        ("circle-left", "1,2,3"), ("circle-right", "$G"), ("hole", "2,4,"), ("crosses-left", "3.0"),
        ("crosses-right", "-"), ("nipple-left", "12,5"), ("nipple-right", "0x"),
        ("rim-offset", "1,5mm"))] + [
        ("tension", "0", ["tension_n", "tension_kgf", "stretch_mm"]),
        ("tension", "kgf", ["tension_n", "tension_kgf", "stretch_mm"]),
        ("gauge", "-2", ["stretch_mm"]), ("modulus", "abc", ["stretch_mm"]),
        ("stock-step", "3", ["order_length_mm", "order_difference_mm"])]

    NAMES = {"erd": "ERD", "spokes": "Spokes", "flange-left": "Left flange distance",
             "flange-right": "Right flange distance", "circle-left": "Left hole circle",
             "circle-right": "Right hole circle", "hole": "Spoke hole",
             "crosses-left": "Left crossings", "crosses-right": "Right crossings",
             "nipple-left": "Left nipple length", "nipple-right": "Right nipple length"}
    WHOLE = {"spokes", "crosses-left", "crosses-right", "nipple-left", "nipple-right"}

    def test_every_field_marks_its_own_text_and_dashes_what_depends_on_it(self):
        for key, bad, dashed in self.CASES:
            with self.subTest(key=key, text=bad):
                self.sheet.open(self.url)
                self.sheet.fill({"tension": "1200"} if key != "tension" else {})
                sheet = self.sheet.type(key, bad)
                f = field(sheet, key)
                self.assertTrue(f["invalid"], f)
                self.assertTrue(f["error"], f)
                self.assertIn(f["error"], f["described"])
                if key in WHEEL_KEYS:  # in a builder's words, naming the field
                    self.assertEqual(f["error"], "%s: '%s' is not %s." % (
                        self.NAMES[key], bad, "a whole number" if key in self.WHOLE else "a number"))
                others = [g for g in sheet["fields"] if g["key"] != key]
                self.assertFalse(any(g["invalid"] for g in others), others)
                for row, cells in zip(sheet["rowKeys"], sheet["cells"]):
                    must_dash = dashed == "all" or row in dashed
                    for cell in cells:
                        if must_dash:
                            self.assertEqual((cell["text"], cell["value"]), (DASH, None), row)
                        elif key != "tension" or row != "tension_n":
                            self.assertNotEqual(cell["text"], DASH, row)
                self.assertFalse(sheet["json"])
                self.assertEqual(sheet["svg"], dashed != "all")
                self.assertEqual(sheet["drawing"] is not None, dashed != "all")
                # Mended, everything is back and current.
                sheet = self.sheet.type(key, START[key] if key != "tension" else "1200")
                self.assertFalse(field(sheet, key)["invalid"])
                self.assertTrue(sheet["json"])
                self.assert_matches_calc(sheet, {"tension": "1200"} if key != "tension" else
                                         {"tension": "1200"})

    def test_a_right_field_following_a_bad_partner_is_not_marked(self):
        sheet = self.sheet.type("nipple-left", "12a")
        self.assertTrue(field(sheet, "nipple-left")["invalid"])
        self.assertFalse(field(sheet, "nipple-right")["invalid"])
        self.assertEqual(side_cells(sheet, "length", "right")["text"], DASH)

    def test_a_wheel_that_cannot_be_computed_says_so(self):
        # In a builder's words, where tarvelo-calc gives the window's.
        for texts, said in (({"spokes": "0"}, "A wheel needs at least 2 spokes."),
                            ({"spokes": "1"}, "A wheel needs at least 2 spokes."),
                            ({"erd": "1E300"}, "These sizes are too large to compute")):
            with self.subTest(texts):
                sheet = self.sheet.fill(texts)
                self.assertTrue(sheet["wheelError"].startswith(said), sheet["wheelError"])
                self.assertNotIn("Floating point", sheet["wheelError"])
                self.assertTrue(all(c["text"] == DASH for row in sheet["cells"] for c in row))
                self.assertIsNone(sheet["drawing"])
                # Every text reads, so the drawing's caption gives the reason too.
                self.assertEqual(sheet["drawingText"],
                                 "No drawing, as this wheel cannot be computed: " +
                                 sheet["wheelError"])
        self.assertIn("Floating point", run_calc(CALC, {"spokes": "0"})[1])

    def test_messages_name_the_field_and_empty_fields_show_their_fallback(self):
        for key, text, said in (("erd", "", "ERD: empty; it needs a number."),
                                ("erd", "1E400", "ERD: '1E400' is too large a number."),
                                ("spokes", "99999999999",
                                 "Spokes: '99999999999' is too large: at most 2147483647."),
                                ("crosses-left", "", "Left crossings: empty; it needs a whole number.")):
            with self.subTest(key=key, text=text):
                sheet = self.sheet.type(key, text)
                self.assertEqual(field(sheet, key)["error"], said)
                self.sheet.type(key, START[key])
        # An emptied report option shows its default, the tension that it
        # has none, a right side its partner.
        sheet = self.sheet.type("gauge", "")
        self.assertEqual({key: field(sheet, key)["placeholder"]
                          for key in ("gauge", "modulus", "rim-offset", "tension", "flange-right")},
                         {"gauge": "default: 2", "modulus": "default: 193",
                          "rim-offset": "default: 0", "tension": "none", "flange-right": "as left: 36"})
        self.assertFalse(field(sheet, "gauge")["invalid"])

    # The hub and lacing's texts that no wheel takes: the fields marked, the
    # last saying so (none: the wheel's message, tarvelo-calc's words for
    # it), and words of it.
    LACING_FAULTS = [
        ({"spokes": "24", "spokes-left": "8", "spokes-right": "15"}, ["spokes-right"],
         "The spokes on the left and the right flange, 8 and 15, add up to 23, not to the "
         "number of spokes, 24."),
        # Without the count or the other flange's, the empty count cannot be read.
        ({"spokes": "", "spokes-left": "8"}, ["spokes", "spokes-left"],
         "The spokes on the left flange need those on the right flange or the number of spokes"),
        ({"spokes": "24", "spokes-left": "0"}, ["spokes-left"], "from 1 to 1000"),
        ({"spokes": "24", "spokes-right": "24"}, [], "The left flange has no spokes"),
        ({"pair-left": "0"}, ["pair-left"], "greater than 0"),
        ({"spokes": "24", "pair-right": "30.5"}, [], "pairs cannot be 30.5 degrees apart"),
        ({"straight-pull-left": "yes", "exit-offset-left": "-1"}, ["exit-offset-left"],
         "0 or more"),
        ({"exit-offset-right": "1,5"}, [], "exit offset but is not straight-pull"),
    ]

    def test_hub_and_lacing_texts_that_no_wheel_takes_say_why_and_lose_nothing(self):
        for texts, keys, words in self.LACING_FAULTS:
            with self.subTest(texts):
                sheet = self.sheet.fill(texts)
                self.assertEqual({k: values(sheet)[k] for k in texts}, texts)  # nothing lost
                marked = {f["key"]: f["error"] for f in sheet["fields"] if f["invalid"]}
                if keys:
                    self.assertEqual(list(marked), keys)
                    key = keys[-1]
                    self.assertIn(words, marked[key])
                    self.assertIn(marked[key], field(sheet, key)["described"])
                else:  # the wheel's message, as tarvelo-calc words it
                    self.assertEqual(marked, {})
                    error = run_calc(CALC, texts)[1].strip()
                    self.assertIn(words, error)
                    self.assertIn(error.replace("error: ", "").replace("tarvelo-calc: ", ""),
                                  sheet["wheelError"])
                self.assertTrue(all(c["text"] == DASH for row in sheet["cells"] for c in row))
                self.assertEqual((sheet["json"], sheet["drawing"]), (False, None))
                # tarvelo-calc takes none of them either.
                self.assertNotIn(b'"left"', run_calc(CALC, texts, "--json")[0])
        sheet = self.sheet.fill({})
        self.assert_matches_calc(sheet, {})


class LongTextTest(SheetTestCase):
    """Texts pasted at lengths that no wheel needs, read without carrying them
    back from the page (READ_LONG_TEXT)."""

    def wait_long_text(self, condition, what):
        """The ERD's field and the results as READ_LONG_TEXT reads them, once
        condition holds."""
        return wait_for_state(lambda: self.browser.run(READ_LONG_TEXT, "erd"), condition, what)

    def assert_nothing_else_shown(self, state):
        """No result, no download, and no link: the address is bare, and says
        why, when the texts are longer than a link holds."""
        self.assertTrue(state["dashed"], state)
        self.assertEqual((state["json"], state["svg"], state["drawing"]), (False, False, False))
        self.assertEqual(state["hash"], "")
        self.assertIn("longer than a link holds", state["actionMessage"])

    def test_a_long_paste_is_marked_and_mended_without_a_reload(self):
        """1.4 MB of digits and a letter, pasted into the ERD of a wheel typed
        before: the field marked with the converter's message quoting the
        whole text, nothing of the wheel before left; then mended."""
        self.sheet.type("spokes", "32")
        self.sheet.select("erd")
        text = "6" * 1400000 + "x"
        self.browser.insert_text(text)
        # WebKit keeps a paste's first 524 288 characters: still no number.
        kept = WEBKIT_LONGEST_TEXT if self.engine == "webkit" else len(text)
        state = self.wait_long_text(
            lambda s: s["length"] == kept and s["marked"] and "No results" in s["announced"],
            "the ERD's %d characters marked and announced" % kept)
        self.assertEqual((state["sixes"], state["quoted"], state["wheelError"]), (True, True, None))
        self.assertIn("No results: ERD: '666", state["announced"])
        self.assert_nothing_else_shown(state)
        self.sheet.click("#copy-link")
        self.assertIn("longer than a link holds", self.browser.run(READ_LONG_TEXT, "erd")["actionMessage"])
        sheet = self.sheet.type("erd", "603")
        self.assert_matches_calc(sheet, {"spokes": "32", "erd": "603"})
        self.assertEqual((sheet["hash"], sheet["actionMessage"]), ("#erd=603&spokes=32", ""))

    # The room left in the module's memory against a paste of 64 K characters:
    # too little for the page's copy of the text, for the module's copy, and
    # for reading it (the converter's message quotes it, the results hold the
    # message).
    ROOMS = [("the page's copy", 32 * 1024), ("the module's copy", 96 * 1024),
             ("reading it", 160 * 1024)]

    def test_where_memory_runs_out_the_sheet_says_so_and_recovers(self):
        text = "6" * (64 * 1024) + "x"
        for name, room in self.ROOMS:
            with self.subTest(name):
                self.sheet.open(self.url)
                self.sheet.type("spokes", "32")
                self.sheet.select("erd")
                try:
                    self.browser.run(HOLD_MEMORY, room)
                    self.browser.insert_text(text)
                    state = self.wait_long_text(
                        lambda s: s["length"] == len(text) and "Out of memory." in
                        "%s %s" % (s["wheelError"], s["error"]), "Out of memory. said")
                finally:
                    self.browser.run(GIVE_BACK_MEMORY)
                self.assert_nothing_else_shown(state)
                sheet = self.sheet.type("erd", "603")
                self.assert_matches_calc(sheet, {"spokes": "32", "erd": "603"})
                self.assertIsNone(sheet["wheelError"])


class AnnouncementTest(SheetTestCase):
    def heard(self, count, what):
        """The live region's texts so far, once there are count of them."""
        return wait_for_state(lambda: self.browser.run("return heard"),
                              lambda heard: len(heard) >= count, what)

    def test_results_and_warnings_announced_once_typing_pauses(self):
        self.browser.run("""
            window.heard = [];
            new MutationObserver(() => heard.push(document.getElementById('announcement').textContent))
              .observe(document.getElementById('announcement'), {childList: true, characterData: true, subtree: true});""")
        live = self.browser.run(
            "const a = document.getElementById('announcement');"
            "return [a.getAttribute('aria-live'), a.getAttribute('role')]")
        self.assertEqual(live, ["polite", "status"])
        lengths = lambda texts: "left %s mm, right %s mm" % tuple(
            calc_json(CALC, texts)[1][side]["length"] for side in ("left", "right"))
        # "3" gives one wheel and "33" another: said once, for 33, with what
        # changed.
        self.sheet.type("spokes", "33")
        heard = self.heard(1, "the spokes announced")
        self.assertIn("Number of spokes, both flanges together 33.", heard[0])
        self.assertIn(lengths({"spokes": "33"}), heard[0])
        self.assertIn("1 warning: An odd number of spokes (33)", heard[0])
        # The modulus changes nothing shown without a tension and says
        # nothing; the ERD typed key by key is said once, as 599.
        self.sheet.type("modulus", "200")
        self.sheet.type("erd", "599")
        heard = self.heard(2, "the ERD announced")
        self.assertIn("Effective rim diameter (ERD) 599", heard[1])
        self.assertIn(lengths({"spokes": "33", "erd": "599"}), heard[1])
        # A tension changes no length, and is said: 1200 N on both sides.
        self.sheet.type("tension", "1200")
        heard = self.heard(3, "the tension announced")
        self.assertIn("Tensions: left 1200 N, right 1200 N.", heard[2])
        # An error names its field.
        self.sheet.type("erd", "6o3")
        heard = self.heard(4, "the bad ERD announced")
        self.assertIn("No results: ERD: '6o3' is not a number.", heard[3])
        # A new link is said, even with the results it had: each new link.
        for number, link in ((5, "erd=603&spokes=32"), (6, "erd=603&spokes=32&hole=2,4")):
            self.browser.run("location.hash = arguments[0]", link)
            heard = self.heard(number, "the new link announced")
            self.assertTrue(heard[-1].startswith("New link opened."), heard[-1])
            self.assertIn(lengths({"erd": "603", "spokes": "32"}), heard[-1])
        self.assertEqual(len(self.browser.run("return heard")), 6)


class ShareTest(SheetTestCase):
    # A text per field that needs percent-encoding somewhere, and reads.
    TEXTS = {"erd": "6,03E2", "spokes": "$20", "flange-left": "35", "flange-right": "20.5",
             "circle-left": "58", "circle-right": "45", "hole": "2.6", "crosses-left": "2",
             "crosses-right": "3", "nipple-left": "14", "nipple-right": "0xC",
             "tension": "120kgf", "gauge": "1,8", "modulus": "+210", "rim-offset": "-1,5",
             "stock-step": "1", "round": "up", "spokes-left": "12", "spokes-right": "20",
             "pair-left": "12", "pair-right": "9.5", "pairs": "together",
             "straight-pull-left": "yes", "straight-pull-right": "yes",
             "exit-offset-left": "1.5", "exit-offset-right": "0,5"}

    def test_link_round_trip_for_every_field_without_filling_the_history(self):
        start = self.sheet.read()["historyLength"]
        sheet = self.sheet.fill(self.TEXTS)
        self.assertEqual(sheet["historyLength"], start)
        fragment = sheet["hash"]
        self.assertIn("tension=120kgf", fragment)
        self.assertIn("rim-offset=-1,5", fragment)
        self.assertIn("modulus=%2B210", fragment)
        self.assertIn("stock-step=1&round=up", fragment)
        self.assertIn("straight-pull-left=yes&straight-pull-right=yes", fragment)
        # Every field's own text back, in a sheet opened from the link, the
        # hub and lacing's section open to show its own; a negative rim offset
        # as its side and distance.
        sheet = self.sheet.open(self.url + "#" + fragment.lstrip("#"))
        self.assertEqual(values(sheet), dict(self.TEXTS, **{"rim-offset": "1,5"}))
        self.assertEqual(sheet["rimSide"], "right")
        self.assertEqual(sheet["sectionOpen"], [True])
        self.assert_matches_calc(sheet, self.TEXTS)
        self.assertEqual(self.download("download-json", "tarvelo-wheel.json", "application/json"),
                         calc_json(CALC, self.TEXTS)[0])
        # The side without a minus sign, from the keyboard, which a phone's
        # decimal keypad may lack.
        self.sheet.type("rim-offset", "2")
        self.browser.run("document.getElementById('field-rim-offset-side').focus()")
        self.browser.press("ArrowUp")
        sheet = self.sheet.wait(lambda s: s["rimSide"] == "left", "the rim toward the left")
        self.assertIn("rim-offset=2", sheet["hash"])
        self.assert_matches_calc(sheet, dict(self.TEXTS, **{"rim-offset": "2"}))
        self.browser.press("ArrowDown")
        sheet = self.sheet.wait(lambda s: s["rimSide"] == "right", "the rim toward the right")
        self.assertIn("rim-offset=-2", sheet["hash"])
        self.assert_matches_calc(sheet, dict(self.TEXTS, **{"rim-offset": "-2"}))
        # The standard wheel's link is the bare page; a key left out takes its
        # default, a right one its partner's.
        sheet = self.sheet.open(self.url)
        self.assertEqual((sheet["hash"], sheet["sectionOpen"]), ("", [False]))
        # An emptied report option is its default: its key is left out.
        for key in ("gauge", "modulus", "rim-offset"):
            self.assertEqual(self.sheet.type(key, "")["hash"], "", key)
        sheet = self.sheet.open(self.url + "#erd=603&flange-left=35")
        self.assertEqual(values(sheet)["flange-right"], "")
        self.assert_matches_calc(sheet, {"erd": "603", "flange-left": "35"})

    def test_texts_with_link_characters_come_back_whole(self):
        for text in ("1&erd=2", "a=b", "%41", "#x", "  5 ", "3+4", "é€😀", "<b>1</b>"):
            with self.subTest(text):
                self.sheet.open(self.url)
                self.sheet.paste("erd", text)
                sheet = self.sheet.open(self.url + self.sheet.read()["hash"])
                self.assertEqual(values(sheet)["erd"], text)
                self.assertTrue(field(sheet, "erd")["invalid"] or text == "  5 ")

    def keys(self):
        """Every field in one engine; the fragment is read by the page's own
        code, so in the others a wheel text, a right one and a report option."""
        return KEYS if self.engine == "chromium" else ["erd", "nipple-right", "gauge",
                                                       "exit-offset-left"]

    def test_hostile_fragments(self):
        # Another field's text beside the one tried, each given once.
        other = lambda key: "erd=603" if key == "hole" else "hole=2,6"
        taken = lambda key: {"erd": "603"} if key == "hole" else {"hole": "2,6"}
        markup = "<img src=x onerror=window.ran=1><script>window.ran=1</script>"
        cases = [
            ("markup", "erd=" + urllib.parse.quote(markup) + "&tension=" + urllib.parse.quote(
                '"><svg onload=window.ran=1>'), {"erd": markup, "tension": '"><svg onload=window.ran=1>'}, None),
            # Keys differing in case only are taken; the others said.
            ("unknown keys", "foo=1&__proto__=2&constructor=3&ERD=9&Spokes=32",
             {"erd": "9", "spokes": "32"},
             "The address names keys that the sheet does not know: foo, __proto__, constructor. "
             "They were not used: check the link."),
            ("misspelt keys", "spoke=28&erd:603&hole=2,6", {"hole": "2,6"},
             "keys that the sheet does not know: spoke, erd:603."),
            ("a key given twice", "erd=603&spokes=32&erd=622", {"spokes": "32"},
             "The address gives erd 2 times: none of them was used."),
            ("a key given twice in two cases", "erd=603&ERD=603", {},
             "The address gives erd 2 times"),
            ("broken percent-encoding", "erd=%E0%A4%A&spokes=%zz&hole=2,6",
             {"hole": "2,6"}, "not properly percent-encoded"),
            # A key is decoded before it is looked up; one that does not
            # decode is none of the sheet's.
            ("percent-encoded keys, one with a broken value", "%65rd=%ZZ&sp%6Fkes=32&hole=2,6",
             {"spokes": "32", "hole": "2,6"},
             "The address's value for erd is not properly percent-encoded: it was not used."),
            ("keys that do not decode", "%ZZ=1&e%ZZrd=2&erd%=3&hole=2,6", {"hole": "2,6"},
             "keys that the sheet does not know: %ZZ, e%ZZrd, erd%."),
            ("a key without a value", "erd&spokes=32", {"erd": "", "spokes": "32"}, None),
            ("just over 4 KB", "erd=603&x=" + "1" * 4096, {}, "more than 4 KB"),
        ] + [("exactly 100 characters in " + key, other(key) + "&" + key + "=" + "1" * 100,
              dict(taken(key), **{key: "1" * 100}), None)
             for key in self.keys() if key not in FIXED] + [
            ("over 100 characters in " + key, other(key) + "&" + key + "=" + "1" * 101,
             taken(key), "value for %s is longer than 100 characters" % key)
            for key in self.keys()]
        for name, fragment, applied, message in cases:
            with self.subTest(name):
                sheet = self.sheet.open(self.url + "#" + fragment)
                expected = dict(START, **applied)
                self.assertEqual(values(sheet), expected)
                if message:
                    self.assertIn(message, sheet["linkMessage"] or "")
                else:
                    self.assertIsNone(sheet["linkMessage"])
                self.assertFalse(self.browser.run(
                    "return !!window.ran || document.querySelectorAll('img, script:not(:first-of-type), "
                    "#fields svg, #results svg').length > 0"))
                # Nothing lost: the address stays as it came until the user types.
                self.assertEqual(len(sheet["hash"]), len(fragment) + 1)
        # A word a list or a check box does not offer leaves it at its start
        # and says so.
        sheet = self.sheet.open(self.url + "#straight-pull-left=on")
        self.assertEqual(values(sheet), START)
        self.assertIn("value for straight-pull-left is not one of no, yes", sheet["linkMessage"])
        for word in ("sideways", "1<b>", "Up"):
            with self.subTest("not offered", word=word):
                sheet = self.sheet.open(self.url + "#stock-step=1&round=" + urllib.parse.quote(word))
                self.assertEqual(values(sheet), dict(START, **{"stock-step": "1"}))
                self.assertIn("value for round is not one of down, nearest, up", sheet["linkMessage"])
                self.assert_matches_calc(sheet, {"stock-step": "1"})
        # Once the user types, the address is the texts: its faults are gone.
        self.assertIsNone(self.sheet.type("erd", "603")["linkMessage"])
        # A value per field that the converters refuse goes into the field as text.
        for key in [key for key in self.keys() if key not in FIXED]:
            with self.subTest("refused by the converter", key=key):
                sheet = self.sheet.open(self.url + "#" + key + "=" + urllib.parse.quote("1<b>"))
                self.assertEqual(values(sheet)[key], "1<b>")
                self.assertTrue(field(sheet, key)["invalid"])
                self.assertIn("1<b>", field(sheet, key)["error"] if key in WHEEL_KEYS else "1<b>")

    def test_a_10_mb_fragment_is_refused_and_nothing_runs(self):
        # Firefox refuses so long an address itself; the others hand it over.
        refused = self.browser.run(
            "try { location.hash = 'erd=' + '9'.repeat(10 * 1024 * 1024) +"
            " '&spokes=<img src=x onerror=window.ran=1>'; return null; }"
            " catch (error) { return String(error); }")
        if refused:
            sheet = self.sheet.read()
            self.assertEqual(sheet["hash"], "")
        else:
            sheet = self.sheet.wait(lambda s: s["linkMessage"], "the message on the link")
            self.assertIn("more than 4 KB", sheet["linkMessage"])
        self.assertEqual(values(sheet), START)
        self.assertFalse(self.browser.run("return !!window.ran"))
        self.assertEqual(side_cells(sheet, "length", "left")["text"], "279,8")

    def test_a_new_fragment_in_an_open_sheet_is_read_and_announced(self):
        # Over texts longer than a link holds: the new link is the address,
        # and nothing says otherwise.
        self.sheet.paste("erd", "1" * 5000)
        self.assertIn("longer than a link holds", self.sheet.read()["actionMessage"])
        self.browser.run("location.hash = 'erd=603&spokes=32'")
        sheet = self.sheet.wait(lambda s: values(s)["erd"] == "603", "the new link read")
        self.assert_matches_calc(sheet, {"erd": "603", "spokes": "32"})
        self.assertEqual(sheet["actionMessage"], "")
        lengths = calc_json(CALC, {"erd": "603", "spokes": "32"})[1]
        self.assertIn("left %s mm, right %s mm" % (lengths["left"]["length"],
                                                   lengths["right"]["length"]),
                      sheet["announcement"])

    def test_copy_link_says_what_happened(self):
        self.sheet.type("erd", "603")
        self.sheet.click("#copy-link")
        sheet = self.sheet.wait(lambda s: s["actionMessage"], "a word on the copy")
        self.assertIn("link", sheet["actionMessage"])
        # A file's address opens on no other computer.
        self.assertIn("opens only on this computer", sheet["actionMessage"])


# The size of every text shown, the lengths' (the table's length rows and
# the bar's) apart from the others', where the lengths are, and those broken
# over lines.
TEXT_SIZES = """
const lengths = new Set(document.querySelectorAll(['length', 'longest_length_mm', 'order_length_mm']
  .map((key) => '#result-rows tr[data-key="' + key + '"] td').concat(['#length-bar .bar-value']).join(', ')));
const sizes = {lengths: [], others: [], bottom: 0, broken: []};
for (const e of document.body.querySelectorAll('*')) {
  if (!e.getClientRects().length ||
      !Array.from(e.childNodes).some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim())) continue;
  const size = parseFloat(getComputedStyle(e).fontSize);
  (lengths.has(e) ? sizes.lengths : sizes.others).push([e.textContent.slice(0, 40), size]);
  if (!lengths.has(e)) continue;
  if (e.closest('table')) sizes.bottom = Math.max(sizes.bottom, e.getBoundingClientRect().bottom);
  const text = document.createRange();
  text.selectNodeContents(e);
  if (text.getClientRects().length > 1) sizes.broken.push(e.textContent);
}
return sizes;
"""

# While a field is typed into on a phone: the bar's lengths, where they are
# and whether they are uncovered, where the field is, and what speaks.
IN_SIGHT = """
const box = (e) => e.getBoundingClientRect().toJSON();
const bar = document.getElementById('length-bar');
const seen = (e) => { const b = box(e); return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2) === e; };
return {bar: box(bar), field: box(document.activeElement), focused: document.activeElement.id,
        values: Array.from(bar.querySelectorAll('.bar-value'), (e) => [e.textContent, box(e), seen(e)]),
        hidden: bar.getAttribute('aria-hidden'),
        live: Array.from(document.querySelectorAll('[aria-live]'), (e) => e.id)};
"""


class LayoutTest(SheetTestCase):
    def tearDown(self):
        self.browser.set_viewport(1000, 800)
        super().tearDown()

    def assert_lengths_largest(self):
        """The lengths' text larger than any other of the page's, each on one
        line; where they are in the table, and the sizes."""
        sizes = self.browser.run(TEXT_SIZES)
        self.assertGreaterEqual(len(sizes["lengths"]), 4, sizes)
        largest_other = max(sizes["others"], key=lambda text: text[1])
        self.assertGreater(min(size for _, size in sizes["lengths"]), largest_other[1],
                           (sizes["lengths"], largest_other))
        self.assertEqual(sizes["broken"], [])
        return sizes

    def assert_lengths_in_sight_while_typing(self, key, text, scroll):
        """Types into the field, focused from the top of the page or from
        where the bar covers it: the field clear of the bar, and the bar's
        lengths, the table's, uncovered in the viewport."""
        self.browser.run("window.scrollTo(0, 0);"
                         "if (arguments[1]) window.scrollBy(0, document.getElementById(arguments[0])"
                         "  .getBoundingClientRect().top - 20)", "field-" + key, scroll == "under the bar")
        self.browser.run("document.getElementById(arguments[0]).focus()", "field-" + key)
        self.sheet.wait(lambda s: self.browser.run("return document.activeElement.id") == "field-" + key,
                        "the focus in " + key)
        self.browser.press("Control+a")
        self.browser.type(text)
        sheet = self.sheet.wait(lambda s: values(s)[key] == text, "%s to read %r" % (key, text))
        shown = self.browser.run(IN_SIGHT)
        height = self.browser.run("return innerHeight")
        self.assertEqual([value[0] for value in shown["values"]],
                         [side_cells(sheet, row, side)["text"]
                          for row in ("length", "order_length_mm") for side in ("left", "right")])
        for value, box, uncovered in shown["values"]:
            self.assertTrue(uncovered and box["top"] >= 0 and box["bottom"] <= height, (value, box))
        # The field's text, where the caret is, in the viewport and clear of
        # the bar (WebKitGTK under WebDriver scrolls to the caret, not to the
        # field's box).
        self.assertEqual(shown["focused"], "field-" + key)
        self.assertGreaterEqual(shown["field"]["top"], shown["bar"]["bottom"], shown)
        self.assertLessEqual(shown["field"]["top"] + shown["field"]["height"] / 2, height, shown)
        # The bar echoes the table: screen readers read that, and the live
        # region alone speaks.
        self.assertEqual((shown["hidden"], shown["live"]), ("true", ["announcement"]))

    def test_phone_without_sideways_scrolling(self):
        phone = self.browser.set_viewport(360, 740)[0] == 360
        if not phone:  # WebKitGTK's window: the page as narrow as a phone's all the same
            self.browser.run("document.body.style.width = '360px'")
        # Every text of the drawing legible: at least 10 px high as drawn (the
        # drawing's 20 px, scaled to the phone's width), for the standard
        # wheel and a crowded one.
        for texts in ({}, {"spokes": "48", "circle-left": "45"}):
            with self.subTest(texts):
                self.sheet.fill(texts)
                sizes = self.browser.run(
                    "return Array.from(document.querySelectorAll('#drawing svg text'))"
                    ".map((t) => [t.textContent, parseFloat(getComputedStyle(t).fontSize) *"
                    " t.getScreenCTM().a])")
                self.assertGreater(len(sizes), 100)
                smallest = min(sizes, key=lambda size: size[1])
                self.assertGreaterEqual(smallest[1], 10, smallest)
        # The lengths the largest text, and in sight in the viewport that a
        # phone's keyboard leaves while a field low on the page is typed
        # into, and one that the bar covers until it takes the focus.
        self.assert_lengths_largest()
        self.browser.set_viewport(360, 420)
        for key, text, scroll in (("rim-offset", "2", "top"), ("erd", "603", "under the bar")):
            with self.subTest(key=key, scroll=scroll):
                self.assert_lengths_in_sight_while_typing(key, text, scroll)
        self.browser.set_viewport(360, 740)
        if not phone:
            self.skipTest("%s's window is wider than a phone" % self.engine)
        # The page no wider than the viewport (without its scroll bar), and
        # the viewport still a phone's: for a long, invalid text, and for
        # lengths longer than any wheel's in the largest text.
        for texts in ({"erd": "1" * 60, "tension": "120kgf"}, {"erd": "1E8"}):
            with self.subTest(texts):
                self.sheet.fill(texts)
                widths = self.browser.run("const e = document.documentElement;"
                                          "return [e.scrollWidth, e.clientWidth, innerWidth]")
                self.assertEqual(widths[0], widths[1], widths)
                self.assertEqual(widths[2], 360)

    def test_buttons_in_one_row_in_the_first_view_of_a_wide_screen(self):
        # In each language: the Hungarian words are longer.
        for (width, height), code in itertools.product(((1440, 900), (1920, 1080)), ("en", "hu")):
            with self.subTest(width=width, height=height, language=code):
                if self.browser.set_viewport(width, height) != [width, height]:
                    self.skipTest("%s's window is not %dx%d" % (self.engine, width, height))
                self.browser.click("button[data-language='%s']" % code)
                wait_for(lambda: self.browser.run("return document.documentElement.lang") == code,
                         "the page in " + code)
                boxes = self.browser.run(
                    "return Array.from(document.querySelectorAll('#inputs > .actions button'))"
                    ".map((b) => b.getBoundingClientRect().toJSON())")
                self.assertEqual(len({box["top"] for box in boxes}), 1, boxes)
                self.assertLessEqual(max(box["bottom"] for box in boxes), height)
                # The lengths the largest text, in the first view too.
                self.assertLessEqual(self.assert_lengths_largest()["bottom"], height)

    def test_wide_screen_puts_the_drawing_beside_the_table(self):
        self.browser.set_viewport(1600, 1000)
        boxes = self.browser.run(
            "return ['result-table', 'drawing'].map((id) => "
            "document.getElementById(id).getBoundingClientRect().toJSON())")
        table, drawing = boxes
        self.assertGreaterEqual(drawing["left"], table["right"])
        self.assertLess(drawing["top"], table["bottom"])
        self.assertGreater(drawing["width"], 400)

    def test_drawing_has_a_text_alternative_naming_spokes_and_crossings(self):
        sheet = self.sheet.fill({"spokes": "32", "crosses-left": "2"})
        self.assertEqual(sheet["drawing"]["spokes"], 32)
        self.assertEqual((sheet["drawing"]["role"], sheet["drawing"]["labelledBy"]),
                         ("img", "drawing-text"))
        for words in ("32 spokes", "16 on each flange", "left spoke (solid line) crosses 2",
                      "right spoke (dashed line) 2"):
            self.assertIn(words, sheet["drawingText"])
        dashes = self.browser.run(
            "return ['left', 'right'].map((side) => getComputedStyle("
            "document.querySelector('#drawing line.spoke.' + side)).strokeDasharray)")
        self.assertEqual(dashes[0], "none")
        self.assertNotEqual(dashes[1], "none")
        # Trailing spokes thicker than leading ones; the valve, the 32 rim
        # holes and each side's 16 spokes numbered, in the wheel and in its
        # flange's view.
        shown = self.browser.run("""
            const all = (selector) => Array.from(document.querySelectorAll('#drawing ' + selector));
            const width = (kind) => parseFloat(getComputedStyle(all('#wheel line.spoke.' + kind)[0]).strokeWidth);
            return {trailing: width('trailing'), leading: width('leading'),
                    valves: all('circle.valve').length,
                    rim: all('text.rim-number').map((t) => t.textContent),
                    left: all('text.spoke-number.left').map((t) => t.textContent),
                    right: all('text.spoke-number.right').map((t) => t.textContent),
                    flanges: all('text.number.left:not(.spoke-number), text.number.right:not(.spoke-number)')
                      .map((t) => t.textContent)};""")
        self.assertGreater(shown["trailing"], shown["leading"])
        self.assertEqual(shown["valves"], 1)
        numbers = [str(n) for n in range(1, 33)]
        self.assertEqual(shown["rim"], numbers)
        self.assertEqual(shown["left"], ["L" + n for n in numbers[:16]])
        self.assertEqual(shown["right"], ["R" + n for n in numbers[:16]])
        self.assertEqual(sorted(shown["flanges"], key=int), sorted(numbers[:16] * 2, key=int))

    def test_drawing_text_gives_the_crossings_drawn(self):
        # Round a flange of an odd number of spokes they cannot alternate: the
        # drawing leans them one way, crossing none, and the texts say so.
        # Each case: the crossings drawn on the left and the right, the words
        # on the leaning, and how many sides are warned of it.
        cases = [({"spokes": "32"}, 3, 3, None, 0),
                 ({"spokes": "33"}, 3, 3, None, 0),
                 ({"spokes": "30"}, 0, 0,
                  "On each flange all spokes lean one way: 15 a flange cannot alternate.", 2),
                 ({"spokes": "34", "crosses-left": "1", "crosses-right": "0"}, 0, 0,
                  "On the left flange all spokes lean one way: 17 a flange cannot alternate.", 1)]
        for texts, left, right, one_way, warned in cases:
            with self.subTest(texts):
                sheet = self.sheet.fill(texts)
                self.assertEqual(crossings_drawn(self.browser), {"left": {left}, "right": {right}})
                for words in ("left spoke (solid line) crosses %d other spoke" % left,
                              "right spoke (dashed line) %d other spoke" % right):
                    self.assertIn(words, sheet["drawingText"])
                # What is laced: 33 rim holes take 16 spokes a flange.
                self.assertIn("32 spokes, 16 on each flange, in a rim of 33 holes: rim hole "
                              if texts["spokes"] == "33" else texts["spokes"] + " spokes, ",
                              sheet["drawingText"])
                if one_way:
                    self.assertIn(one_way, sheet["drawingText"])
                else:
                    self.assertNotIn("cannot alternate", sheet["drawingText"])
                self.assertEqual(sheet["warningKinds"].count("odd-spokes-per-flange"), warned,
                                 sheet["warnings"])


# The rows of the lengths to cut and to order, the sheet's largest text.
LENGTH_ROWS = ("length", "longest_length_mm", "order_length_mm")

# Every text of the page that the screen alone shows: a field's help, the
# page's instructions, the table's caption.
SCREEN_ONLY = ("N, or kgf with its suffix", "Numbers are typed as", "Give a tension to see",
               "A dash marks", "Copy link")


def pdf_words(pdf):
    """The words of a PDF's first page, each as (text, height in pt, left,
    bottom), from pdftotext; in one face a word's height is in proportion
    to its size."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sheet.pdf")
        pathlib.Path(path).write_bytes(pdf)
        boxes = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", path, "-"],
                               capture_output=True, check=True, timeout=DEADLINE).stdout.decode()
    found = re.findall(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" '
                       r'yMax="([0-9.]+)">([^<]*)</word>', boxes)
    return [(html.unescape(text), float(bottom) - float(top), float(left), float(bottom))
            for left, top, bottom, text in found]


def pdf_lines(words):
    """The words on each line (one bottom), left to right, as one text each."""
    lines = {}
    for text, _, left, bottom in words:
        lines.setdefault(round(bottom, 1), []).append((left, text))
    return [" ".join(text for _, text in sorted(line)) for _, line in sorted(lines.items())]


class PrintTest(SheetTestCase):
    # The standard wheel, a crowded one (every warning, long error
    # messages), one of the hub and lacing section, and one whose ERD does
    # not read, its rim offset toward the right flange: with what each
    # prints of its inputs, and what it must not.
    WHEELS = [({}, ["Effective rim diameter (ERD) 575 mm", "Right flange's distance from the "
                    "centre as left: 36", "Tension of the tighter side none",
                    "Spoke diameter for the stretch 2 mm"],
               ["Spokes on the left flange", "incomplete", "toward the left flange"]),
              ({"spokes": "33", "crosses-left": "-1", "crosses-right": "9", "flange-right": "0",
                "tension": "1" * 90, "gauge": "x" * 90},
               ["Number of spokes, both flanges together 33", "Tension of the tighter side "
                "1,11111111111111E89 N", "x" * 24 + "… (90",
                "This sheet is incomplete", "The spoke diameter must be"], ["x" * 25]),
              (LACING_WHEELS[-1], ["Spokes on the left flange 8", "Spokes on the right flange 12",
                                   "20, the flanges’"],
               ["Straight-pull", "exit point"]),
              ({"erd": "6o3", "tension": "120kgf", "rim-offset": "1.5"},
               ["This sheet is incomplete", "ERD: '6o3' is not a number.",
                "Effective rim diameter (ERD) 6o3 mm", "Tension of the tighter side 120 kgf",
                "1.5 mm toward the right"], ["toward the left"])]

    def test_one_page_job_sheet_at_a4_and_letter(self):
        self.needs_cdp()
        for texts, printed, not_printed in self.WHEELS:
            self.sheet.open(self.url)
            sheet = self.sheet.fill(texts, longest_typed=10)
            if "rim-offset" in texts:
                self.browser.run("document.getElementById('field-rim-offset-side').focus()")
                self.browser.press("ArrowDown")
                sheet = self.sheet.wait(lambda s: s["rimSide"] == "right", "the rim toward the right")
            lengths = sorted(cell["text"] for row, cells in zip(sheet["rowKeys"], sheet["cells"])
                             if row in LENGTH_ROWS for cell in cells)
            # Closed again after typing: the print lists a section's texts all the same.
            if any(sheet["sectionOpen"]):
                self.sheet.click("#fields details > summary")
                self.sheet.wait(lambda s: s["sectionOpen"] == [False], "the section closed")
            for paper, width, height in (("A4", 8.27, 11.69), ("Letter", 8.5, 11)):
                with self.subTest(paper=paper, texts=texts):
                    pdf = base64.b64decode(self.browser.cdp(
                        "Page.printToPDF", paperWidth=width, paperHeight=height)["data"])
                    pages = len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf))
                    self.assertEqual(pages, 1)
                    words = pdf_words(pdf)
                    # The lengths the largest text (within the PDF's rounding)
                    # by half again, and nothing else as large.
                    large = 0.98 * max(height for _, height, _, _ in words)
                    self.assertEqual(sorted(text for text, height, _, _ in words
                                            if height >= large), lengths)
                    others = max(height for _, height, _, _ in words if height < large)
                    self.assertGreaterEqual(large, 1.5 * others)
                    lines = pdf_lines(words)
                    text = "\n".join(lines)
                    today = datetime.date.today()
                    self.assertTrue(any("Printed on %s" % day in text for day in
                                        (today, today - datetime.timedelta(days=1))), lines[:3])
                    for words_printed in printed:
                        self.assertIn(words_printed, text)
                    for words_not_printed in not_printed + list(SCREEN_ONLY):
                        self.assertNotIn(words_not_printed, text)

    def test_print_shows_no_buttons_and_black_on_white(self):
        self.needs_cdp()
        self.sheet.type("gauge", "")
        self.browser.cdp("Emulation.setEmulatedMedia", media="print")
        try:
            # No field, so no caret and no placeholder as if typed: what an
            # empty field falls back to is printed in italics.
            shown = self.browser.run("""
                const visible = (e) => e.getClientRects().length > 0;
                return {buttons: Array.from(document.querySelectorAll('button')).filter(visible).length,
                        fields: Array.from(document.querySelectorAll('input, select')).filter(visible).length,
                        fallbacks: Array.from(document.querySelectorAll('#job-inputs .fallback dd'),
                          (e) => [e.textContent, getComputedStyle(e).fontStyle]),
                        colours: Array.from(new Set(Array.from(document.querySelectorAll(
                          'main *, header *')).filter(visible).map((e) => getComputedStyle(e).color))),
                        strokes: Array.from(new Set(Array.from(document.querySelectorAll(
                          '#drawing line, #drawing circle')).map((e) => getComputedStyle(e).stroke))),
                        drawing: visible(document.querySelector('#drawing svg'))};""")
        finally:
            self.browser.cdp("Emulation.setEmulatedMedia", media="")
        self.assertEqual(shown["buttons"], 0)
        self.assertEqual(shown["fields"], 0)
        self.assertEqual(shown["fallbacks"], [[text, "italic"] for text in (
            "as left: 36", "as left: 37", "as left: 3", "as left: 12", "none", "default: 2")])
        self.assertTrue(shown["drawing"])
        self.assertEqual(shown["colours"], ["rgb(0, 0, 0)"])
        self.assertEqual(set(shown["strokes"]) - {"none"}, {"rgb(0, 0, 0)"})


class OfflineTest(SheetTestCase):
    def test_from_disk_no_request_leaves_the_page(self):
        offline = self.browser.can("cdp")
        if offline:  # and with the network switched off where the engine can
            self.browser.cdp("Network.enable")
            self.browser.cdp("Network.emulateNetworkConditions", offline=True, latency=0,
                             downloadThroughput=-1, uploadThroughput=-1)
        try:
            self.sheet.open(self.url + "#erd=603")
            self.sheet.fill({"erd": "603", "tension": "120kgf", "spokes": "32"})
            self.sheet.download("download-svg")
            outside = [r for r in self.browser.resources()
                       if not r.startswith(("data:", "blob:")) and r.split("#")[0] != self.url]
            self.assertEqual(outside, [])
        finally:
            if offline:
                self.browser.cdp("Network.emulateNetworkConditions", offline=False, latency=0,
                                 downloadThroughput=-1, uploadThroughput=-1)
                self.browser.cdp("Network.disable")


class SiteTest(SheetTestCase):
    def setUp(self):
        self.sheet = Sheet(self.browser)
        self.port = free_port()
        self.server = serve(SITE, self.port)
        self.base = "http://127.0.0.1:%d/" % self.port

    def tearDown(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait(timeout=DEADLINE)
        super().tearDown()

    def test_start_page_offers_both_and_the_sheet_works_offline_after_one_visit(self):
        self.browser.open(self.base)
        links = self.browser.run(
            "return Array.from(document.querySelectorAll('a')).map((a) => a.getAttribute('href'))")
        self.assertEqual(links, ["Tarvelo.html", "sheet.html"])
        # The start page registers the worker, which then serves the sheet.
        wait_for(lambda: self.browser.run(
            "return navigator.serviceWorker.ready.then((r) => !!r.active)"),
            "the service worker active")
        self.browser.click("a[href='sheet.html']")
        self.sheet.wait(lambda s: True, "the sheet from the start page")
        wait_for(lambda: self.browser.run("return !!navigator.serviceWorker.controller"),
                 "the service worker in control")
        manifest = json.loads(pathlib.Path(SITE, "manifest.webmanifest").read_text())
        self.assertEqual(manifest["start_url"], "Tarvelo.html")
        self.assertEqual([s["url"] for s in manifest["shortcuts"]], ["sheet.html"])
        # With the server gone, nothing answers but the worker.
        self.server.terminate()
        self.server.wait(timeout=DEADLINE)
        self.browser.open(self.base)
        self.browser.click("a[href='sheet.html']")
        self.sheet.wait(lambda s: True, "the sheet offline")
        sheet = self.sheet.open(self.base + "sheet.html#erd=603&spokes=32&tension=120kgf")
        self.assert_matches_calc(sheet, {"erd": "603", "spokes": "32", "tension": "120kgf"})
        # From the site, the link is the site's, for any computer.
        self.sheet.click("#copy-link")
        sheet = self.sheet.wait(lambda s: s["actionMessage"], "a word on the copy")
        self.assertNotIn("only on this computer", sheet["actionMessage"])


# The saved builds as the page lists them, and its message about them.
READ_BUILDS = """
return {names: Array.from(document.querySelectorAll('#build-list li .build-name'), (input) => input.value),
        about: Array.from(document.querySelectorAll('#build-list li .build-about'), (p) => p.textContent),
        message: document.getElementById('builds-message').textContent,
        undo: !document.getElementById('undo-delete').hidden,
        job: Array.from(document.querySelectorAll('#job-build p'), (p) => p.textContent),
        // Where the keyboard is: an element's id, or the build whose line holds it.
        focus: document.activeElement.id || (document.activeElement.closest('#build-list li') || {dataset: {}}).dataset.name || null,
        stored: (() => { try { return localStorage.getItem('tarvelo-builds'); } catch (e) { return 'refused'; } })()};
"""

# A file chosen for import, as a file dialog hands it to the page.
IMPORT_FILE = """
const transfer = new DataTransfer();
transfer.items.add(new File([arguments[0]], 'builds.json', {type: 'application/json'}));
const input = document.getElementById('import-file');
input.files = transfer.files;
input.dispatchEvent(new Event('change'));
"""


# The tension round as shown: each spoke's row (its reading, whether it is
# marked invalid or outside the tolerance, and its other cells' texts), the
# rounds offered, the messages, the sentences, where the keyboard is, and
# the radar chart's groups: [class, lines, dots, squares, marks outside,
# whether its line is dashed].
READ_ROUND = """
const rows = (side) => Array.from(document.querySelectorAll('#round-' + side + '-rows tr'), (row) => ({
  reading: row.querySelector('input').value,
  invalid: row.querySelector('input').getAttribute('aria-invalid') === 'true',
  outside: row.classList.contains('outside'),
  cells: Array.from(row.querySelectorAll('td')).slice(1).map((cell) => cell.textContent)}));
return {left: rows('left'), right: rows('right'), work: !document.getElementById('round-work').hidden,
        choices: Array.from(document.querySelectorAll('#round-choice option'), (option) => option.textContent),
        message: document.getElementById('round-message').textContent,
        problems: document.getElementById('round-problems').textContent,
        summary: Array.from(document.querySelectorAll('#round-summary li'), (item) => item.textContent),
        focus: document.activeElement.id,
        radar: Array.from(document.querySelectorAll('#round-chart svg > g[class^="radar-"]:not(.radar-grid)'),
                          (group) => [group.getAttribute('class'), group.querySelectorAll('polygon').length,
                                      group.querySelectorAll('circle.mark').length,
                                      group.querySelectorAll('rect.mark').length,
                                      group.querySelectorAll('.mark.outside').length,
                                      !!group.querySelector('polygon[stroke-dasharray], line[stroke-dasharray]')])};
"""


class BuildsTest(SheetTestCase):
    def builds(self):
        return self.browser.run(READ_BUILDS)

    def said(self, text):
        """The builds' state once their message says text."""
        return wait_for_state(self.builds, lambda b: text in b["message"], "the builds saying %r" % text)

    def show_builds(self):
        self.browser.run("document.getElementById('builds').open = true")

    def save(self, name, note=""):
        self.show_builds()
        for place, text in (("build-name", name), ("build-note", note)):
            self.sheet.click("#" + place)
            self.browser.press("Control+a", "Delete")
            if text:
                self.browser.type(text)
        self.sheet.click("#save-build")

    def import_text(self, text):
        self.browser.run(IMPORT_FILE, text)

    def test_saved_builds_kept_reopened_renamed_duplicated_and_deleted(self):
        rear = {"erd": "603", "spokes": "24", "spokes-left": "16", "tension": "120kgf"}
        self.sheet.fill(rear)
        self.save("Rear <b>2:1</b>", "DT 350, Sapim Race")
        self.said("Saved as \u201cRear <b>2:1</b>\u201d.")
        self.sheet.type("erd", "622")
        self.save("Front")
        builds = self.said("Saved as \u201cFront\u201d.")
        self.assertEqual(builds["names"], ["Rear <b>2:1</b>", "Front"])
        # Markup in a name is its text, on the list and in the print.
        self.assertEqual(self.browser.run("return document.querySelectorAll('#build-list b, #job-build b').length"), 0)
        self.assertEqual(builds["job"], ["Front", ""])
        # A page opened later has them; opening one sets every field as its
        # link would, and the print names it.
        self.sheet.open(self.url)
        self.assertEqual(self.builds()["names"], ["Rear <b>2:1</b>", "Front"])
        self.show_builds()
        self.sheet.click("#build-list li:first-child button")
        sheet = self.sheet.wait(lambda s: values(s)["erd"] == "603", "the rear wheel opened")
        self.assertEqual(values(sheet), dict(START, **rear))
        self.assert_matches_calc(sheet, rear)
        self.assertEqual(self.builds()["job"], ["Rear <b>2:1</b>", "DT 350, Sapim Race"])
        # A text changed: the print says the sheet is no longer the build's.
        self.sheet.type("erd", "622")
        self.assertEqual(self.builds()["job"][0], "Rear <b>2:1</b>, changed since it was saved")
        self.sheet.type("erd", "603")
        self.assertEqual(self.builds()["job"][0], "Rear <b>2:1</b>")
        # Renamed on the list; a name taken is refused and the list keeps it.
        self.sheet.click("#build-list li:last-child .build-name")
        self.browser.press("Control+a")
        self.browser.type("Rear <b>2:1</b>")
        self.browser.press("Enter")
        self.assertEqual(self.said("Another build is named")["names"], ["Rear <b>2:1</b>", "Front"])
        self.sheet.click("#build-list li:last-child .build-name")
        self.browser.press("Control+a")
        self.browser.type("Front, 28")
        self.browser.press("Enter")
        # The keyboard keeps its place on the list made again.
        self.assertEqual(self.said("Renamed \u201cFront\u201d to \u201cFront, 28\u201d.")["focus"], "Front, 28")
        # Duplicated under a free name; deleted, and back with Undo.
        self.sheet.click("#build-list li:first-child button:nth-of-type(3)")
        builds = self.said("Duplicated as")
        self.assertEqual(builds["names"], ["Rear <b>2:1</b>", "Front, 28", "Rear <b>2:1</b> (2)"])
        self.assertEqual(builds["focus"], "Rear <b>2:1</b> (2)")
        self.sheet.click("#build-list li:first-child button:nth-of-type(4)")
        builds = self.said("Deleted")
        self.assertEqual((builds["names"], builds["undo"], builds["job"], builds["focus"]),
                         (["Front, 28", "Rear <b>2:1</b> (2)"], True, [], "undo-delete"))
        self.browser.press("Enter")
        builds = self.said("Restored")
        self.assertEqual(builds["names"], ["Rear <b>2:1</b>", "Front, 28", "Rear <b>2:1</b> (2)"])
        self.assertEqual(json.loads(builds["stored"])["builds"][1]["texts"], dict(rear, erd="622"))

    def round_state(self):
        return self.browser.run(READ_ROUND)

    def round_said(self, check, what):
        return wait_for_state(self.round_state, check, what)

    def type_readings(self, readings):
        """Each reading typed into the spoke with the focus, Enter after it."""
        for text in readings:
            if text:
                self.browser.type(text)
            self.browser.press("Enter")

    def test_a_round_typed_key_by_key_is_tarvelo_calcs_and_kept_with_its_build(self):
        wheel = {"erd": "603", "spokes": "24", "spokes-left": "16", "tension": "120kgf"}
        self.sheet.fill(wheel)
        self.assertFalse(self.round_state()["work"])
        self.save("Rear")
        self.said("Saved as")
        self.sheet.click("#new-round")
        today = datetime.date.today().isoformat()
        state = self.round_said(lambda r: r["left"] and r["focus"] == "reading-left-1", "a new round")
        self.assertEqual((len(state["left"]), len(state["right"]), state["choices"]), (16, 8, ["Round 1, " + today]))
        # The meter's chart: 16 reads 40 kgf, 20 80 and 24 130.
        self.browser.run("document.getElementById('round-unit').focus()")
        self.browser.press("ArrowDown", "ArrowDown")
        self.sheet.click("#round-chart-text")
        for line in ("16;40", "20;80", "24;130"):
            self.browser.type(line)
            self.browser.press("Enter")
        # Worked by hand: left, 14 spokes at 80 kgf, spoke 5 at 17 (50 kgf,
        # a quarter of the way from 40 to 80) and spoke 9 off the chart: a
        # mean of (14 * 80 + 50) / 15 = 78 kgf, spoke 5 35,9 % under it.
        # Right: 7 at 19 (70 kgf) and spoke 8 on a pair, 130 kgf: a mean of
        # 77,5 kgf, spoke 8 67,7 % over it.
        left = ["20"] * 16
        left[4], left[8] = "17", "30"
        right = ["19"] * 7 + ["24"]
        self.sheet.click("#reading-left-1")
        self.type_readings(left + right[:2] + ["abc"])
        state = self.round_said(lambda r: r["right"][2]["invalid"], "the reading that does not read marked")
        self.assertIn("'abc'", state["right"][2]["cells"][-1])
        # The others measured all the same, and the alert names the spoke;
        # no download, as tarvelo-calc would refuse such a file.
        self.assertEqual(state["left"][0]["cells"][0], "80,0")
        self.assertIn("Readings that do not read, measured without: right spoke 3.", state["problems"])
        self.assertTrue(self.browser.run("return document.getElementById('download-round').disabled"))
        self.sheet.click("#reading-right-3")
        self.browser.press("Control+a")
        self.type_readings(right[2:])
        state = self.round_said(lambda r: r["summary"] and r["right"][7]["cells"][0], "the round measured")
        self.assertEqual(([r["reading"] for r in state["left"]], [r["reading"] for r in state["right"]]),
                         (left, right))
        # The very bytes of tarvelo-calc --json with the round's files.
        with tempfile.TemporaryDirectory() as folder:
            tensions, chart = os.path.join(folder, "round.txt"), os.path.join(folder, "chart.txt")
            pathlib.Path(tensions).write_text("".join("%s;%d;%s\n" % (side, n + 1, text)
                                                      for side, texts in (("left", left), ("right", right))
                                                      for n, text in enumerate(texts)))
            pathlib.Path(chart).write_text("16;40\n20;80\n24;130\n")
            expected, _ = run_calc(CALC, wheel, "--json", "--tensions", tensions, "--chart", chart)
        self.assertEqual(self.download("download-round", "tarvelo-round-1-%s.json" % today, "application/json"),
                         expected)
        measured = json.loads(expected)
        self.assertAlmostEqual(measured["left"]["measured"]["mean_kgf"], 78)
        self.assertAlmostEqual(measured["right"]["measured"]["mean_kgf"], 77.5)
        # Each row as the JSON has it: the tension and deviation to a tenth,
        # the spokes outside marked with the quarter turns that bring them back.
        tenth = lambda number: ("%.1f" % number).replace(".", ",")
        for side in ("left", "right"):
            for row, spoke in zip(state[side], measured[side]["measured"]["spokes"]):
                kgf, deviation, todo = row["cells"]
                if spoke["kgf"] is None:
                    self.assertEqual((kgf, deviation, todo), ("", "", "outside the chart: not in the mean"))
                    continue
                self.assertEqual(kgf, tenth(spoke["kgf"]))
                self.assertEqual(float(deviation.rstrip(" %").replace(",", ".")),
                                 round(spoke["deviation_percent"], 1))
                self.assertEqual(row["outside"], spoke["outside"], (side, spoke))
                if spoke["outside"]:
                    self.assertIn("at least %d × ¼ turn" % spoke["quarter_turns"], todo)
                    self.assertTrue(todo.startswith("tighten" if spoke["change_kgf"] > 0 else "loosen"), todo)
        self.assertEqual([r["outside"] for r in state["left"]].count(True), 1)
        self.assertTrue(state["left"][4]["outside"] and state["right"][7]["outside"])
        self.assertTrue(any("rim" in sentence for sentence in state["summary"]), state["summary"])
        # The radar: the left's 15 tensions as dots on a solid line, the
        # right's 8 as squares on a dashed one, a spoke outside on each.
        self.assertEqual(state["radar"], [["radar-left", 1, 15, 0, 1, False], ["radar-right", 1, 0, 8, 1, True]])
        if self.browser.can("cdp"):
            # Printed, the round on a page of its own after the sheet's.
            pdf = base64.b64decode(self.browser.cdp("Page.printToPDF", paperWidth=8.27, paperHeight=11.69)["data"])
            self.assertEqual(len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf)), 2)
            with tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "sheet.pdf")
                pathlib.Path(path).write_bytes(pdf)
                second = subprocess.run(["pdftotext", "-f", "2", "-l", "2", "-layout", path, "-"],
                                        capture_output=True, check=True, timeout=DEADLINE).stdout.decode()
            for printed in ("Tension round", "Round 1, " + today, "Left side", "Readings in the meter's scale", "-35,9 %", "+67,7 %", "130,0", state["summary"][0]):
                self.assertIn(printed, second)
            self.assertNotIn("Enter goes on", second)
        # Kept: a page opened later has the round with its build.
        self.sheet.open(self.url)
        self.show_builds()
        self.sheet.click("#build-list li:first-child button")
        state = self.round_said(lambda r: r["left"] and r["summary"], "the round reopened")
        self.assertEqual([r["reading"] for r in state["left"]], left)
        # A second round, read with the first's chart, drawn over the first.
        self.sheet.click("#new-round")
        state = self.round_said(lambda r: len(r["choices"]) == 2 and r["focus"] == "reading-left-1", "round 2")
        self.assertEqual([r["reading"] for r in state["left"]], [""] * 16)
        self.type_readings(["20", "21"])
        self.browser.run("document.getElementById('round-overlay').focus()")
        self.browser.press("Space")
        state = self.round_said(lambda r: len(r["radar"]) == 4, "the round before beneath")
        self.assertEqual([group[:4] for group in state["radar"]],
                         [["radar-previous", 1, 15, 0], ["radar-previous", 1, 0, 8],
                          ["radar-left", 1, 2, 0], ["radar-right", 0, 0, 0]])
        # Read in N, a reading typed as a number is in N: 20 N is 2,0 kgf.
        self.browser.run("document.getElementById('round-unit').focus()")
        self.browser.press("ArrowUp")
        self.round_said(lambda r: r["left"][0]["cells"][0] == "2,0", "the readings in N")
        self.sheet.click("#delete-round")
        state = self.round_said(lambda r: len(r["choices"]) == 1, "round 2 deleted")
        self.assertEqual([r["reading"] for r in state["left"]], left)
        stored = json.loads(self.builds()["stored"])
        self.assertEqual(stored["builds"][0]["rounds"][0]["right"], right)
        self.assertEqual(stored["builds"][0]["rounds"][0]["chart"]["text"], "16;40\n20;80\n24;130\n")

    def test_export_and_import_and_what_an_import_refuses(self):
        self.sheet.fill({"erd": "603", "round": "up"})
        self.save("Rear", "DT 350")
        self.said("Saved as")
        self.sheet.click("#export-builds")
        exported = wait_for(lambda: self.browser.run("return downloads.pop()"), "the export")
        self.assertEqual((exported["name"], exported["type"]), ("tarvelo-builds.json", "application/json"))
        self.browser.run("localStorage.removeItem('tarvelo-builds')")
        self.sheet.open(self.url)
        self.assertEqual(self.builds()["names"], [])
        # Round trip: the same builds, stored as they were exported.
        self.import_text(exported["text"])
        builds = self.said("Builds imported: 1.")
        self.assertEqual((builds["names"], builds["stored"]), (["Rear"], exported["text"]))
        # Again: the name is taken, and the second is numbered.
        self.import_text(exported["text"])
        self.assertEqual(self.said("Builds imported: 1; renamed, as their name was taken: 1.")["names"],
                         ["Rear", "Rear (2)"])
        kept = self.builds()["stored"]
        build = json.loads(exported["text"])["builds"][0]
        hostile = [
            ("<html><script>window.ran = true</script></html>", "the file is not JSON"),
            (json.dumps({"format": "tarvelo-builds", "version": 2, "builds": []}), "of version 2"),
            (json.dumps({"format": "tarvelo-builds", "version": 1,
                         "builds": [build, dict(build, texts={"erd": "603", "colour": "red"})]}),
             "build 2 of the file: it has a text for colour, which the sheet does not know."),
            (json.dumps({"format": "tarvelo-builds", "version": 1, "builds": [dict(build, name="x" * 101)]}),
             "its name is longer than 100 characters"),
        ]
        for text, why in hostile:
            with self.subTest(why=why):
                self.import_text(text)
                self.assertEqual(self.said(why)["stored"], kept)
        # 10 MB: refused by its size, before it is read.
        self.browser.run(IMPORT_FILE.replace("[arguments[0]]", "[new Uint8Array(10 * 1024 * 1024)]"))
        self.assertEqual(self.said("larger than 1 MB")["stored"], kept)
        self.assertIsNone(self.browser.run("return window.ran === undefined ? null : window.ran"))
        # Texts the converters refuse are taken as typed, and marked when opened.
        self.import_text(json.dumps({"format": "tarvelo-builds", "version": 1,
                                     "builds": [dict(build, name="Odd", texts={"erd": "6o3"})]}))
        self.said("Builds imported: 1.")
        self.show_builds()
        self.sheet.click("#build-list li:last-child button")
        sheet = self.sheet.wait(lambda s: values(s)["erd"] == "6o3", "the odd build opened")
        self.assertEqual(field(sheet, "erd")["error"], "ERD: '6o3' is not a number.")
        # So is a round's chart out of order, and a reading that is no number,
        # as markup: said when opened on a wheel that reads, nothing measured.
        broken = {"date": "2026-12-18", "unit": "chart", "chart": {"name": "", "text": "20;80\n16;40"},
                  "tolerance": "", "pitch": "", "left": ["<img src=x onerror=window.ran=true>"], "right": []}
        self.import_text(json.dumps({"format": "tarvelo-builds", "version": 1,
                                     "builds": [dict(build, name="Broken chart", rounds=[broken])]}))
        self.said("Builds imported: 1.")
        self.sheet.click("#build-list li:last-child button")
        state = wait_for_state(lambda: self.browser.run(READ_ROUND), lambda r: r["problems"], "the chart's fault")
        self.assertIn("The chart cannot be read: line 2", state["problems"])
        self.assertEqual((state["summary"], state["radar"], state["left"][0]["reading"]),
                         ([], [], broken["left"][0]))
        self.assertIsNone(self.browser.run("return window.ran === undefined ? null : window.ran"))

    def test_storage_that_refuses_says_so_and_keeps_the_open_wheel(self):
        self.sheet.fill({"erd": "603"})
        self.browser.run("Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }")
        self.save("Rear")
        builds = self.said("Not kept in the browser: its storage is full or refused.")
        self.assertEqual((builds["names"], builds["stored"]), (["Rear"], None))
        self.assertEqual(values(self.sheet.read())["erd"], "603")
        # A round too lasts while the page is open, and says so.
        self.sheet.click("#new-round")
        self.browser.type("21")
        state = wait_for_state(lambda: self.browser.run(READ_ROUND), lambda r: "The round lasts" in r["message"],
                               "the round not kept")
        self.assertEqual(state["left"][0]["reading"], "21")
        # Exported all the same, for the builder to keep.
        self.sheet.click("#export-builds")
        exported = wait_for(lambda: self.browser.run("return downloads.pop()"), "the export")
        self.assertEqual(json.loads(exported["text"])["builds"][0]["texts"], {"erd": "603"})
        # Storage that refuses to be read, as in some private windows.
        if self.browser.can("cdp"):
            script = self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=(
                "Object.defineProperty(window, 'localStorage', "
                "{get() { throw new DOMException('refused', 'SecurityError'); }});"))
            try:
                self.sheet.open(self.url + "#erd=603")
                builds = self.said("This browser keeps nothing for this page")
                self.assertEqual(values(self.sheet.read())["erd"], "603")
            finally:
                self.browser.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=script["identifier"])
        # Stored builds that something else made unreadable are left alone.
        self.sheet.open(self.url)
        self.browser.run("localStorage.setItem('tarvelo-builds', '{broken')")
        self.sheet.open(self.url)
        self.said("cannot be read")
        self.save("Rear")
        self.assertEqual(self.said("cannot be read")["stored"], "{broken")


# Every text of the page that a person reads or hears, apart from the live
# region (said in the language spoken when it was written): its text nodes,
# the drawing's and the print's too, and the names and placeholders; with the
# fields' texts, the address and the results' numbers, which a change of
# language leaves alone.
READ_WORDS = """
const texts = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  if (node.parentElement.closest('script, template, style, #announcement')) continue;
  if (node.textContent.trim()) texts.push(node.textContent.trim());
}
for (const element of document.querySelectorAll('[placeholder], [aria-label], [title]')) {
  for (const name of ['placeholder', 'aria-label', 'title']) {
    if (element.getAttribute(name)) texts.push(element.getAttribute(name));
  }
}
texts.push(document.title);
return {lang: document.documentElement.lang, texts: texts,
        announcement: document.getElementById('announcement').textContent,
        values: Array.from(document.querySelectorAll('#fields [data-key]'),
                           (input) => input.type === 'checkbox' ? String(input.checked) : input.value),
        hash: location.hash,
        numbers: Array.from(document.querySelectorAll('#result-rows td'), (cell) => cell.dataset.value || null)};
"""

# Words of the English page that a Hungarian one has too: names, the
# language switch's name in both, the units, abbreviations and words the
# window's own Hungarian uses, and the trade name of a spoke.
SAME_IN_HUNGARIAN = {"Tarvelo", "English", "Magyar", "Language", "Nyelv", "ERD", "JSON", "SVG", "kgf", "GPa",
                     "Nipple", "nipple", "straight", "pull"}


def english_words(texts):
    return {word for text in texts for word in re.findall(r"[A-Za-z]{3,}", text)}


def untranslated(texts, english, typed):
    """The Hungarian page's texts with an English word of the English page
    in them, other than the words of both and the texts typed."""
    allowed = SAME_IN_HUNGARIAN | english_words(typed)
    return [text for text in texts
            if any(word in english and word not in allowed
                   for word in re.findall(r"[^\W\d_]{3,}", text))]


class LanguageTest(SheetTestCase):
    maxDiff = None

    def words(self):
        return self.browser.run(READ_WORDS)

    def speak(self, code):
        self.sheet.click("button[data-language='%s']" % code)
        return wait_for_state(self.words, lambda w: w["lang"] == code, "the page in " + code)

    def test_every_text_in_hungarian_and_back_nothing_typed_lost(self):
        # A link with a text that does not read, a misspelt key and a 2:1
        # hub, whose section it opens; then the wheel computed, with its
        # tensions, longest spokes and drawing; then one that cannot be.
        typed = ["6o3", "spoek", "603", "120kgf"]
        # A choice and a flag given, which the print lists in the page's words.
        self.sheet.open(self.url + "#erd=6o3&spokes=24&spokes-left=16&tension=120kgf&spoek=28"
                        "&round=up&pairs=together&straight-pull-right=yes&exit-offset-right=1")
        states = [lambda: None, lambda: self.sheet.type("erd", "603"),
                  lambda: self.sheet.type("spokes", "1")]
        for change in states:
            change()
            english = self.words()
            hungarian = self.speak("hu")
            self.assertEqual(untranslated(hungarian["texts"], english_words(english["texts"]), typed), [])
            for what in ("values", "hash", "numbers"):
                self.assertEqual(hungarian[what], english[what], what)
            # Back in English, every text is the English page's again.
            back = self.speak("en")
            for what in ("texts", "values", "hash", "numbers"):
                self.assertEqual(back[what], english[what], what)
        # Typed in Hungarian, the live region speaks Hungarian too.
        self.speak("hu")
        english_said = english_words([self.words()["announcement"]])
        self.sheet.type("spokes", "32")
        said = wait_for_state(self.words, lambda w: "32" in w["announcement"],
                              "the spokes announced")["announcement"]
        self.assertEqual(untranslated([said], english_said | english_words(english["texts"]), typed),
                         [])
        self.assertIn("Küllőhossz: bal", said)
        # The choice is kept for the next visit, a link's wheel included.
        self.sheet.open(self.url + "#spokes=28")
        self.assertEqual(self.words()["lang"], "hu")
        self.assertEqual(self.browser.run("return document.title"), "Tarvelo munkalap")

    def test_a_hungarian_browser_gets_the_hungarian_sheet(self):
        self.needs_cdp()
        self.browser.cdp("Emulation.setUserAgentOverride",
                         userAgent=self.browser.run("return navigator.userAgent"),
                         acceptLanguage="hu-HU,hu,en")
        try:
            self.sheet.open(self.url)
            self.assertEqual(self.words()["lang"], "hu")
        finally:
            self.browser.cdp("Emulation.setUserAgentOverride",
                             userAgent=self.browser.run("return navigator.userAgent"),
                             acceptLanguage="en-US")


# A field and what depends on it, without carrying a long text back from the
# page: the field's text's length and whether it is sixes and a letter,
# whether it is marked, whether its message quotes it whole as the converter
# does, the start of its message, the wheel's, the announcement's and the
# address's, whether every result is a dash, which downloads are offered,
# whether a drawing is shown, and the message beside the buttons.
READ_LONG_TEXT = """
const input = document.getElementById('field-' + arguments[0]);
const error = document.getElementById(input.id + '-error').textContent;
const wheelError = document.getElementById('wheel-error');
return {length: input.value.length, sixes: /^6+x?$/.test(input.value),
        marked: input.getAttribute('aria-invalid') === 'true',
        quoted: error === "ERD: '" + input.value + "' is not a number.",
        error: error.slice(0, 100), wheelError: wheelError.hidden ? null : wheelError.textContent,
        announced: document.getElementById('announcement').textContent.slice(0, 200),
        dashed: Array.from(document.querySelectorAll('#result-rows td')).every(
            (cell) => cell.textContent === '\u2013' && cell.dataset.value === undefined),
        json: !document.getElementById('download-json').disabled,
        svg: !document.getElementById('download-svg').disabled,
        drawing: !!document.querySelector('#drawing svg'),
        hash: location.hash.slice(0, 100),
        actionMessage: document.getElementById('action-message').textContent};
"""


for mixin in (ResultsTest, InvalidTextTest, LongTextTest, AnnouncementTest, ShareTest, LayoutTest,
              PrintTest, OfflineTest, SiteTest, LanguageTest, BuildsTest):
    engines.test_classes(mixin, globals())
del mixin

if __name__ == "__main__":
    unittest.main(verbosity=2)
