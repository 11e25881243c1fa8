#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The build sheet's figures, after scripts/build-web, in each engine
(tests/web/engines.py; TARVELO_ENGINES picks):
- the size of Tarvelo-sheet.html, and compressed with gzip -9;
- start-up, from navigation to the first frame with every result and the
  drawing, against the plain page: the sheet's own finished document with
  its scripts taken out (the same elements, the same style sheet); the two
  load by turns in the same browser, with the machine's load before and
  after;
- a key press in the ERD field (real key events, a digit and Backspace by
  turns, each changing every length and the drawing) to the new results and
  drawing written, and to the frame that shows them;
- a paste of 1.4 MB (digits and a letter) into the ERD field, the browser's
  own insertion included, to the field's message and the dashes written,
  and to the frame that shows them.
The watching script goes at the top of the head of a copy of each page and of
the plain page, so that it sees all of the start in every engine.
Usage: bench/sheet_benchmark.py [rounds] [presses] [pastes] [page, build-web/Tarvelo-sheet.html
by default]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import file_url, wait_for  # noqa: E402
from page_timing import (by_turns, compare, in_each_engine, key_presses, load_average,  # noqa: E402
                         plain_copy, print_size, summary)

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


def measure(browser, pages, rounds, presses, pastes):
    def load(name):
        browser.open(file_url(pages[name]))
        return wait_for(lambda: browser.run("return __bench.shown && __bench"),
                        "the first frame with every result and the drawing of " + name)
    load("sheet")
    pages["plain"] = plain_copy(browser, WATCH, pages["plain"])
    print("  before: %s" % load_average())
    times = by_turns(load, ["sheet", "plain"], rounds)
    print("  after:  %s" % load_average())
    compare(times, "sheet", "plain", (("every result and the drawing written", "ready"),
                                      ("them on screen (next frame)", "shown")))

    load("sheet")
    browser.click("#field-erd")
    wait_for(lambda: browser.run("const e = document.activeElement; return e.id === 'field-erd'"
                                 " && (e.setSelectionRange(3, 3), true)"), "the focus in ERD")
    key_presses(browser, presses, "the ERD field to every new result and the new drawing")

    timings = []
    for _ in range(pastes):
        timings.append(browser.run(LONG_PASTE, 1400000))
        browser.run(SHORT_PASTE)
    if timings:
        print("  paste of 1.4 MB into the ERD field to its message and the dashes:")
        print("    written  %s" % summary([t[0] for t in timings]))
        print("    on screen (next frame) %s" % summary([t[1] for t in timings]))


def main(rounds=20, presses=200, pastes=5, page=SHEET):
    rounds, presses, pastes = int(rounds), int(presses), int(pastes)
    print_size("Tarvelo-sheet.html", page)
    in_each_engine(page, "sheet", WATCH,
                   lambda browser, pages: measure(browser, pages, rounds, presses, pastes))


if __name__ == "__main__":
    main(*sys.argv[1:])
