#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The browser build's figures, after scripts/build-web, in each engine
(tests/web/engines.py; TARVELO_ENGINES picks):
- the size of Tarvelo.html, and compressed with gzip -9;
- start-up, from navigation to the first frame with both results and to the
  program ready for keys, against the plain page: Tarvelo's own finished document with its scripts taken
  out (the same elements, the same style sheet); the two load by turns in
  the same browser, with the machine's load before and after; and where
  Tarvelo's start-up goes: reading the page, until its script runs,
  decoding the WebAssembly, compiling and instantiating it, and the
  program's own start;
- a key press in Edit3 (real key events, a digit and Backspace by turns, each
  changing both results) to both new results written, and to the frame that
  shows them.
The watching script goes at the top of the head of a copy of each page and of
the plain page, so that it sees all of the start in every engine.
Usage: bench/web_benchmark.py [rounds] [presses] [page, build-web/Tarvelo.html by default]"""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import INDEX, file_url, wait_for  # noqa: E402
from page_timing import (by_turns, compare, in_each_engine, key_presses, load_average,  # noqa: E402
                         plain_copy, print_size)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PAGE = os.path.join(ROOT, "build-web", "Tarvelo.html")

# From the document's start: when the page's script runs (its first listener
# on the document, page.js's first step), the WebAssembly's decoding
# starts (its template's content read) and its compiling (WebAssembly.instantiate or
# instantiateStreaming) starts and ends; the first frame in which the form is
# shown with both results (on a drawn page, before the program has started);
# the moment the program is ready for keys (the body's data-ready, which the
# plain page, a finished document, has from the start); and for each key
# press, its time, the time both results were written and the time of the
# next frame.
WATCH = """
window.__bench = {script: null, decoding: null, compiling: null, compiled: null,
                  ready: null, shown: null, keys: null, presses: []};
const listen = document.addEventListener;
document.addEventListener = function () {
  if (__bench.script === null) __bench.script = performance.now();
  return listen.apply(this, arguments);
};
const content = Object.getOwnPropertyDescriptor(HTMLTemplateElement.prototype, 'content');
Object.defineProperty(HTMLTemplateElement.prototype, 'content', {
  configurable: true,
  get() {
    if (__bench.decoding === null && this.id === 'wasm-module') __bench.decoding = performance.now();
    return content.get.call(this);
  },
});
for (const name of ['instantiate', 'instantiateStreaming']) {
  const instantiate = WebAssembly[name];
  WebAssembly[name] = function () {
    __bench.compiling = performance.now();
    return instantiate.apply(this, arguments).then(output => {
      __bench.compiled = performance.now();
      return output;
    });
  };
}
const starting = new MutationObserver(() => {
  const form = document.querySelector('.form');
  const c = form && form.children;
  if (__bench.ready === null && c && !form.hidden && c[%(right)d] && c[%(left)d].textContent !== '0' &&
      c[%(right)d].textContent !== '0') {
    __bench.ready = performance.now();
    requestAnimationFrame(() => { __bench.shown = performance.now(); });
  }
  if (__bench.keys === null && document.body && document.body.dataset.ready === 'true') {
    __bench.keys = performance.now();
  }
  if (__bench.ready !== null && __bench.keys !== null) starting.disconnect();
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


def measure(browser, pages, rounds, presses):
    def load(name):
        browser.open(file_url(pages[name]))
        return wait_for(lambda: browser.run("return __bench.shown && __bench.keys && __bench"),
                        "the first frame with both results of %s, ready for keys" % name)
    load("tarvelo")
    pages["plain"] = plain_copy(browser, WATCH, pages["plain"])
    print("  before: %s" % load_average())
    times = by_turns(load, ["tarvelo", "plain"], rounds)
    print("  after:  %s" % load_average())
    compare(times, "tarvelo", "plain", (("both results in the page", "ready"),
                                        ("both results on screen (next frame)", "shown"),
                                        ("ready for keys", "keys")))
    print("  Tarvelo's start-up, medians:")
    steps = (("until its script runs", None, "script"), ("then to atob (after a frame if drawn)",
             "script", "decoding"), ("decoding the WebAssembly", "decoding", "compiling"),
             ("compiling and instantiating it", "compiling", "compiled"),
             ("the program, to ready for keys", "compiled", "keys"))
    for what, start, end in steps:
        values = [t[end] - (t[start] if start else 0) for t in times["tarvelo"]]
        print("    %-34s %.1f ms" % (what, statistics.median(values)))

    load("tarvelo")
    browser.click(".form > :nth-child(%d)" % (INDEX["Edit3"] + 1))
    wait_for(lambda: browser.run("return document.activeElement.value === '36' &&"
                                 " (document.activeElement.setSelectionRange(2, 2), true)"),
             "the focus in Edit3")
    key_presses(browser, presses, "Edit3 to both new results")


def main(rounds=20, presses=200, page=PAGE):
    rounds, presses = int(rounds), int(presses)
    print_size("Tarvelo.html", page)
    in_each_engine(page, "tarvelo", WATCH,
                   lambda browser, pages: measure(browser, pages, rounds, presses))

if __name__ == "__main__":
    main(*sys.argv[1:])
