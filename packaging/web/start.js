// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The start page's words in each language it speaks, by the data-word of
// their element; the language and its switch are page_language.js's, which
// make_page.py puts before this script, and the worker's registration after.
const START_WORDS = {
  en: {
    window: 'Spoke length calculator',
    windowText: 'The program\'s window: the two spoke lengths, in Hungarian.',
    sheet: 'Build sheet',
    sheetText: 'Every result, the warnings and the lacing drawing; a link to share, a page to print.',
  },
  hu: {
    window: 'Küllőhossz-kalkulátor',
    windowText: 'A program ablaka: a két küllőhossz.',
    sheet: 'Munkalap',
    sheetText: 'Minden eredmény, a figyelmeztetések és a fűzés rajza; megosztható link, nyomtatható lap.',
  },
};

(function () {
  'use strict';
  function speak(code) {
    document.documentElement.lang = code;
    document.querySelectorAll('[data-word]').forEach((place) => {
      place.textContent = START_WORDS[code][place.dataset.word];
    });
  }

  const language = pageLanguage();
  speak(language);
  document.querySelector('.caption').after(languageSwitch(language, speak));
})();
