// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// minify.js SCRIPT OUTPUT: a program's script with shorter names and fewer
// bytes, by Debian's terser (NODE_PATH=/usr/share/nodejs). Local and
// top-level names alone are renamed, never a property: the page reads the
// module's JSON by its names. Module, Emscripten's object, and TarveloPage,
// the window's, keep theirs: the browser tests reach the page through them.
'use strict';
const fs = require('fs');
const {minify} = require('terser');

const [script, output] = process.argv.slice(2);
minify(fs.readFileSync(script, 'utf8'), {
  mangle: {toplevel: true, reserved: ['Module', 'TarveloPage']},
}).then((result) => fs.writeFileSync(output, result.code), (error) => {
  console.error('minify.js: ' + script + ': ' + error);
  process.exit(1);
});
