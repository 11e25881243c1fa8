// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The language that the start page and the build sheet speak: the one the
// visitor last chose with a page's switch, kept in the browser's storage for
// every page of the site; else the first of the browser's languages that
// Tarvelo speaks; else English. The window speaks Hungarian only.
const PAGE_LANGUAGES = [{code: 'en', name: 'English'}, {code: 'hu', name: 'Magyar'}];
const LANGUAGE_STORAGE_KEY = 'tarvelo-language';

// The language for a stored choice (a text or null) and the browser's
// languages in its order of preference ("hu-HU", "en-GB"...).
function chooseLanguage(stored, preferred) {
  const spoken = (code) => PAGE_LANGUAGES.some((language) => language.code === code);
  if (spoken(stored)) return stored;
  for (const tag of preferred) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (spoken(primary)) return primary;
  }
  return 'en';
}

// Storage may be refused (a private window, a page opened as a file in some
// browsers, a full quota): the choice then lasts while the page is open.
function storedLanguage() {
  try {
    return localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch (error) {
    return null;
  }
}

function keepLanguage(code) {
  try {
    localStorage.setItem(LANGUAGE_STORAGE_KEY, code);
  } catch (error) {
    // Kept for this page only.
  }
}

function pageLanguage() {
  const preferred = navigator.languages && navigator.languages.length ? navigator.languages
                                                                      : [navigator.language || ''];
  return chooseLanguage(storedLanguage(), preferred);
}

// The switch: a button for each language, named in its own language and
// pressed for the one spoken; choose(code) is called with the one clicked.
function languageSwitch(current, choose) {
  const group = document.createElement('div');
  group.className = 'languages';
  group.setAttribute('role', 'group');
  group.setAttribute('aria-label', 'Language / Nyelv');
  PAGE_LANGUAGES.forEach((language) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.lang = language.code;
    button.textContent = language.name;
    button.dataset.language = language.code;
    button.setAttribute('aria-pressed', String(language.code === current));
    button.addEventListener('click', () => {
      group.querySelectorAll('button').forEach((other) =>
        other.setAttribute('aria-pressed', String(other === button)));
      keepLanguage(language.code);
      choose(language.code);
    });
    group.append(button);
  });
  return group;
}

// A text of the words with {0}, {1}... put in their places. The values are
// inserted as they are, never read as a template themselves.
function filledIn(template, values) {
  return template.replace(/\{(\d)\}/g, (place, n) => String(values[Number(n)]));
}
