// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What the sheet's tests under Node share: the pages' scripts run as a page
// runs them, and named checks that each say how they went, with the
// program's exit status.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// A value of a script's context as this one's, which assert compares.
const plain = (value) => JSON.parse(JSON.stringify(value));

// The scripts (paths under source) run in one context, with no more of a
// document than they ask for at start; returns a reader of the context's
// top-level names: a function as it is, any other value as plain.
function loaded(source, files) {
  const place = {after() {}, replaceWith() {}};
  const context = vm.createContext({
    navigator: {languages: []},
    document: {documentElement: {}, querySelector: () => place, querySelectorAll: () => [],
               getElementById: () => place,
               createElement: () => ({dataset: {}, setAttribute() {}, addEventListener() {},
                                      append() {}})},
    Module: {},
  });
  files.forEach((file) => vm.runInContext(fs.readFileSync(path.join(source, file), 'utf8'), context,
                                          {filename: file}));
  return (name) => {
    const value = vm.runInContext(name, context);
    return typeof value === 'function' ? value : plain(value);
  };
}

let failures = 0;
function check(name, body) {
  try {
    body();
    console.log('ok   ' + name);
  } catch (error) {
    failures += 1;
    console.log('FAIL ' + name + '\n' + error.message);
  }
}

// Ends the program: failing where a check failed.
function finish() {
  process.exit(failures ? 1 : 0);
}

module.exports = {check, finish, loaded, plain};
