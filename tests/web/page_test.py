#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Tarvelo.html in headless Chromium, typed into with real key events:
page_test.py TARVELO_HTML [unittest arguments]."""
import json
import os
import shutil
import sys
import tempfile
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import (INDEX, LAYOUT, LOAD_ICON, TITLE, Page, emulate_viewport, start_chromium,
                     wait_for)

PAGE = ""


def file_url(path):
    return "file://" + urllib.parse.quote(os.path.abspath(path))


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = start_chromium()
        cls.page = Page(cls.driver)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.form = self.page.open(file_url(PAGE))

    def tearDown(self):
        self.assertEqual(self.page.console_errors(), [], "errors on the console")

    def toggle_symmetric(self, checked):
        self.page.click("CheckBox1")
        self.page.wait(lambda f: f["controls"][INDEX["CheckBox1"]]["checked"] == checked,
                       "the check box %s" % ("ticked" if checked else "clear"))

    # The window as laid out.

    def test_layout_at_start(self):
        form = self.form
        self.assertEqual(len(form["controls"]), 36)
        for (name, tag, place, text, enabled), control in zip(LAYOUT, form["controls"]):
            with self.subTest(name):
                self.assertEqual(control["tag"], tag)
                self.assertEqual(tuple(round(v, 2) for v in control["place"]), place)
                self.assertEqual(control["text"], text)
                self.assertEqual(control["enabled"], enabled)
                self.assertEqual(control["font"][0], "MS Sans Serif")
        fonts = {"Edit": ("16px", "400"), "Panel19": ("16px", "400"), "Panel20": ("16px", "400"),
                 "Panel22": ("11px", "400"), "Panel23": ("11px", "400")}
        for (name, *_), control in zip(LAYOUT, form["controls"]):
            size, weight = fonts.get(name, fonts.get(name[:4], ("11px", "700")))
            self.assertEqual(control["font"][1:], [size, weight], name)
        self.assertTrue(form["controls"][INDEX["CheckBox1"]]["checked"])
        # Runs of blanks survive in a title only as no-break spaces.
        self.assertEqual(form["title"].replace("\u00a0", " "), TITLE)
        self.assertEqual(form["focus"], INDEX["Edit2"])
        self.assertEqual(form["selection"], [0, 3])

    def test_tab_icon_loads(self):
        self.assertEqual(self.driver.execute_async_script(LOAD_ICON), [16, 16])

    def test_form_fits_a_phone(self):
        emulate_viewport(self.driver, 360, 640, 3, mobile=True)
        try:
            width = self.driver.execute_script(
                "return [document.documentElement.scrollWidth, innerWidth,"
                " document.querySelector('.form').getBoundingClientRect().left]")
            self.assertLessEqual(width[0], width[1], "sideways scrolling at 360 CSS pixels")
            self.assertGreaterEqual(width[2], 0)
        finally:
            emulate_viewport(self.driver, None, None)

    # Typing.

    def test_typing_recomputes_both_results(self):
        self.toggle_symmetric(False)
        for name, text in (("Edit2", "603"), ("Edit1", "32"), ("Edit3", "35"), ("Edit10", "20"),
                           ("Edit4", "58"), ("Edit11", "58")):
            self.page.retype(name, text)
            self.page.wait(lambda f: Page.text(f, name) == text, "%s to show %s" % (name, text))
        self.page.wait_results("292,5", "291,1")

    def test_empty_text_is_skipped(self):
        self.page.retype("Edit3", "38")
        self.page.wait_results("280", "280")
        self.page.keys(Keys.END)
        self.page.shifted(Keys.HOME)
        self.page.keys(Keys.BACKSPACE)
        form = self.page.wait(lambda f: Page.text(f, "Edit3") == "", "Edit3 empty")
        self.assertEqual(Page.results(form), ("280", "280"))
        self.assertEqual(Page.text(form, "Edit10"), "38")
        self.assertIsNone(form["box"])

    def test_symmetric_mode_mirrors_and_switching_off_only_enables(self):
        self.page.retype("Edit3", "20")
        form = self.page.wait(lambda f: Page.text(f, "Edit10") == "20", "Edit10 to follow")
        self.page.wait_results("278,2", "278,2")
        self.toggle_symmetric(False)
        form = self.page.read()
        for right in ("Edit10", "Edit11", "Edit13", "Edit14"):
            self.assertTrue(form["controls"][INDEX[right]]["enabled"], right)
        self.assertEqual(Page.results(form), ("278,2", "278,2"))
        self.page.retype("Edit10", "38")
        self.page.wait_results("278,2", "280")
        self.assertEqual(Page.text(self.page.read(), "Edit3"), "20")
        # On again: the right side takes the left texts.
        self.toggle_symmetric(True)
        form = self.page.wait_results("278,2", "278,2")
        self.assertEqual(Page.text(form, "Edit10"), "20")
        self.assertFalse(form["controls"][INDEX["Edit10"]]["enabled"])

    # Error boxes.

    def wait_box(self, caption, text):
        return self.page.wait(lambda f: f["box"] == {"caption": caption, "text": text,
                                                     "focused": True},
                              "the box %r: %r" % (caption, text))

    def test_invalid_text_in_symmetric_mode_gives_two_boxes(self):
        self.page.click("Edit3")
        self.page.keys(Keys.END, "a")
        message = "'36a' is not a valid floating point value."
        self.wait_box("Tarvelo", message)
        # The form takes no typing and no clicks while the box is open.
        self.page.keys("7")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "9"})
        form = self.page.read()
        self.assertEqual((Page.text(form, "Edit3"), Page.text(form, "Edit10")), ("36a", "36a"))
        hit = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return document.elementFromPoint(r.left + 5, r.top + 5) === arguments[0]",
            self.page.element("Edit2"))
        self.assertFalse(hit, "Edit2 takes clicks under the box")
        self.page.keys(Keys.ENTER)
        # The second, from the left edit's own handler, once the first is closed.
        self.wait_box("Tarvelo", message)
        self.page.keys(Keys.SPACE)
        form = self.page.wait(lambda f: f["box"] is None, "the boxes to close")
        self.assertEqual(form["focus"], INDEX["Edit3"])
        self.assertEqual(form["selection"], [3, 3])
        self.assertEqual(Page.results(form), ("279,8", "279,8"))
        # Typing goes on in the same edit.
        self.page.keys(Keys.BACKSPACE, Keys.BACKSPACE, "8")
        self.page.wait_results("280", "280")

    def test_escape_closes_a_calculation_error(self):
        self.page.retype("Edit1", "0")
        self.wait_box("Tarvelo", "Floating point division by zero.")
        self.page.keys(Keys.ESCAPE)
        form = self.page.wait(lambda f: f["box"] is None, "the box to close")
        self.assertEqual(Page.results(form), ("279,8", "279,8"))
        self.assertEqual(form["focus"], INDEX["Edit1"])

    def test_renamed_copy_titles_its_boxes(self):
        folder = tempfile.mkdtemp()
        try:
            copy = os.path.join(folder, "KEREK.TOOL.HTML")
            shutil.copy(PAGE, copy)
            self.page.open(file_url(copy))
            self.page.retype("Edit2", "x")
            self.wait_box("Kerek", "'x' is not a valid floating point value.")
            self.page.keys(Keys.ENTER)
            self.page.wait(lambda f: f["box"] is None, "the box to close")
        finally:
            shutil.rmtree(folder)

    # Keyboard and settings.

    def tab_visits(self, count, forward=True):
        visited = []
        for _ in range(count):
            if forward:
                self.page.keys(Keys.TAB)
            else:
                self.page.shifted(Keys.TAB)
            before = len(visited)
            form = self.page.wait(
                lambda f: f["focus"] >= 0 and (not visited or f["focus"] != visited[-1]),
                "the focus to move after %s" % [LAYOUT[i][0] for i in visited])
            visited.append(form["focus"])
            name = LAYOUT[form["focus"]][0]
            if name.startswith("Edit"):
                self.assertEqual(form["selection"], [0, len(Page.text(form, name))],
                                 name + " entered by Tab has its text selected")
            self.assertEqual(len(visited), before + 1)
        return [LAYOUT[i][0] for i in visited]

    def test_tab_order_both_ways(self):
        ticked = ["Edit1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "CheckBox1", "Edit2"]
        self.assertEqual(self.tab_visits(8), ticked)
        self.assertEqual(self.tab_visits(8, forward=False),
                         list(reversed(ticked[:-1])) + ["Edit2"])
        self.toggle_symmetric(False)
        clear = ["Edit2", "Edit1", "Edit3", "Edit10", "Edit4", "Edit11", "Edit5", "Edit6",
                 "Edit13", "Edit7", "Edit14", "CheckBox1"]
        self.assertEqual(self.tab_visits(12), clear)
        self.assertEqual(self.tab_visits(12, forward=False),
                         list(reversed(clear[:-1])) + ["CheckBox1"])

    def test_clicks_beside_the_edits_keep_the_focus(self):
        self.page.retype("Edit3", "38")
        for name in ("Edit10", "Panel19", "Panel22", "Panel3"):
            self.page.click(name)
            form = self.page.read()
            self.assertEqual((form["focus"], form["selection"]), (INDEX["Edit3"], [2, 2]), name)
        # And beside the form, on the page: Tab then starts the tab order afresh.
        self.driver.execute_script("document.activeElement.blur()")
        self.page.keys(Keys.TAB)
        form = self.page.wait(lambda f: f["focus"] == INDEX["Edit2"], "the focus in Edit2")
        self.assertEqual(form["selection"], [0, 3])

    def test_language_change_sets_the_decimal_separator(self):
        self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "en-US"})
        try:
            self.driver.execute_script("window.dispatchEvent(new Event('languagechange'))")
            self.page.retype("Edit5", "2.2")
            self.page.wait_results("279.9", "279.9")
            self.page.retype("Edit5", ",")
            self.wait_box("Tarvelo", "',' is not a valid floating point value.")
            self.page.keys(Keys.ENTER)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {})

    # Screen readers: Chromium's own accessibility tree.

    def accessibility_tree(self):
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        return self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    @staticmethod
    def value(node, key):
        return node.get(key, {}).get("value", "")

    def test_edits_are_named_by_their_labels(self):
        names = [(self.value(n, "name"), self.value(n, "description"))
                 for n in self.accessibility_tree() if self.value(n, "role") == "textbox"]
        self.assertEqual(names, [
            ("Küllők száma (n)", "db"),
            ("Felni belső (effektív) átmérője (ERD)", "mm"),
            ("Karima középvonaltól mért távolsága (W), bal", "mm"),
            ("Küllőlyuk-kör átmérője (d), bal", "mm"),
            ("Küllőlyuk átmérője (S)", "mm"),
            ("Keresztezés száma, bal", ""),
            ("Nipple hossz, bal", "mm"),
            ("Karima középvonaltól mért távolsága (W), jobb", "mm"),
            ("Küllőlyuk-kör átmérője (d), jobb", "mm"),
            ("Keresztezés száma, jobb", ""),
            ("Nipple hossz, jobb", "mm"),
        ])

    def text_of(self, node, by_id):
        """The text that a node shows: its static texts, in order."""
        if self.value(node, "role") == "StaticText":
            return self.value(node, "name")
        return "".join(self.text_of(by_id[c], by_id) for c in node.get("childIds", [])
                       if c in by_id)

    def announcement(self):
        nodes = self.accessibility_tree()
        regions = [n for n in nodes if self.value(n, "role") == "status"]
        self.assertEqual(len(regions), 1, "one live region")
        live = {p["name"]: p["value"].get("value") for p in regions[0].get("properties", [])}
        self.assertEqual(live.get("live"), "polite")
        return self.text_of(regions[0], {n["nodeId"]: n for n in nodes})

    def test_results_are_announced_once_they_change(self):
        self.assertEqual(self.announcement(), "", "an announcement at start")
        self.page.retype("Edit3", "38")
        self.page.wait_results("280", "280")
        expected = "Küllők számolt hossza, bal: 280 mm; Küllők számolt hossza, jobb: 280 mm"
        wait_for(lambda: self.announcement() == expected, "the announcement %r" % expected)
        nodes = self.accessibility_tree()
        by_id = {n["nodeId"]: n for n in nodes}
        results = [(self.text_of(n, by_id), self.value(n, "description")) for n in nodes
                   if self.value(n, "description").startswith("Küllők számolt hossza")]
        self.assertEqual(results, [("280", "Küllők számolt hossza, bal: 280 mm"),
                                   ("280", "Küllők számolt hossza, jobb: 280 mm")])

    def test_error_box_is_an_alert_dialog(self):
        self.page.retype("Edit2", "x")
        self.wait_box("Tarvelo", "'x' is not a valid floating point value.")
        dialogs = [(self.value(n, "name"), self.value(n, "description"))
                   for n in self.accessibility_tree() if self.value(n, "role") == "alertdialog"]
        self.assertEqual(dialogs, [("Tarvelo", "'x' is not a valid floating point value.")])
        # A click on its text leaves the focus on OK, which Enter presses.
        ActionChains(self.driver).click(
            self.driver.find_element(By.ID, "message-text")).perform()
        self.wait_box("Tarvelo", "'x' is not a valid floating point value.")
        self.page.keys(Keys.ENTER)
        self.page.wait(lambda f: f["box"] is None, "the box to close")

    # Offline.

    def test_runs_from_disk_without_network(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        try:
            self.driver.get_log("performance")  # what came before
            url = file_url(PAGE)
            self.page.open(url)
            self.page.retype("Edit3", "38")
            self.page.wait_results("280", "280")
            requests = [json.loads(entry["message"])["message"]["params"]["request"]["url"]
                        for entry in self.driver.get_log("performance")
                        if '"Network.requestWillBeSent"' in entry["message"]]
            self.assertEqual([r for r in requests if not r.startswith("data:")], [url])
        finally:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
            self.driver.execute_cdp_cmd("Network.disable", {})


if __name__ == "__main__":
    PAGE = sys.argv.pop(1)
    unittest.main()
