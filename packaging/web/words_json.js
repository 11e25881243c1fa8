// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// words_json.js SCRIPT NAME OUTPUT: the table of words that SCRIPT declares
// as NAME, as JSON, for make_page.py to pack into the page (--words): data
// that gzip packs to a third, where the script would hold it whole.
'use strict';
const fs = require('fs');
const vm = require('vm');

const [script, name, output] = process.argv.slice(2);
const words = vm.runInNewContext(fs.readFileSync(script, 'utf8') + '\n;' + name, {}, {filename: script});
fs.writeFileSync(output, JSON.stringify(words));
