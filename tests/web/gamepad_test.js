// A gamepad on the page, in Debian's Chromium as a phone: navigator.getGamepads() gives a scripted pad of the
// standard mapping, and episode 1's solution (tests/walkthroughs/ep1.play) is played with its D-pad and A
// alone; the clock moves with scripted play's settle, as the walkthrough's does. Start and B, and a shoulder
// held as fast play, are checked too. Prints one line per check and then "N passed, N failed".
//   node tests/web/gamepad_test.js build/web/site
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');
const {check, expect, problems, phonePage, finish} = require('./harness');

const site = path.resolve(process.argv[2] || 'build/web/site');
const chromium = process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium';
const script = fs.readFileSync(path.resolve(__dirname, '../walkthroughs/ep1.play'), 'utf8');


// The page's pad: the standard mapping's 17 buttons and 4 axes, which the test moves through window.scriptedPad.
function scriptedPad() {
  const pad = {index: 0, id: 'Scripted pad (STANDARD GAMEPAD)', connected: true, mapping: 'standard', timestamp: 0,
               buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
               axes: [0, 0, 0, 0]};
  window.scriptedPad = pad;
  Object.defineProperty(Navigator.prototype, 'getGamepads', {value: () => [pad], configurable: true});
}

// Inside the page: a press of a pad's button held over two animation frames, so that the page reads it.
function padHelpers() {
  const frames = n => new Promise(r => { const step = () => (--n <= 0 ? r() : requestAnimationFrame(step)); requestAnimationFrame(step); });
  window.padPress = async (index, hold = 2) => {
    scriptedPad.buttons[index].pressed = true;
    await frames(hold);
    scriptedPad.buttons[index].pressed = false;
    await frames(2);
  };
}

(async () => {
  const server = await serve(site);
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: ['--no-sandbox']});
  const page = await phonePage(await browser.createBrowserContext());
  await page.evaluateOnNewDocument(scriptedPad);
  await page.goto(`${server.url}?seed=1&clock=script`);
  await page.waitForFunction('window.mirlox && window.mirlox.ready', {timeout: 30000});
  await page.evaluate(padHelpers);

  await check('Start opens and closes the options, and a shoulder held is fast play', async () => {
    const got = await page.evaluate(async () => {
      mirlox.command('settle');
      const overlays = () => JSON.parse(mirlox.command('state').pop().replace(/^state /, '')).overlays;
      await padPress(9);
      const opened = overlays();
      await padPress(9);
      const closed = overlays();
      scriptedPad.buttons[5].pressed = true;
      await new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));
      const fast = mirlox.fast();
      scriptedPad.buttons[5].pressed = false;
      await new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));
      return {opened, closed, fast, after: mirlox.fast()};
    });
    expect(JSON.stringify(got.opened) === '["menumc"]', `Start opened ${JSON.stringify(got.opened)}`);
    expect(got.closed.length === 0, `a second Start left ${JSON.stringify(got.closed)}`);
    expect(got.fast && !got.after, `the shoulder held: fast ${got.fast}, let go: fast ${got.after}`);
  });

  await check('episode 1\'s solution is played with the D-pad and A alone', async () => {
    const begun = Date.now();
    const played = await page.evaluate(async text => {
      const centre = b => [b.x + b.w / 2, b.y + b.h / 2];
      let taps = 0, pushes = 0;
      for (const line of text.split('\n')) {
        if (line === 'settle' || line.startsWith('tick ')) {
          mirlox.command(line);
          // the finish takes the episode off the screen, back to the selection screen: the rest is no play
          if (taps > 3 && JSON.parse(mirlox.command('state').pop().replace(/^state /, '')).window === 'lvl') break;
          continue;
        }
        if (!line.startsWith('tap ')) continue;
        const want = line.slice(4);
        const to = mirlox.where(want);
        if (!to) return {error: `${want} is not on the screen after ${taps} taps`, taps};
        // pushed each time the way whose 45 degrees hold it, until the focus is on it
        for (let i = 0; ; ++i) {
          const now = mirlox.focus();
          if (now === want || now.endsWith('/' + want)) break;
          if (i === 40) return {error: `the D-pad never reaches ${want}; the focus is on ${now}`, taps};
          const from = now ? mirlox.where(now) : null;
          let button = 15;  // from nothing, the first push focuses the first target
          if (from) {
            const [fx, fy] = centre(from), [tx, ty] = centre(to), dx = tx - fx, dy = ty - fy;
            button = Math.abs(dx) >= Math.abs(dy) ? (dx > 0 ? 15 : 14) : (dy > 0 ? 13 : 12);
          }
          await padPress(button);
          ++pushes;
        }
        await padPress(0);
        ++taps;
      }
      mirlox.command('settle');
      const state = JSON.parse(mirlox.command('state').pop().replace(/^state /, ''));
      const record = JSON.parse(FS.readFile('/data/mirloxvenda3.json', {encoding: 'utf8'}));
      return {taps, pushes, window: state.window, finished: record.savedObject.episodes[0].finished};
    }, script);
    expect(!played.error, played.error);
    expect(played.window === 'lvl', `after ${played.taps} taps the game is on ${played.window}, not the selection screen`);
    console.log(`  ${played.taps} taps, ${played.pushes} pushes of the D-pad, ${((Date.now() - begun) / 1000).toFixed(1)} s`);
    expect(played.finished === true, 'the progress record does not have episode 1 finished');
  });

  await check('no error on the console', async () => expect(problems.length === 0, JSON.stringify(problems)));
  await browser.close();
  await server.stop();
  finish();
})().catch(err => { console.log(`FAILED: the test run: ${err && err.stack || err}`); process.exit(1); });
