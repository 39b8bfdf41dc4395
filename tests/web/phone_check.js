// The game measured as a phone in landscape (844 x 390 CSS px at 3x, touch) and as a tablet (1024 x 768 at
// 2x, touch) in Chromium, with measure.js: on the main menu, each overlay, the About and selection screens,
// a hint's answer, and at every rest of episode 1's walkthrough. Prints every failure found, one line each ("DEVICE, SCREEN:
// THING: WHAT"), then a count for each device; exits 1 when it found any.
//   node tests/web/phone_check.js build/web/site
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');
const measure = require('./measure');

const site = path.resolve(process.argv[2] || 'build/web/site');
const chromium = process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium';
const devices = [
  ['phone', {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true}],
  ['tablet', {width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true}],
];

// The shell's screens and overlays: each one's name, the commands that lead to it from the one before, and
// the window and top overlay that show it is there.
const shellScreens = [
  ['the main menu', ['settle'], 'mm', null],
  ['the options over the main menu', ['tap side_mc_3/opt_btn', 'settle'], 'mm', 'menumc'],
  ['the achievements', ['tap menumc/achi_btn', 'settle'], 'mm', 'achimc'],
  ['how to play', ['tap achimc/close_btn', 'settle', 'tap menumc/how_btn', 'settle'], 'mm', 'howtomc'],
  ['the options over how to play', ['tap side_mc_3/opt_btn', 'settle'], 'mm', 'menumc'],
  ['the About screen', ['tap menumc/close_btn', 'settle', 'tap howtomc/close_btn', 'settle', 'tap mm_mc_6/i_btn',
                        'settle'], 'about', null],
  ['the options over the About screen', ['tap side_mc_3/opt_btn', 'settle'], 'about', 'menumc'],
  ['the selection screen', ['tap menumc/close_btn', 'settle', 'tap about_mc_33/back_btn', 'settle',
                            'tap mm_mc_6/play_btn', 'settle'], 'lvl', null],
  ['the options over the selection screen', ['tap side_mc_3/opt_btn', 'settle'], 'lvl', 'menumc'],
  ['episode 1', ['tap menumc/close_btn', 'settle', 'tap card1/btn', 'settle', 'tap play_btn', 'settle'], 'game', null],
  // a step of its own: the episode's way file comes while the page runs, not inside one batch of commands
  ['episode 1 with the hint\'s answer', ['tap side_mc_3/hint_btn', 'settle'], 'game', null],
  ['the options in episode 1', ['tap side_mc_3/opt_btn', 'settle'], 'game', 'menumc'],
  ['the restart question', ['tap menumc/menu_btn', 'settle', 'tap card1/restart_mc', 'settle'], 'lvl', 'restartmc'],
];

async function freshPage(browser, viewport) {
  const context = await browser.createBrowserContext();  // saves of its own: the game starts anew
  const page = await context.newPage();
  await page.emulate({viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36'});
  return {context, page};
}
async function start(page, url) {
  await page.goto(`${url}?seed=1&clock=script`);
  await page.waitForFunction('window.mirlox && mirlox.ready', {timeout: 30000});
}
const run = (page, lines) => page.evaluate(ls => ls.map(l => mirlox.command(l)).flat(), lines);
async function state(page) {
  const lines = await run(page, ['state']);
  return JSON.parse(lines[lines.length - 1].replace(/^state /, ''));
}

(async () => {
  const server = await serve(site);
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: ['--no-sandbox']});
  const read = ext => fs.readFileSync(path.resolve(__dirname, '../walkthroughs/ep1' + ext), 'utf8').split('\n')
    .filter(l => l.trim() !== '' && !l.startsWith('#'));
  const walkthrough = read('.play'), expectedErrors = read('.err');  // its last tap goes nowhere, as it says
  let found = 0;
  for (const [device, viewport] of devices) {
    const seen = new Map();  // a screen described as one before it has its failures
    let screens = 0, failing = 0, failures = 0;
    const report = lines => {
      ++screens;
      if (lines.length) ++failing;
      failures += lines.length;
      lines.forEach(l => console.log(l));
    };
    const measured = async (page, screen) => {
      const key = JSON.stringify(await page.evaluate(() => mirlox.describe()));
      if (!seen.has(key)) seen.set(key, measure.findings(await measure.capture(page), viewport.width > viewport.height));
      report(seen.get(key).map(f => `${device}, ${screen}: ${f.thing}: ${f.what}`));
    };

    let {context, page} = await freshPage(browser, viewport);
    await start(page, server.url);
    for (const [screen, lines, window, overlay] of shellScreens) {
      const errors = (await run(page, lines)).filter(l => l.startsWith('error: '));
      const s = await state(page);
      const there = s.window === window && (overlay === null ? s.overlays.length === 0 : s.overlays.at(-1) === overlay);
      if (errors.length || !there) {
        report([`${device}, ${screen}: not reached: ${errors.join('; ') || JSON.stringify(s)}`]);
        continue;
      }
      await measured(page, screen);
    }
    await context.close();

    ({context, page} = await freshPage(browser, viewport));
    await start(page, server.url);
    let rest = 0, last = 'the start';
    const expected = [...expectedErrors];
    for (const line of walkthrough) {
      const errors = (await run(page, [line])).filter(l => {
        if (!l.startsWith('error: ')) return false;
        const at = expected.indexOf(l);
        if (at >= 0) expected.splice(at, 1);
        return at < 0;
      });
      if (errors.length) report([`${device}, episode 1 after "${line}": ${errors.join('; ')}`]);
      if (/^(settle|tick)\b/.test(line)) await measured(page, `episode 1, rest ${++rest} (after "${last}")`);
      else if (line !== 'state') last = line;
    }
    await context.close();
    console.log(`${device}: ${failures} failures on ${failing} of ${screens} screens (${seen.size} told apart)`);
    found += failures;
  }
  await browser.close();
  await server.stop();
  process.exit(found ? 1 : 0);
})().catch(err => { console.log(`the phone check failed to run: ${err && err.stack || err}`); process.exit(2); });
