# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Headless Chromium driven through WebDriver, and what the page tests share:
the layout in creation order, waiting with a deadline, reading the form."""
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

TITLE = "Tarvelo       ver. 0.1c"
DEADLINE = 20  # seconds; a busy machine starts Chromium in a few

# The 36 controls in creation order, which is the order of the form's
# elements: name, tag, place in CSS pixels of the form, text, enabled.
LAYOUT = [
    ("Panel1", "DIV", (8, 48, 140, 33), "Küllők száma (n): ", True),
    ("Edit1", "INPUT", (160, 48, 121, 33), "36", True),
    ("Panel2", "DIV", (288, 48, 60, 33), "db", True),
    ("Panel3", "DIV", (8, 8, 140, 16), "Felni belső (effektív)  ", True),
    ("Edit2", "INPUT", (160, 8, 121, 33), "575", True),
    ("Panel4", "DIV", (288, 8, 60, 33), "mm", True),
    ("Panel5", "DIV", (8, 112, 140, 16), "Karima középvonaltól  ", True),
    ("Edit3", "INPUT", (160, 112, 55, 33), "36", True),
    ("Panel6", "DIV", (288, 112, 60, 33), "mm", True),
    ("Panel7", "DIV", (48, 168, 100, 17), "átmérője (d): ", True),
    ("Edit4", "INPUT", (160, 152, 55, 33), "37", True),
    ("Panel8", "DIV", (288, 152, 60, 33), "mm", True),
    ("Panel9", "DIV", (8, 192, 140, 33), "Küllőlyuk átmérője (S): ", True),
    ("Edit5", "INPUT", (160, 192, 121, 33), "2,4", True),
    ("Panel10", "DIV", (288, 192, 60, 33), "mm", True),
    ("Panel11", "DIV", (8, 232, 140, 33), "Keresztezés száma: ", True),
    ("Edit6", "INPUT", (160, 232, 55, 33), "3", True),
    ("Panel13", "DIV", (8, 272, 140, 33), "Nipple hossz: ", True),
    ("Edit7", "INPUT", (160, 272, 55, 33), "12", True),
    ("Panel14", "DIV", (288, 272, 60, 33), "mm", True),
    ("Panel15", "DIV", (160, 88, 49, 25), "bal", True),
    ("Panel16", "DIV", (224, 88, 49, 25), "jobb", True),
    ("Edit10", "INPUT", (224, 112, 55, 33), "36", False),
    ("Edit11", "INPUT", (224, 152, 55, 33), "37", False),
    ("Edit13", "INPUT", (224, 232, 55, 33), "3", False),
    ("Edit14", "INPUT", (224, 272, 55, 33), "12", False),
    ("CheckBox1", "LABEL", (48, 91, 97, 17), "szimmetrikus", True),
    ("Panel17", "DIV", (8, 328, 140, 33), "Küllők számolt hossza: ", True),
    ("Panel18", "DIV", (299, 328, 49, 33), "mm", True),
    ("Panel19", "DIV", (152, 328, 65, 33), "279,8", True),
    ("Panel20", "DIV", (224, 328, 65, 33), "279,8", True),
    ("Panel22", "DIV", (256, 368, 89, 17), "tarvelo.example", True),
    ("Panel23", "DIV", (8, 368, 105, 17), "Totálisan freeware", True),
    ("Panel21", "DIV", (8, 128, 140, 16), "mért távolsága (W): ", True),
    ("Panel12", "DIV", (8, 24, 140, 16), "átmérője (ERD): ", True),
    ("Panel24", "DIV", (40, 152, 108, 17), "Küllőlyuk-kör  ", True),
]
INDEX = {row[0]: i for i, row in enumerate(LAYOUT)}
# The edits in the order of the members that tarvelo-calc --batch reads.
MEMBER_EDITS = ["Edit2", "Edit1", "Edit3", "Edit10", "Edit4", "Edit11", "Edit5",
                "Edit6", "Edit13", "Edit7", "Edit14"]

# Everything the tests read of the form in one call: each control's tag,
# place relative to the form, text, font and enabled state; the focus and
# its selection; the open box.
READ_FORM = """
const form = document.querySelector('.form');
if (!form || form.hidden) return null;
const origin = form.getBoundingClientRect();
const controls = Array.from(form.children).map(e => {
  const box = e.getBoundingClientRect();
  const input = e.tagName === 'LABEL' ? e.firstChild : e;
  const style = getComputedStyle(e);
  return {tag: e.tagName,
          place: [box.left - origin.left, box.top - origin.top, box.width, box.height],
          text: e.tagName === 'INPUT' ? e.value : e.textContent,
          font: [style.fontFamily.split(',')[0].replace(/"/g, ''), style.fontSize, style.fontWeight],
          enabled: !input.disabled, checked: !!input.checked};
});
const focus = document.activeElement;
const box = document.getElementById('message-box');
return {controls: controls,
        focus: Array.from(form.children).findIndex(e => e === focus || e.firstChild === focus),
        selection: focus && focus.type === 'text' ? [focus.selectionStart, focus.selectionEnd] : null,
        box: box.open ? {caption: box.querySelector('.caption').textContent,
                         text: box.querySelector('.text').textContent,
                         focused: document.activeElement === box.querySelector('button')} : null,
        title: document.title};
"""


def wait_for(condition, what, deadline=DEADLINE):
    """The first true value of condition() within the deadline; else fails,
    saying what it waited for and what it saw last."""
    end = time.monotonic() + deadline
    seen = None
    while True:
        seen = condition()
        if seen:
            return seen
        if time.monotonic() > end:
            raise AssertionError("waited %d s for %s; last saw %r" % (deadline, what, seen))
        time.sleep(0.02)


def start_chromium(width=1000, height=800, scale=1, language=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--window-size=%d,%d" % (width, height),
                     "--force-device-scale-factor=%s" % scale,
                     "--no-first-run", "--disable-extensions"):
        options.add_argument(argument)
    if language:
        options.add_argument("--lang=" + language)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def emulate_viewport(driver, width, height, scale=1, mobile=False):
    """A viewport of this many CSS pixels at this many device pixels each, as
    a phone's or a HiDPI screen's; none for the window's own."""
    if width is None:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        return
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})


