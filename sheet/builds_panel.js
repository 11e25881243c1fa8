// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The saved builds' part of the page (saved_builds.js keeps their form):
// save the open wheel under a name, open, rename, duplicate, delete and
// export a build, export all and import a file; and for the tension rounds
// (tension_round.js), the open build's rounds and the meters' charts kept.
// The open wheel is never touched by what storage or a file does: a build
// is opened only when asked.
// page: {say(key, ...values), fields: [{key, choices}], textsNow(), openTexts(texts),
//        download(text, name, type), today(), showBuild(build or null)}.
function buildsPanel(page) {
  const $ = (id) => document.getElementById(id);
  let builds = [];
  let charts = [];  // the meters' charts, by name
  let current = null;  // the name of the build open or saved last, for the print
  let deleted = null;  // the build last deleted, with its place, for Undo
  let lastSaid = null;  // what the message says: [a key of the words, its values...]

  // A problem within a problem (a round of a build of a file) is worded within.
  const said = (problem) => page.say(problem[0], ...problem.slice(1).map(
    (value) => Array.isArray(value) ? said(value) : value));

  function tell(message, undo) {
    lastSaid = message;
    $('builds-message').textContent = message ? said(message) : '';
    $('undo-delete').hidden = !undo;
  }

  // The builds kept, or none with what kept them from being read. A stored
  // text that does not read is left where it is, for no save to overwrite
  // unawares: saving then says so.
  let storedUnreadable = false;
  function load() {
    let text;
    try {
      text = localStorage.getItem(BUILDS_STORAGE_KEY);
    } catch (error) {
      builds = [];
      charts = [];
      tell(['storageRefused']);
      return;
    }
    storedUnreadable = false;
    if (text === null) {
      builds = [];
      charts = [];
      return;
    }
    const read = readBuilds(text, page.fields);
    storedUnreadable = !read.builds;
    builds = read.builds || [];
    charts = read.charts || [];
    if (storedUnreadable) tell(['storedUnreadable']);
  }

  // Keeps the builds and charts, in the page at least: false, with the
  // reason said, where storage does not take them (full, refused, or holding
  // builds that do not read), which lasts them while the page is open.
  function store() {
    if (storedUnreadable) {
      tell(['storedUnreadable']);
      return false;
    }
    try {
      localStorage.setItem(BUILDS_STORAGE_KEY, buildsText(builds, charts));
    } catch (error) {
      tell(['storageFull']);
      return false;
    }
    return true;
  }

  // The builds changed: kept, and the list made again; the focus goes to
  // the name of the build named focus, if any, so that a keyboard keeps its
  // place.
  function keep(next, focus, nextCharts) {
    builds = next;
    charts = nextCharts || charts;
    showList();
    if (focus !== undefined) focusName(focus);
    return store();
  }

  function save() {
    const name = $('build-name').value.trim();
    if (!name) {
      tell(['nameNeeded']);
      $('build-name').focus();
      return;
    }
    const saved = name.slice(0, MOST_NAME_CHARACTERS);
    const place = builds.findIndex((other) => other.name === saved);
    // Saved over, a build keeps its rounds: they were read on the wheel it is.
    const build = {name: saved, date: page.today(),
                   note: $('build-note').value.slice(0, MOST_NOTE_CHARACTERS), texts: page.textsNow(),
                   rounds: place < 0 ? [] : builds[place].rounds};
    const next = builds.slice();
    if (place < 0) next.push(build);
    else next[place] = build;
    current = build.name;
    // Kept first: the rounds shown are those of the build kept.
    const kept = keep(next);
    page.showBuild(build);
    if (kept) tell([place < 0 ? 'buildSaved' : 'buildSavedOver', build.name]);
  }

  function open(build) {
    current = build.name;
    $('build-name').value = build.name;
    $('build-note').value = build.note;
    page.openTexts(build.texts);
    page.showBuild(build);
    tell(['buildOpened', build.name]);
  }

  function rename(build, input) {
    const name = input.value.trim();
    if (name === build.name) return;
    if (!name || builds.some((other) => other.name === name)) {
      tell([name ? 'nameTaken' : 'nameNeeded', name]);
      input.value = build.name;
      return;
    }
    const renamed = Object.assign({}, build, {name: name});
    const open = current === build.name;
    if (open) current = name;
    const kept = keep(builds.map((other) => other === build ? renamed : other), name);
    if (open) page.showBuild(renamed);
    if (kept) tell(['buildRenamed', build.name, name]);
  }

  function duplicate(build) {
    const copy = Object.assign({}, build, {name: freeName(build.name, builds), date: page.today()});
    if (keep(builds.concat([copy]), copy.name)) tell(['buildDuplicated', copy.name]);
  }

  function remove(build) {
    deleted = {build: build, place: builds.indexOf(build)};
    if (current === build.name) {
      current = null;
      page.showBuild(null);
    }
    const kept = keep(builds.filter((other) => other !== build));
    if (kept) tell(['buildDeleted', build.name], true);
    // Undo is where the keyboard is next.
    (kept ? $('undo-delete') : $('build-name')).focus();
  }

  function undoDelete() {
    if (!deleted) return;
    const next = builds.slice();
    const back = Object.assign({}, deleted.build, {name: freeName(deleted.build.name, builds)});
    next.splice(Math.min(deleted.place, next.length), 0, back);
    deleted = null;
    if (keep(next, back.name)) tell(['buildRestored', back.name]);
  }

  // A build's file: its name's letters and digits (Hungarian's too), the
  // rest a dash.
  const fileName = (name) =>
    'tarvelo-' + (name.replace(/[^A-Za-z0-9\u00c0-\u024f]+/g, '-').replace(/^-|-$/g, '') || 'build') + '.json';

  function exportBuilds(chosen, name) {
    page.download(buildsText(chosen, chosen === builds ? charts : []), name, 'application/json');
  }

  async function importFile(file) {
    if (file.size > MOST_BUILDS_BYTES) {
      tell(['buildsTooLarge']);
      return;
    }
    const read = readBuilds(await file.text(), page.fields);
    if (!read.builds) {
      tell(read.problem);
      return;
    }
    if (builds.length + read.builds.length > MOST_BUILDS) {
      tell(['buildsTooMany', MOST_BUILDS]);
      return;
    }
    if (charts.length + read.charts.length > MOST_CHARTS) {
      tell(['chartsTooMany', MOST_CHARTS]);
      return;
    }
    // A name already taken keeps its build or chart; the imported one is numbered.
    const numbered = (imported, kept) => {
      const next = kept.slice();
      imported.forEach((one) => next.push(Object.assign({}, one, {name: freeName(one.name, next)})));
      return next;
    };
    const next = numbered(read.builds, builds);
    const renamed = next.slice(builds.length).filter((build, n) => build.name !== read.builds[n].name).length;
    const count = read.builds.length;
    if (!count && !read.charts.length) {
      tell(['buildsNone']);
    } else if (keep(next, undefined, numbered(read.charts, charts))) {
      tell(renamed ? ['buildsImportedRenamed', count, renamed] : ['buildsImported', count]);
    }
  }

  function button(word, name, action) {
    const made = document.createElement('button');
    made.type = 'button';
    made.textContent = page.say(word);
    made.setAttribute('aria-label', page.say(word + 'Named', name));
    made.addEventListener('click', action);
    return made;
  }

  function showList() {
    $('builds-count').textContent = builds.length ? ' (' + builds.length + ')' : '';
    $('export-builds').disabled = builds.length === 0;
    $('build-list').replaceChildren(...builds.map((build) => {
      const name = document.createElement('input');
      name.type = 'text';
      name.className = 'build-name';
      name.value = build.name;
      name.maxLength = MOST_NAME_CHARACTERS;
      name.setAttribute('aria-label', page.say('renameBuild', build.name));
      name.addEventListener('change', () => rename(build, name));
      name.addEventListener('keydown', (event) => { if (event.key === 'Enter') name.blur(); });
      const about = document.createElement('p');
      about.className = 'build-about';
      about.textContent = build.note ? build.date + ' \u2013 ' + build.note : build.date;
      const item = document.createElement('li');
      item.dataset.name = build.name;
      item.append(name, about, button('openBuild', build.name, () => open(build)),
                  button('exportBuild', build.name, () => exportBuilds([build], fileName(build.name))),
                  button('duplicateBuild', build.name, () => duplicate(build)),
                  button('deleteBuild', build.name, () => remove(build)));
      return item;
    }));
  }

  function focusName(name) {
    const item = Array.from($('build-list').children).find((line) => line.dataset.name === name);
    if (item) item.querySelector('.build-name').focus();
  }

  $('save-build').addEventListener('click', save);
  $('build-name').addEventListener('keydown', (event) => { if (event.key === 'Enter') save(); });
  $('undo-delete').addEventListener('click', undoDelete);
  $('export-builds').addEventListener('click', () => exportBuilds(builds, 'tarvelo-builds.json'));
  $('import-builds').addEventListener('click', () => $('import-file').click());
  $('import-file').addEventListener('change', () => {
    const file = $('import-file').files[0];
    $('import-file').value = '';
    if (file) importFile(file);
  });
  // Another tab's change, or storage cleared: the list follows; the open
  // wheel stays as it is.
  window.addEventListener('storage', (event) => {
    if (event.key !== null && event.key !== BUILDS_STORAGE_KEY) return;
    const had = builds.length;
    load();
    showList();
    if (had && !builds.length && !storedUnreadable) tell(['buildsCleared']);
    // The open build's rounds as the other tab left them.
    if (current !== null) page.showBuild(openBuild());
  });
  load();
  showList();
  const openBuild = () => builds.find((build) => build.name === current) || null;
  return {
    openBuild: openBuild,
    // The open build's rounds changed: false where storage did not take them
    // (they last while the page is open).
    keepRounds(rounds) {
      const build = openBuild();
      builds = builds.map((other) => other === build ? Object.assign({}, build, {rounds: rounds}) : other);
      return store();
    },
    charts: () => charts,
    keepChart(chart) {
      charts = charts.filter((other) => other.name !== chart.name).concat([chart]);
      return store();
    },
    // The page's words in another language.
    speak() {
      showList();
      tell(lastSaid, !$('undo-delete').hidden);
    },
  };
}
