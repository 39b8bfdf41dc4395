// The browser game's screenshots: a phone in landscape (844 by 390 CSS pixels at 3x) in headless Chromium,
// the clock moved only by the commands, as headless play moves it. Run from the repository's root after
// `scripts/web build`:
//   NODE_PATH=tests/web/node_modules node docs/screenshots/take-web.js build/web/site docs/screenshots
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../tests/web/static_server');

const site = path.resolve(process.argv[2] || 'build/web/site');
const out = path.resolve(process.argv[3] || 'docs/screenshots');
// name, then the commands that lead there from the previous picture
const pictures = [
  ['web-main-menu', ['settle']],
  ['web-selection', ['tap play_btn', 'settle', 'tap card1/btn', 'settle']],
  ['web-episode-scene', ['tap play_btn', 'settle', 'tap s1054', 'settle', 'tap s1072', 'settle', 'tap s1090', 'settle',
                         'tap s1109', 'settle', 'tap s1127', 'settle', 'tap s1143', 'settle', 'tap howtomc/close_btn',
                         'settle', 'tap s3_212', 'settle']],
  ['web-options', ['back', 'settle']],
];

serve(site).then(async server => {
  const browser = await puppeteer.launch({executablePath: process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox']});
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                                 isLandscape: true}, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile'});
  await page.goto(`${server.url}?seed=1&clock=script`);
  await page.waitForFunction('window.mirlox && mirlox.ready', {timeout: 30000});
  for (const [name, commands] of pictures) {
    const said = await page.evaluate(list => list.map(l => mirlox.command(l)).flat(), commands);
    const errors = said.filter(l => l.startsWith('error: '));
    if (errors.length) throw new Error(`${name}: ${errors.join('; ')}`);
    await new Promise(r => setTimeout(r, 200));  // the next animation frame draws the picture
    await page.screenshot({path: path.join(out, name + '.png')});
    console.log(path.join(out, name + '.png'));
  }
  await browser.close();
  await server.stop();
});