class Page:
    """One page of Tarvelo in a browser, read and typed into as a user would."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)
        return self.wait(lambda f: f["controls"][INDEX["Panel19"]]["text"] != "0",
                         "the form with its results")

    def read(self):
        return self.driver.execute_script(READ_FORM)

    def wait(self, condition, what, deadline=DEADLINE):
        def holds():
            form = self.read()
            return form if form and condition(form) else None
        try:
            return wait_for(holds, what, deadline)
        except AssertionError as failure:
            raise AssertionError("%s; the form: %s" % (failure, self.describe())) from None

    def describe(self):
        form = self.read()
        if not form:
            return "no form"
        texts = {LAYOUT[i][0]: c["text"] for i, c in enumerate(form["controls"])
                 if LAYOUT[i][0].startswith("Edit") or LAYOUT[i][0] in ("Panel19", "Panel20")}
        return "texts %s, focus %s, selection %s, box %s" % (
            texts, form["focus"], form["selection"], form["box"])

    @staticmethod
    def text(form, name):
        return form["controls"][INDEX[name]]["text"]

    @staticmethod
    def results(form):
        return Page.text(form, "Panel19"), Page.text(form, "Panel20")

    def element(self, name):
        return self.driver.execute_script(
            "return document.querySelector('.form').children[arguments[0]]", INDEX[name])

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def shifted(self, key):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT).perform()

    def click(self, name):
        ActionChains(self.driver).click(self.element(name)).perform()

    def retype(self, name, text):
        """Clicks into the edit, selects its whole text and types text."""
        self.click(name)
        self.wait(lambda f: f["focus"] == INDEX[name], "the focus in " + name)
        self.keys(Keys.END)
        self.shifted(Keys.HOME)
        self.keys(text)

    def wait_results(self, left, right):
        return self.wait(lambda f: self.results(f) == (left, right),
                         "the results %s and %s" % (left, right))

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
