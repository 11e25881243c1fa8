#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Puts the page together: the template with the style sheet and the program's
script (and its WebAssembly) in place, under a Content-Security-Policy that
allows this script and this style sheet alone and no connection at all.
make_page.py TEMPLATE STYLE SCRIPT ICON OUTPUT [--site] [--wasm=MODULE] [--start=DRAWN]
              [--before=SCRIPT]

--site makes the hostable folder's page: it also names the web app manifest
and registers the service worker, both from its own folder.
--wasm puts the script's WebAssembly module into the page, compressed with
gzip, as base64 in a template just before the script
(platform/web/wasm_in_page.js compiles it from there).
--start puts the form that draw_start.js drew, and the page's title, into the
page's document (its empty <div id="desktop"> and its <title>).
--before puts that script's text before the page's own (the start page's
language, platform/web/page_language.js)."""
import base64
import gzip
import hashlib
import html
import json
import sys
import urllib.parse


def digest(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()


def module_template(path, drawn):
    """The module as gzip (no time stamp: the same module gives the same page)
    in base64, whose letters no markup reads; on a page with its start drawn,
    to be compiled once the browser has drawn that."""
    with open(path, "rb") as module:
        packed = gzip.compress(module.read(), 9, mtime=0)
    return '<template id="wasm-module"%s>%s</template>' % (
        " data-after-first-frame" if drawn else "", base64.b64encode(packed).decode())


def drawn_start(page, css, path):
    """The page with the drawn form and title, and the style sheet with the
    drawn elements' styles."""
    with open(path, encoding="utf-8") as file:
        drawn = json.load(file)
    css += "\n/* The drawn start's places and fonts, which the program sets again. */\n"
    css += "".join("%s { %s }\n" % (selector, style) for selector, style in drawn["styles"])
    for empty, full in (('<div id="desktop"></div>', '<div id="desktop">%s</div>' % drawn["form"]),
                        ("<title>Tarvelo</title>", "<title>%s</title>"
                         % html.escape(drawn["title"].replace(" ", "\u00a0")))):
        if empty not in page:
            sys.exit("make_page.py: the template lacks %s for the drawn start" % empty)
        page = page.replace(empty, full, 1)
    return page, css


def main(template, style, script, icon, output, *options):
    site = "--site" in options
    page = open(template, encoding="utf-8").read()
    css = open(style, encoding="utf-8").read()
    js = open(script, encoding="utf-8").read()
    for option in options:
        if option.startswith("--before="):
            js = open(option[9:], encoding="utf-8").read() + js
    if site:
        js += "\nif ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');\n"
    for option in options:
        if option.startswith("--start="):
            page, css = drawn_start(page, css, option[8:])
    # The script and the style sheet go inside the page as they are.
    for text, end in ((js, "</script"), (css, "</style")):
        if end in text.lower():
            sys.exit("make_page.py: %s holds %s>" % (script if text is js else style, end))
    # Inside a double-quoted attribute: every " of the SVG percent-encoded.
    svg = open(icon, encoding="utf-8").read()
    head = ['<link rel="icon" type="image/svg+xml" href="data:image/svg+xml,%s">'
            % urllib.parse.quote(svg, safe=" =:/'")]
    policy = ["default-src 'none'", "script-src %s 'wasm-unsafe-eval'" % digest(js),
              "style-src %s" % digest(css), "img-src data:", "base-uri 'none'",
              "form-action 'none'"]
    if site:
        head.append('<link rel="manifest" href="manifest.webmanifest">')
        head.append('<link rel="apple-touch-icon" href="icon-192.png">')
        policy += ["manifest-src 'self'", "worker-src 'self'"]
        policy[3] = "img-src 'self' data:"
    drawn = any(option.startswith("--start=") for option in options)
    for option in options:
        if option.startswith("--wasm="):
            page = page.replace("<script>@SCRIPT@",
                                module_template(option[7:], drawn) + "\n<script>@SCRIPT@", 1)
    for key, value in (("@POLICY@", "; ".join(policy)), ("@HEAD@", "\n".join(head)),
                       ("@STYLE@", css), ("@SCRIPT@", js)):
        page = page.replace(key, value, 1)
    with open(output, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])
