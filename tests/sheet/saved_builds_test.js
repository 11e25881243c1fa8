// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The saved builds' reader under Node: a file of builds is taken whole or
// refused whole, saying why, whatever it holds. The browser tests
// (BuildsTest) use it through the page.
// node saved_builds_test.js SOURCE_DIR
'use strict';
const assert = require('assert');
const {check, finish, loaded, plain} = require('./node_checks.js');

const run = loaded(process.argv[2], ['sheet/saved_builds.js']);
const readBuilds = (text) => plain(run('readBuilds')(text, FIELDS));
const buildsText = run('buildsText');
const freeName = run('freeName');

const FIELDS = [{key: 'erd', choices: []}, {key: 'spokes', choices: []}, {key: 'round', choices: ['down', 'nearest', 'up']},
                {key: 'straight-pull-left', choices: ['no', 'yes']}];
const BUILD = {name: 'Rear, 2:1', date: '2026-12-18', note: 'DT 350, Sapim Race', texts: {erd: '603', spokes: '24'}};
const file = (builds, top) => JSON.stringify(Object.assign({format: 'tarvelo-builds', version: 1, builds: builds}, top));
const withBuild = (change) => file([BUILD, Object.assign({}, BUILD, change)]);

const ROUND = {date: '2026-12-18', unit: 'chart', chart: {name: '', text: '17;53\n18;61\n'},
               tolerance: '15', pitch: '', left: ['17,5', '', '<b>18</b>'], right: ['1200 N']};
const CHART = {name: 'TM-1, 1.8', text: '16;40\n20;80'};
const withRound = (change) => withBuild({rounds: [ROUND, Object.assign({}, ROUND, change)]});

check('builds written are read back the same, the note, rounds and charts optional', () => {
  const builds = [Object.assign({rounds: []}, BUILD),
                  {name: 'Front <b>radial</b>', date: '2027-02-28', note: '',
                   texts: {round: 'up', 'straight-pull-left': 'yes', erd: '6o3'},
                   rounds: [ROUND, Object.assign({}, ROUND, {unit: 'kgf', chart: null, date: '2027-01-02'}),
                            Object.assign({}, ROUND, {chart: CHART})]}];
  assert.deepStrictEqual(readBuilds(buildsText(builds, [CHART])), {builds: builds, charts: [CHART]});
  const noNote = {name: 'x', date: '2026-01-01', texts: {}};
  assert.deepStrictEqual(readBuilds(file([noNote])), {builds: [Object.assign({note: '', rounds: []}, noNote)], charts: []});
  // A name trimmed, as Save trims it; keys in any case taken as the sheet's.
  const typed = {name: '  Rear  ', date: '2026-01-01', note: '', texts: {ERD: '603', Round: 'up'}};
  assert.deepStrictEqual(readBuilds(file([typed])),
                         {builds: [{name: 'Rear', date: '2026-01-01', note: '', texts: {erd: '603', round: 'up'},
                                    rounds: []}], charts: []});
  assert.deepStrictEqual(readBuilds(file([])), {builds: [], charts: []});
});

check('a file that is not builds of this version is refused, saying why', () => {
  const cases = [
    ['x'.repeat(1024 * 1024 + 1), ['buildsTooLarge']],
    ['<html><script>alert(1)</script></html>', ['buildsNotJson']],
    ['', ['buildsNotJson']],
    ['[]', ['buildsNotBuilds']],
    ['null', ['buildsNotBuilds']],
    [JSON.stringify({format: 'other', version: 1, builds: []}), ['buildsNotBuilds']],
    [file([], {version: 2}), ['buildsVersion', 2, 1]],
    // A version that is no whole number is not a version of the form.
    [file([], {version: '1'}), ['buildsNotBuilds']],
    [file([], {version: 1.5}), ['buildsNotBuilds']],
    [file([], {version: undefined}), ['buildsNotBuilds']],
    [file({}), ['buildsNotBuilds']],
    [file(Array(1001).fill(BUILD)), ['buildsTooMany', 1000]],
    [file([], {charts: Array(101).fill(CHART)}), ['chartsTooMany', 100]],
    [file([], {charts: {}}), ['chartsTooMany', 100]],
    [file([], {charts: [CHART, {name: '', text: ''}]}), ['chartRefused', 2, ['chartBadName', 100]]],
    [file([], {charts: [{name: 'x', text: 'x'.repeat(10001)}]}), ['chartRefused', 1, ['chartTooLong', 10000]]],
    [file([], {charts: [{name: 'x', text: ['17;53']}]}), ['chartRefused', 1, ['chartNotChart']]],
  ];
  for (const [text, problem] of cases) {
    assert.deepStrictEqual(readBuilds(text), {problem: problem}, text.slice(0, 60));
  }
});

