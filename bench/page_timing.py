# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""What the benchmarks of the two pages share: a copy of a page with a
watching script at the top of its head, the plain page that is the page's own
finished document without its scripts and with the same watching script, loads
of the two by turns, key presses, and the figures with the machine's load
beside them."""
import base64
import gzip
import hashlib
import math
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import engines  # noqa: E402
from browser import wait_for  # noqa: E402

POLICY = re.compile(r'<meta http-equiv="Content-Security-Policy" content="[^"]*script-src ')


def watched_copy(page, watch, folder):
    """A copy of the page under the same file name in folder (made here),
    with watch as a script of its own right after the page's policy, which
    names its digest: it runs before the page's document is read further, so
    that it sees a form that the document itself holds (WebKitGTK's driver
    cannot add a script before the page's own)."""
    with open(page, encoding="utf-8") as file:
        text = file.read()
    digest = base64.b64encode(hashlib.sha256(watch.encode()).digest()).decode()
    policy = POLICY.search(text)
    text = text[:policy.end()] + "'sha256-%s' " % digest + text[policy.end():]
    end = text.index(">", policy.end()) + 1
    text = text[:end] + "\n<script>%s</script>" % watch + text[end:]
    os.makedirs(folder)
    path = os.path.join(folder, os.path.basename(page))
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path

# The finished document, its scripts and its policy taken out.
FINISHED_DOCUMENT = """
const copy = document.documentElement.cloneNode(true);
copy.querySelectorAll('script, meta[http-equiv]').forEach((e) => e.remove());
return '<!DOCTYPE html>' + copy.outerHTML;
"""


def plain_copy(browser, watch, path):
    """The page that the browser shows, once started, as a plain page of the
    same elements and style sheet without its scripts; watch goes first."""
    document = browser.run(FINISHED_DOCUMENT)
    head = document.index("<head>") + len("<head>")
    with open(path, "w", encoding="utf-8") as out:
        out.write(document[:head] + "<script>%s</script>" % watch + document[head:])
    return path


def load_average():
    return "load average %.2f %.2f %.2f" % os.getloadavg()


def summary(values):
    values = sorted(values)
    return "median %.1f ms, 90th percentile %.1f ms (%d runs)" % (
        statistics.median(values), values[math.ceil(len(values) * 0.9) - 1], len(values))


def by_turns(load, names, rounds):
    """Each page loaded rounds times, the order turning each round, so that a
    machine getting busier or quieter weighs on all alike; the first load of
    each is not counted (caches as a later start finds them)."""
    for name in names:
        load(name)
    times = {name: [] for name in names}
    for round_ in range(rounds):
        for name in names if round_ % 2 == 0 else list(reversed(names)):
            times[name].append(load(name))
    return times


def compare(times, page, plain, keys):
    """For each (what, key): each page's figure and the ratio of medians."""
    for what, key in keys:
        print("  start-up, navigation to %s:" % what)
        medians = {}
        for name in (page, plain):
            values = [t[key] for t in times[name]]
            medians[name] = statistics.median(values)
            print("    %-8s %s" % (name, summary(values)))
        print("    ratio of medians %.2f" % (medians[page] / medians[plain]))


def print_size(name, page):
    size = os.path.getsize(page)
    with open(page, "rb") as file:
        packed = len(gzip.compress(file.read(), 9))
    print("%s: %d bytes (%.0f KB), gzip -9 %d bytes (%.0f KB)"
          % (name, size, size / 1024, packed, packed / 1024))


def key_presses(browser, presses, what):
    """A digit and Backspace by turns into the field that has the focus,
    presses times, each once the one before is on screen; prints the time
    from each key to its results written and to the next frame."""
    for press in range(presses):
        if press % 2 == 0:
            browser.type("8")
        else:
            browser.press("Backspace")
        wait_for(lambda: browser.run(
            "const p = __bench.presses; return p.length === arguments[0] && p[p.length - 1]"
            ".frame !== null", press + 1), "press %d to show its results" % (press + 1))
    recorded = browser.run("return __bench.presses")
    print("  key press in %s (%s after):" % (what, load_average()))
    print("    written  %s" % summary([p["written"] - p["key"] for p in recorded]))
    print("    on screen (next frame) %s" % summary([p["frame"] - p["key"] for p in recorded]))


def in_each_engine(page, name, watch, measure):
    """measure(browser, pages) in each chosen engine, pages holding the
    watched copy of page under name and, under "plain", where its plain page
    goes."""
    folder = tempfile.mkdtemp()
    try:
        pages = {name: watched_copy(page, watch, os.path.join(folder, name)),
                 "plain": os.path.join(folder, "plain.html")}
        for engine in engines.chosen():
            browser = engines.start(engine)
            try:
                print("%s %s:" % (engine, browser.version))
                measure(browser, pages)
            finally:
                browser.quit()
    finally:
        shutil.rmtree(folder)
