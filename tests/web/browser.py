# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Headless Chromium driven through WebDriver, and what the page tests share:
the layout in creation order, waiting with a deadline, reading the form."""
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from window_layout import INDEX, with_classes  # noqa: E402

TITLE = "Tarvelo       ver. 0.1c"
DEADLINE = 20  # seconds; a busy machine starts Chromium in a few

# The controls as the page's elements: the tag of each kind.
LAYOUT = with_classes({"panel": "DIV", "edit": "INPUT", "check": "LABEL"})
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

# The tab's icon as the browser loads it: its size, or why it does not load.
LOAD_ICON = """
const done = arguments[arguments.length - 1];
const link = document.querySelector('link[rel=icon]');
const image = new Image();
image.onload = () => done([image.naturalWidth, image.naturalHeight]);
image.onerror = () => done('no icon from ' + link.outerHTML.slice(0, 120));
image.src = link.href;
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
