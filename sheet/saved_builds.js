// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The saved builds: wheels kept under a name, with their date and a note, in
// the browser's own storage, and exported and imported as a file of the same
// form, the texts as typed under tarvelo-calc's option names:
// {"format": "tarvelo-builds", "version": 1,
//  "builds": [{"name": "Rear, 2:1", "date": "2026-12-18", "note": "...",
//              "texts": {"erd": "603", "spokes": "24", ...},
//              "rounds": [ROUND, ...]}, ...],
//  "charts": [{"name": "Park TM-1, 2.0 mm", "text": "17;53\n18;61\n..."}, ...]}
// A text left out is its field's start. A build's rounds of tension
// readings, oldest first, and the meters' charts kept by name are optional:
// ROUND: {"date": "2026-12-18", "unit": "kgf", "N" or "chart",
//         "chart": null or {"name", "text"} (a copy: a round reads the same
//                  when the chart it was read with is edited later),
//         "tolerance": "20", "pitch": "", "left": ["22", "", ...], "right": [...]},
// each reading by its spoke's number from 1, as typed. Storage and files are read by the
// one reader, readBuilds, as input from outside: nothing of them reaches the
// page other than through `value` and `textContent`.
const BUILDS_FORMAT = 'tarvelo-builds';
const BUILDS_VERSION = 1;
const BUILDS_STORAGE_KEY = 'tarvelo-builds';
const MOST_BUILDS_BYTES = 1024 * 1024;
const MOST_BUILDS = 1000;
const MOST_NAME_CHARACTERS = 100;
const MOST_NOTE_CHARACTERS = 2000;
const MOST_BUILD_TEXT_CHARACTERS = 100;  // as the address takes a value
const MOST_ROUNDS = 100;
const MOST_CHARTS = 100;
const MOST_CHART_CHARACTERS = 10000;
const MOST_SPOKES_A_SIDE = 1000;  // as the module reads them
const ROUND_UNITS = ['kgf', 'N', 'chart'];

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
const own = (record, key) => Object.prototype.hasOwnProperty.call(record, key);

// Whether text is a day of the calendar written year first: 2026-12-18.
function isDay(text) {
  if (typeof text !== 'string' || !/^\d{4}-\d{2}-\d{2}$/.test(text)) return false;
  const day = new Date(text + 'T00:00:00Z');
  return !isNaN(day) && day.toISOString().slice(0, 10) === text;
}

// The field of a key, its letters in any case as a link's keys; none for a
// key that is not the sheet's.
function fieldOf(key, fields) {
  return fields.find((field) => field.key === key) ||
         fields.find((field) => field.key === key.toLowerCase()) || null;
}

// What is wrong with a chart, or null; one kept by name needs its name, a
// round's copy of a chart typed for it alone has none.
function chartProblem(chart, named) {
  if (!isRecord(chart) || typeof chart.name !== 'string' || typeof chart.text !== 'string') return ['chartNotChart'];
  if ((named && !chart.name.trim()) || chart.name.length > MOST_NAME_CHARACTERS) {
    return ['chartBadName', MOST_NAME_CHARACTERS];
  }
  if (chart.text.length > MOST_CHART_CHARACTERS) return ['chartTooLong', MOST_CHART_CHARACTERS];
  return null;
}

const isShortText = (text) => typeof text === 'string' && text.length <= MOST_BUILD_TEXT_CHARACTERS;

// What is wrong with a build's round, or null; its readings are any texts,
// which the module reads as typed.
function roundProblem(round) {
  if (!isRecord(round) || !isDay(round.date)) return ['roundBadDate'];
  if (!ROUND_UNITS.includes(round.unit)) return ['roundBadUnit', ROUND_UNITS.join(', ')];
  const chart = round.chart === null ? null : chartProblem(round.chart, false);
  if (chart) return chart;
  if (!isShortText(round.tolerance) || !isShortText(round.pitch)) return ['roundBadText', MOST_BUILD_TEXT_CHARACTERS];
  for (const side of ['left', 'right']) {
    const readings = round[side];
    if (!Array.isArray(readings) || readings.length > MOST_SPOKES_A_SIDE || !readings.every(isShortText)) {
      return ['roundBadReadings', MOST_SPOKES_A_SIDE, MOST_BUILD_TEXT_CHARACTERS];
    }
  }
  return null;
}

function roundRead(round) {
  return {date: round.date, unit: round.unit, chart: round.chart && {name: round.chart.name.trim(), text: round.chart.text},
          tolerance: round.tolerance, pitch: round.pitch, left: round.left.slice(), right: round.right.slice()};
}

