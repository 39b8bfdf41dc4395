// Measures what a player sees on a page that describes itself as window.mirlox.describe() does (boxes and
// sizes in CSS px) and can draw its frame again without its texts (window.mirlox.hideText): the texts' sizes,
// the tap areas' sizes and the gaps between them edge to edge, the band columns of a screenshot, and each
// text's contrast against the 10th-percentile pixel of the ground inside its box (its plate, where it has one).
// The game's page and the fixture page (fixture/measures.html) both answer so.
'use strict';
const {decodePng} = require('./png');

const limits = {text: 12, body: 14, tap: 44, gap: 8, bands: 0.10, contrast: 4.5};
const bodyRoles = new Set(['text', 'hint']);  // story lines, the how-to, the pickup and use lines, the hint
const coveringRoles = new Set(['shade', 'panel', 'card']);

// The screen as it is now: its description, a screenshot, the same frame without its texts, and the
// device pixels per CSS px.
async function capture(page) {
  await page.waitForFunction(() => !mirlox.pictures || mirlox.pictures().loading === 0, {timeout: 10000});
  const {description, ratio, width, height} = await page.evaluate(() => {
    mirlox.hideText(false);
    return {description: mirlox.describe(), ratio: devicePixelRatio, width: innerWidth, height: innerHeight};
  });
  const shot = decodePng(await page.screenshot({type: 'png', optimizeForSpeed: true}));
  await page.evaluate(() => mirlox.hideText(true));
  const bare = decodePng(await page.screenshot({type: 'png', optimizeForSpeed: true}));
  await page.evaluate(() => mirlox.hideText(false));
  return {description, shot, bare, ratio, width, height};
}

const right = b => b[0] + b[2], bottom = b => b[1] + b[3];
function contains(outer, inner) {
  return inner[0] >= outer[0] - 0.01 && inner[1] >= outer[1] - 0.01 && right(inner) <= right(outer) + 0.01 &&
         bottom(inner) <= bottom(outer) + 0.01;
}
function clip(b, width, height) {
  const x0 = Math.max(0, b[0]), y0 = Math.max(0, b[1]), x1 = Math.min(width, right(b)), y1 = Math.min(height, bottom(b));
  return x1 > x0 && y1 > y0 ? [x0, y0, x1 - x0, y1 - y0] : null;
}
// The distance between two boxes edge to edge: 0 where they touch or overlap, the corners' distance where
// they stand diagonally apart.
function gapBetween(a, b) {
  const dx = Math.max(0, b[0] - right(a), a[0] - right(b)), dy = Math.max(0, b[1] - bottom(a), a[1] - bottom(b));
  return Math.hypot(dx, dy);
}
const round1 = v => Math.round(v * 10) / 10;
const quoted = text => JSON.stringify(text.length > 60 ? text.slice(0, 57) + '...' : text);  // on one line

// Whether `box` of the thing at `path` lies wholly under a shade, panel or card drawn after that thing and
// not its own parent: behind an overlay, or a card behind the front one.
function covered(things, path, box) {
  const i = things.findIndex(t => t.path === path);
  return i >= 0 && things.slice(i + 1).some(o => coveringRoles.has(o.role) && !path.startsWith(o.path + '/') &&
                                                 contains(o.box, box));
}

// The texts a player can see: all but those off the screen or wholly covered.
function seenTexts(c) {
  const {texts, things} = c.description;
  return texts.filter(t => {
    const box = clip(t.box, c.width, c.height);
    return box && !covered(things, t.path, box);
  });
}

// Every text seen with its size in CSS px and the least it must be: 14 for body text, 12 for the rest.
function textSizes(c) {
  const roles = new Map(c.description.things.map(t => [t.path, t.role]));
  return seenTexts(c).map(t => ({text: t.text, size: t.size, least: bodyRoles.has(roles.get(t.path)) ? limits.body : limits.text}));
}

// The tap areas a player can reach, clipped to the screen: each thing's `hit` but those wholly covered.
function tapAreas(c) {
  const {things} = c.description;
  const areas = [];
  for (const t of things) {
    const hit = t.hit && clip(t.hit, c.width, c.height);
    if (hit && !covered(things, t.path, hit)) areas.push({path: t.path, label: t.label, hit});
  }
  return areas;
}

// The gap between each two tap areas that are neighbours: neither holds the other (a card and its button).
function tapGaps(areas) {
  const gaps = [];
  for (let i = 0; i < areas.length; ++i)
    for (let j = i + 1; j < areas.length; ++j) {
      const a = areas[i], b = areas[j];
      if (contains(a.hit, b.hit) || contains(b.hit, a.hit)) continue;
      gaps.push({a: a.path, b: b.path, gap: gapBetween(a.hit, b.hit)});
    }
  return gaps;
}

