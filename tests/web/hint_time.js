// The time from a press of the hint button to the drawn mark in headless Chromium as a phone (touch at 3x in
// landscape), in episodes 1 and 5: the first press of each episode, once right as its first scene stands
// (the way file may still be on its way) and once a second later, each in a fresh browser context. Prints
// one line per press and the min / median of each case, with the wasm memory (which never shrinks) on the
// main menu, when the first scene stands and after the mark.
//   node tests/web/hint_time.js build/web/site [ROUNDS]
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');

const site = path.resolve(process.argv[2] || 'build/web/site');
const rounds = Number(process.argv[3] || 3);
const chromium = process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium';
const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const progress = fs.readFileSync(path.resolve(__dirname, '../../docs/screenshots/progress/four-finished/mirloxvenda3.json'));
const pause = ms => new Promise(r => setTimeout(r, ms));

async function plantProgress(page) {  // four episodes finished, straight into the saves' database
  await page.evaluate(bytes => new Promise((resolve, reject) => {
    const req = indexedDB.open('/data');
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
      tx.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 33188, contents: new Uint8Array(bytes)},
                                      '/data/mirloxvenda3.json');
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), [...progress]);
}

// Milliseconds from the touch on the hint button to the first frame that draws the answer's mark.
async function pressToMark(browser, url, episode, wait) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36'});
  await page.goto(`${url}?seed=1`);
  await page.waitForFunction('window.mirlox && window.mirlox.ready', {timeout: 30000});
  const memory = () => page.evaluate(() => HEAP8.length / (1 << 20));
  if (episode > 1) {
    await plantProgress(page);
    await page.reload();
    await page.waitForFunction('window.mirlox && window.mirlox.ready', {timeout: 30000});
  }
  const onMenu = await memory();
  await page.evaluate(n => ['settle', 'tap play_btn', 'settle', `tap card${n}/btn`, 'settle', 'tap play_btn', 'settle']
    .forEach(l => mirlox.command(l)), episode);
  await page.waitForFunction(() => JSON.parse(mirlox.command('state').pop().slice(6)).window === 'game');
  await pause(wait);
  const atScene = await memory();
  let box = null;
  for (let i = 0; i < 100 && !box; ++i) {
    box = await page.evaluate(() => mirlox.where('side_mc_3/hint_btn'));
    if (!box) await pause(50);
  }
  if (!box) throw new Error('no hint button on the screen');
  const watched = page.evaluate(() => new Promise(resolve => {
    let pressed = null;
    window.addEventListener('touchstart', () => { if (pressed === null) pressed = performance.now(); }, true);
    const look = () => {
      const mark = pressed !== null &&
                   mirlox.describe().texts.find(t => t.path && /hint_mark$/.test(t.path) && !/^Working out/.test(t.text));
      if (mark) resolve({ms: performance.now() - pressed, words: mark.text});
      else if (pressed !== null && performance.now() - pressed > 120000) resolve({ms: -1, words: 'no mark in two minutes'});
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }));
  await page.touchscreen.tap(box.x + box.w / 2, box.y + box.h / 2);
  const got = await watched;
  got.memory = `wasm memory ${onMenu} MiB on the menu, ${atScene} at the scene, ${await memory()} after the mark`;
  await context.close();
  if (got.ms < 0) got.ms = Infinity;
  return got;
}

(async () => {
  const server = await serve(site);
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: ['--no-sandbox']});
  const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  for (const episode of [1, 5]) {
    for (const wait of [0, 1000]) {
      const times = [];
      for (let r = 0; r < rounds; ++r) {
        const {ms, words, memory} = await pressToMark(browser, server.url, episode, wait);
        times.push(ms);
        console.log(`episode ${episode}, pressed ${wait} ms after the first scene stood: mark after ${ms.toFixed(0)} ms ` +
                    `("${words}"); ${memory}`);
      }
      console.log(`episode ${episode}, ${wait} ms after: min ${Math.min(...times).toFixed(0)} ms, median ${median(times).toFixed(0)} ms`);
    }
  }
  await browser.close();
  await server.stop();
})().catch(e => { console.error(e); process.exit(1); });
