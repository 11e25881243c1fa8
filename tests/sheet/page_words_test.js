// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The pages' own words in every language they speak, without a browser:
// each language has every text the pages use, none it does not use, the
// same places for values, and a text of its own; and the language chosen
// for a visitor. The browser tests (LanguageTest) find the module's words.
// node page_words_test.js SOURCE_DIR
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {check, finish, loaded: loadedFrom} = require('./node_checks.js');

const source = process.argv[2];
const read = (file) => fs.readFileSync(path.join(source, file), 'utf8');
const loaded = (files) => loadedFrom(source, files);

const placesOf = (text) => (text.match(/\{\d\}/g) || []).sort().join();
// The texts that are the same in every language, by their key.
const ALIKE = new Set(['saidTyped']);

// Each language has the English's keys, values in the same places, and a
// text of its own.
function checkLanguages(table, keysUsed) {
  const english = Object.keys(table.en).sort();
  for (const code of Object.keys(table)) {
    assert.deepStrictEqual(Object.keys(table[code]).sort(), english, code + ': not the keys of en');
    for (const key of english) {
      const text = table[code][key];
      assert.ok(typeof text === 'string' && text.trim(), code + '.' + key + ' is empty');
      assert.strictEqual(placesOf(text), placesOf(table.en[key]), code + '.' + key + ': its {n} places');
      if (code !== 'en' && !ALIKE.has(key)) {
        assert.notStrictEqual(text, table.en[key], code + '.' + key + ' is the English text');
      }
    }
  }
  const unused = english.filter((key) => !keysUsed.has(key));
  const missing = Array.from(keysUsed).filter((key) => !english.includes(key));
  assert.deepStrictEqual(missing, [], 'used but not in the words');
  assert.deepStrictEqual(unused, [], 'in the words but used nowhere');
}

// The keys a script says (say('key', ...), words.key, a key chosen by a
// condition: n === 1 ? 'one' : 'many', a message kept as [a key, its
// values...]) and a document places (data-word="key").
function keysUsed(script, documentText) {
  const keys = new Set();
  const patterns = [/\bsay\('(\w+)'/g, /\bwords\.(\w+)/g, /data-word="(\w+)"/g,
                    /(?:say\(|\[)[^'()\]]*\?\s*'(\w+)'\s*:\s*'(\w+)'/g,
                    /(?:return |problem: |push\(|tell\(|[?:] )\['(\w+)'/g];
  // A button of a saved build: its word, and its name for screen readers.
  for (const match of script.matchAll(/\bbutton\('(\w+)'/g)) keys.add(match[1]).add(match[1] + 'Named');
  for (const pattern of patterns) {
    for (const match of (script + documentText).matchAll(pattern)) {
      match.slice(1).filter((key) => key).forEach((key) => keys.add(key));
    }
  }
  return keys;
}

check('the sheet has every word it uses in each language, and no other', () => {
  const name = loaded(['platform/web/page_language.js', 'sheet/page_words.js']);
  const sheet = ['sheet/sheet.js', 'sheet/builds_panel.js', 'sheet/saved_builds.js', 'sheet/tension_round.js',
                 'sheet/radar_chart.js'].map(read).join('\n');
  const keys = keysUsed(sheet, read('sheet/sheet.html'));
  checkLanguages(name('PAGE_WORDS'), keys);
});

check('the start page has every word it uses in each language, and no other', () => {
  const name = loaded(['platform/web/page_language.js', 'packaging/web/start.js']);
  const words = name('START_WORDS');
  checkLanguages(words, keysUsed('', read('packaging/web/index.html')));
  assert.deepStrictEqual(Object.keys(words).sort(),
                         name('PAGE_LANGUAGES').map((language) => language.code).sort(),
                         'the start page speaks the switch\'s languages');
});

check('the sheet speaks the switch\'s languages', () => {
  const name = loaded(['platform/web/page_language.js', 'sheet/page_words.js']);
  assert.deepStrictEqual(Object.keys(name('PAGE_WORDS')).sort(),
                         name('PAGE_LANGUAGES').map((language) => language.code).sort());
});

check('a visitor gets the stored choice, else the first language spoken, else English', () => {
  const choose = loaded(['platform/web/page_language.js'])('chooseLanguage');
  const cases = [
    [null, ['hu-HU', 'en-US'], 'hu'],
    [null, ['de-AT', 'en-GB', 'hu'], 'en'],
    [null, ['HU'], 'hu'],
    [null, ['de', 'fr'], 'en'],
    [null, [], 'en'],
    [null, [''], 'en'],
    ['hu', ['en-US'], 'hu'],
    ['en', ['hu-HU'], 'en'],
    // A stored text that is no language of the pages (storage edited by hand).
    ['de', ['hu-HU'], 'hu'],
    ['<b>', [], 'en'],
    ['__proto__', [], 'en'],
  ];
  for (const [stored, preferred, expected] of cases) {
    assert.strictEqual(choose(stored, preferred), expected, JSON.stringify([stored, preferred]));
  }
});

check('values are put in their places as they are, never read as a template', () => {
  const filledIn = loaded(['platform/web/page_language.js'])('filledIn');
  assert.strictEqual(filledIn('{1}, then {0}', ['a', 'b']), 'b, then a');
  assert.strictEqual(filledIn('{0} {1}', ['{1}', '$&']), '{1} $&');
  assert.strictEqual(filledIn('no places', ['x']), 'no places');
});

finish();