// The share of a picture's columns whose pixels are all within 2/255 of one colour.
function bandShare(picture) {
  const {width, height, data} = picture;
  let bands = 0;
  for (let x = 0; x < width; ++x) {
    const low = [255, 255, 255], high = [0, 0, 0];
    let band = true;
    for (let y = 0; y < height && band; ++y) {
      const o = (y * width + x) * 4;
      for (let ch = 0; ch < 3; ++ch) {
        const v = data[o + ch];
        if (v < low[ch]) low[ch] = v;
        if (v > high[ch]) high[ch] = v;
        if (high[ch] - low[ch] > 4) band = false;
      }
    }
    if (band) ++bands;
  }
  return bands / width;
}

const linear = Float64Array.from({length: 256}, (_, v) => {
  const s = v / 255;
  return s <= 0.03928 ? s / 12.92 : Math.pow((s + 0.055) / 1.055, 2.4);
});
const luminanceAt = (data, o) => 0.2126 * linear[data[o]] + 0.7152 * linear[data[o + 1]] + 0.0722 * linear[data[o + 2]];
const ratioOf = (la, lb) => (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);

// Each seen text's contrast: its colour as drawn (the pixel inside its box that its drawing changed most) against
// the ground without it, at the 10th percentile from the worst. Null for a text that changed no pixel, and for
// the label of a control that does nothing now, greyed on purpose.
function contrasts(c) {
  const {shot, bare, ratio} = c;
  const roles = new Map(c.description.things.map(t => [t.path, t.role]));
  return seenTexts(c).map(t => {
    if (roles.get(t.path) === 'unavailable') return {text: t.text, ratio: null};
    const x0 = Math.max(0, Math.floor(t.box[0] * ratio)), y0 = Math.max(0, Math.floor(t.box[1] * ratio));
    const x1 = Math.min(shot.width, Math.ceil(right(t.box) * ratio));
    const y1 = Math.min(shot.height, Math.ceil(bottom(t.box) * ratio));
    if (x1 <= x0 || y1 <= y0) return {text: t.text, ratio: null};
    let ink = -1, most = 24;  // smaller changes are the glyphs' soft edges
    const ground = new Float64Array((x1 - x0) * (y1 - y0));
    let n = 0;
    for (let y = y0; y < y1; ++y)
      for (let x = x0; x < x1; ++x) {
        const o = (y * shot.width + x) * 4;
        const change = Math.max(Math.abs(shot.data[o] - bare.data[o]), Math.abs(shot.data[o + 1] - bare.data[o + 1]),
                                Math.abs(shot.data[o + 2] - bare.data[o + 2]));
        if (change > most) { most = change; ink = o; }
        ground[n++] = luminanceAt(bare.data, o);
      }
    if (ink < 0) return {text: t.text, ratio: null};
    const lit = luminanceAt(shot.data, ink);
    const ratios = ground.map(g => ratioOf(lit, g)).sort();
    return {text: t.text, ratio: ratios[Math.floor(ratios.length * 0.1)], ink: Array.from(shot.data.subarray(ink, ink + 3))};
  });
}

// Every failure on the screen: {thing, what}. `landscape` adds the band columns.
function findings(c, landscape) {
  const out = [];
  const say = (thing, what) => out.push({thing, what});
  for (const t of textSizes(c))
    if (t.size < t.least - 0.005) say(`text ${quoted(t.text)}`, `${round1(t.size)} px, under ${t.least}`);
  const areas = tapAreas(c);
  for (const a of areas) {
    const [, , w, h] = a.hit;
    if (w < limits.tap - 0.005 || h < limits.tap - 0.005)
      say(`tap area ${a.path}`, `${round1(w)} x ${round1(h)} px, under ${limits.tap} x ${limits.tap}`);
  }
  for (const g of tapGaps(areas))
    if (g.gap < limits.gap - 0.005)
      say(`tap areas ${g.a} and ${g.b}`, g.gap === 0 ? 'touch or overlap' : `${round1(g.gap)} px apart, under ${limits.gap}`);
  if (landscape) {
    const share = bandShare(c.shot);
    if (share > limits.bands) say('band columns', `${(share * 100).toFixed(1)} % of the width, over ${limits.bands * 100} %`);
  }
  for (const t of contrasts(c))
    if (t.ratio !== null && t.ratio < limits.contrast)
      say(`text ${quoted(t.text)}`, `contrast ${t.ratio.toFixed(2)}:1, under ${limits.contrast}:1`);
  return out;
}

// The same, one line each: "SCREEN: THING: WHAT".
function failures(c, screen, landscape) { return findings(c, landscape).map(f => `${screen}: ${f.thing}: ${f.what}`); }

module.exports = {limits, capture, textSizes, tapAreas, tapGaps, bandShare, contrasts, findings, failures};
