#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Puts the page together: the template with the style sheet and the program's
script (and its WebAssembly) in place, under a Content-Security-Policy that
allows this script and this style sheet alone and no connection at all.
make_page.py TEMPLATE STYLE SCRIPT ICON OUTPUT [--site] [--wasm=MODULE] [--start=DRAWN]
              [--before=SCRIPT] [--words=JSON]
make_page.py --module-text MODULE OUTPUT

--site makes the hostable folder's page: it also names the web app manifest
and registers the service worker, both from its own folder.
--wasm puts the script's WebAssembly module into the page, compressed with
gzip, as text in a template just before the script
(platform/web/wasm_in_page.js decodes and compiles it from there).
--module-text writes only the template's text of the module, for
draw_start.js.
--start puts the form that draw_start.js drew, and the page's title, into the
page's document (its empty <div id="desktop"> and its <title>).
--before puts that script's text before the page's own (the start page's
language, platform/web/page_language.js).
--words puts the page's own words (words_json.js's JSON) into the page as the
module is, in a template of their own before the script (the sheet unpacks
them with platform/web/wasm_in_page.js's unpackedInPage)."""
import base64
import gzip
import hashlib
import html
import json
import re
import sys
import urllib.parse


def digest(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()


# The groups of 7 bits that seven_bit_text writes as two-byte characters: NUL,
# which the parser drops, CR, which it turns into LF, and & and <, which start
# markup. Their order is wasm_in_page.js's too.
ESCAPED = (0, 13, 38, 60)
# The first of those characters: U+00C0 to U+02C3 are letters, none combining.
FIRST_ESCAPE = 0xC0


def seven_bit_text(data):
    """The bytes, read as groups of 7 bits (the last filled with zeros), as
    characters: most a group each, in one byte of UTF-8 (8 bits for 7, where
    base64 takes 8 for 6); an escaped group with the group after it, or alone
    at the end, in a two-byte one. The decoder drops the last bits that make
    no whole byte, so it gives back exactly the bytes."""
    bits = "".join("{:08b}".format(byte) for byte in data)
    bits += "0" * (-len(bits) % 7)
    groups = [int(bits[i:i + 7], 2) for i in range(0, len(bits), 7)]
    text = []
    i = 0
    while i < len(groups):
        if groups[i] not in ESCAPED:
            text.append(chr(groups[i]))
        elif i + 1 == len(groups):
            text.append(chr(FIRST_ESCAPE + ESCAPED.index(groups[i])))
        else:
            i += 1
            text.append(chr(FIRST_ESCAPE + len(ESCAPED) + ESCAPED.index(groups[i - 1]) * 128
                            + groups[i]))
        i += 1
    return "".join(text)


def minified_css(css):
    """The style sheet without its comments and the blanks beside its
    punctuation: the same rules in fewer bytes. Our sheets hold no string or
    URL in which a comment, a run of blanks or a blank beside { } ; , or >
    would mean anything."""
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    css = re.sub(r" ?([{};,>]) ?", r"\1", css)
    return css.replace(";}", "}").strip()


def module_text(path):
    """The file (a module, the words) as gzip (no time stamp: the same file
    gives the same page) in seven_bit_text, which no markup reads."""
    with open(path, "rb") as module:
        return seven_bit_text(gzip.compress(module.read(), 9, mtime=0))


def module_template(path, drawn):
    """The module's template; on a page with its start drawn, to be compiled
    once the browser has drawn that."""
    return '<template id="wasm-module"%s>%s</template>' % (
        " data-after-first-frame" if drawn else "", module_text(path))


def words_template(path):
    return '<template id="page-words">%s</template>' % module_text(path)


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
    css = minified_css(css)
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
        if option.startswith("--words="):
            page = page.replace("<script>@SCRIPT@", words_template(option[8:]) + "\n<script>@SCRIPT@", 1)
    for key, value in (("@POLICY@", "; ".join(policy)), ("@HEAD@", "\n".join(head)),
                       ("@STYLE@", css), ("@SCRIPT@", js)):
        page = page.replace(key, value, 1)
    with open(output, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--module-text"]:
        with open(sys.argv[3], "w", encoding="utf-8") as out:
            out.write(module_text(sys.argv[2]))
    else:
        main(*sys.argv[1:])
