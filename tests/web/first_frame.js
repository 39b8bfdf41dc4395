// Time from the start of the page's load to the game's first frame drawn whole (the main menu with its
// pictures) in headless Chromium, as a phone, over a few fresh loads; prints the median. Not a test: a figure
// for the README.
//   node tests/web/first_frame.js build/web/site [LOADS]
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');

const site = path.resolve(process.argv[2] || 'build/web/site');
const loads = Number(process.argv[3] || 5);
serve(site).then(async server => {
  const url = server.url;
  const browser = await puppeteer.launch({executablePath: process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox']});
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();  // nothing cached: a first visit each time
    const page = await context.newPage();
    await page.emulate({viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                                   isLandscape: true}, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile'});
    await page.goto(url);
    await page.waitForFunction('window.mirlox && mirlox.firstFrame() > 0', {timeout: 30000});
    times.push(await page.evaluate(() => mirlox.firstFrame()));
    await context.close();
  }
  await browser.close();
  await server.stop();
  times.sort((a, b) => a - b);
  console.log(`page: first frame ${times[Math.floor(times.length / 2)].toFixed(0)} ms (median of ${loads} first visits; ` +
              `${times.map(t => t.toFixed(0)).join(', ')})`);
});
