// The browser game in Debian's Chromium, driven by puppeteer-core as a phone: touch at 3x in landscape, and
// held upright; served from 127.0.0.1. Also the measures of measure.js on a fixture page of known answers.
// Prints one line per check and then "N passed, N failed"; exits 1 on a failure.
//   node tests/web/page_test.js build/web/site
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server');
const measure = require('./measure');
const {check, expect, phone, problems, phonePage, results} = require('./harness');

const site = path.resolve(process.argv[2] || 'build/web/site');
const walkthroughs = path.resolve(__dirname, '../walkthroughs');
const chromium = process.env.MIRLOX_CHROMIUM || '/usr/bin/chromium';
const upright = {...phone, width: 390, height: 844, isLandscape: false};
// From the start to the first scene of episode 1, as scripted play's commands.
const intoEpisode1 = ['settle', 'tap play_btn', 'settle', 'tap card1/btn', 'settle', 'tap play_btn', 'settle'];

function same(actual, expected, what) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) return;
  if (Array.isArray(actual) && Array.isArray(expected)) {  // lines: the first that differs, not all of them
    let i = 0;
    while (i < actual.length && i < expected.length && actual[i] === expected[i]) ++i;
    throw new Error(`${what}: line ${i + 1} is ${JSON.stringify(actual[i])}, expected ${JSON.stringify(expected[i])}` +
                    ` (${actual.length} lines, expected ${expected.length})`);
  }
  throw new Error(`${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

const pause = ms => new Promise(r => setTimeout(r, ms));
// Scripted play's commands, one after another, and the lines they printed.
const commands = (page, lines) => page.evaluate(ls => ls.map(l => mirlox.command(l)).flat(), lines);
async function started(page) { await page.waitForFunction('window.mirlox && window.mirlox.ready', {timeout: 30000}); }
async function state(page) {
  const lines = await page.evaluate(() => mirlox.command('state'));
  return JSON.parse(lines[lines.length - 1].replace(/^state /, ''));
}
// Waits until the game's state passes `test` (the game runs in real time).
async function until(page, test, what) {
  for (let i = 0; i < 300; ++i) {
    const s = await state(page);
    if (test(s)) return s;
    await new Promise(r => setTimeout(r, 50));
  }
  throw new Error(`the game never reached ${what}; it is at ${JSON.stringify(await state(page))}`);
}
// A real touch at the middle of where the object at `objectPath` is drawn; returns the presses it made.
async function touch(page, objectPath) {
  let box = null;
  for (let i = 0; i < 100 && !box; ++i) {  // it may still be on its way in
    box = await page.evaluate(p => mirlox.where(p), objectPath);
    if (!box) await new Promise(r => setTimeout(r, 50));
  }
  expect(box, `${objectPath} is not on the screen`);
  const before = await page.evaluate(() => mirlox.presses());
  await page.touchscreen.tap(box.x + box.w / 2, box.y + box.h / 2);
  await new Promise(r => setTimeout(r, 100));  // a mouse press after the touch would come now
  return (await page.evaluate(() => mirlox.presses())) - before;
}

// The page's description of the screen `what`, read in one go with where() of each thing: it answers, every
// path is its own, each thing's box is where where() says it is drawn, a tap target's hit box holds the
// middle of its box, and each text's size (in CSS pixels, as its box) fits its line box.
async function describedAsDrawn(page, what) {
  const {d, wheres} = await page.evaluate(() => {
    const d = mirlox.describe();
    return {d, wheres: d.things.map(t => mirlox.where(t.path))};
  });
  expect(d.title, `no title on ${what}`);
  expect(d.things.length > 0 && d.texts.length > 0, `nothing described on ${what}`);
  const paths = d.things.map(t => t.path);
  same(new Set(paths).size, paths.length, `paths on ${what} told apart`);
  const near = (a, b) => Math.abs(a - b) < 0.05;
  d.things.forEach((t, i) => {
    const w = wheres[i];
    expect(w, `${t.path} on ${what}: where() finds nothing`);
    expect([w.x, w.y, w.w, w.h].every((v, k) => near(v, t.box[k])),
           `${t.path} on ${what}: described at ${JSON.stringify(t.box)}, where() says ${JSON.stringify(w)}`);
    if (!t.tappable) return;
    const [x, y, width, height] = t.hit, cx = t.box[0] + t.box[2] / 2, cy = t.box[1] + t.box[3] / 2;
    expect(cx >= x && cx <= x + width && cy >= y && cy <= y + height,
           `${t.path} on ${what}: the middle of ${JSON.stringify(t.box)} is outside its hit box ${JSON.stringify(t.hit)}`);
  });
  for (const t of d.texts)
    expect(t.size > 0 && t.size <= t.box[3] + 0.5, `"${t.text}" on ${what}: size ${t.size} in a line ${t.box[3]} high`);
  return d;
}

// What the desktop build prints for a walkthrough, and the save files it leaves, as run_walkthrough.cmake
// compares them.
function expected(name) {
  const read = ext => { const f = path.join(walkthroughs, name + ext); return fs.existsSync(f) ? fs.readFileSync(f, 'utf8') : null; };
  return {out: read('.out'), err: read('.err') || '', saves: read('.saves')};
}

// The frame the headless game for node resumes episode 1 at from the save files `saves` (name -> text).
function resumedHeadless(saves) {
  const game = path.resolve(site, '../headless/mirlox');
  const data = fs.mkdtempSync(path.join(require('os').tmpdir(), 'mirlox-web-'));
  for (const [name, text] of Object.entries(saves)) fs.writeFileSync(path.join(data, name), text);
  const said = require('child_process').execFileSync(
    game, ['--headless', '--seed', '1', '--device-arch', 'ARM', '--data-dir', data],
    {input: [...intoEpisode1, 'state', ''].join('\n'), encoding: 'utf8'});
  fs.rmSync(data, {recursive: true, force: true});
  return JSON.parse(said.split('\n').filter(l => l.startsWith('state ')).pop().replace(/^state /, '')).frame;
}

// One record of the saves' IndexedDB, as text (null when there is none), read or written from inside a page.
function dbRecord(page, key) {
  return page.evaluate(key => new Promise((resolve, reject) => {
    const req = indexedDB.open('/data');
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const get = req.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get(key);
      get.onsuccess = () => { req.result.close(); resolve(get.result ? new TextDecoder().decode(get.result.contents) : null); };
      get.onerror = () => reject(get.error);
    };
  }), key);
}
function plantRecords(page, sizes) {  // path -> bytes of junk, put straight into the saves' database
  return page.evaluate(sizes => new Promise((resolve, reject) => {
    const req = indexedDB.open('/data');
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
      for (const [key, n] of Object.entries(sizes))
        tx.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 33188, contents: new Uint8Array(n).fill(123)}, key);
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), sizes);
}
const shown = (page, id) => page.evaluate(id => document.getElementById(id).style.display === 'flex', id);
// polled by time: a tab behind another draws no frames, so it would never poll by animation frame
const synced = page => page.waitForFunction('!mirlox.syncing()', {timeout: 10000, polling: 100});

async function playWalkthrough(browser, url, name) {
  const script = fs.readFileSync(path.join(walkthroughs, name + '.play'), 'utf8');
  const arch = /^# args:.*--device-arch (\S+)/m.exec(script);
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(`${url}?seed=1&clock=script&device-arch=${arch ? arch[1] : 'x86_64'}`);
  await started(page);
  const played = await page.evaluate(text => {
    const out = mirlox.log().filter(l => !l.startsWith('error: '));
    const err = [];
    for (const line of text.split('\n')) {
      if (document.getElementById('ended').style.display === 'flex') break;  // the game ended
      for (const l of mirlox.command(line)) (l.startsWith('error: ') ? err : out).push(l);
    }
    const saves = FS.readdir('/data').filter(f => f !== '.' && f !== '..').sort()
      .map(f => `== ${f}\n${FS.readFile('/data/' + f, {encoding: 'utf8'}).replace(/\n+$/, '')}\n`).join('');
    return {out: out.map(l => l + '\n').join(''), err: err.map(l => l + '\n').join(''), saves,
            ended: document.getElementById('ended').style.display === 'flex'};
  }, script);
  await context.close();
  return played;
}

(async () => {
  const server = await serve(site);
  const browser = await puppeteer.launch({executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required']});
  const page = await phonePage(browser.defaultBrowserContext());  // installable only outside incognito
  let shownAt = 0;

  await check('the page starts on a phone at device pixels, told "ARM", and keeps the screen awake', async () => {
    const begun = Date.now();
    await page.goto(server.url);
    await started(page);
    await page.waitForFunction('mirlox.firstFrame() > 0', {timeout: 10000});
    shownAt = await page.evaluate(() => mirlox.firstFrame());
    console.log(`  first frame ${shownAt.toFixed(0)} ms after the page began to load (${Date.now() - begun} ms here)`);
    same(await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]),
         [phone.width * 3, phone.height * 3], 'canvas size');
    same(await page.evaluate(() => mirlox.arch()), 'ARM', 'architecture');
    // on a phone the game keeps the screen awake: the page holds the screen wake lock
    await page.waitForFunction('mirlox.awake()', {timeout: 5000});
    await until(page, s => s.window === 'mm', 'the main menu');
  });

  // The pictures load after the first frame, which shows them plain: the frame after they arrive draws them.
  await check('the main menu draws its backdrop and title pictures once they have loaded', async () => {
    await page.waitForFunction(() => ['art/shell/backdrops/main_menu.svg', 'art/shell/title.svg']
      .every(u => mirlox.pictures().loaded.includes(u)), {timeout: 10000});
    await page.waitForFunction('mirlox.pictures().drawn > 0', {timeout: 5000});
  });

  await check('describe() on the main menu agrees with where()', async () => {
    const d = await describedAsDrawn(page, 'the main menu');
    same(d.title, 'Mirlox', 'title of the main menu');
    same(d.backdrop.picture, 'shell/backdrops/main_menu.svg', 'picture behind the main menu');
    expect(d.things.some(t => t.path.endsWith('/play_btn') && t.tappable), 'no Play button to tap');
  });

  await check('the first touch starts the sound, and a touch on Play is one press', async () => {
    same(await page.evaluate(() => mirlox.audioState()), 'none', 'sound before any touch');
    same(await touch(page, 'play_btn'), 1, 'presses for one touch');
    await until(page, s => s.window === 'lvl', 'the episode selection');
    await page.waitForFunction('mirlox.audioState() === "running"', {timeout: 5000});
    // the menu's music comes out of the game's mixer through Web Audio
    await page.waitForFunction('mirlox.soundBlocks() > 0', {timeout: 5000});
  });

  await check('a long press on an empty spot is fast play', async () => {
    const box = await page.evaluate(() => document.getElementById('game').getBoundingClientRect().toJSON());
    await page.touchscreen.touchStart(box.left + 20, box.top + box.height / 2);  // the strip beside the design
    await new Promise(r => setTimeout(r, 900));
    same(await page.evaluate(() => mirlox.fast()), true, 'fast play while held');
    await page.touchscreen.touchEnd();
    await new Promise(r => setTimeout(r, 100));
    same(await page.evaluate(() => mirlox.fast()), false, 'fast play after the release');
  });

  await check('touches on a card and its play button start episode 1', async () => {
    same(await touch(page, 'card1/btn'), 1, 'presses on the card');
    await new Promise(r => setTimeout(r, 300));
    same(await touch(page, 'play_btn'), 1, 'presses on play');
    await until(page, s => s.window === 'game' && s.frame === 1054 && !s.playing, 'the first scene of episode 1');
  });

  await check('describe() on a scene agrees with where()', async () => {
    const d = await describedAsDrawn(page, 'the first scene of episode 1');
    const caption = d.things.find(t => t.role === 'caption');
    expect(caption, 'no caption on the scene');
    same(d.title, caption.label, 'title of the scene');
    expect(d.things.some(t => t.path.endsWith('/s1054') && t.role === 'hotspot'), 'no hotspot s1054');
  });

  await check('touches on the first hotspots of episode 1 each click once', async () => {
    for (const [hotspot, next] of [['s1054', 1072], ['s1072', 1090]]) {
      same(await touch(page, hotspot), 1, `presses on ${hotspot}`);
      await until(page, s => s.frame === next && !s.playing, `frame ${next}`);
      const clicked = (await page.evaluate(() => mirlox.log())).filter(l => l === `CLICKED ${hotspot}${hotspot.slice(1)}`);
      same(clicked.length, 1, `CLICKED lines for ${hotspot}`);
    }
  });

  await check('a 4 MB line to window.mirlox.command is refused and the next command plays', async () => {
    const said = await page.evaluate(() => mirlox.command('tap ' + 'x'.repeat(4 << 20)));
    same(said, ['error: the line is longer than 65536 bytes'], 'the lines for a 4 MB command');
    // within the limit in letters, over it in bytes: letters of two bytes each
    same(await page.evaluate(() => mirlox.command('tap ' + '\u00e9'.repeat(32767))),
         ['error: the line is longer than 65536 bytes'], 'the lines for 65538 bytes of two-byte letters');
    const s = await state(page);
    same([s.window, s.frame], ['game', 1090], 'the game after the long lines');
  });

  // The episode's way file came from beside the page when the episode started: the mark is there at once.
  await check('a touch on the hint button marks the next step within a few seconds', async () => {
    const pressed = Date.now();
    same(await touch(page, 'side_mc_3/hint_btn'), 1, 'presses on the hint button');
    await page.waitForFunction(() => mirlox.describe().texts.some(t => t.path && /hint_mark$/.test(t.path) &&
                                                                      !/^Working out/.test(t.text)), {timeout: 5000});
    console.log(`  the mark ${Date.now() - pressed} ms after the touch (with the touch's own wait)`);
    const said = (await page.evaluate(() => mirlox.log())).filter(l => l.startsWith('walkthrough:'));
    same(said, ['walkthrough: tap s780, 149 taps to the end'], 'the walkthrough\'s lines');
    same((await state(page)).frame, 1090, 'the frame after the hint');
  });

  await check('hiding the page is one focus loss: the sound goes quiet once and the saves are written', async () => {
    const before = await page.evaluate(() => [mirlox.log().length, mirlox.syncs()]);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
      window.dispatchEvent(new Event('pagehide'));
    });
    const hidden = await page.evaluate(n => mirlox.log().slice(n), before[0]);
    same(hidden, ['soundVolume=0', 'musicVolume=0'], 'log lines when hidden');
    expect(await page.evaluate(() => mirlox.syncs()) > before[1], 'no sync of the saves when hidden');
    await page.evaluate(() => {
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    same(await page.evaluate(n => mirlox.log().slice(n), before[0] + 2), ['soundVolume=1', 'musicVolume=1'],
         'log lines when shown again');
  });

  await check('the back gesture opens the options overlay and the page stays', async () => {
    const url = page.url();
    await page.goBack();
    await until(page, s => s.overlays.includes('menumc'), 'the options overlay');
    same(page.url(), url, 'address after the back gesture');
    await page.goBack();
    await until(page, s => !s.overlays.includes('menumc'), 'the overlay closed by a second back gesture');
  });

  // A phone hides the page before it ends it. An episode saves itself every few seconds and when the game
  // loses focus, not at every frame: given the saves the page holds once hidden, the headless game says
  // where the episode resumes.
  await check('a page hidden and reloaded resumes the episode from IndexedDB where it was', async () => {
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const read = () => page.evaluate(() => Object.fromEntries(FS.readdir('/data').filter(f => f.endsWith('.json'))
      .map(f => [f, FS.readFile('/data/' + f, {encoding: 'utf8'})])));
    // the page is not really hidden, so its clock goes on: wait out the next autosave (41 ticks)
    let saves = await read(), last = null;
    while (JSON.stringify(saves) !== JSON.stringify(last)) {
      last = saves;
      await new Promise(r => setTimeout(r, 2500));
      saves = await read();
    }
    await page.waitForFunction('!mirlox.syncing()');
    const frameBefore = resumedHeadless(saves);
    expect(frameBefore !== 1054, 'the saves resume at the first scene: the check would show nothing');
    await page.reload();
    await started(page);
    await until(page, s => s.window === 'mm', 'the main menu after the reload');
    const said = await commands(page, intoEpisode1);
    same(said.filter(l => l.startsWith('error: ')), [], 'errors from the commands');
    const s = await until(page, s => s.window === 'game' && !s.playing, 'the episode');
    same(s.frame, frameBefore, 'frame after resuming');
  });

  await check('the service worker controls the page and Chromium finds nothing against installing it', async () => {
    await page.waitForFunction('navigator.serviceWorker.controller !== null', {timeout: 10000});
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    same(installabilityErrors, [], 'installability errors');
  });

  await check('with the server stopped, a reload still starts and plays', async () => {
    await server.stop();
    await page.reload();
    await started(page);
    await until(page, s => s.window === 'mm', 'the main menu offline');
    await page.waitForFunction('mirlox.pictures().drawn > 0', {timeout: 5000});  // the art is cached too
    same(await touch(page, 'play_btn'), 1, 'presses offline');
    await until(page, s => s.window === 'lvl', 'the episode selection offline');
  });
  await page.close();

  const again = await serve(site);
  await check('in a desktop browser a click is one press, and Escape, Tab and Enter work as in the window', async () => {
    const context = await browser.createBrowserContext();
    const desk = await context.newPage();
    desk.on('console', m => { if (m.type() === 'error') problems.push(m.text()); });
    desk.on('pageerror', e => problems.push(e.message));
    await desk.setViewport({width: 1280, height: 720});
    await desk.goto(again.url);
    await started(desk);
    same(await desk.evaluate(() => mirlox.arch()), '', 'architecture of a mouse-first device');
    await until(desk, s => s.window === 'mm', 'the main menu');
    let box = null;
    for (let i = 0; i < 100 && !box; ++i) box = await desk.evaluate(() => mirlox.where('play_btn'));
    const before = await desk.evaluate(() => mirlox.presses());
    await desk.mouse.click(box.x + box.w / 2, box.y + box.h / 2);
    same(await desk.evaluate(() => mirlox.presses()) - before, 1, 'presses for one click');
    await until(desk, s => s.window === 'lvl', 'the episode selection');
    await desk.keyboard.press('Escape');
    await until(desk, s => s.overlays.includes('menumc'), 'the options overlay opened by Escape');
    await desk.keyboard.press('Escape');
    await until(desk, s => !s.overlays.includes('menumc'), 'the options overlay closed by Escape');
    // Tab focuses the first target in reading order, the Back button in the top left corner; Enter taps it
    await desk.keyboard.press('Tab');
    await desk.keyboard.press('Enter');
    await until(desk, s => s.window === 'mm', 'the main menu through Tab and Enter');
    await context.close();
  });

  await check('held upright, a phone is asked to turn: the game loses focus and its clock stands until the turn', async () => {
    const context = await browser.createBrowserContext();
    const up = await phonePage(context, upright);
    // six ticks a second: the timeline is still on its way when the phone is turned
    await up.goto(`${again.url}?fps=6`);
    await started(up);
    const asked = () => up.evaluate(() => {
      const r = document.getElementById('rotate'), box = r.getBoundingClientRect();
      const top = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
      return {shown: !r.hidden && getComputedStyle(r).display !== 'none', covers: r.contains(top),
              box: [box.width, box.height], words: r.textContent.replace(/\s+/g, ' ').trim(), upright: mirlox.upright()};
    });
    let a = await asked();
    same([a.shown, a.covers, a.upright, a.box], [true, true, true, [upright.width, upright.height]], '#rotate at the start');
    expect(/turn your phone/i.test(a.words), `the request says "${a.words}"`);
    const log = () => up.evaluate(() => mirlox.log());
    // the game's start-up waits for the turn too: it has not come to the main menu a second later
    const waiting = await state(up);
    await pause(1000);
    same([await state(up), waiting.window], [waiting, ''], 'the game before the turn');
    await up.setViewport(phone);
    await up.waitForFunction('!mirlox.upright()', {timeout: 5000});
    same((await asked()).shown, false, '#rotate after the turn');
    await until(up, s => s.window === 'mm', 'the main menu after the turn');
    const said = await commands(up, intoEpisode1);
    same(said.filter(l => l.startsWith('error: ')), [], 'errors on the way into episode 1');
    await until(up, s => s.window === 'game' && s.frame === 1054 && !s.playing, 'the first scene of episode 1');

    await up.evaluate(() => mirlox.command('tap s1054'));  // the timeline plays on to 1072
    const before = await up.evaluate(() => [mirlox.log().length, mirlox.syncs()]);
    await up.setViewport(upright);
    await up.waitForFunction('mirlox.upright()', {timeout: 5000});
    const turnedAt = await state(up);
    expect(turnedAt.playing && turnedAt.frame < 1072, `the timeline is at ${JSON.stringify(turnedAt)} when turned`);
    a = await asked();
    same([a.shown, a.covers], [true, true], '#rotate held upright in the episode');
    const volumes = lines => lines.filter(l => /^(sound|music)Volume=/.test(l));
    same(volumes((await log()).slice(before[0])), ['soundVolume=0', 'musicVolume=0'], 'volumes when turned upright');
    expect(await up.evaluate(() => mirlox.syncs()) > before[1], 'no sync of the saves when turned upright');
    await pause(1500);  // nine ticks' time
    const stood = await state(up);
    same([stood.frame, stood.playing], [turnedAt.frame, true], 'the timeline while upright');

    const back = await up.evaluate(() => mirlox.log().length);
    await up.setViewport(phone);
    await up.waitForFunction('!mirlox.upright()', {timeout: 5000});
    const resumed = await state(up);
    expect(resumed.frame >= turnedAt.frame && resumed.frame < turnedAt.frame + 3,
           `the timeline goes on from ${turnedAt.frame}, it is at ${resumed.frame}`);
    same(volumes((await log()).slice(back)), ['soundVolume=1', 'musicVolume=1'], 'volumes after the turn');
    await until(up, s => s.frame === 1072 && !s.playing, 'frame 1072 after the turn');
    same((await log()).filter(l => l === 'CLICKED s10541054').length, 1, 'clicks on s1054');
    await context.close();
  });

  await check('a finger\'s tap on a held item names it for two seconds', async () => {
    const context = await browser.createBrowserContext();
    const held = await phonePage(context);
    await held.goto(`${again.url}?seed=1&clock=script`);
    await started(held);
    const toTheJar = ['s1054', 's1072', 's1090', 's1109', 's1127', 's1143', 'howtomc/close_btn', 's3_212', 'bankaBtn']
      .map(p => [`tap ${p}`, 'settle']).flat();
    const said = await commands(held, [...intoEpisode1, ...toTheJar]);
    same(said.filter(l => l.startsWith('error: ')), [], 'errors on the way to the jar');
    const d = await held.evaluate(() => mirlox.describe());
    const slot = d.things.find(t => t.role === 'slot');
    expect(slot, 'no held item in the strip');
    expect(slot.picture, `the held item ${slot.path} is drawn plain, with its name always on: the check would show nothing`);
    const named = () => held.evaluate(p => mirlox.describe().texts.some(t => t.path === p), slot.path);
    same(await named(), false, `the name of ${slot.label} before the tap`);
    await held.touchscreen.tap(slot.box[0] + slot.box[2] / 2, slot.box[1] + slot.box[3] / 2);
    const tapped = Date.now();
    same(await named(), true, `the name of ${slot.label} just after the tap`);
    await pause(1500 - (Date.now() - tapped));
    same(await named(), true, `the name of ${slot.label} 1.5 s after the tap`);
    await pause(2600 - (Date.now() - tapped));
    same(await named(), false, `the name of ${slot.label} 2.6 s after the tap`);
    await context.close();
  });

  await check('the mouse pointer is a hand over what a press would reach, and only there', async () => {
    const context = await browser.createBrowserContext();
    const desk = await context.newPage();
    await desk.setViewport({width: 1280, height: 720});
    await desk.goto(`${again.url}?seed=1&clock=script`);
    await started(desk);
    await desk.evaluate(() => mirlox.command('settle'));
    const play = await desk.evaluate(() => mirlox.where('play_btn'));
    const cursorAt = async (x, y) => {
      await desk.mouse.move(x, y);
      await pause(100);  // the next animation frame sets it
      return desk.evaluate(() => getComputedStyle(document.getElementById('game')).cursor);
    };
    same(await cursorAt(play.x + play.w / 2, play.y + play.h / 2), 'pointer', 'the pointer on Play');
    same(await cursorAt(640, 40), 'auto', 'the pointer on the main menu\'s ground');
    // a button comes to the resting pointer: the selection screen's Back button stands where the main menu has
    // nothing to tap
    await commands(desk, ['tap play_btn', 'settle']);
    const back = await desk.evaluate(() => mirlox.where('lvl_mc_11/back_btn'));
    await commands(desk, ['tap lvl_mc_11/back_btn', 'settle']);
    same(await cursorAt(back.x + back.w / 2, back.y + back.h / 2), 'auto', 'the pointer where Back will stand');
    await commands(desk, ['tap play_btn', 'settle']);
    await pause(100);
    same(await desk.evaluate(() => getComputedStyle(document.getElementById('game')).cursor), 'pointer',
         'the pointer on Back, come to it');
    await context.close();
  });

  await check('the safe areas of a notched phone take the colours the game draws at their edges', async () => {
    const context = await browser.createBrowserContext();
    const notched = await phonePage(context);
    const cdp = await notched.createCDPSession();
    const insets = {left: 47, right: 47, top: 0, bottom: 21};
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
    await notched.goto(`${again.url}?seed=1&clock=script`);
    await started(notched);
    await notched.evaluate(() => mirlox.command('settle'));
    await notched.waitForFunction(() => mirlox.pictures().loading === 0 && mirlox.pictures().drawn > 0, {timeout: 10000});
    await pause(600);  // the bands follow within a quarter of a second
    const {decodePng} = require('./png');
    const shot = decodePng(await notched.screenshot({type: 'png'}));
    const k = phone.deviceScaleFactor;
    const mean = (x0, y0, x1, y1) => {  // the mean colour of a box in CSS px
      const sum = [0, 0, 0];
      let n = 0;
      for (let y = Math.round(y0 * k); y < Math.round(y1 * k); ++y)
        for (let x = Math.round(x0 * k); x < Math.round(x1 * k); ++x, ++n)
          for (let c = 0; c < 3; ++c) sum[c] += shot.data[(y * shot.width + x) * 4 + c];
      return sum.map(v => Math.round(v / n));
    };
    const far = (a, b) => Math.max(...a.map((v, i) => Math.abs(v - b[i])));
    const ground = [0x1e, 0x22, 0x30];
    const w = phone.width, h = phone.height, bottom = h - insets.bottom;
    for (const [band, beside, inside] of [
      ['left', [0, 0, insets.left, bottom], [insets.left, 0, insets.left + 1, bottom]],
      ['right', [w - insets.right, 0, w, bottom], [w - insets.right - 1, 0, w - insets.right, bottom]],
      ['bottom', [insets.left, bottom, w - insets.right, h], [insets.left, bottom - 1, w - insets.right, bottom]]]) {
      const edge = mean(...inside), drawn = mean(...beside);
      expect(far(edge, ground) > 30, `the game's ${band} edge is ${edge}, near the page's ground: the check would show nothing`);
      expect(far(drawn, edge) <= 6, `the ${band} safe area is ${drawn}, the game's edge beside it ${edge}`);
    }
    await context.close();
  });

  await check('the measures give the known answers on a fixture page', async () => {
    const fixture = await serve(path.join(__dirname, 'fixture'));
    const context = await browser.createBrowserContext();
    const fix = await context.newPage();
    await fix.setViewport({width: 600, height: 300, deviceScaleFactor: 2});
    await fix.goto(fixture.url + 'measures.html');
    const c = await measure.capture(fix);
    const near = (got, want, what, by = 0.02) => expect(Math.abs(got - want) <= by, `${what}: ${got}, expected ${want}`);
    const sizes = Object.fromEntries(measure.textSizes(c).map(t => [t.text, [t.size, t.least]]));
    same(sizes, {Twelve: [12, 12], Eleven: [11, 12], 'A story line': [13, 14], Fourteen: [14, 14], 'Grey 77': [20, 12],
                 'Grey 76': [20, 12], Picture: [20, 12], Mostly: [20, 12], Greyed: [16, 12]},
         'text sizes and their least ("Under" and what is on the screen of "Edge" lie under shades)');
    const areas = measure.tapAreas(c);
    same(areas.map(a => a.path), ['a', 'b', 'c', 'd', 'e', 'f', 'f/g'], 'tap areas reached (h lies under the shade)');
    same(areas.find(a => a.path === 'b').hit, [140, 120, 40, 50], 'the tap area of b');
    const gaps = Object.fromEntries(measure.tapGaps(areas).map(g => [`${g.a}-${g.b}`, g.gap]));
    same('f-f/g' in gaps, false, 'a gap between a card and its own button');
    for (const [pair, want] of [['a-b', 10], ['b-c', 6], ['c-d', Math.hypot(6, 6)], ['d-e', Math.hypot(5, 5)], ['a-c', 56]])
      near(gaps[pair], want, `the gap ${pair}`, 0.01);
    near(measure.bandShare(c.shot), 70 / 600, 'the share of band columns', 0.001);
    const ratios = Object.fromEntries(measure.contrasts(c).map(t => [t.text, t.ratio]));
    for (const [text, want] of [['Grey 77', 4.478], ['Grey 76', 4.542], ['Picture', 2.817], ['Mostly', 21], ['Twelve', 21]])
      near(ratios[text], want, `the contrast of "${text}"`);
    same(ratios.Greyed, null, 'the contrast of a greyed control\'s label');
    same(measure.failures(c, 'fixture', true), [
      'fixture: text "Eleven": 11 px, under 12',
      'fixture: text "A story line": 13 px, under 14',
      'fixture: tap area b: 40 x 50 px, under 44 x 44',
      'fixture: tap areas b and c: 6 px apart, under 8',
      'fixture: tap areas d and e: 7.1 px apart, under 8',
      'fixture: band columns: 11.7 % of the width, over 10 %',
      'fixture: text "Grey 77": contrast 4.48:1, under 4.5:1',
      'fixture: text "Picture": contrast 2.82:1, under 4.5:1'], 'failures on the fixture');
    await context.close();
    await fixture.stop();
  });

  for (const name of ['shell_startup', 'shell_screens', 'shell_howto_overlay', 'shell_options_overlay', 'ep1']) {
    await check(`window.mirlox.command plays walkthrough ${name} as the desktop build does`, async () => {
      const want = expected(name);
      const got = await playWalkthrough(browser, again.url, name);
      same(got.out.split('\n'), want.out.split('\n'), 'standard output');
      same(got.err.split('\n'), want.err.split('\n'), 'standard error');
      if (want.saves !== null) same(got.saves.split('\n'), want.saves.split('\n'), 'save files');
      // the back key on the main menu ends the game: a page cannot close, so it offers to play again
      if (name === 'shell_options_overlay') same(got.ended, true, 'the "Play again" screen');
    });
  }
  await check('two tabs lose nothing: the second asks, takes over with the first one\'s last save, and the first stops', async () => {
    const context = await browser.createBrowserContext();
    const first = await phonePage(context);
    await first.goto(`${again.url}?seed=1&clock=script`);
    await started(first);
    const toScene = ['settle', 'tap play_btn', 'settle', 'tap card1/btn', 'settle', 'tap play_btn', 'settle', 'focus lost'];
    await first.evaluate(lines => lines.forEach(l => mirlox.command(l)), toScene);
    await synced(first);
    const atStart = await dbRecord(first, '/data/mirlox1.json');
    const second = await phonePage(context);
    await second.goto(`${again.url}?seed=1&clock=script`);
    await second.waitForFunction("document.getElementById('elsewhere').style.display === 'flex'", {timeout: 10000});
    same(await second.evaluate(() => mirlox.ready), false, 'the second tab started before it was asked');
    // the first tab plays on while the second asks: a scene further, written on a focus loss
    await first.evaluate(() => ['focus gained', 'tap s1054', 'settle', 'focus lost'].forEach(l => mirlox.command(l)));
    await synced(first);
    const lastSave = await dbRecord(first, '/data/mirlox1.json');
    expect(lastSave !== atStart, `the first tab saved nothing new: ${lastSave}`);
    await second.click('#playHere');
    await started(second);
    same(await second.evaluate(() => FS.readFile('/data/mirlox1.json', {encoding: 'utf8'})), lastSave,
         'what the second tab read');
    await first.waitForFunction("document.getElementById('lost').style.display === 'flex'", {timeout: 10000, polling: 100});
    // the first tab goes on being told things, and none of it reaches the saves any more
    await first.evaluate(() => ['focus gained', 'tap s1072', 'settle', 'focus lost'].forEach(l => mirlox.command(l)));
    expect(await first.evaluate(() => FS.readFile('/data/mirlox1.json', {encoding: 'utf8'})) !== lastSave,
           'the first tab wrote nothing new of its own: the check would show nothing');
    await new Promise(r => setTimeout(r, 300));
    same(await dbRecord(second, '/data/mirlox1.json'), lastSave, 'the save after the first tab stopped');
    same(await shown(second, 'lost'), false, 'the second tab told it lost the saves');
    await context.close();
  });

  // Without Web Locks a second tab does not ask; the claim kept with the saves still lets one tab write.
  await check('without Web Locks the newer tab owns the saves and the older one stops at its next write', async () => {
    const context = await browser.createBrowserContext();
    const tabs = [];
    for (let i = 0; i < 2; ++i) {
      const tab = await phonePage(context);
      await tab.evaluateOnNewDocument(() => { Object.defineProperty(navigator, 'locks', {value: undefined}); });
      await tab.goto(`${again.url}?seed=1&clock=script`);
      await started(tab);
      tabs.push(tab);
    }
    const [older, newer] = tabs;
    await newer.evaluate(() => ['settle', 'tap play_btn', 'settle', 'tap card1/btn', 'settle', 'tap play_btn', 'settle',
                                'focus lost'].forEach(l => mirlox.command(l)));
    await synced(newer);
    const newerSave = await dbRecord(newer, '/data/mirloxvenda3.json');
    await older.evaluate(() => ['settle', 'tap play_btn', 'settle', 'tap card2/btn', 'settle', 'tap play_btn', 'settle',
                                'focus lost'].forEach(l => mirlox.command(l)));
    await older.waitForFunction("document.getElementById('lost').style.display === 'flex'", {timeout: 10000, polling: 100});
    same(await dbRecord(newer, '/data/mirloxvenda3.json'), newerSave, 'the record after the older tab wrote');
    same(await shown(newer, 'lost'), false, 'the newer tab told it lost the saves');
    await context.close();
  });

  await check('the page reads only the game\'s own stores from IndexedDB, none over the store limit', async () => {
    const context = await browser.createBrowserContext();
    const p = await phonePage(context), said = [];
    p.on('console', m => said.push(m.text()));
    await p.goto(`${again.url}?seed=1`);
    await started(p);
    await plantRecords(p, {'/data/junk.bin': 64 << 20, '/data/mirlox2.json': 5 << 20});
    await p.reload();
    await started(p);
    const files = await p.evaluate(() => FS.readdir('/data'));
    same(files.filter(f => f === 'junk.bin' || f === 'mirlox2.json'), [], 'planted files in the game\'s folder');
    await until(p, s => s.window === 'mm', 'the main menu');
    expect(said.includes('store: mirlox2.json is larger than 4194304 bytes; it is left in IndexedDB unread'),
           `no line for the oversized store in ${JSON.stringify(said)}`);
    expect((await dbRecord(p, '/data/junk.bin')) !== null, 'the junk was taken out of the database');
    await context.close();
  });

  await again.stop();

  await check('no error on the console', async () => same(problems, [], 'console errors'));
  await browser.close();
  const passed = results.filter(r => r).length;
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
})().catch(err => { console.log(`FAILED: the test run: ${err && err.stack || err}`); process.exit(1); });
