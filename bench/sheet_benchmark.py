#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The build sheet's figures, after scripts/build-web:
- the size of Tarvelo-sheet.html, and compressed with gzip -9;
- start-up in headless Chromium, from navigation to the first frame with
  every result and the drawing, against a plain page of the same elements
  (the sheet's own document once it has started, with its style sheet and
  without its script); the two load by turns in the same browser;
- a key press in the ERD field (real key events, a digit and Backspace by
  turns, each changing every length and the drawing) to the new results and
  drawing written, and to the frame that shows them;
- a paste of 1.4 MB (digits and a letter) into the ERD field, the browser's
  own insertion included, to the field's message and the dashes written,
  and to the frame that shows them.
Usage: bench/sheet_benchmark.py [rounds] [presses] [pastes]"""
import gzip
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import engines  # noqa: E402
from browser import file_url, wait_for  # noqa: E402
from web_benchmark import summary  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SHEET = os.path.join(ROOT, "build-web", "Tarvelo-sheet.html")

# From the document's start: the time of the first frame with the results
# and the drawing, and for each key press its time, the time the new results
# and drawing were written and the time of the next frame.
WATCH = """
window.__bench = {ready: null, shown: null, presses: []};
const complete = () => document.body && document.body.dataset.ready === 'true' &&
  document.querySelector('#drawing svg') && document.querySelector('#result-rows td');
const starting = new MutationObserver(() => {
  if (!complete()) return;
  starting.disconnect();
  __bench.ready = performance.now();
  requestAnimationFrame(() => { __bench.shown = performance.now(); });
});
starting.observe(document, {childList: true, subtree: true, attributes: true});
addEventListener('keydown', (e) => {
  const press = {key: e.timeStamp, written: null, frame: null};
  __bench.presses.push(press);
  const length = document.querySelector('#result-rows td');
  const before = length.textContent;
  const drawing = document.querySelector('#drawing svg');
  const observer = new MutationObserver(() => {
    if (length.textContent === before || document.querySelector('#drawing svg') === drawing) return;
    observer.disconnect();
    press.written = performance.now();
    requestAnimationFrame(() => { press.frame = performance.now(); });
  });
  observer.observe(document.querySelector('main'), {childList: true, subtree: true,
                                                    characterData: true});
}, true);
"""

# A paste of arguments[0] digits and a letter over the ERD's text: the time
# until the page has written what it shows, and until the next frame.
LONG_PASTE = """
const field = document.getElementById('field-erd');
field.focus();
field.select();
const start = performance.now();
document.execCommand('insertText', false, '6'.repeat(arguments[0]) + 'x');
const written = performance.now() - start;
return new Promise((done) => requestAnimationFrame(() => done([written, performance.now() - start])));
"""
# Back to a short text, not measured.
SHORT_PASTE = """
const field = document.getElementById('field-erd');
field.select();
document.execCommand('insertText', false, '603');
"""


def main(rounds=20, presses=200, pastes=5):
    rounds, presses, pastes = int(rounds), int(presses), int(pastes)
    size = os.path.getsize(SHEET)
    with open(SHEET, "rb") as page:
        packed = len(gzip.compress(page.read(), 9))
    print("Tarvelo-sheet.html: %d bytes (%.0f KB), gzip -9 %d bytes (%.0f KB)"
          % (size, size / 1024, packed, packed / 1024))
    browser = engines.start("chromium")
    driver = browser.driver
    try:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=WATCH)

        def load(name, path):
            driver.get(file_url(path))
            return wait_for(lambda: driver.execute_script(
                "return __bench.shown && [__bench.ready, __bench.shown]"),
                "the first frame with every result and the drawing of " + name)
        load("sheet", SHEET)
        plain = os.path.join(tempfile.mkdtemp(), "plain.html")
        with open(plain, "w", encoding="utf-8") as out:
            out.write("<!DOCTYPE html>" + driver.execute_script("""
                const copy = document.documentElement.cloneNode(true);
                copy.querySelectorAll('script, meta[http-equiv]').forEach((e) => e.remove());
                return copy.outerHTML;"""))
        load("plain", plain)
        times = {"sheet": [], "plain": []}
        for round_ in range(rounds):
            order = [("sheet", SHEET), ("plain", plain)]
            for name, path in order if round_ % 2 == 0 else reversed(order):
                times[name].append(load(name, path))
        for what, at in (("written", 0), ("on screen (next frame)", 1)):
            print("start-up, navigation to every result and the drawing %s:" % what)
            medians = {}
            for name in ("sheet", "plain"):
                values = [t[at] for t in times[name]]
                medians[name] = sorted(values)[len(values) // 2]
                print("  %-6s %s" % (name, summary(values)))
            print("  ratio of medians %.2f" % (medians["sheet"] / medians["plain"]))

        load("sheet", SHEET)
        erd = driver.find_element("id", "field-erd")
        erd.click()
        driver.execute_script("arguments[0].setSelectionRange(3, 3)", erd)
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
        print("key press in the ERD field to every new result and the new drawing:")
        print("  written  %s" % summary([p["written"] - p["key"] for p in recorded]))
        print("  on screen (next frame) %s" % summary([p["frame"] - p["key"] for p in recorded]))

        timings = []
        for _ in range(pastes):
            timings.append(driver.execute_script(LONG_PASTE, 1400000))
            driver.execute_script(SHORT_PASTE)
        print("paste of 1.4 MB into the ERD field to its message and the dashes:")
        print("  written  %s" % summary([t[0] for t in timings]))
        print("  on screen (next frame) %s" % summary([t[1] for t in timings]))
    finally:
        browser.quit()


if __name__ == "__main__":
    main(*sys.argv[1:])
