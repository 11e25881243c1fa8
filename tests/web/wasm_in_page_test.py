#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""make_page.py's text of a module, read back by wasm_in_page.js's decoder
under Node: the same bytes for every length and at every kind of end, and
only characters that the HTML parser keeps as they are; and its style sheets
minified with every rule kept.
wasm_in_page_test.py [NODE]"""
import json
import os
import random
import subprocess
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "packaging", "web"))
import make_page  # noqa: E402

NODE = sys.argv[1] if len(sys.argv) > 1 else "node"
DECODER = os.path.join(ROOT, "platform", "web", "wasm_in_page.js")
DECODE = """
const vm = require('vm');
const fs = require('fs');
const context = vm.createContext({Module: {}, Uint8Array: Uint8Array, Math: Math});
vm.runInContext(fs.readFileSync(process.argv[1], 'utf8'), context);
const texts = JSON.parse(fs.readFileSync(0, 'utf8'));
process.stdout.write(JSON.stringify(
    texts.map((text) => Buffer.from(context.wasmInPageBytes(text)).toString('hex'))));
"""
SEED = int(os.environ.get("TARVELO_WASM_TEXT_SEED", "7"))


def decoded(texts):
    run = subprocess.run([NODE, "-e", DECODE, DECODER], input=json.dumps(texts), text=True,
                         capture_output=True, timeout=60, check=True)
    return [bytes.fromhex(data) for data in json.loads(run.stdout)]


class ModuleTextTest(unittest.TestCase):
    def test_text_gives_back_the_bytes(self):
        print("seed %d (TARVELO_WASM_TEXT_SEED)" % SEED, file=sys.stderr)
        pick = random.Random(SEED)
        cases = {
            # Each length over two whole rounds of 7 bytes (56 bits, 8 groups).
            **{"%d random bytes" % n: bytes(pick.randrange(256) for _ in range(n))
               for n in range(15)},
            "escaped groups only, the last after another": bytes(6) + b"<",
            "an escaped group alone at the end": b"\xff" * 6 + b"\xbc",
            "every escaped group, with each group after it":
                bytes.fromhex("00 0d 26 3c ff 01 80 7f 3c 26 0d 00".replace(" ", "")),
            "a module's size of random bytes": bytes(pick.randrange(256) for _ in range(90000)),
        }
        texts = {name: make_page.seven_bit_text(data) for name, data in cases.items()}
        for (name, data), back in zip(cases.items(), decoded(list(texts.values()))):
            with self.subTest(name):
                self.assertEqual(back, data)
                # NUL, CR, & and < never; every character below U+0080 or a letter of U+00C0 to U+02C3.
                self.assertFalse(set(texts[name]) & set("\0\r&<"))
                self.assertTrue(all(ord(c) < 0x80 or 0xC0 <= ord(c) <= 0x2C3 for c in texts[name]))
        # The fixtures reach both escapes: an escaped group alone at the end, and with its follower.
        self.assertIn(texts["an escaped group alone at the end"][-1], "\xc0\xc1\xc2\xc3")
        self.assertGreater(ord(texts["escaped groups only, the last after another"][-1]), 0xC3)



class StyleSheetTest(unittest.TestCase):
    def test_minified_sheet_keeps_every_rule(self):
        css = ("/* a comment { x: y } */\n.a  >  .b,\n.c :not(.d) {\n  margin: 0 auto;  /* why */\n"
               "  grid-template-areas: \"label input\" \"error error\";\n}\n"
               "@media (min-width: 560px) {\n  .e { width: calc(100% - 2px); }\n}\n")
        self.assertEqual(make_page.minified_css(css),
                         '.a>.b,.c :not(.d){margin: 0 auto;grid-template-areas: "label input" "error error"}'
                         "@media (min-width: 560px){.e{width: calc(100% - 2px)}}")
        # The sheets themselves hold nothing the blanks could matter in.
        for sheet in ("sheet/sheet.css", "packaging/web/start.css", "platform/vcl/web/page.css"):
            with open(os.path.join(ROOT, sheet), encoding="utf-8") as file:
                text = file.read()
            self.assertNotRegex(text, r"['\"][^'\"\n]*(/\*|  |url\()", sheet)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
