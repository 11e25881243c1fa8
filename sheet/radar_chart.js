// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A round's tensions as a radar chart: each spoke at its rim hole round the
// wheel, the valve at the top as on the lacing drawing, its tension the
// distance from the centre; each side's mean as a circle and its tolerance
// as a band. The sides are told apart by line and mark as well as colour
// (left solid with dots, right dashed with squares), the round before in
// grey beneath. Made from the module's numbers as SVG elements, never from
// text; the round's tables are its text alternative.
const RADAR_SIZE = 400;
const RADAR_RADIUS = 160;
const RADAR_LEGEND_LINE = 20;
// The right side's line and mean, dashed.
const RADAR_RIGHT_DASH = {'stroke-dasharray': '6 4'};

function svgElement(tag, attributes) {
  const made = document.createElementNS('http://www.w3.org/2000/svg', tag);
  Object.keys(attributes).forEach((name) => made.setAttribute(name, attributes[name]));
  return made;
}

// A step between the rings of 1, 2 or 5 times a power of ten, for about
// four rings up to top.
function ringStep(top) {
  const rough = top / 4;
  const power = Math.pow(10, Math.floor(Math.log10(rough)));
  return [1, 2, 5, 10].map((times) => times * power).find((step) => step >= rough);
}

// The place of a spoke at its tension: its rim hole's angle clockwise from
// the top, the valve between the last hole and the first; a spoke whose hole
// is not known at its place among its side's.
function radarPoint(spoke, side, holes, scale) {
  const turn = spoke.hole !== null ? (spoke.hole - 0.5) / holes : (spoke.spoke - 0.5) / side.count;
  const angle = 2 * Math.PI * turn;
  const r = spoke.kgf * scale;
  return [RADAR_SIZE / 2 + r * Math.sin(angle), RADAR_SIZE / 2 - r * Math.cos(angle)];
}

// A spoke's mark at x, y: a square on the right side, else a dot; one
// outside the tolerance larger, and outlined.
function radarMark(square, x, y, outside) {
  const size = outside ? 6 : 3.5;
  const mark = square ? svgElement('rect', {x: x - size, y: y - size, width: 2 * size, height: 2 * size})
    : svgElement('circle', {cx: x, cy: y, r: size});
  mark.setAttribute('class', outside ? 'mark outside' : 'mark');
  return mark;
}

function radarSide(round, side, scale, previous) {
  const measured = round[side];
  const group = svgElement('g', {class: 'radar-' + (previous ? 'previous' : side)});
  const dash = side === 'right' ? RADAR_RIGHT_DASH : {};
  const centre = RADAR_SIZE / 2;
  if (measured.meanKgf !== null && !previous) {
    // The band between low and high, and the mean on it.
    const outer = measured.high * scale;
    const inner = measured.low * scale;
    const ring = (r) => 'M ' + (centre - r) + ' ' + centre + ' a ' + r + ' ' + r + ' 0 1 0 ' + 2 * r + ' 0 a ' +
      r + ' ' + r + ' 0 1 0 ' + -2 * r + ' 0 ';
    group.append(svgElement('path', {class: 'band', d: ring(outer) + ring(inner), 'fill-rule': 'evenodd'}));
    group.append(svgElement('circle', Object.assign({class: 'mean', cx: centre, cy: centre,
                                                     r: measured.meanKgf * scale}, dash)));
  }
  const read = measured.spokes.filter((spoke) => spoke.kgf !== null);
  const points = read.map((spoke) => radarPoint(spoke, measured, round.holes, scale));
  if (points.length > 1) {
    group.append(svgElement('polygon', Object.assign({class: 'line', points: points.map((p) => p.join(',')).join(' ')},
                                                     dash)));
  }
  points.forEach(([x, y], n) => group.append(radarMark(side === 'right', x, y, read[n].state === 'outside')));
  return group;
}

// Draws round (with previous beneath it, if any) into place; nothing for
// no round. told: {say, round: its name, previous: the round before's}.
function drawRadar(place, round, previous, told) {
  if (!round) {
    place.replaceChildren();
    return;
  }
  const values = [round, previous].filter((one) => one).flatMap((one) => ['left', 'right'].flatMap(
    (side) => one[side].spokes.map((spoke) => spoke.kgf).concat([one[side].high]))).filter((kgf) => kgf !== null);
  const top = Math.max(1, ...values);
  const step = ringStep(top);
  const rings = Math.ceil(top / step);
  const scale = RADAR_RADIUS / (rings * step);
  const legend = [['left', told.say('radarLeft')], ['right', told.say('radarRight')],
                  ['outside', told.say('radarOutside')]]
    .concat(previous ? [['previous', told.say('radarPrevious', told.previous)]] : []);
  const height = RADAR_SIZE + RADAR_LEGEND_LINE * legend.length + 10;
  const svg = svgElement('svg', {viewBox: '0 0 ' + RADAR_SIZE + ' ' + height, role: 'img',
                                 'aria-label': told.say('radarLabel', told.round)});
  const centre = RADAR_SIZE / 2;
  const grid = svgElement('g', {class: 'radar-grid'});
  for (let ring = 1; ring <= rings; ++ring) {
    grid.append(svgElement('circle', {cx: centre, cy: centre, r: ring * step * scale}));
    const label = svgElement('text', {x: centre + 3, y: centre - ring * step * scale - 2});
    label.textContent = ring * step + (ring === rings ? ' kgf' : '');
    grid.append(label);
  }
  const valve = svgElement('text', {x: centre, y: 14, 'text-anchor': 'middle'});
  valve.textContent = told.say('radarValve');
  grid.append(valve);
  svg.append(grid);
  if (previous) ['left', 'right'].forEach((side) => svg.append(radarSide(previous, side, scale, true)));
  ['left', 'right'].forEach((side) => svg.append(radarSide(round, side, scale, false)));
  legend.forEach(([kind, text], n) => {
    const y = RADAR_SIZE + 5 + RADAR_LEGEND_LINE * n;
    const line = svgElement('g', {class: 'legend radar-' + (kind === 'outside' ? 'left' : kind)});
    if (kind !== 'outside') {
      line.append(svgElement('line', Object.assign({class: 'line', x1: 10, y1: y, x2: 40, y2: y},
                                                   kind === 'right' ? RADAR_RIGHT_DASH : {})));
    }
    line.append(radarMark(kind === 'right', 25, y, kind === 'outside'));
    const label = svgElement('text', {x: 48, y: y + 4});
    label.textContent = text;
    line.append(label);
    svg.append(line);
  });
  place.replaceChildren(svg);
}
