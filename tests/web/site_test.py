#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The hostable site from a local web server in headless Chromium: it works
offline after one visit, and a new version replaces the cached one:
site_test.py SITE_FOLDER [unittest arguments]."""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from browser import LOAD_ICON, Page, start_chromium, wait_for

SITE = ""
DEADLINE = 20

# The pixels of an icon: its size, its middle, and points around it from
# just outside the circle of 40 % radius out to the corners.
READ_MASKABLE = """
const done = arguments[arguments.length - 1];
const image = new Image();
image.onerror = () => done('no icon ' + arguments[0]);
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
image.src = arguments[0];
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.site = os.path.join(self.folder, "site")
        shutil.copytree(SITE, self.site)
        self.port = free_port()
        self.server = None
        self.serve()
        self.driver = start_chromium()
        self.page = Page(self.driver)

    def tearDown(self):
        self.driver.quit()
        self.stop_serving()
        shutil.rmtree(self.folder)

    def serve(self):
        self.server = subprocess.Popen(
            ["/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1", str(self.port)],
            cwd=self.site, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def answers():
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return True
            except OSError:
                return False
        wait_for(answers, "the web server on port %d" % self.port)

    def stop_serving(self):
        if self.server:
            self.server.terminate()
            self.server.wait(timeout=30)
            self.server = None

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def caches(self):
        return self.driver.execute_async_script(
            "const done = arguments[0]; caches.keys().then(done, e => done(String(e)))")

    def open_window(self, path=""):
        """The window's page at path, or from the folder's address, the start
        page, through its link."""
        if path:
            return self.page.open(self.url(path))
        self.driver.get(self.url())
        self.driver.find_element("css selector", "a[href='Tarvelo.html']").click()
        return self.page.wait(lambda f: Page.results(f) != ("0", "0"), "the window's results")

    def visit_until_cached(self):
        """The first visit, from the folder's address, until the service worker
        controls the page and has cached the version."""
        form = self.open_window()
        self.assertTrue(self.driver.current_url.endswith("/Tarvelo.html"), self.driver.current_url)
        wait_for(lambda: self.driver.execute_script(
            "return !!navigator.serviceWorker.controller"), "the service worker in control")
        return form

    def test_works_offline_after_one_visit(self):
        form = self.visit_until_cached()
        self.assertEqual(Page.results(form), ("279,8", "279,8"))
        self.assertEqual(len(self.caches()), 1, self.caches())
        manifest = self.driver.execute_script(
            "return document.querySelector('link[rel=manifest]').href")
        self.assertEqual(manifest, self.url("manifest.webmanifest"))
        self.stop_serving()
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        for path in ("", "Tarvelo.html?ignored=1"):
            with self.subTest(path or "the folder"):
                self.open_window(path)
                self.page.retype("Edit3", "38")
                self.page.wait_results("280", "280")
        self.assertEqual(self.page.console_errors(), [])

    def test_manifest_names_the_app_and_its_icons(self):
        self.page.open(self.url("Tarvelo.html"))
        self.assertEqual(self.driver.execute_async_script(LOAD_ICON), [16, 16])
        with urllib.request.urlopen(self.url("manifest.webmanifest"), timeout=DEADLINE) as answer:
            manifest = json.load(answer)
        self.assertEqual(manifest["id"], "/tarvelo")
        maskable = [i for i in manifest["icons"] if "maskable" in i.get("purpose", "").split()]
        self.assertEqual(len(maskable), 1, manifest["icons"])
        # A launcher may keep only the circle of 40 % radius around the middle:
        # the wheel lies inside it, the background reaches every edge.
        samples = self.driver.execute_async_script(READ_MASKABLE, maskable[0]["src"])
        self.assertEqual(samples["size"], [512, 512], samples)
        self.assertNotEqual(samples["middle"], samples["outside"][0], "no wheel in the middle")
        self.assertEqual(set(map(tuple, samples["outside"])), {(0x6f, 0x7f, 0x8f, 255)},
                         "the wheel reaches past the safe zone, or the background does not "
                         "fill the square")

    def test_new_version_replaces_the_cached_one(self):
        self.visit_until_cached()
        old = self.caches()
        # A new version: other contents, so another name for its cache.
        worker = os.path.join(self.site, "sw.js")
        with open(worker, encoding="utf-8") as file:
            text = file.read()
        self.assertIn(old[0], text)
        with open(worker, "w", encoding="utf-8") as out:
            out.write(text.replace(old[0], old[0] + "-next"))
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.getRegistration().then(r => r.update()).then(done, done)")
        wait_for(lambda: self.caches() == [old[0] + "-next"],
                 "the new version's cache alone, not %s" % old)
        self.page.open(self.url("Tarvelo.html"))


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
