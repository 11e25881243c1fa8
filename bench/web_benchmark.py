#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The browser build's figures, after scripts/build-web:
- the size of Tarvelo.html, and compressed with gzip -9;
- start-up in headless Chromium, from navigation to the first frame with both
  results, against a plain page with the same 36 elements and style sheet and
  no script; the two load by turns in the same browser, so that a machine
  getting busier or quieter weighs on both alike;
- a key press in Edit3 (real key events, a digit and Backspace by turns, each
  changing both results) to both new results written, and to the frame that
  shows them.
Usage: bench/web_benchmark.py [rounds] [presses]"""
import gzip
import os
import statistics
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import engines  # noqa: E402
from browser import INDEX, LAYOUT, wait_for  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PAGE = os.path.join(ROOT, "build-web", "Tarvelo.html")
STYLE = os.path.join(ROOT, "platform", "vcl", "web", "page.css")

# From the document's start: the time of the first frame in which the form is
# shown with both results, and for each key press, its time, the time both
# results were written and the time of the next frame.
WATCH = """
window.__bench = {ready: null, shown: null, presses: []};
const starting = new MutationObserver(() => {
  const form = document.querySelector('.form');
  const c = form && form.children;
  if (c && !form.hidden && c[%(right)d] && c[%(left)d].textContent !== '0' &&
      c[%(right)d].textContent !== '0') {
    starting.disconnect();
    __bench.ready = performance.now();
    requestAnimationFrame(() => { __bench.shown = performance.now(); });
  }
});
starting.observe(document, {childList: true, subtree: true, attributes: true,
                            characterData: true});
addEventListener('keydown', e => {
  const press = {key: e.timeStamp, written: null, frame: null};
  __bench.presses.push(press);
  const c = document.querySelector('.form').children;
  const before = [c[%(left)d].textContent, c[%(right)d].textContent];
  const observer = new MutationObserver(() => {
    if (c[%(left)d].textContent === before[0] || c[%(right)d].textContent === before[1]) return;
    observer.disconnect();
    press.written = performance.now();
    requestAnimationFrame(() => { press.frame = performance.now(); });
  });
  observer.observe(document.querySelector('.form'), {childList: true, subtree: true,
                                                     characterData: true});
}, true);
""" % {"left": INDEX["Panel19"], "right": INDEX["Panel20"]}


def plain_page(folder):
    """The same 36 elements at their places with their texts, and no script."""
    rows = []
    for name, tag, (left, top, width, height), text, enabled in LAYOUT:
        place = "left:%dpx;top:%dpx;width:%dpx;height:%dpx" % (left, top, width, height)
        if tag == "INPUT":
            rows.append('<input class="edit" type="text" value="%s" style="%s;font-size:16px"%s>'
                        % (text, place, "" if enabled else " disabled"))
        elif tag == "LABEL":
            rows.append('<label class="check" style="%s"><input type="checkbox" checked>'
                        '<span>%s</span></label>' % (place, text))
        else:
            rows.append('<div class="panel" data-align="right" style="%s">%s</div>' % (place, text))
    with open(STYLE, encoding="utf-8") as style:
        css = style.read()
    path = os.path.join(folder, "plain.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE html><html lang="hu"><head><meta charset="utf-8"><title>plain</title>'
                  '<style>%s</style></head><body><div id="desktop"><div class="form" '
                  'style="width:353px;height:391px">%s</div></div></body></html>'
                  % (css, "".join(rows)))
    return path


def url(path):
    return "file://" + urllib.parse.quote(os.path.abspath(path))


def summary(values):
    values = sorted(values)
    return "median %.1f ms, 90th percentile %.1f ms (%d runs)" % (
        statistics.median(values), values[int(len(values) * 0.9) - 1], len(values))


def main(rounds=20, presses=200):
    rounds, presses = int(rounds), int(presses)
    size = os.path.getsize(PAGE)
    with open(PAGE, "rb") as page:
        packed = len(gzip.compress(page.read(), 9))
    print("Tarvelo.html: %d bytes (%.0f KB), gzip -9 %d bytes (%.0f KB)"
          % (size, size / 1024, packed, packed / 1024))
    folder = tempfile.mkdtemp()
    plain = plain_page(folder)
    browser = engines.start("chromium")
    driver = browser.driver
    try:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=WATCH)
        times = {"tarvelo": [], "plain": []}

        def load(name, path):
            driver.get(url(path))
            return wait_for(lambda: driver.execute_script(
                "return __bench.shown && [__bench.ready, __bench.shown]"),
                "the first frame with both results of " + name)
        load("tarvelo", PAGE)  # not counted: caches as a second start finds them
        load("plain", plain)
        for round_ in range(rounds):
            order = [("tarvelo", PAGE), ("plain", plain)]
            for name, path in order if round_ % 2 == 0 else reversed(order):
                times[name].append(load(name, path))
        for what, at in (("in the page", 0), ("on screen (next frame)", 1)):
            print("start-up, navigation to both results %s:" % what)
            medians = {}
            for name in ("tarvelo", "plain"):
                values = [t[at] for t in times[name]]
                medians[name] = statistics.median(values)
                print("  %-8s %s" % (name, summary(values)))
            print("  ratio of medians %.2f" % (medians["tarvelo"] / medians["plain"]))

        load("tarvelo", PAGE)
        edit = driver.execute_script(
            "return document.querySelector('.form').children[arguments[0]]", INDEX["Edit3"])
        edit.click()
        driver.execute_script("arguments[0].setSelectionRange(2, 2)", edit)
        for press in range(presses):
            key = ("8", "Digit8", "8", 56) if press % 2 == 0 else ("Backspace", "Backspace", "", 8)
            for kind in ("keyDown" if key[2] else "rawKeyDown", "keyUp"):
                driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": kind, "key": key[0], "code": key[1],
                    "text": key[2] if kind == "keyDown" else "", "windowsVirtualKeyCode": key[3]})
            wait_for(lambda: driver.execute_script(
                "const p = __bench.presses; return p.length === arguments[0] && p[p.length - 1]"
                ".frame !== null", press + 1), "press %d to show its results" % (press + 1))
        recorded = driver.execute_script("return __bench.presses")
        print("key press in Edit3 to both new results:")
        print("  written  %s" % summary([p["written"] - p["key"] for p in recorded]))
        print("  on screen (next frame) %s" % summary([p["frame"] - p["key"] for p in recorded]))
    finally:
        browser.quit()


if __name__ == "__main__":
    main(*sys.argv[1:])
