// What the page tests share: one line per check, passed or FAILED with why, a phone's page in Chromium that
// notes every console error, and the count at the end ("N passed, N failed"; exit 1 on a failure).
'use strict';
const results = [];
async function check(name, body) {
  try {
    await body();
    results.push(true);
    console.log(`passed: ${name}`);
  } catch (err) {
    results.push(false);
    console.log(`FAILED: ${name}: ${err && err.stack || err}`);
  }
}
function expect(ok, what) { if (!ok) throw new Error(what); }

// A phone in landscape: touch at 3x.
const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
const problems = [];  // console errors and uncaught exceptions of every page
async function phonePage(context, viewport = phone) {
  const page = await context.newPage();
  page.on('console', m => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', e => problems.push(e.message));
  await page.emulate({viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile Safari/537.36'});
  return page;
}

function finish() {
  const passed = results.filter(r => r).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

module.exports = {check, expect, phone, problems, phonePage, results, finish};
