#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The hostable site from a local web server in each engine (engines.py): it
works offline after one visit, and a new version replaces the cached one:
site_test.py SITE_FOLDER [unittest arguments]; TARVELO_ENGINES picks the
engines. The server is Python's, which sends Last-Modified and no
Cache-Control, as many servers do."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

import engines
from browser import LOAD_ICON, Page, free_port, serve, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from waiting import DEADLINE  # noqa: E402

SITE = ""
PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                         "web")
DAY = 24 * 3600

# The pixels of an icon: its size, its middle, and points around it from
# just outside the circle of 40 % radius out to the corners.
READ_MASKABLE = """
const source = arguments[0];
return new Promise(done => {
const image = new Image();
image.onerror = () => done('no icon ' + source);
image.onload = () => {
  const w = image.naturalWidth, h = image.naturalHeight;
  const canvas = document.createElement('canvas');
  canvas.width = w; canvas.height = h;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const at = (x, y) => Array.from(context.getImageData(Math.round(x), Math.round(y), 1, 1).data);
  const outside = [];
  for (let angle = 0; angle < 360; angle += 10) {
    for (const radius of [0.41, 0.45, 0.49]) {
      const a = angle * Math.PI / 180;
      outside.push(at(w / 2 + radius * w * Math.cos(a), h / 2 + radius * h * Math.sin(a)));
    }
  }
  outside.push(at(0, 0), at(w - 1, 0), at(0, h - 1), at(w - 1, h - 1));
  done({size: [w, h], middle: at(w / 2, h / 2), outside: outside});
};
image.src = source;
});
"""


class SiteTest:
    engine = ""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.site = os.path.join(self.folder, "site")
        shutil.copytree(SITE, self.site)
        # Files a day old: the HTTP cache takes them as fresh for a tenth of
        # that (2.4 hours) by their Last-Modified.
        for name in os.listdir(self.site):
            os.utime(os.path.join(self.site, name), (time.time() - DAY, time.time() - DAY))
        self.port = free_port()
        self.server = None
        self.serve()
        self.browser = engines.start(self.engine)
        self.page = Page(self.browser)

    def tearDown(self):
        try:
            self.assertEqual(self.browser.console_errors(), [], "errors on the console")
        finally:
            self.browser.quit()
            self.stop_serving()
            shutil.rmtree(self.folder)

    def serve(self):
        self.server = serve(self.site, self.port)

    def stop_serving(self):
        if self.server:
            self.server.terminate()
            self.server.wait(timeout=30)
            self.server = None

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def caches(self):
        return self.browser.run("return caches.keys().catch(e => String(e))")

    def open_window(self, path=""):
        """The window's page at path, or from the folder's address, the start
        page, through its link."""
        if path:
            return self.page.open(self.url(path))
        self.browser.open(self.url())
        # The start page registers the worker: once it is active, the window's
        # page loads under it (a page still loading when it takes over may stay
        # outside it in Chromium).
        wait_for(lambda: self.browser.run(
            "return navigator.serviceWorker.ready.then((r) => !!r.active)"),
            "the service worker active")
        self.browser.click("a[href='Tarvelo.html']")
        return self.page.wait(lambda f: Page.results(f) != ("0", "0"), "the window's results")

    def visit_until_cached(self):
        """The first visit, from the folder's address, until the service worker
        controls the page and has cached the version."""
        form = self.open_window()
        address = self.browser.run("return location.href")
        self.assertTrue(address.endswith("/Tarvelo.html"), address)
        wait_for(lambda: self.browser.run("return !!navigator.serviceWorker.controller"),
                 "the service worker in control")
        return form

    def test_works_offline_after_one_visit(self):
        form = self.visit_until_cached()
        self.assertEqual(Page.results(form), ("279,8", "279,8"))
        self.assertEqual(len(self.caches()), 1, self.caches())
        manifest = self.browser.run("return document.querySelector('link[rel=manifest]').href")
        self.assertEqual(manifest, self.url("manifest.webmanifest"))
        # With the server gone, nothing answers but the worker.
        self.stop_serving()
        for path in ("", "Tarvelo.html?ignored=1"):
            with self.subTest(path or "the folder"):
                self.open_window(path)
                self.page.retype("Edit3", "38")
                self.page.wait_results("280", "280")

    def test_manifest_names_the_app_and_its_icons(self):
        self.page.open(self.url("Tarvelo.html"))
        self.assertEqual(self.browser.run(LOAD_ICON), [16, 16])
        with urllib.request.urlopen(self.url("manifest.webmanifest"), timeout=DEADLINE) as answer:
            manifest = json.load(answer)
        self.assertEqual(manifest["id"], "/tarvelo")
        maskable = [i for i in manifest["icons"] if "maskable" in i.get("purpose", "").split()]
        self.assertEqual(len(maskable), 1, manifest["icons"])
        # A launcher may keep only the circle of 40 % radius around the middle:
        # the wheel lies inside it, the background reaches every edge.
        samples = self.browser.run(READ_MASKABLE, maskable[0]["src"])
        self.assertEqual(samples["size"], [512, 512], samples)
        self.assertNotEqual(samples["middle"], samples["outside"][0], "no wheel in the middle")
        self.assertEqual(set(map(tuple, samples["outside"])), {(0x6f, 0x7f, 0x8f, 255)},
                         "the wheel reaches past the safe zone, or the background does not "
                         "fill the square")

    def test_new_version_replaces_the_cached_one(self):
        self.visit_until_cached()
        old = self.caches()
        self.assertEqual(len(old), 1, old)
        version = re.fullmatch(r"tarvelo-(.+)-[0-9a-f]{16}", old[0]).group(1)
        # A new page, and the worker made for it as the build makes it; the
        # old page is still fresh in the HTTP cache.
        page = os.path.join(self.site, "Tarvelo.html")
        with open(page, encoding="utf-8") as file:
            text = file.read()
        with open(page, "w", encoding="utf-8") as out:
            out.write(text.replace("<!DOCTYPE html>", "<!DOCTYPE html><!-- the next version -->", 1))
        subprocess.run([sys.executable, os.path.join(PACKAGING, "make_service_worker.py"),
                        os.path.join(PACKAGING, "sw.js"), version, self.site], check=True)
        self.browser.run("return navigator.serviceWorker.getRegistration()"
                         ".then(r => r.update()).then(() => null, e => String(e))")
        new = wait_for(lambda: (lambda names: names if names != old and len(names) == 1 else None)(
            self.caches()), "the new version's cache alone, in place of %s" % old)
        self.assertTrue(new[0].startswith("tarvelo-%s-" % version), new)
        # What the worker serves from then on, the server gone.
        self.stop_serving()
        self.page.open(self.url("Tarvelo.html"))
        self.assertTrue(self.browser.run(NEXT_VERSION), "the old page is served")


# Whether the document is the next version's page.
NEXT_VERSION = """
return Array.from(document.childNodes).some(
    n => n.nodeType === Node.COMMENT_NODE && n.data.includes('the next version'));
"""


engines.test_classes(SiteTest, globals())


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