// What is wrong with a build of a file, as [a key of the words, its values],
// or null; fields are the sheet's: {key, choices: the words of a field of a
// fixed set, else none}.
function buildProblem(build, fields) {
  if (!isRecord(build)) return ['buildNotRecord'];
  if (typeof build.name !== 'string' || !build.name.trim()) return ['buildNoName'];
  if (build.name.trim().length > MOST_NAME_CHARACTERS) return ['buildNameTooLong', MOST_NAME_CHARACTERS];
  if (!isDay(build.date)) return ['buildBadDate'];
  if (own(build, 'note') && typeof build.note !== 'string') return ['buildBadNote'];
  if ((build.note || '').length > MOST_NOTE_CHARACTERS) return ['buildNoteTooLong', MOST_NOTE_CHARACTERS];
  if (!isRecord(build.texts)) return ['buildNoTexts'];
  const seen = new Set();  // the fields given a text, whose keys may differ in case
  for (const key of Object.keys(build.texts)) {
    const field = fieldOf(key, fields);
    const text = build.texts[key];
    if (!field) return ['buildUnknownKey', key.slice(0, MOST_NAME_CHARACTERS)];
    if (seen.has(field.key)) return ['buildKeyTwice', field.key];
    seen.add(field.key);
    if (typeof text !== 'string') return ['buildTextNotText', key];
    if (text.length > MOST_BUILD_TEXT_CHARACTERS) return ['buildTextTooLong', key, MOST_BUILD_TEXT_CHARACTERS];
    if (field.choices.length && !field.choices.includes(text)) {
      return ['buildNotAChoice', key, field.choices.join(', ')];
    }
  }
  if (own(build, 'rounds')) {
    if (!Array.isArray(build.rounds) || build.rounds.length > MOST_ROUNDS) return ['buildBadRounds', MOST_ROUNDS];
    for (let n = 0; n < build.rounds.length; ++n) {
      const problem = roundProblem(build.rounds[n]);
      if (problem) return ['roundRefused', n + 1, problem];
    }
  }
  return null;
}

// The builds of a file's text and its charts, {builds, charts}, or what is wrong with it,
// {problem: [a key of the words, its values...]}: all or nothing.
function readBuilds(text, fields) {
  if (text.length > MOST_BUILDS_BYTES) return {problem: ['buildsTooLarge']};
  let file;
  try {
    file = JSON.parse(text);
  } catch (error) {
    return {problem: ['buildsNotJson']};
  }
  if (!isRecord(file) || file.format !== BUILDS_FORMAT) return {problem: ['buildsNotBuilds']};
  // A version that is no whole number is no version of the builds' form.
  if (!Number.isInteger(file.version)) return {problem: ['buildsNotBuilds']};
  if (file.version !== BUILDS_VERSION) return {problem: ['buildsVersion', file.version, BUILDS_VERSION]};
  if (!Array.isArray(file.builds)) return {problem: ['buildsNotBuilds']};
  if (file.builds.length > MOST_BUILDS) return {problem: ['buildsTooMany', MOST_BUILDS]};
  const charts = own(file, 'charts') ? file.charts : [];
  if (!Array.isArray(charts) || charts.length > MOST_CHARTS) return {problem: ['chartsTooMany', MOST_CHARTS]};
  for (let n = 0; n < charts.length; ++n) {
    const problem = chartProblem(charts[n], true);
    if (problem) return {problem: ['chartRefused', n + 1, problem]};
  }
  const builds = [];
  for (let n = 0; n < file.builds.length; ++n) {
    const build = file.builds[n];
    const problem = buildProblem(build, fields);
    if (problem) return {problem: ['buildRefused', n + 1, problem]};
    const texts = {};
    Object.keys(build.texts).forEach((key) => { texts[fieldOf(key, fields).key] = build.texts[key]; });
    builds.push({name: build.name.trim(), date: build.date, note: build.note || '', texts: texts,
                 rounds: (build.rounds || []).map(roundRead)});
  }
  return {builds: builds, charts: charts.map((chart) => ({name: chart.name.trim(), text: chart.text}))};
}

function buildsText(builds, charts) {
  return JSON.stringify({format: BUILDS_FORMAT, version: BUILDS_VERSION, builds: builds, charts: charts || []},
                        null, 1) + '\n';
}

// A name that none of the builds has: the name itself, else numbered " (2)",
// " (3)"... in place of a number it has ("Rear (2)" copied is "Rear (3)").
function freeName(name, builds) {
  const taken = new Set(builds.map((build) => build.name));
  if (!taken.has(name)) return name;
  const base = name.replace(/ \(\d+\)$/, '');
  for (let n = 2; ; ++n) {
    const numbered = base.slice(0, MOST_NAME_CHARACTERS - 6) + ' (' + n + ')';
    if (!taken.has(numbered)) return numbered;
  }
}
