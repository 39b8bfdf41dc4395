// The browser game's screenshots: a phone in landscape (844 by 390 CSS pixels at 3x) in headless Chromium,
// the clock moved only by the commands, as headless play moves it; then the same phone held upright, asked to
// turn, and a tablet (1024 by 768 at 2x) on a scene. Run from the repository's root after `scripts/web build`:
//   NODE_PATH=tests/web/node_modules node docs/screenshots/take-web.js build/web/site docs/screenshots
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../tests/web/static_server');

const site = path.resolve(process.argv[2] || 'build/web/site');
const out = path.resolve(process.argv[3] || 'docs/screenshots');
// name, then the commands that lead there from the previous picture
const toTheScene = ['tap play_btn', 'settle', 'tap s1054', 'settle', 'tap s1072', 'settle', 'tap s1090', 'settle',
                    'tap s1109', 'settle', 'tap s1127', 'settle', 'tap s1143', 'settle', 'tap howtomc/close_btn',
                    'settle', 'tap s3_212', 'settle'];
const pictures = [
  ['web-main-menu', ['settle']],
  ['web-selection', ['tap play_btn', 'settle', 'tap card1/btn', 'settle']],
  ['web-episode-scene', toTheScene],
  ['web-options', ['back', 'settle']],
];
const touch = {isMobile: true, hasTouch: true};
const phone = {width: 844, height: 390, deviceScaleFactor: 3, ...touch, isLandscape: true};
// name, the device, then the commands from the start
const devices = [
  ['web-upright', {...phone, width: 390, height: 844, isLandscape: false}, ['settle']],
  ['web-tablet-scene', {width: 1024, height: 768, deviceScaleFactor: 2, ...touch, isLandscape: true},
   ['settle', 'tap play_btn', 'settle', 'tap card1/btn', 'settle', ...toTheScene]],
];

serve(site).then(async server => {
  const browser = await puppeteer.launch({executablePath: process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox']});
  const opened = async viewport => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile'});
    await page.goto(`${server.url}?seed=1&clock=script`);
    await page.waitForFunction('window.mirlox && mirlox.ready', {timeout: 30000});
    return page;
  };
  const take = async (page, name, commands) => {
    const said = await page.evaluate(list => list.map(l => mirlox.command(l)).flat(), commands);
    const errors = said.filter(l => l.startsWith('error: '));
    if (errors.length) throw new Error(`${name}: ${errors.join('; ')}`);
    // every picture the frame asked for has come in, and the frame is drawn again with them
    await page.waitForFunction(() => !mirlox.pictures || mirlox.pictures().loading === 0, {timeout: 10000});
    await page.evaluate(() => mirlox.hideText(false));
    await new Promise(r => setTimeout(r, 200));
    await page.screenshot({path: path.join(out, name + '.png')});
    console.log(path.join(out, name + '.png'));
  };
  const page = await opened(phone);
  for (const [name, commands] of pictures) await take(page, name, commands);
  for (const [name, viewport, commands] of devices) await take(await opened(viewport), name, commands);
  await browser.close();
  await server.stop();
});
