// Episode 1 played as a screen reader's user plays it, in Debian's Chromium as a phone: only the page's
// accessibility tree (buttons found and pressed by their accessible names, with the focus and Enter) and its
// polite live region (what the game says) are used; no canvas coordinates, no scripted-play commands. When
// it does not know what to do it asks the walkthrough (Hint) and reads the answer from the live region.
// Prints one line per check and then "N passed, N failed"; exits 1 on a failure.
//   node tests/web/screen_reader_test.js build/web/site
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');
const {check, expect, problems, phonePage, finish} = require('./harness');

const site = path.resolve(process.argv[2] || 'build/web/site');
const chromium = process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium';
const pause = ms => new Promise(r => setTimeout(r, ms));


// The buttons of the accessibility tree, as a screen reader lists them: {name, pressed, disabled}.
async function buttons(page) {
  const tree = await page.accessibility.snapshot({interestingOnly: true});
  const found = [];
  (function walk(node) {
    if (!node) return;
    if (node.role === 'button') found.push({name: node.name, pressed: node.pressed, disabled: !!node.disabled});
    (node.children || []).forEach(walk);
  })(tree);
  return found;
}
// The lines the live region holds, oldest first.
const heard = page => page.$$eval('[aria-live="polite"] > *', ls => ls.map(l => l.textContent));

// The button of that accessible name gets the focus and Enter, as a screen reader's user presses it.
async function press(page, name) {
  const button = await page.waitForSelector(`::-p-aria([name=${JSON.stringify(name)}][role="button"])`, {timeout: 5000});
  await button.focus();
  await page.keyboard.press('Enter');
  await button.dispose();
}

// The lines of `now` that came after `before` (both as heard()): the region keeps only its last few.
function added(before, now) {
  for (let k = Math.min(before.length, now.length); k > 0; --k)
    if (before.slice(before.length - k).every((l, i) => l === now[i])) return now.slice(k);
  return now;
}
// Waits for the newest line since `before` that passes `test`; null after `ms`.
async function nextLine(page, before, test = () => true, ms = 3000) {
  for (const end = Date.now() + ms; Date.now() < end; await pause(25)) {
    const line = added(before, await heard(page)).reverse().find(test);
    if (line) return line;
  }
  return null;
}

(async () => {
  const server = await serve(site);
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: ['--no-sandbox']});
  const page = await phonePage(await browser.createBrowserContext());
  // the game's clock runs ten times faster than it plays, so that the whole episode takes a minute at most
  await page.goto(`${server.url}?seed=1&fps=240`);

  await check('the main menu is heard: its title, its buttons by name, the greyed link as disabled', async () => {
    const title = await nextLine(page, [], l => l === 'Mirlox', 10000);
    expect(title, `the live region never said the title; it holds ${JSON.stringify(await heard(page))}`);
    const named = await buttons(page);
    for (const name of ['Play', 'About', 'Options'])
      expect(named.some(b => b.name === name && !b.disabled), `no button "${name}" in ${JSON.stringify(named)}`);
    expect(named.some(b => b.name === 'Our page' && b.disabled), `"Our page" is not a disabled button: ${JSON.stringify(named)}`);
    const hidden = await page.$$eval('#access button', bs => bs.every(b => getComputedStyle(b).opacity === '0' &&
                                                                     getComputedStyle(b).pointerEvents === 'none'));
    expect(hidden, 'a button of the accessible layer shows, or takes the pointer from the canvas');
  });

  await check('the options\' switches are heard with their state, and Enter on one switches it', async () => {
    await press(page, 'Options');
    await page.waitForSelector('::-p-aria([name="Sound"][role="button"])');
    const before = (await buttons(page)).find(b => b.name === 'Sound');
    expect(before && typeof before.pressed === 'boolean', `Sound is no switch: ${JSON.stringify(before)}`);
    await press(page, 'Sound');
    let after = before;
    for (let i = 0; i < 40 && after.pressed === before.pressed; ++i) {
      await pause(25);
      after = (await buttons(page)).find(b => b.name === 'Sound');
    }
    expect(after.pressed === !before.pressed, `Sound was ${before.pressed} and is ${after.pressed} after Enter`);
    await press(page, 'Sound');
    await press(page, 'Close');
  });

  await check('the episode cards are named with their words: a closed episode says it is locked', async () => {
    await press(page, 'Play');
    let named = [];
    for (let i = 0; i < 80 && !named.some(b => /^Episode 1\b/.test(b.name)); ++i) {
      await pause(25);
      named = await buttons(page);
    }
    expect(named.some(b => /^Episode 1\b/.test(b.name)), `no card for episode 1 in ${JSON.stringify(named)}`);
    expect(named.some(b => /^Episode \d, locked/.test(b.name)), `no locked card in ${JSON.stringify(named)}`);
    await press(page, named.find(b => /^Episode 1\b/.test(b.name)).name);
    await press(page, 'Play');
  });

  await check('episode 1 is played to its end by ear: the walkthrough\'s answers name the buttons to press', async () => {
    const begun = Date.now();
    let steps = 0, asked = 0;
    for (;;) {
      expect(Date.now() - begun < 400000, `not finished after ${steps} presses`);  // a stall, not a budget: one answer waits 20 s at most
      const now = await heard(page);
      if (now.some(l => l === 'Achievement: Episode 1 finished')) break;
      const named = (await buttons(page)).filter(b => !b.disabled).map(b => b.name);
      // an overlay over the scene is closed; otherwise the walkthrough says what to press
      const close = named.find(n => n === 'Got it' || n === 'Close');
      if (close) { await press(page, close); await pause(50); continue; }
      if (!named.includes('Hint')) { await pause(50); continue; }
      await press(page, 'Hint');
      ++asked;
      // an answer the region already holds (the same "Wait" again) is not said twice: no new line within a
      // few seconds is the same answer, and the scene is given a moment to play on
      const answer = await nextLine(page, now, l => l.startsWith('Hint: ') && !/^Hint: Working out/.test(l), 4000);
      if (!answer || /^Hint: Wait/.test(answer)) { await pause(250); continue; }
      expect(!/^Hint: No way on/.test(answer), `the walkthrough found no way on after ${steps} presses`);
      // the button the answer names: the longest name it holds, in its own words
      const lower = answer.slice('Hint: '.length).toLowerCase();
      let target = null, shown = [];
      for (let i = 0; i < 40 && !target; ++i, await pause(50)) {  // it may still be on its way in
        shown = (await buttons(page)).map(b => b.name);
        target = shown.filter(n => n !== 'Hint' && lower.includes(n.toLowerCase())).sort((a, b) => b.length - a.length)[0];
      }
      expect(target, `"${answer}" names no button of ${JSON.stringify(shown)}`);
      await press(page, target);
      ++steps;
    }
    console.log(`  ${steps} presses, ${asked} questions to the walkthrough, ${((Date.now() - begun) / 1000).toFixed(1)} s`);
  });

  await check('no error on the console', async () => expect(problems.length === 0, JSON.stringify(problems)));
  await browser.close();
  await server.stop();
  finish();
})().catch(err => { console.log(`FAILED: the test run: ${err && err.stack || err}`); process.exit(1); });
