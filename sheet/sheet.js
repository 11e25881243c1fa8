// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The build sheet's page, before the module's own script: the fields, the
// address's fragment, the results, the drawing and the downloads. Texts from
// the user or the address reach the page only through `value` and
// `textContent`; the drawing is the module's SVG, parsed as SVG.
(function () {
  'use strict';

  // The fields and the table's rows, as the module lays them out at
  // start (sheet_results.h): each field's key in the address (tarvelo-calc's
  // option name without its dashes), label, unit, starting text (a right-side
  // field starts empty and follows its left partner, as in the window's
  // symmetric mode), whether it takes whole numbers only, the words it
  // offers, for a field of a fixed set (a <select>, or a check box for a
  // flag), and the section it belongs to, if any; each row's
  // quantity key in tarvelo-calc's JSON, label, unit, and the fields beside
  // the wheel that it depends on.
  let fields = [];
  let rows = [];
  let longestRow = null;  // where a side's spokes differ in length
  let fieldIndex = new Map();  // a field's key to its place in fields
  const DASH = '–';
  const MOST_VALUE_CHARACTERS = 100;
  const MOST_FRAGMENT_BYTES = 4096;
  // How long typing pauses before the live region speaks: a screen reader
  // then hears the wheel typed, not each half-typed number on the way.
  const ANNOUNCE_AFTER_MS = 700;
  // What changed is said with the field's text up to this length.
  const MOST_ANNOUNCED_CHARACTERS = 20;
  const RIM_OFFSET = 'rim-offset';
  // The rows of the lengths a builder cuts or orders by: the largest text of
  // the sheet, and in the bar that keeps them in sight on a phone.
  const LENGTH_KEYS = ['length', 'longest_length_mm', 'order_length_mm'];
  // A print gives a text up to this length, and a message up to this one.
  const MOST_PRINTED_CHARACTERS = 24;
  const MOST_PRINTED_MESSAGE = 200;

  const $ = (id) => document.getElementById(id);

  // The page's language (platform/web/page_language.js), its own words
  // (page_words.js, packed into the page: every language's once unpacked),
  // and the module's number for it: its place among the pages' languages,
  // English 0 and Hungarian 1 as sheet_module.cpp numbers them.
  let language = pageLanguage();
  let pageWords = null;
  let words = null;
  const say = (key, ...values) => filledIn(words[key], values);
  const moduleLanguage = () => PAGE_LANGUAGES.findIndex((spoken) => spoken.code === language);
  function element(tag, properties, children) {
    const made = document.createElement(tag);
    Object.assign(made, properties || {});
    (children || []).forEach((child) => made.append(child));
    return made;
  }

  const inputs = [];
  const errorTexts = [];
  const cells = [];  // per row: [left, right]
  let latest = null;  // the module's last results
  let linkTooLong = false;  // the texts make a link longer than the sheet reads
  let announced = '';  // the results last announced, without what changed
  let announceTimer = null;
  const changedFields = new Set();  // the fields typed into since the last announcement
  let sideSelect = null;  // the rim offset's side, for a keypad without a minus
  const labels = [];  // per field: its <label>
  const units = [];  // per field: its unit's <span>
  const fieldSections = [];  // per field: the <details> of its section, or null
  const headers = [];  // per row: its <th>
  let linkProblems = [];  // what the address's link had wrong: [a key of the words, its values...]
  let builds = null;  // the saved builds' part of the page (builds_panel.js)
  let rounds = null;  // the tension rounds' (tension_round.js)

  function buildFields() {
    const list = $('fields');
    fields.forEach((field, i) => {
      const id = 'field-' + field.key;
      const input = field.flag ? element('input', {id: id, type: 'checkbox'})
        : field.choices.length
        ? element('select', {id: id}, field.choices.map((choice) => element('option', {value: choice})))
        : element('input', {id: id, type: 'text', autocomplete: 'off', spellcheck: false});
      inputs.push(input);
      setText(i, field.start);
      // A phone's keyboard of digits, with the separator where a fraction is
      // taken; the tension's unit suffix needs letters.
      if (field.key !== 'tension' && !field.choices.length) {
        input.inputMode = field.wholeNumber ? 'numeric' : 'decimal';
      }
      input.setAttribute('autocapitalize', 'off');
      input.dataset.key = field.key;
      const unit = element('span', {className: 'unit', id: id + '-unit'});
      const error = element('span', {className: 'error', id: id + '-error'});
      input.setAttribute('aria-describedby', (field.unit ? unit.id + ' ' : '') + error.id);
      input.addEventListener('input', () => changed(i));
      const label = element('label', {htmlFor: id});
      const parts = [label, input, unit];
      if (field.key === RIM_OFFSET) {
        // Which flange the holes lie toward, so that no minus sign is needed.
        sideSelect = element('select', {id: id + '-side', className: 'side'}, [
          element('option', {value: 'left'}), element('option', {value: 'right'})]);
        sideSelect.addEventListener('change', () => changed(i));
        parts.push(sideSelect);
      }
      parts.push(error);
      const row = element('div', {className: 'field' + (field.partner !== null ? ' right' : '')}, parts);
      fieldSections.push(field.section ? sectionFields(field.section) : null);
      (fieldSections[i] || list).append(row);
      errorTexts.push(error);
      labels.push(label);
      units.push(unit);
    });
  }

  // The fields' words in the page's language: the labels, units, choices,
  // section titles, and what an emptied field falls back to (a report
  // option's default, or none for the tension; a right side's follows its
  // partner, which showFields says).
  function wordFields() {
    fields.forEach((field, i) => {
      labels[i].textContent = field.label;
      units[i].textContent = field.unit;
      if (field.choices.length && !field.flag) {
        Array.from(inputs[i].options, (option, k) => { option.textContent = field.choiceWords[k]; });
      }
      if (field.emptyIsStart) {
        inputs[i].placeholder = field.start ? say('fallsBackTo', field.start) : say('fallsBackToNone');
      }
      if (fieldSections[i]) fieldSections[i].querySelector('summary').textContent = field.section;
      if (field.key === RIM_OFFSET) {
        sideSelect.options[0].textContent = say('towardLeft');
        sideSelect.options[1].textContent = say('towardRight');
        sideSelect.setAttribute('aria-label', say('fieldSide', field.label));
      }
    });
  }

  // A section's fields, in a disclosure of its own, closed until opened,
  // after the others.
  const sections = new Map();  // a section's title at start to its <details>
  function sectionFields(title) {
    if (!sections.has(title)) {
      const details = element('details', {className: 'section'}, [element('summary')]);
      $('fields').append(details);
      sections.set(title, details);
    }
    return sections.get(title);
  }


  // Puts the text into the field; false where the field cannot hold it (a
  // word that a list or a check box does not offer), which leaves it as it was.
  function setText(i, text) {
    const field = fields[i];
    const input = inputs[i];
    if (field.flag) {
      const place = field.choices.indexOf(text);
      if (place < 0) return false;
      input.checked = place === field.choices.length - 1;
      return true;
    }
    const before = input.value;
    input.value = text;
    if (input.value === text) return true;
    input.value = before;
    return false;
  }

  // Opens each section where one of its fields differs from its start, so
  // that a link's texts show.
  function openGivenSections() {
    fields.forEach((field, i) => {
      if (fieldSections[i] && textOf(i) !== field.start) fieldSections[i].open = true;
    });
  }

  function buildTable() {
    const body = $('result-rows');
    rows.forEach((row) => {
      const header = element('th', {scope: 'row'});
      headers.push(header);
      const pair = [element('td'), element('td')];
      const line = element('tr', {className: LENGTH_KEYS.includes(row.key) ? 'length' : ''},
                           [header].concat(pair));
      line.dataset.key = row.key;
      body.append(line);
      cells.push(pair);
    });
  }

  const rowHeading = (row) => row.label + (row.unit ? ', ' + row.unit : '');

  // The table's row headings in the page's language, the longest spoke's
  // row too where it is shown.
  function wordTable() {
    rows.forEach((row, r) => { headers[r].textContent = rowHeading(row); });
    const line = document.querySelector('#result-rows tr[data-key="' + longestRow.key + '"]');
    if (line) line.cells[0].textContent = rowHeading(longestRow);
  }

  // A key or a value of the fragment percent-decoded, or null where it does
  // not decode.
  function decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch (error) {
      return null;
    }
  }

  // The sheet's key for a key of the fragment, letters in any case; null for
  // none of the sheet's (a key that does not decode is none).
  function fieldKey(key) {
    if (key === null) return null;
    if (fieldIndex.has(key)) return key;
    return fieldIndex.has(key.toLowerCase()) ? key.toLowerCase() : null;
  }

  // The texts of the address's fragment, keyed by option name. Keys that are
  // not the sheet's, a key given twice, and a value that is too long or not
  // percent-encoded properly are not used, each with its sentence in
  // `problems` (a key of the words and its values): a misspelt key would
  // otherwise give the standard wheel's lengths unawares.
  function readFragment(hash) {
    const texts = new Map();
    const problems = [];
    const fragment = hash.replace(/^#/, '');
    if (fragment.length > MOST_FRAGMENT_BYTES) {
      problems.push(['fragmentTooLong']);
      return {texts: texts, problems: problems};
    }
    const unknown = [];
    const given = new Map();  // a key to how many times it is given
    fragment.split('&').forEach((pair) => {
      if (!pair) return;
      const equals = pair.indexOf('=');
      const written = equals < 0 ? pair : pair.slice(0, equals);
      const key = fieldKey(decoded(written));
      if (key === null) {
        unknown.push(decoded(written) === null ? written : decoded(written));
        return;
      }
      given.set(key, (given.get(key) || 0) + 1);
      const value = decoded(equals < 0 ? '' : pair.slice(equals + 1));
      if (value === null) {
        problems.push(['valueNotEncoded', key]);
        return;
      }
      if (value.length > MOST_VALUE_CHARACTERS) {
        problems.push(['valueTooLong', key, MOST_VALUE_CHARACTERS]);
        return;
      }
      texts.set(key, value);
    });
    given.forEach((count, key) => {
      if (count < 2) return;
      texts.delete(key);
      problems.push(['keyGivenTwice', key, count]);
    });
    if (unknown.length) {
      problems.push([unknown.length === 1 ? 'unknownKey' : 'unknownKeys', unknown.join(', ')]);
    }
    return {texts: texts, problems: problems};
  }

  // Every field's text, from the fragment where it names the field, else the start.
  function applyFragment() {
    const read = readFragment(location.hash);
    applyTexts(read.texts, read.problems);
    linkProblems = read.problems;
    showLinkProblems();
    // The address is the link that came until the user types.
    linkTooLong = false;
    $('action-message').textContent = '';
  }

  // Every field's text from texts (a Map by key) where it names the field,
  // else the start, as a link gives them; a text that a field cannot hold
  // goes to problems.
  function applyTexts(texts, problems) {
    sideSelect.value = 'left';
    fields.forEach((field, i) => {
      let text = texts.has(field.key) ? texts.get(field.key) : field.start;
      // A negative rim offset is shown as its side and the distance.
      if (field.key === RIM_OFFSET && /^-[^-]/.test(text)) {
        sideSelect.value = 'right';
        text = text.slice(1);
      }
      // A <select> or a check box takes only its choices.
      if (!setText(i, text)) {
        setText(i, field.start);
        problems.push(['notAChoice', field.key, field.choices.join(', ')]);
      }
    });
    openGivenSections();
  }

  function showLinkProblems() {
    const message = $('link-message');
    message.textContent = linkProblems.map((problem) => say(...problem)).join(' ');
    message.hidden = linkProblems.length === 0;
  }

  // The field's text as the module and the address take it: a check box's
  // is its flag's word, and the rim offset toward the right flange is negative.
  function textOf(i) {
    const field = fields[i];
    if (field.flag) return field.choices[inputs[i].checked ? field.choices.length - 1 : 0];
    const text = inputs[i].value;
    if (fields[i].key !== RIM_OFFSET || sideSelect.value !== 'right' || text === '') return text;
    if (text.startsWith('-')) return text.slice(1);
    return '-' + (text.startsWith('+') ? text.slice(1) : text);
  }

  // The fields whose texts differ from what their absence gives (an empty
  // report option is its default), commas kept readable.
  function textsGiven() {
    return fields.map((field, i) => [field.key, textOf(i)])
      .filter(([key, text], i) => text !== fields[i].start && !(fields[i].emptyIsStart && text === ''));
  }

  function fragmentOfFields() {
    return textsGiven().map(([key, text]) => key + '=' + encodeURIComponent(text).replace(/%2C/g, ','))
      .join('&');
  }

  // The module's results for the texts, or null where it has no memory to
  // take one of them or to read them.
  // Hands text to the module: set(pointer, length) with its UTF-8 in the
  // module's memory, which it copies; false where there is no memory for it.
  const encoder = new TextEncoder();
  function handOver(text, set) {
    const bytes = encoder.encode(text);
    const pointer = Module['_malloc'](bytes.length + 1);
    if (!pointer) return false;
    HEAPU8.set(bytes, pointer);
    const taken = set(pointer, bytes.length);
    Module['_free'](pointer);
    return taken;
  }

  function compute() {
    const stored = inputs.every((input, i) =>
      handOver(textOf(i), (pointer, length) => Module['_SheetSetText'](i, pointer, length)));
    const results = stored && Module['_SheetCompute'](moduleLanguage());
    return results ? JSON.parse(UTF8ToString(results)) : null;
  }

  // A tension round measured on the wheel the texts give (sheet_round.h):
  // {chart, tolerance, pitch, left: [a reading a spoke], right}; null where
  // the module has no memory for it.
  function measure(round) {
    Module['_SheetClearReadings']();
    const stored = [round.chart, round.tolerance, round.pitch].every((text, which) =>
      handOver(text, (pointer, length) => Module['_SheetSetRoundText'](which, pointer, length))) &&
      [round.left, round.right].every((readings, side) => readings.every((text, n) => text === '' ||
        handOver(text, (pointer, length) => Module['_SheetSetReading'](side, n + 1, pointer, length))));
    const results = stored && Module['_SheetMeasure'](moduleLanguage());
    return results ? JSON.parse(UTF8ToString(results)) : null;
  }

  // What the sheet shows when the module has no memory for the texts: no
  // field's verdict and no result, only the reason, in the words of the
  // window's error box.
  function outOfMemory() {
    return {errors: fields.map(() => null), placeholders: fields.map(() => null),
            wheel: {error: say('outOfMemory')}};
  }

  function showFields(results) {
    fields.forEach((field, i) => {
      const message = results.errors[i];
      errorTexts[i].textContent = message || '';
      if (message) inputs[i].setAttribute('aria-invalid', 'true');
      else inputs[i].removeAttribute('aria-invalid');
      if (field.partner !== null) {
        inputs[i].placeholder = say('asLeft', inputs[field.partner].value);
      } else if (results.placeholders[i] != null && inputs[i].placeholder !== results.placeholders[i]) {
        // What the wheel gives an empty field (a side's spokes); the others
        // keep the fallback they were made with.
        inputs[i].placeholder = results.placeholders[i];
      }
    });
  }

  function showTable(results) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    rows.forEach((row, r) => {
      const blocked = row.needs.some((key) => results.errors[fieldIndex.get(key)]);
      ['left', 'right'].forEach((side, s) => {
        const cell = cells[r][s];
        let value = wheel && !blocked ? wheel[side][row.key] : null;
        if (row.key === 'length' && value) value = [value, value];
        cell.textContent = value ? value[1] : DASH;
        if (value) cell.dataset.value = value[0];
        else delete cell.dataset.value;
      });
    });
    const error = $('wheel-error');
    error.hidden = !(results.wheel && results.wheel.error);
    error.textContent = error.hidden ? '' : results.wheel.error;
    $('tension-note').hidden = !wheel || wheel.tensionGiven;
    showSpokeLengths(wheel);
  }

  // Where a side's spokes differ in length: the longest after the length
  // (the other side's too, all its spokes alike), and which spokes take which
  // length, under the table; neither where all are alike.
  function showSpokeLengths(wheel) {
    const sides = wheel ? [wheel.left, wheel.right] : [];
    const differ = sides.some((side) => side.spokesByLength);
    let line = document.querySelector('#result-rows tr[data-key="' + longestRow.key + '"]');
    let note = $('spokes-by-length');
    if (!differ) {
      if (line) line.remove();
      if (note) note.remove();
      return;
    }
    if (!line) {
      line = element('tr', {className: 'length'}, [element('th', {scope: 'row', textContent: rowHeading(longestRow)}),
                                element('td'), element('td')]);
      line.dataset.key = longestRow.key;
      $('result-rows').firstElementChild.after(line);
      note = element('p', {id: 'spokes-by-length', className: 'note'});
      $('result-table').after(note);
    }
    sides.forEach((side, s) => {
      const cell = line.cells[s + 1];
      cell.textContent = side.longest[1];
      if (side.longest[0] !== null) cell.dataset.value = side.longest[0];
      else delete cell.dataset.value;
    });
    note.textContent = sides.map((side) => side.spokesByLength).filter((text) => text).join('. ') + '.';
  }

  // The table's length rows again, in the bar at the top of a phone's screen.
  function showLengthBar() {
    const lines = Array.from(document.querySelectorAll('#result-rows tr.length'), (line) =>
      element('div', {className: 'bar-row'}, Array.from(line.cells, (cell, c) =>
        element('span', {className: c ? 'bar-value' : 'bar-label', textContent: cell.textContent}))));
    const sides = element('div', {className: 'bar-row bar-sides'}, ['', words.left, words.right].map((side) =>
      element('span', {textContent: side})));
    $('length-bar').replaceChildren(sides, ...lines);
  }

  // A text as a print gives it: shortened where a line would not hold it.
  function printed(text, most) {
    return text.length <= most ? text : text.slice(0, most) + say('printedCharacters', text.length);
  }

  // What only a print shows: the date, the inputs as a list of their texts
  // (an empty field's fallback as such, no field's help), and where a text
  // does not read, that the sheet is incomplete and why.
  function showJob(results) {
    const errors = results.errors.filter((e) => e).map((e) => printed(e, MOST_PRINTED_MESSAGE));
    $('job-notice').textContent = errors.length
      ? [say('incomplete')].concat(errors).join(' ')
      : '';
    const items = [];
    fields.forEach((field, i) => {
      // A section's options where they are given.
      if (field.section && textOf(i) === field.start) return;
      const typed = field.flag || inputs[i].value !== '';
      items.push(element('div', {className: typed ? '' : 'fallback'}, [
        element('dt', {textContent: field.label}),
        element('dd', {textContent: typed ? printedValue(i, results) : inputs[i].placeholder || say('printedEmpty')})]));
    });
    $('job-inputs').replaceChildren(...items);
  }

  // A field's text with its unit as a print gives it: the tension as read,
  // with its unit in place of the field's, which says how to write one; the
  // rim offset with its side, where it has one.
  function printedValue(i, results) {
    const field = fields[i];
    // A choice in the page's words, as its list shows it.
    if (field.choices.length) return field.choiceWords[field.choices.indexOf(textOf(i))];
    if (field.key === 'tension') return results.tension || printed(inputs[i].value, MOST_PRINTED_CHARACTERS);
    if (field.key !== RIM_OFFSET || inputs[i].value === field.start) {
      return [printed(inputs[i].value, MOST_PRINTED_CHARACTERS), field.unit].filter((t) => t).join(' ');
    }
    // Its side by the offset's sign as the module takes it: -1,5 toward the
    // left flange is 1,5 toward the right.
    const offset = textOf(i);
    const right = offset.startsWith('-');
    return [printed(right ? offset.slice(1) : offset, MOST_PRINTED_CHARACTERS), field.unit,
            sideSelect.options[right ? 1 : 0].textContent].join(' ');
  }

  // The day, year first, as it reads in any language.
  function today() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate());
  }

  function showDate() {
    $('print-date').textContent = say('printedOn', today());
  }

  // The build open or saved last, whose name and note the print gives, said
  // to be changed where the texts now differ from the build's: a sheet that
  // names a build gives that build's lengths, or says it does not.
  let jobBuild = null;
  function showBuild(build) {
    jobBuild = build;
    showJobBuild();
    if (rounds) rounds.showBuild();
  }

  function showJobBuild() {
    if (!jobBuild) {
      $('job-build').replaceChildren();
      return;
    }
    const texts = textsGiven();
    const same = texts.length === Object.keys(jobBuild.texts).length &&
                 texts.every(([key, text]) => jobBuild.texts[key] === text);
    $('job-build').replaceChildren(
      element('p', {className: 'job-name', textContent: same ? jobBuild.name : say('changedSinceSaved', jobBuild.name)}),
      element('p', {className: 'job-note', textContent: jobBuild.note}));
  }

  function showWarnings(results) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    const list = $('warnings');
    const warnings = wheel ? wheel.warnings : [];
    const sentences = warnings.map((warning) => warning.text);
    list.replaceChildren(...warnings.map((warning) => {
      const item = element('li', {textContent: warning.text});
      item.dataset.kind = warning.kind;
      return item;
    }));
    if (wheel && sentences.length === 0) list.append(element('li', {className: 'none', textContent: say('noWarnings')}));
    if (!wheel) list.append(element('li', {className: 'none', textContent: DASH}));
    return sentences;
  }

  // The module's drawing, parsed as SVG and styled by the page (its own
  // style sheet would need the page's policy to allow it).
  function showDrawing(results) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    const place = $('drawing');
    const caption = $('drawing-text');
    if (!wheel || !wheel.svg) {
      place.replaceChildren();
      caption.textContent = wheel ? say('noDrawingBecause', wheel.drawingError)
        : results.wheel ? say('noDrawingNotComputed', results.wheel.error)
        : say('noDrawingUntilRead');
      return;
    }
    // Its style sheet goes before parsing: the page's policy refuses it even
    // in a parsed document, and the page styles the drawing itself.
    const text = wheel.svg.replace(/<style>[^<]*<\/style>/, '');
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    // Two views of it, which the page's style sheet sets side by side where
    // both fit and one above the other where not (a phone): the wheel, in its
    // square at the top, and the details below it, each at the width of its
    // own, so that its texts stay legible (LayoutTest).
    const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
    const views = [['details', '0 0 ' + width + ' ' + width],
                   ['wheel-view', '0 ' + width + ' ' + width + ' ' + (height - width)]].map(([drop, box]) => {
      const view = document.importNode(svg, true);
      view.querySelector('#' + drop).remove();
      view.removeAttribute('width');
      view.removeAttribute('height');
      view.setAttribute('viewBox', box);
      return view;
    });
    views[0].setAttribute('role', 'img');
    views[0].setAttribute('aria-labelledby', 'drawing-text');
    views[1].setAttribute('aria-hidden', 'true');
    place.replaceChildren(...views);
    caption.textContent = wheel.caption;
  }

  // What the live region says of the results: the lengths, the tensions
  // where given, the warnings, and each field's message.
  function resultsSaid(results, sentences) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    const errors = results.errors.filter((e) => e);
    if (wheel) {
      const tensions = wheel.left.tension_n && wheel.right.tension_n
        ? [say('saidTensions', wheel.left.tension_n[1], wheel.right.tension_n[1])] : [];
      const warned = sentences.length === 0 ? say('saidNoWarnings')
        : sentences.length === 1 ? say('saidWarning', sentences[0])
        : say('saidWarnings', sentences.length, sentences.join(' '));
      return [say('saidLengths', wheel.left.length, wheel.right.length)].concat(tensions, [warned], errors)
        .join(' ');
    }
    if (results.wheel) return $('wheel-error').textContent;
    return say('saidNoResults', errors.join(' '));
  }

  // What changed since the last announcement: the fields typed into, with
  // their texts where short, or a new link.
  function changeSaid(link) {
    if (link) return say('saidNewLink') + ' ';
    const said = Array.from(changedFields).sort((a, b) => a - b).map((i) => {
      const text = textOf(i);
      return text === '' ? say('saidEmptied', fields[i].label)
        : text.length <= MOST_ANNOUNCED_CHARACTERS ? say('saidTyped', fields[i].label, text)
        : say('saidChanged', fields[i].label);
    });
    return said.length ? said.join(', ') + '. ' : '';
  }

  // Says the results once they differ from those last said; a new link is
  // said always, even where its results are the same.
  function announce(link) {
    clearTimeout(announceTimer);
    announceTimer = null;
    const results = resultsSaid(latest, latestSentences);
    const change = changeSaid(link);
    changedFields.clear();
    if (results === announced && !link) return;
    announced = results;
    $('announcement').textContent = change + results;
  }

  let latestSentences = [];

  function show() {
    latest = compute() || outOfMemory();
    showFields(latest);
    showTable(latest);
    showLengthBar();
    showDrawing(latest);
    showJob(latest);
    showJobBuild();
    latestSentences = showWarnings(latest);
    const wheel = latest.wheel && !latest.wheel.error ? latest.wheel : null;
    $('download-json').disabled = !(wheel && wheel.json);
    $('download-svg').disabled = !(wheel && wheel.svg);
    if (rounds) rounds.wheelChanged();
  }

  function changed(field) {
    show();
    changedFields.add(field);
    clearTimeout(announceTimer);
    announceTimer = setTimeout(() => announce(false), ANNOUNCE_AFTER_MS);
    followTexts();
  }

  // A saved build's texts in every field, as its link would give them; the
  // address follows, and the results are said as a new link's are.
  function openTexts(texts) {
    applyTexts(new Map(Object.entries(texts)), []);
    show();
    followTexts();
    announce(true);
  }

  function followTexts() {
    // The address is the texts now, not the link that came, nor its faults.
    linkProblems = [];
    $('link-message').hidden = true;
    $('link-message').textContent = '';
    // The address follows the texts without filling the history, as long as
    // they make a link that readFragment takes; longer ones (a browser may
    // refuse them too) leave the address bare rather than another wheel's.
    const fragment = fragmentOfFields();
    linkTooLong = fragment.length > MOST_FRAGMENT_BYTES;
    history.replaceState(null, '', fragment && !linkTooLong ? '#' + fragment
                                                              : location.pathname + location.search);
    $('action-message').textContent = linkTooLong ? say('linkTooLong') : '';
  }

  function download(text, name, type) {
    const url = URL.createObjectURL(new Blob([text], {type: type}));
    const link = element('a', {href: url, download: name});
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function copyLink() {
    const tell = (text) => { $('action-message').textContent = text; };
    if (linkTooLong) {
      tell(say('linkTooLong'));
      return;
    }
    // A page opened as a file has a file's address, which no other computer
    // opens.
    const onlyHere = location.protocol === 'file:' ? [say('linkOnlyHere')] : [];
    try {
      await navigator.clipboard.writeText(location.href);
      tell([say(onlyHere.length ? 'linkCopied' : 'wheelLinkCopied')].concat(onlyHere).join(' '));
    } catch (error) {
      tell([say('linkNotCopied')].concat(onlyHere).join(' '));
    }
  }

  // The module's layout in the page's language: the same fields and rows in
  // the same order whatever the language, so the page's elements stay.
  function takeLayout() {
    const layout = JSON.parse(UTF8ToString(Module['_SheetLayout'](moduleLanguage())));
    fields = layout.fields;
    rows = layout.rows;
    longestRow = layout.longest;
  }

  // The document's own words in the page's language.
  function wordDocument() {
    document.documentElement.lang = language;
    document.title = words.title;
    document.querySelectorAll('[data-word]').forEach((place) => {
      place.textContent = words[place.dataset.word];
    });
  }

  // Another language chosen: every word again, nothing typed lost.
  function speak(code) {
    language = code;
    if (!pageWords) return;  // worded once the words are unpacked
    words = pageWords[code];
    wordDocument();
    if (!document.body.dataset.ready) return;
    takeLayout();
    wordFields();
    wordTable();
    showLinkProblems();
    $('action-message').textContent = linkTooLong ? say('linkTooLong') : '';
    show();
    showDate();
    builds.speak();
    rounds.speak();
  }

  function start() {
    takeLayout();
    fieldIndex = new Map(fields.map((field, i) => [field.key, i]));
    buildFields();
    wordFields();
    buildTable();
    wordTable();
    $('copy-link').addEventListener('click', copyLink);
    $('download-json').addEventListener('click', () => download(latest.wheel.json, 'tarvelo-wheel.json', 'application/json'));
    $('download-svg').addEventListener('click', () => download(latest.wheel.svg, 'tarvelo-wheel.svg', 'image/svg+xml'));
    $('print').addEventListener('click', () => window.print());
    builds = buildsPanel({say: say, fields: fields.map((field) => ({key: field.key, choices: field.choices})),
                          textsNow: () => Object.fromEntries(textsGiven()), openTexts: openTexts,
                          download: download, today: today, showBuild: showBuild});
    rounds = roundPanel({say: say, builds: builds, measure: measure, today: today, download: download});
    // A sheet left open overnight prints the day it is printed.
    window.addEventListener('beforeprint', showDate);
    // A new link is a change of every text: screen readers hear its results.
    window.addEventListener('hashchange', () => {
      applyFragment();
      show();
      announce(true);
    });
    applyFragment();
    show();
    showDate();
    rounds.showBuild();
    document.body.dataset.ready = 'true';
  }

  // The document speaks the page's language before the module has started.
  const wordsUnpacked = new Response(unpackedInPage('page-words')).json().then((all) => {
    pageWords = all;
    speak(language);
  });
  $('language-place').replaceWith(languageSwitch(language, speak));
  Module['onRuntimeInitialized'] = () => wordsUnpacked.then(start);
})();