check('one build wrong refuses the whole file, naming the build and what is wrong', () => {
  const cases = [
    [withBuild({name: '  '}), ['buildNoName']],
    [withBuild({name: 7}), ['buildNoName']],
    [withBuild({name: 'n'.repeat(101)}), ['buildNameTooLong', 100]],
    [withBuild({date: '2026-13-45'}), ['buildBadDate']],
    [withBuild({date: '2026-02-30'}), ['buildBadDate']],
    [withBuild({date: 'yesterday'}), ['buildBadDate']],
    [withBuild({date: '2026-12-18T10:00'}), ['buildBadDate']],
    [withBuild({note: ['rim']}), ['buildBadNote']],
    [withBuild({note: 'n'.repeat(2001)}), ['buildNoteTooLong', 2000]],
    [withBuild({texts: 'erd=603'}), ['buildNoTexts']],
    [withBuild({texts: {erd: 603}}), ['buildTextNotText', 'erd']],
    [withBuild({texts: {erdx: '603'}}), ['buildUnknownKey', 'erdx']],
    // Keys in any case, as a link's; but each field once.
    [withBuild({texts: {ERD: '603', erd: '600'}}), ['buildKeyTwice', 'erd']],
    [withBuild({texts: {Erd: '603', ERD: '600'}}), ['buildKeyTwice', 'erd']],
    [withBuild({texts: {erd: '6'.repeat(101)}}), ['buildTextTooLong', 'erd', 100]],
    [withBuild({texts: {round: 'sideways'}}), ['buildNotAChoice', 'round', 'down, nearest, up']],
    [withBuild({texts: {'straight-pull-left': 'true'}}), ['buildNotAChoice', 'straight-pull-left', 'no, yes']],
    [file([BUILD, 'build']), ['buildNotRecord']],
    [withBuild({rounds: {}}), ['buildBadRounds', 100]],
    [withBuild({rounds: Array(101).fill(ROUND)}), ['buildBadRounds', 100]],
    [withRound({date: '2026-02-30'}), ['roundRefused', 2, ['roundBadDate']]],
    [withRound({unit: 'lbf'}), ['roundRefused', 2, ['roundBadUnit', 'kgf, N, chart']]],
    [withRound({chart: {name: 'x'}}), ['roundRefused', 2, ['chartNotChart']]],
    [withRound({chart: {name: 'x'.repeat(101), text: ''}}), ['roundRefused', 2, ['chartBadName', 100]]],
    [withRound({tolerance: 20}), ['roundRefused', 2, ['roundBadText', 100]]],
    [withRound({pitch: 'p'.repeat(101)}), ['roundRefused', 2, ['roundBadText', 100]]],
    [withRound({left: '17;18'}), ['roundRefused', 2, ['roundBadReadings', 1000, 100]]],
    [withRound({right: [17]}), ['roundRefused', 2, ['roundBadReadings', 1000, 100]]],
    [withRound({right: Array(1001).fill('')}), ['roundRefused', 2, ['roundBadReadings', 1000, 100]]],
    [withRound({left: ['1'.repeat(101)]}), ['roundRefused', 2, ['roundBadReadings', 1000, 100]]],
    // A key that is an object's own in JSON, never the object's prototype.
    ['{"format": "tarvelo-builds", "version": 1, "builds": [{"name": "x", "date": "2026-01-01", ' +
     '"texts": {"__proto__": {"erd": "1"}}}]}', ['buildUnknownKey', '__proto__'], 1],
  ];
  for (const [text, problem, place] of cases) {
    assert.deepStrictEqual(readBuilds(text), {problem: ['buildRefused', place || 2, problem]}, text.slice(-120));
  }
});

check('a name taken is numbered, the first number free', () => {
  const named = (...names) => names.map((name) => ({name: name}));
  assert.strictEqual(freeName('Rear', named('Front')), 'Rear');
  assert.strictEqual(freeName('Rear', named('Rear')), 'Rear (2)');
  assert.strictEqual(freeName('Rear', named('Rear', 'Rear (2)', 'Rear (4)')), 'Rear (3)');
  // A copy of a copy is numbered on, not numbered twice.
  assert.strictEqual(freeName('Rear (2)', named('Rear', 'Rear (2)')), 'Rear (3)');
  // Within the longest name a build takes.
  const long = 'n'.repeat(100);
  assert.strictEqual(freeName(long, named(long)).length, 98);
});

finish();
