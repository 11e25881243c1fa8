// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The build sheet's page, before the module's own script: the fields, the
// address's fragment, the results, the drawing and the downloads. Texts from
// the user or the address reach the page only through `value` and
// `textContent`; the drawing is the module's SVG, parsed as SVG.
(function () {
  'use strict';

  // The fifteen fields in the module's order: tarvelo-calc's option name
  // without its dashes, and the label and unit of tarvelo-calc --help. The
  // module gives each its starting text (the window's defaults; a right-side
  // field starts empty and follows its left partner, as in the window's
  // symmetric mode) and whether it takes whole numbers only.
  const FIELDS = [
    {key: 'erd', label: 'Effective rim diameter (ERD)', unit: 'mm'},
    {key: 'spokes', label: 'Number of spokes, both flanges together', unit: ''},
    {key: 'flange-left', label: "Left flange's distance from the hub's centre", unit: 'mm'},
    {key: 'flange-right', label: "Right flange's distance from the centre", unit: 'mm', partner: 2},
    {key: 'circle-left', label: "Diameter of the left flange's spoke-hole circle", unit: 'mm'},
    {key: 'circle-right', label: "Diameter of the right flange's spoke-hole circle", unit: 'mm', partner: 4},
    {key: 'hole', label: 'Diameter of the spoke holes, both flanges', unit: 'mm'},
    {key: 'crosses-left', label: 'Crossing count of the left side', unit: ''},
    {key: 'crosses-right', label: 'Crossing count of the right side', unit: '', partner: 7},
    {key: 'nipple-left', label: 'Nipple length of the left side', unit: 'whole mm'},
    {key: 'nipple-right', label: 'Nipple length of the right side', unit: 'whole mm', partner: 9},
    {key: 'tension', label: 'Tension of the tighter side', unit: 'N, or kgf with its suffix (120kgf)'},
    {key: 'gauge', label: 'Spoke diameter for the stretch', unit: 'mm'},
    {key: 'modulus', label: "Young's modulus of the spoke steel", unit: 'GPa'},
    {key: 'rim-offset', label: "The rim's spoke holes lie toward the left flange by", unit: 'mm'},
  ];
  const INDEX = new Map(FIELDS.map((field, i) => [field.key, i]));

  // The table's rows: the quantity's key in tarvelo-calc's JSON, and the
  // report fields beside the wheel that it depends on.
  const ROWS = [
    {key: 'length', label: 'Spoke length', unit: 'mm', needs: []},
    {key: 'distance_mm', label: 'Distance, flange hole to rim', unit: 'mm', needs: []},
    {key: 'bracing_angle_deg', label: 'Bracing angle', unit: '°', needs: []},
    {key: 'tension_percent', label: 'Tension balance', unit: '%', needs: []},
    {key: 'tension_n', label: 'Tension', unit: 'N', needs: ['tension']},
    {key: 'tension_kgf', label: 'Tension', unit: 'kgf', needs: ['tension']},
    {key: 'stretch_mm', label: 'Stretch', unit: 'mm', needs: ['tension', 'gauge', 'modulus']},
    {key: 'rim_angle_deg', label: 'Rim angle', unit: '°', needs: []},
  ];
  const DASH = '–';
  const XLINK = 'http://www.w3.org/1999/xlink';
  const MOST_VALUE_CHARACTERS = 100;
  const MOST_FRAGMENT_BYTES = 4096;

  const $ = (id) => document.getElementById(id);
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
  let announced = '';

  function buildFields() {
    const list = $('fields');
    FIELDS.forEach((field, i) => {
      const id = 'field-' + field.key;
      const input = element('input', {id: id, type: 'text', value: field.start,
                                      autocomplete: 'off', spellcheck: false});
      // A phone's keyboard of digits, with the separator where a fraction is
      // taken; the tension's unit suffix needs letters.
      if (field.key !== 'tension') input.inputMode = field.wholeNumber ? 'numeric' : 'decimal';
      input.setAttribute('autocapitalize', 'off');
      input.dataset.key = field.key;
      const unit = element('span', {className: 'unit', id: id + '-unit', textContent: field.unit});
      const error = element('span', {className: 'error', id: id + '-error'});
      input.setAttribute('aria-describedby', (field.unit ? unit.id + ' ' : '') + error.id);
      input.addEventListener('input', changed);
      const row = element('div', {className: 'field' + (field.partner !== undefined ? ' right' : '')}, [
        element('label', {htmlFor: id, textContent: field.label}), input, unit, error]);
      list.append(row);
      inputs.push(input);
      errorTexts.push(error);
    });
  }

  function buildTable() {
    const body = $('result-rows');
    ROWS.forEach((row) => {
      const header = element('th', {scope: 'row', textContent: row.label + (row.unit ? ', ' + row.unit : '')});
      const pair = [element('td'), element('td')];
      body.append(element('tr', {}, [header].concat(pair)));
      cells.push(pair);
    });
  }

  // The texts of the address's fragment, keyed by option name; unknown keys
  // are ignored, and a value that is too long or not percent-encoded
  // properly is refused with a sentence in `problems`.
  function readFragment(hash) {
    const texts = new Map();
    const problems = [];
    const fragment = hash.replace(/^#/, '');
    if (fragment.length > MOST_FRAGMENT_BYTES) {
      problems.push('The address holds more than 4 KB after its #, more than any wheel needs: ' +
                    'it was not read, and the sheet shows the standard wheel.');
      return {texts: texts, problems: problems};
    }
    fragment.split('&').forEach((pair) => {
      if (!pair) return;
      const equals = pair.indexOf('=');
      const rawKey = equals < 0 ? pair : pair.slice(0, equals);
      let key;
      let value;
      try {
        key = decodeURIComponent(rawKey);
        value = decodeURIComponent(equals < 0 ? '' : pair.slice(equals + 1));
      } catch (error) {
        if (INDEX.has(rawKey)) {
          problems.push("The address's value for " + rawKey + ' is not properly percent-encoded: it was not used.');
        }
        return;
      }
      if (!INDEX.has(key)) return;
      if (value.length > MOST_VALUE_CHARACTERS) {
        problems.push("The address's value for " + key + ' is longer than ' + MOST_VALUE_CHARACTERS +
                      ' characters: it was not used.');
        return;
      }
      texts.set(key, value);
    });
    return {texts: texts, problems: problems};
  }

  // Every field's text, from the fragment where it names the field, else the start.
  function applyFragment() {
    const read = readFragment(location.hash);
    FIELDS.forEach((field, i) => {
      inputs[i].value = read.texts.has(field.key) ? read.texts.get(field.key) : field.start;
    });
    const message = $('link-message');
    message.textContent = read.problems.join(' ');
    message.hidden = read.problems.length === 0;
  }

  // The fields whose texts differ from what their absence gives, commas kept
  // readable.
  function fragmentOfFields() {
    return FIELDS.map((field, i) => [field, inputs[i].value])
      .filter(([field, text]) => text !== field.start)
      .map(([field, text]) => field.key + '=' + encodeURIComponent(text).replace(/%2C/g, ','))
      .join('&');
  }

  function compute() {
    const encoder = new TextEncoder();
    inputs.forEach((input, i) => {
      const bytes = encoder.encode(input.value);
      const pointer = Module['_malloc'](bytes.length + 1);
      HEAPU8.set(bytes, pointer);
      Module['_SheetSetText'](i, pointer, bytes.length);
      Module['_free'](pointer);
    });
    return JSON.parse(UTF8ToString(Module['_SheetCompute']()));
  }

  function showFields(results) {
    FIELDS.forEach((field, i) => {
      const message = results.errors[i];
      errorTexts[i].textContent = message || '';
      if (message) inputs[i].setAttribute('aria-invalid', 'true');
      else inputs[i].removeAttribute('aria-invalid');
      if (field.partner !== undefined) {
        inputs[i].placeholder = 'as left: ' + inputs[field.partner].value;
      }
    });
  }

  function showTable(results) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    ROWS.forEach((row, r) => {
      const blocked = row.needs.some((key) => results.errors[INDEX.get(key)]);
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
    error.textContent = error.hidden ? '' : 'This wheel cannot be computed: ' + results.wheel.error;
    $('tension-note').hidden = !wheel || wheel.tensionGiven;
  }

  const SIDE = {left: 'left', right: 'right'};
  function warningSentence(warning) {
    const side = SIDE[warning.side];
    switch (warning.kind) {
      case 'odd-spokes':
        return 'An odd number of spokes (' + warning.count + ') cannot be shared equally between the two flanges.';
      case 'few-spokes':
        return 'A wheel needs at least ' + warning.fewest + ' spokes; this one has ' + warning.count + '.';
      case 'negative-crossings':
        return 'The ' + side + ' crossing count is below zero (' + warning.count + ').';
      case 'crossings-do-not-fit':
        return 'The ' + side + ' side’s ' + warning.count + ' crossings do not fit this hub: each spoke ' +
               'would run back across its flange. Lace it with fewer crossings.';
      case 'flange-on-centre-plane':
        return 'The ' + side + ' flange lies ' + warning.distance[1] + ' mm from the rim’s centre plane ' +
               '(rim offset included): its spokes do not brace the rim sideways, and no tension balance can be given.';
      default:
        return '';
    }
  }

  function showWarnings(results) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    const list = $('warnings');
    const sentences = wheel ? wheel.warnings.map(warningSentence) : [];
    list.replaceChildren(...sentences.map((text) => element('li', {textContent: text})));
    if (wheel && sentences.length === 0) list.append(element('li', {className: 'none', textContent: 'None.'}));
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
      caption.textContent = wheel ? 'No drawing: ' + wheel.drawingError + '.'
                                  : 'No drawing until every input of the wheel can be read.';
      return;
    }
    // Its style sheet goes before parsing: the page's policy refuses it even
    // in a parsed document, and the page styles the drawing itself.
    const text = wheel.svg.replace(/<style>[^<]*<\/style>/, '');
    const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    // The enlarged hub, a <use> of the wheel, as a copy of it: the page's
    // style sheet reaches a copy, not a <use>'s hidden one.
    svg.querySelectorAll('use').forEach((use) => {
      const target = svg.querySelector(use.getAttributeNS(XLINK, 'href'));
      const copy = target.cloneNode(true);
      copy.removeAttribute('id');
      copy.setAttribute('transform', use.getAttribute('transform') + ' ' + target.getAttribute('transform'));
      use.replaceWith(copy);
    });
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-labelledby', 'drawing-text');
    place.replaceChildren(document.importNode(svg, true));
    const spokes = Math.abs(wheel.spokes);
    const crossings = (count) => count + (Math.abs(count) === 1 ? ' other spoke' : ' other spokes');
    caption.textContent = 'The lacing seen along the axle from the left, rim hole 0 at the top: ' +
      spokes + ' spokes, ' + Math.floor(spokes / 2) + ' on each flange. Each left spoke (solid line) ' +
      'crosses ' + crossings(wheel.crossings[0]) + ' of its side, each right spoke (dashed line) ' +
      crossings(wheel.crossings[1]) + ' of its side.';
  }

  function announce(results, sentences) {
    const wheel = results.wheel && !results.wheel.error ? results.wheel : null;
    let text;
    if (wheel) {
      text = 'Spoke lengths: left ' + wheel.left.length + ' mm, right ' + wheel.right.length + ' mm. ' +
        (sentences.length ? sentences.length + (sentences.length === 1 ? ' warning: ' : ' warnings: ') +
         sentences.join(' ') : 'No warnings.');
    } else if (results.wheel) {
      text = $('wheel-error').textContent;
    } else {
      text = 'No results: ' + results.errors.filter((e) => e).join(' ');
    }
    if (text === announced) return;
    announced = text;
    $('announcement').textContent = text;
  }

  function show() {
    latest = compute();
    showFields(latest);
    showTable(latest);
    showDrawing(latest);
    const sentences = showWarnings(latest);
    const wheel = latest.wheel && !latest.wheel.error ? latest.wheel : null;
    $('download-json').disabled = !(wheel && wheel.json);
    $('download-svg').disabled = !(wheel && wheel.svg);
    return sentences;
  }

  function changed() {
    const sentences = show();
    announce(latest, sentences);
    // The address follows the texts without filling the history.
    const fragment = fragmentOfFields();
    history.replaceState(null, '', fragment ? '#' + fragment : location.pathname + location.search);
    $('action-message').textContent = '';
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
    const say = (text) => { $('action-message').textContent = text; };
    try {
      await navigator.clipboard.writeText(location.href);
      say('The link to this wheel is copied.');
    } catch (error) {
      say('The link could not be copied here: copy it from the address bar.');
    }
  }

  function start() {
    JSON.parse(UTF8ToString(Module['_SheetFieldStarts']())).forEach((start, i) => {
      FIELDS[i].start = start.text;
      FIELDS[i].wholeNumber = start.wholeNumber;
    });
    buildFields();
    buildTable();
    $('copy-link').addEventListener('click', copyLink);
    $('download-json').addEventListener('click', () => download(latest.wheel.json, 'tarvelo-wheel.json', 'application/json'));
    $('download-svg').addEventListener('click', () => download(latest.wheel.svg, 'tarvelo-wheel.svg', 'image/svg+xml'));
    $('print').addEventListener('click', () => window.print());
    window.addEventListener('hashchange', () => { applyFragment(); show(); });
    applyFragment();
    show();
    document.body.dataset.ready = 'true';
  }

  Module['onRuntimeInitialized'] = start;
})();
