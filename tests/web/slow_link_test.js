// A first visit on a slow link, as a phone in Debian's Chromium: 200 KB/s down with 150 ms latency (Chromium's
// own throttle, Network.emulateNetworkConditions). The splash shows within a second of the start; the main
// menu, drawn with its pictures, comes within the time its bytes need on the link plus a second; the encoded
// bytes of every response finished before it are at most 1 MB. First, the server's choice of the encodings made
// at build time. Prints the figures, then "N passed, N failed".
//   node tests/web/slow_link_test.js build/web/site
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');
const {decodePng} = require('./png');

const site = path.resolve(process.argv[2] || 'build/web/site');
const link = {latency: 150, bytesPerSecond: 200 * 1024};
const mostBytes = 1000 * 1000;
const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};

const results = [];
function expect(ok, what) {
  console.log(`${ok ? 'passed' : 'FAILED'}: ${what}`);
  results.push(ok);
}

// The share of the picture's pixels within 6/255 of the colour [r, g, b].
function shareOf(picture, rgb) {
  let n = 0;
  for (let o = 0; o < picture.data.length; o += 4)
    if (rgb.every((v, ch) => Math.abs(picture.data[o + ch] - v) <= 6)) ++n;
  return n / (picture.width * picture.height);
}

// The response's encoding, Vary and body length for the site's `file` asked for with `accepted`.
function fetched(url, accepted) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: accepted === null ? {} : {'Accept-Encoding': accepted}}, res => {
      let length = 0;
      res.on('data', part => { length += part.length; });
      res.on('end', () => resolve({encoding: res.headers['content-encoding'] || 'none', vary: res.headers.vary || '',
                                   type: res.headers['content-type'], length}));
    }).on('error', reject);
  });
}

(async () => {
  const server = await serve(site);
  // the server sends the encoding made at build time that the browser accepts, the best one first
  const cases = [{accepted: 'gzip, deflate, br', encoding: 'br'}, {accepted: 'gzip', encoding: 'gzip'},
                 {accepted: 'br;q=0, gzip', encoding: 'gzip'}, {accepted: 'identity', encoding: 'none'},
                 {accepted: null, encoding: 'none'}];
  for (const c of cases) {
    const got = await fetched(server.url + 'mirlox.wasm', c.accepted);
    const file = path.join(site, 'mirlox.wasm' + {br: '.br', gzip: '.gz', none: ''}[c.encoding]);
    expect(got.encoding === c.encoding && got.vary === 'Accept-Encoding' && got.type === 'application/wasm' &&
           got.length === fs.statSync(file).size,
           `Accept-Encoding ${JSON.stringify(c.accepted)}: the wasm sent as ${c.encoding}, ${fs.statSync(file).size} ` +
           `bytes (got ${got.encoding}, ${got.length} bytes, ${got.type}, Vary ${JSON.stringify(got.vary)})`);
  }

  const browser = await puppeteer.launch({executablePath: process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox']});
  const context = await browser.createBrowserContext();  // nothing cached: a first visit
  const page = await context.newPage();
  await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile'});
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: link.latency,
    downloadThroughput: link.bytesPerSecond, uploadThroughput: link.bytesPerSecond});
  const responses = new Map();
  let began = null;  // the page's request, when its load began (the page's performance.now() counts from it)
  cdp.on('Network.requestWillBeSent', e => {
    if (began === null && e.type === 'Document') began = e.timestamp;
    responses.set(e.requestId, {url: e.request.url, finished: null, bytes: 0});
  });
  cdp.on('Network.loadingFinished', e => {
    const r = responses.get(e.requestId);
    if (r) Object.assign(r, {finished: e.timestamp, bytes: e.encodedDataLength});
  });

  const loading = page.goto(server.url);
  // the splash, from the first paint on: its title and its bar's track in the page's first second
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0,
                             {timeout: 10000, polling: 20});
  const shot = decodePng(await page.screenshot({type: 'png', optimizeForSpeed: true}));
  const painted = await page.evaluate(() => ({at: performance.getEntriesByName('first-contentful-paint')[0].startTime,
                                              menu: window.mirlox ? mirlox.firstFrame() : 0}));
  expect(painted.at < 1000, `the first paint within a second: at ${painted.at.toFixed(0)} ms`);
  expect(painted.menu === 0 && shareOf(shot, [0xf4, 0xf1, 0xea]) > 0.002 && shareOf(shot, [0x3a, 0x3f, 0x58]) > 0.002,
         'the first paint shows the splash: its title and its bar');

  await loading;
  await page.waitForFunction('window.mirlox && mirlox.firstFrame() > 0', {timeout: 60000});
  const menu = await page.evaluate(() => ({at: mirlox.firstFrame(),
                                           window: JSON.parse(mirlox.command('state').pop().replace(/^state /, '')).window,
                                           pictures: mirlox.pictures(), splash: (document.getElementById('splash') || {}).hidden === true}));
  const before = [...responses.values()].filter(r => r.finished !== null && (r.finished - began) * 1000 <= menu.at);
  const bytes = before.reduce((sum, r) => sum + r.bytes, 0);
  const needs = bytes / link.bytesPerSecond * 1000;
  console.log(`  main menu at ${menu.at.toFixed(0)} ms after ${bytes} bytes in ${before.length} responses ` +
              `(${needs.toFixed(0)} ms of the link)`);
  for (const r of before) console.log(`    ${r.bytes} ${r.url.slice(server.url.length) || '(the page)'}`);
  expect(menu.window === 'mm' && menu.pictures.drawn > 0 && menu.pictures.loading === 0 && menu.splash,
         'the first frame is the main menu with its pictures, and the splash has gone');
  expect(bytes <= mostBytes, `at most ${mostBytes} bytes before the main menu: ${bytes}`);
  expect(menu.at <= needs + 1000, `the main menu within its bytes' time plus a second: ${menu.at.toFixed(0)} ms, ` +
                                  `at most ${(needs + 1000).toFixed(0)}`);

  await browser.close();
  await server.stop();
  const passed = results.filter(ok => ok).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
})().catch(err => { console.log(`FAILED: the slow link: ${err && err.stack || err}`); process.exit(1); });
