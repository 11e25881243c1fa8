// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The tension rounds of the open saved build: a reading a spoke, typed side
// by side with the keyboard alone, in kgf, in N or on a meter's scale
// through its chart; what the module makes of them (sheet_round.h): each
// spoke's tension, its deviation from its side's mean and what brings it
// there, the sides' balance beside the sheet's; the radar chart
// (radar_chart.js), the round before shown over it if asked. Every change is
// kept at once with the build (builds_panel.js): nothing typed is lost.
// page: {say(key, ...values), builds: the builds' panel, measure(round):
//        the module's round of the wheel open, or null, today(),
//        download(text, name, type)}.
function roundPanel(page) {
  const $ = (id) => document.getElementById(id);
  const say = page.say;
  const SIDES = ['left', 'right'];
  const DASH_TEXT = '\u2013';
  let shown = -1;  // the place of the round shown among the build's rounds
  let latest = null;  // the module's round of it
  const readingInputs = {left: [], right: []};
  let lastSaid = null;  // what the message says: [a key of the words, its values...]
  let deleted = null;  // the round last deleted, with its place, for Undo

  const build = () => page.builds.openBuild();
  const rounds = () => (build() ? build().rounds : []);
  const round = () => rounds()[shown] || null;

  function tell(message, undo) {
    lastSaid = message;
    $('round-message').textContent = message ? say(...message) : '';
    $('undo-round').hidden = !undo;
  }

  // A reading as the module reads it: one typed as a plain number in a
  // round read in N is given the unit; any other text goes as typed, for
  // its message to quote it so.
  function readingText(text, unit) {
    return unit === 'N' && /^\s*[\d.,]+(e[-+]?\d+)?\s*$/i.test(text) ? text + 'N' : text;
  }

  // Readings on the meter's scale need its chart.
  const chartMissing = (which) => which.unit === 'chart' && !(which.chart && which.chart.text.trim());

  // The module's round of which; without its chart, nothing read.
  function measured(which) {
    if (!which) return null;
    const missing = chartMissing(which);
    const readings = (side) => (missing ? [] : which[side].map((text) => readingText(text, which.unit)));
    const result = page.measure({chart: which.unit === 'chart' && which.chart ? which.chart.text : '',
                                 tolerance: which.tolerance, pitch: which.pitch,
                                 left: readings('left'), right: readings('right')});
    if (result && missing) result.round = null;
    return result;
  }

  // The round changed: kept with its build, measured and shown.
  function change(changes) {
    const next = rounds().slice();
    next[shown] = Object.assign({}, round(), changes);
    if (!page.builds.keepRounds(next)) tell(['roundNotStored']);
    showResults();
  }

  function startRound() {
    const last = rounds()[rounds().length - 1];
    if (last && !last.left.concat(last.right).some((text) => text.trim())) {
      // The newest round has no reading yet: it is the one to read.
      shown = rounds().length - 1;
      show();
      tell(['roundStillEmpty', last.date]);
      if (readingInputs.left[0]) readingInputs.left[0].focus();
      return;
    }
    const before = round();
    // A new round is read with the meter and chart of the one before.
    const fresh = {date: page.today(), unit: before ? before.unit : 'kgf', chart: before ? before.chart : null,
                   tolerance: before ? before.tolerance : '', pitch: before ? before.pitch : '', left: [], right: []};
    const next = rounds().concat([fresh]);
    shown = next.length - 1;
    tell(page.builds.keepRounds(next) ? ['roundStarted', fresh.date] : ['roundNotStored']);
    show();
    if (readingInputs.left[0]) readingInputs.left[0].focus();
  }

  function deleteRound() {
    deleted = {round: round(), place: shown};
    const next = rounds().filter((_, n) => n !== shown);
    const kept = page.builds.keepRounds(next);
    shown = next.length - 1;
    show();
    tell(kept ? ['roundDeleted', say('roundOf', deleted.place + 1, deleted.round.date)] : ['roundNotStored'], kept);
    if (kept) $('undo-round').focus();
  }

  function undoDelete() {
    if (!deleted) return;
    const next = rounds().slice();
    next.splice(Math.min(deleted.place, next.length), 0, deleted.round);
    shown = Math.min(deleted.place, next.length - 1);
    deleted = null;
    tell(page.builds.keepRounds(next) ? ['roundRestored'] : ['roundNotStored']);
    show();
  }

  // The tables' rows, made again only where a side's spokes change, so
  // that the focus stays where it is while typing; their readings set from
  // the round where fill.
  function buildRows(sideCounts, fill) {
    const texts = round();
    SIDES.forEach((side, s) => {
      if (readingInputs[side].length === sideCounts[s]) return;
      fill = true;
      readingInputs[side] = [];
      const rows = [];
      for (let n = 1; n <= sideCounts[s]; ++n) {
        const input = document.createElement('input');
        input.type = 'text';
        input.inputMode = 'decimal';
        input.autocomplete = 'off';
        input.id = 'reading-' + side + '-' + n;
        input.maxLength = MOST_BUILD_TEXT_CHARACTERS;
        input.enterKeyHint = 'next';
        input.setAttribute('aria-describedby', input.id + '-todo');
        input.addEventListener('input', () => {
          const readings = round()[side].slice();
          while (readings.length < n) readings.push('');
          readings[n - 1] = input.value;
          change({[side]: readings});
        });
        // Enter goes on to the next spoke, from the left side's last to the
        // right's first, Shift+Enter back; its reading selected, so that a
        // spoke read again is typed over.
        input.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter') return;
          event.preventDefault();
          const order = readingInputs.left.concat(readingInputs.right);
          const next = order[order.indexOf(input) + (event.shiftKey ? -1 : 1)];
          if (next) {
            next.focus();
            next.select();
          }
        });
        readingInputs[side].push(input);
        const row = document.createElement('tr');
        const number = document.createElement('th');
        number.scope = 'row';
        number.textContent = n;
        row.append(number, ...[0, 1, 2, 3].map(() => document.createElement('td')));
        row.children[1].append(input);
        row.lastChild.id = input.id + '-todo';
        rows.push(row);
      }
      $('round-' + side + '-rows').replaceChildren(...rows);
    });
    if (!fill) return;
    SIDES.forEach((side) => readingInputs[side].forEach((input, n) => {
      input.value = texts[side][n] || '';
    }));
    wordRows();
  }

  function wordRows() {
    SIDES.forEach((side) => readingInputs[side].forEach((input, n) => {
      const isLeft = side === 'left';
      input.setAttribute('aria-label', say(isLeft ? 'readingLeft' : 'readingRight', n + 1));
    }));
  }

  // What each spoke's row shows of its reading: its tension, its deviation,
  // and for one outside the tolerance, what brings it to the mean.
  function showSpokes(result) {
    SIDES.forEach((side) => readingInputs[side].forEach((input, n) => {
      const row = input.closest('tr');
      const error = result.readingErrors[side][n];
      const spoke = result.round ? result.round[side].spokes[n] : null;
      const [kgf, deviation, todo] = Array.from(row.children).slice(2);
      if (error) input.setAttribute('aria-invalid', 'true');
      else input.removeAttribute('aria-invalid');
      row.classList.toggle('outside', !!spoke && spoke.state === 'outside');
      kgf.textContent = spoke && spoke.text ? spoke.text : '';
      deviation.textContent = spoke && spoke.deviation ? spoke.deviation + ' %' : '';
      const outside = !!spoke && spoke.state === 'outside';
      const loosen = outside && spoke.change.startsWith('-');
      // The quarter turns where the spoke's gauge and modulus read.
      const turns = outside && spoke.quarterTurns !== null;
      const change = outside ? spoke.change.replace(/^[+-]/, '') : '';
      todo.textContent = error ? error : spoke && spoke.state === 'outsideChart' ? say('outsideChart')
        : !outside ? '' : turns ? say(loosen ? 'loosenBy' : 'tightenBy', change, spoke.quarterTurns)
        : say(loosen ? 'loosenByKgf' : 'tightenByKgf', change);
    }));
  }

  function showResults(fill) {
    const which = round();
    latest = measured(which);
    const result = latest || {readingErrors: {left: [], right: []}, round: null};
    buildRows([result.readingErrors.left.length, result.readingErrors.right.length], fill);
    showSpokes(result);
    // Which spokes' readings do not read, said where the page's alert is,
    // as well as on their rows.
    const notRead = SIDES.flatMap((side) => {
      const isLeft = side === 'left';
      return result.readingErrors[side].map((error, n) => error && say(isLeft ? 'leftSpoke' : 'rightSpoke', n + 1))
        .filter((spoke) => spoke);
    });
    const problems = [chartMissing(which) && say('chartMissing'),
                      result.chartError && say('chartProblem', result.chartError),
                      result.toleranceError, result.pitchError,
                      notRead.length && say('readingsNotRead', notRead.join(', '))].filter((text) => text);
    $('round-problems').textContent = !latest ? say('outOfMemory')
      : !result.readingErrors.left.length ? say('roundWheelNotComputed') : problems.join(' ');
    $('round-tolerance').placeholder = result.tolerance || '';
    $('round-pitch').placeholder = result.pitch || '';
    $('round-summary').replaceChildren(...(result.round ? result.round.words : []).map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
    $('download-round').disabled = !(result.round && result.round.json);
    const previous = $('round-overlay').checked && shown > 0 ? measured(rounds()[shown - 1]) : null;
    drawRadar($('round-chart'), result.round, previous && previous.round,
              {say: say, round: say('roundOf', shown + 1, which.date),
               previous: shown > 0 ? say('roundOf', shown, rounds()[shown - 1].date) : ''});
    showJob(which, result);
  }

  function showMeter(which) {
    $('round-unit').value = which.unit;
    $('round-chart-place').hidden = which.unit !== 'chart';
    $('round-chart-name').value = which.chart ? which.chart.name : '';
    $('round-chart-text').value = which.chart ? which.chart.text : '';
    $('round-tolerance').value = which.tolerance;
    $('round-pitch').value = which.pitch;
    const names = page.builds.charts().map((chart) => chart.name);
    $('round-chart-pick').replaceChildren(...[''].concat(names).map((name) => {
      const option = document.createElement('option');
      option.value = name;
      option.textContent = name || say('chartPick');
      return option;
    }));
    // The saved chart the round reads with, where it is one unchanged.
    const saved = which.chart && page.builds.charts().find(
      (chart) => chart.name === which.chart.name && chart.text === which.chart.text);
    $('round-chart-pick').value = saved ? saved.name : '';
  }

  // What the print says of the round: which, of which day, read how.
  function showJob(which, result) {
    const unit = which.unit === 'chart' ? say('printedChart', which.chart && which.chart.name.trim() || DASH_TEXT)
      : which.unit;
    $('round-job').textContent = say('roundPrinted', say('roundOf', shown + 1, which.date), unit,
                                     result && result.tolerance || DASH_TEXT, result && result.pitch || DASH_TEXT);
  }

  // Everything from the build open: its rounds, the one shown, its meter.
  function show() {
    const open = build();
    $('round-none').hidden = !!open;
    $('round-work').hidden = !open;
    const list = rounds();
    if (shown < 0 || shown >= list.length) shown = list.length - 1;
    $('round-choice').replaceChildren(...list.map((which, n) => {
      const option = document.createElement('option');
      option.value = n;
      option.textContent = say('roundOf', n + 1, which.date);
      return option;
    }));
    $('round-choice').value = shown;
    $('round-job').textContent = '';
    $('download-round').disabled = true;
    $('round-choice').disabled = list.length < 2;
    $('delete-round').disabled = !round();
    $('round-overlay').disabled = shown < 1;
    $('round-readings').hidden = !round();
    $('round-section').classList.toggle('has-round', !!round());
    if (!round()) {
      drawRadar($('round-chart'), null, null, {say: say});
      $('round-summary').replaceChildren();
      return;
    }
    showMeter(round());
    showResults(true);
  }

  function saveChart() {
    const name = $('round-chart-name').value.trim().slice(0, MOST_NAME_CHARACTERS);
    if (!name) {
      tell(['chartNameNeeded']);
      $('round-chart-name').focus();
      return;
    }
    if (page.builds.charts().length >= MOST_CHARTS && !page.builds.charts().some((chart) => chart.name === name)) {
      tell(['chartsTooMany', MOST_CHARTS]);
      return;
    }
    const chart = {name: name, text: $('round-chart-text').value};
    change({chart: chart});
    tell(page.builds.keepChart(chart) ? ['chartSaved', name] : ['roundNotStored']);
    showMeter(round());
  }

  $('new-round').addEventListener('click', startRound);
  $('delete-round').addEventListener('click', deleteRound);
  $('round-choice').addEventListener('change', () => {
    shown = Number($('round-choice').value);
    show();
  });
  $('round-overlay').addEventListener('change', () => showResults(false));
  $('round-unit').addEventListener('change', () => {
    $('round-chart-place').hidden = $('round-unit').value !== 'chart';
    change({unit: $('round-unit').value});
  });
  $('round-chart-pick').addEventListener('change', () => {
    const chart = page.builds.charts().find((one) => one.name === $('round-chart-pick').value);
    if (!chart) return;
    change({chart: {name: chart.name, text: chart.text}});
    showMeter(round());
  });
  const chartTyped = () => change({chart: {name: $('round-chart-name').value, text: $('round-chart-text').value}});
  $('round-chart-name').addEventListener('input', chartTyped);
  $('round-chart-text').addEventListener('input', chartTyped);
  $('save-chart').addEventListener('click', saveChart);
  $('round-tolerance').addEventListener('input', () => change({tolerance: $('round-tolerance').value}));
  $('round-pitch').addEventListener('input', () => change({pitch: $('round-pitch').value}));
  $('undo-round').addEventListener('click', undoDelete);
  $('download-round').addEventListener('click', () =>
    page.download(latest.round.json, 'tarvelo-round-' + (shown + 1) + '-' + round().date + '.json', 'application/json'));

  return {
    // Another build open, or the open one changed: its newest round shown.
    showBuild() {
      shown = -1;
      show();
    },
    // The wheel changed: the round measured on it.
    wheelChanged() {
      if (round()) showResults(false);
    },
    // Another language: the rows are worded again as show fills them.
    speak() {
      show();
      tell(lastSaid, !$('undo-round').hidden);
    },
  };
}
