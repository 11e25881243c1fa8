#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The browser build's figures, after scripts/build-web, in each engine
(tests/web/engines.py; TARVELO_ENGINES picks):
- the size of Tarvelo.html, and compressed with gzip -9;
- start-up, from navigation to the first frame with both results, against a
  plain page with the same 36 elements and style sheet and no program; the
  two load by turns in the same browser, so that a machine getting busier or
  quieter weighs on both alike; and where Tarvelo's start-up goes: reading
  the page, until its script runs, decoding the WebAssembly from base64,
  compiling and instantiating it, and the program's own start;
- a key press in Edit3 (real key events, a digit and Backspace by turns, each
  changing both results) to both new results written, and to the frame that
  shows them.
The watching script goes first into the script of a copy of each page, so
that it sees all of the start in every engine.
Usage: bench/web_benchmark.py [rounds] [presses]"""
import base64
import gzip
import hashlib
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import engines  # noqa: E402
from browser import INDEX, LAYOUT, file_url, wait_for  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PAGE = os.path.join(ROOT, "build-web", "Tarvelo.html")
STYLE = os.path.join(ROOT, "platform", "vcl", "web", "page.css")

# From the document's start: when the script runs, the WebAssembly's decoding
# starts (atob) and its compiling (WebAssembly.instantiate) starts and ends;
# the first frame in which the form is shown with both results; and for each
# key press, its time, the time both results were written and the time of
# the next frame.
WATCH = """
window.__bench = {script: performance.now(), decoding: null, compiling: null, compiled: null,
                  ready: null, shown: null, presses: []};
const decode = window.atob;
window.atob = function (text) {
  if (__bench.decoding === null) __bench.decoding = performance.now();
  return decode(text);
};
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = function () {
  __bench.compiling = performance.now();
  return instantiate.apply(this, arguments).then(output => {
    __bench.compiled = performance.now();
    return output;
  });
};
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


def watched_page(folder):
    """A copy of Tarvelo.html under the same name, WATCH first in its script
    and the policy's digest of the script made anew."""
    with open(PAGE, encoding="utf-8") as file:
        page = file.read()
    match = re.search(r"<script>(.*?)</script>", page, re.S)
    script = WATCH + match.group(1)
    digest = base64.b64encode(hashlib.sha256(match.group(1).encode()).digest()).decode()
    new = base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
    page = page[:match.start(1)] + script + page[match.end(1):]
    os.makedirs(os.path.join(folder, "tarvelo"))
    path = os.path.join(folder, "tarvelo", "Tarvelo.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write(page.replace(digest, new, 1))
    return path


def plain_page(folder):
    """The same 36 elements at their places with their texts, and no program."""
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
                  '<script>%s</script><style>%s</style></head><body><div id="desktop">'
                  '<div class="form" style="width:353px;height:391px">%s</div></div></body></html>'
                  % (WATCH, css, "".join(rows)))
    return path


def summary(values):
    values = sorted(values)
    return "median %.1f ms, 90th percentile %.1f ms (%d runs)" % (
        statistics.median(values), values[max(int(len(values) * 0.9) - 1, 0)], len(values))


def measure(browser, pages, rounds, presses):
    def load(name):
        browser.open(file_url(pages[name]))
        return wait_for(lambda: browser.run("return __bench.shown && __bench"),
                        "the first frame with both results of " + name)
    load("tarvelo")  # not counted: caches as a second start finds them
    load("plain")
    times = {"tarvelo": [], "plain": []}
    for round_ in range(rounds):
        order = ["tarvelo", "plain"] if round_ % 2 == 0 else ["plain", "tarvelo"]
        for name in order:
            times[name].append(load(name))
    for what, key in (("in the page", "ready"), ("on screen (next frame)", "shown")):
        print("  start-up, navigation to both results %s:" % what)
        medians = {}
        for name in ("tarvelo", "plain"):
            values = [t[key] for t in times[name]]
            medians[name] = statistics.median(values)
            print("    %-8s %s" % (name, summary(values)))
        print("    ratio of medians %.2f" % (medians["tarvelo"] / medians["plain"]))
    print("  Tarvelo's start-up, medians:")
    steps = (("until its script runs", None, "script"), ("the rest of the script, to atob", "script",
             "decoding"), ("decoding the WebAssembly", "decoding", "compiling"),
             ("compiling and instantiating it", "compiling", "compiled"),
             ("the program, to both results", "compiled", "ready"),
             ("to the next frame", "ready", "shown"))
    for what, start, end in steps:
        values = [t[end] - (t[start] if start else 0) for t in times["tarvelo"]]
        print("    %-34s %.1f ms" % (what, statistics.median(values)))

    load("tarvelo")
    browser.click(".form > :nth-child(%d)" % (INDEX["Edit3"] + 1))
    wait_for(lambda: browser.run("return document.activeElement.value === '36' &&"
                                 " (document.activeElement.setSelectionRange(2, 2), true)"),
             "the focus in Edit3")
    for press in range(presses):
        if press % 2 == 0:
            browser.type("8")
        else:
            browser.press("Backspace")
        wait_for(lambda: browser.run(
            "const p = __bench.presses; return p.length === arguments[0] && p[p.length - 1]"
            ".frame !== null", press + 1), "press %d to show its results" % (press + 1))
    recorded = browser.run("return __bench.presses")
    print("  key press in Edit3 to both new results:")
    print("    written  %s" % summary([p["written"] - p["key"] for p in recorded]))
    print("    on screen (next frame) %s" % summary([p["frame"] - p["key"] for p in recorded]))


def main(rounds=20, presses=200):
    rounds, presses = int(rounds), int(presses)
    size = os.path.getsize(PAGE)
    with open(PAGE, "rb") as page:
        packed = len(gzip.compress(page.read(), 9))
    print("Tarvelo.html: %d bytes (%.0f KB), gzip -9 %d bytes (%.0f KB)"
          % (size, size / 1024, packed, packed / 1024))
    folder = tempfile.mkdtemp()
    try:
        pages = {"tarvelo": watched_page(folder), "plain": plain_page(folder)}
        for name in engines.chosen():
            browser = engines.start(name)
            try:
                print("%s %s:" % (name, browser.version))
                measure(browser, pages, rounds, presses)
            finally:
                browser.quit()
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main(*sys.argv[1:])
