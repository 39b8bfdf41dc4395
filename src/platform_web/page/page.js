// The page around the game: the canvas, the saves on IndexedDB, touch, mouse and keys, the hand pointer, Web
// Audio, the page's lifecycle, the request to turn a phone held upright, the safe areas' colours, the back
// gesture, the wake lock, and window.mirlox for tests.
'use strict';
(function () {
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById('game');
  var ctx = canvas.getContext('2d', {alpha: false});
  var game = null;           // the exported calls, once the game has started
  var log = [];              // every line the game printed, for tests
  var ended = false;
  var audio = null, audioNode = null, audioBuffer = 0, audioFrames = 2048;
  var soundBlocks = 0;       // blocks of the mix that were not silent
  var wakeLock = null, wantAwake = false;
  var syncing = false, syncAgain = false, syncCount = 0;
  var firstFrame = 0;
  var clockFromScript = params.get('clock') === 'script';  // only commands move the clock, as headless
  var touchFirst = matchMedia('(pointer: coarse)');
  var upright = false;       // a touch-first device held upright: the game waits under the request to turn
  var hand = false;          // the pointer shows a hand
  var textHidden = false;    // tests measure the ground under the texts

  // The splash (index.html) stays until the main menu is drawn with its pictures. Its bar follows the bytes
  // of the wasm as they come, and of the script and the fonts once each is in, against the sum the build
  // wrote in.
  var splash = document.getElementById('splash');
  var splashTrack = document.getElementById('splashTrack'), splashBar = document.getElementById('splashBar');
  var splashBytes = Number(splash.getAttribute('data-bytes')) || 0;
  var wasmBytes = 0;
  function showProgress() {
    if (!(splashBytes > 0) || splash.hidden) return;
    var done = wasmBytes;
    performance.getEntriesByType('resource').forEach(function (e) {
      if (/\/(mirlox\.js|DejaVuSans(-Bold)?\.ttf)$/.test(new URL(e.name).pathname)) done += e.decodedBodySize || 0;
    });
    var percent = Math.round(Math.min(1, done / splashBytes) * 100);
    splashBar.style.width = percent + '%';
    splashTrack.setAttribute('aria-valuenow', String(percent));
  }
  if (typeof PerformanceObserver === 'function') new PerformanceObserver(showProgress).observe({type: 'resource'});
  // The wasm is asked for now, beside the game's script and the fonts, and read as it comes (counted for the
  // bar, kept until the game's script takes it up).
  var wasmResponse = fetch('mirlox.wasm', {credentials: 'same-origin'}).then(function (r) {
    if (!r.ok) throw new Error('mirlox.wasm: ' + r.status);
    if (!r.body || typeof ReadableStream !== 'function') return r;
    var reader = r.body.getReader();
    return new Response(new ReadableStream({
      start: function (into) {
        function more() {
          return reader.read().then(function (part) {
            if (part.done) { into.close(); return; }
            wasmBytes += part.value.length;
            showProgress();
            into.enqueue(part.value);
            return more();
          });
        }
        more().catch(function (err) { into.error(err); });
      }
    }), {headers: {'Content-Type': 'application/wasm'}});
  });
  function instantiateWasm(imports, receive) {
    wasmResponse.then(function (r) {
      if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(r, imports);
      return r.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    }).then(function (made) { receive(made.instance, made.module); },
            function (err) { Module.onAbort('the game\'s code did not load (' + (err.message || err) + ')'); });
    return {};
  }
  // The fonts are asked for by the page's preload links; the game waits for them before its first frame.
  var fontsLoaded = Promise.all([document.fonts.load('16px MirloxSans'), document.fonts.load('bold 16px MirloxSans')]);

  function arch() {
    if (params.has('device-arch')) return params.get('device-arch');
    return touchFirst.matches ? 'ARM' : '';
  }

  function args() {
    var a = [];
    var device = arch();
    if (device) a.push('--device-arch', device);
    if (params.has('seed')) a.push('--seed', params.get('seed'));
    if (params.has('fps')) a.push('--fps', params.get('fps'));
    return a;
  }

  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then(function () { return navigator.serviceWorker.ready; })
      .then(function (ready) { if (ready.active) ready.active.postMessage('keep the rest'); })
      .catch(function (err) {
        console.log('offline: the service worker could not be registered (' + err.message + ')');
      });
  }

  // The saves (saves.js): the game's stores, read from IndexedDB before the game starts and written after each
  // replace (the game asks through requestSync), when the page is hidden and when it goes away.
  function sync() {
    if (typeof FS === 'undefined' || MirloxSaves.lost()) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    ++syncCount;
    MirloxSaves.save(function (err) {
      syncing = false;
      if (err) console.log('store: the saves could not be written to IndexedDB (' + (err.message || err) + ')');
      if (syncAgain) { syncAgain = false; sync(); }
    });
  }

  // One tab plays on the saves: a second one asks before it takes them over, and the first then stops.
  function show(id, on) { document.getElementById(id).style.display = on ? 'flex' : 'none'; }
  function mountSaves() {
    addRunDependency('saves');
    MirloxSaves.onLost = function () {
      if (game) game._mirlox_focus(0);
      ended = true;
      keepAwake(false);
      show('stage', false);
      document.getElementById('rotate').hidden = true;
      show('elsewhere', false);
      show('lost', true);
    };
    MirloxSaves.claim(function play() {
      show('elsewhere', false);
      MirloxSaves.load(function () { removeRunDependency('saves'); });
    }, function ask(takeOver) {
      console.log('store: the game is open in another tab or window');
      show('elsewhere', true);
      document.getElementById('playHere').onclick = function () { this.disabled = true; takeOver(); };
    });
    // asked once per browser, so that it does not evict the saves
    var asked = true;
    try {
      asked = localStorage.getItem('mirloxPersistAsked') === '1';
      localStorage.setItem('mirloxPersistAsked', '1');
    } catch (err) { console.log('store: cannot remember that persistent storage was asked for (' + err.message + ')'); }
    if (!asked && navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        console.log('store: persistent storage ' + (granted ? 'granted' : 'not granted'));
      });
    }
  }

  // Canvas at device pixels: sharp on a 3x phone. The game's stage is sized in those pixels too.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var box = canvas.getBoundingClientRect();
    var w = Math.max(1, Math.round(box.width * ratio)), h = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    if (game) sizeGame(w, h);
  }

  // The game sizes its text and tap areas in CSS px for a finger on a touch-first device.
  function sizeGame(w, h) {
    game._mirlox_resize(w, h, window.devicePixelRatio || 1, touchFirst.matches ? 1 : 0);
  }

  function pixel(e) {
    var box = canvas.getBoundingClientRect(), ratio = canvas.width / Math.max(1, box.width);
    return [Math.round((e.clientX - box.left) * ratio), Math.round((e.clientY - box.top) * ratio)];
  }

  function now() { return performance.now() / 1000; }

  // The game is played across the screen. Held upright, a touch-first device shows the request to turn it
  // (#rotate) and the game loses focus, as when the page is hidden: the sound goes, the saves are written and
  // its clock stands. Turned again, it gains focus and plays on from where it was.
  function turned() {
    var nowUpright = touchFirst.matches && window.innerHeight > window.innerWidth;
    if (nowUpright === upright) return;
    upright = nowUpright;
    document.getElementById('rotate').hidden = !upright || ended;
    access.hidden = said.hidden = upright;  // the request to turn is all there is to hear
    if (!game || ended) return;  // the start looks for itself; an ended game has nothing to wait for
    if (upright) {
      game._mirlox_focus(0);
      sync();
      return;
    }
    if (document.visibilityState !== 'hidden') game._mirlox_focus(1);
    if (!clockFromScript) game._mirlox_start_clock(now());  // no ticks for the time it stood
  }

  // The hand over what a press would reach, as the game says.
  function pointWith() {
    var h = game._mirlox_hand() !== 0;
    if (h === hand) return;
    hand = h;
    canvas.style.cursor = h ? 'pointer' : '';
  }

  // The safe areas beside the game (a notch, a home bar) take the colours the game draws along the canvas's
  // edge beside them, read back from the canvas at most a few times a second.
  var bandsDrawn = 0, bandsAt = -1, framesDrawn = 0, bandsFailed = false;
  var bands = [['bandLeft', 'left'], ['bandRight', 'right'], ['bandTop', 'top'], ['bandBottom', 'bottom']];
  function paintBands(t) {
    if (bandsFailed || framesDrawn === bandsDrawn || t - bandsAt < 0.25) return;
    bandsDrawn = framesDrawn;
    bandsAt = t;
    var c = canvas.getBoundingClientRect();
    bands.forEach(function (band) {
      var el = document.getElementById(band[0]), r = el.getBoundingClientRect();
      if (r.width < 0.5 || r.height < 0.5) return;
      var across = band[1] === 'left' || band[1] === 'right';  // a band beside the canvas, or above or below
      var w = canvas.width, h = canvas.height, data;
      try {
        data = across ? ctx.getImageData(band[1] === 'left' ? 0 : w - 1, 0, 1, h).data
                      : ctx.getImageData(0, band[1] === 'top' ? 0 : h - 1, w, 1).data;
      } catch (err) {
        bandsFailed = true;
        console.log('safe areas: the canvas cannot be read back (' + err.message + '); they keep the page\'s ground');
        return;
      }
      var n = 12, count = data.length / 4, stops = [];
      for (var i = 0; i < n; ++i) {
        var from = Math.floor(i * count / n), to = Math.max(from + 1, Math.floor((i + 1) * count / n)), sum = [0, 0, 0];
        for (var k = from; k < to; ++k) for (var ch = 0; ch < 3; ++ch) sum[ch] += data[k * 4 + ch];
        var at = across ? (c.top + (i + 0.5) / n * c.height - r.top) / r.height
                        : (c.left + (i + 0.5) / n * c.width - r.left) / r.width;
        stops.push('rgb(' + sum.map(function (v) { return Math.round(v / (to - from)); }).join(',') + ') ' +
                   (at * 100).toFixed(1) + '%');
      }
      el.style.background = 'linear-gradient(' + (across ? 'to bottom' : 'to right') + ',' + stops.join(',') + ')';
    });
  }

  // The accessible layer (#access): a real button over each thing a player can tap, named in words, in the
  // keyboard's focus order, with a switch's state; and #said, a polite live region saying what a seeing
  // player sees change. Nothing of it shows: presses go through it to the canvas. Its words come from the
  // packages and the stores, so they go in as text, never as markup. It follows the drawn frame at most
  // 50 ms behind.
  var access = document.getElementById('access'), said = document.getElementById('said');
  var accessButtons = new Map();  // a control's path -> its button
  var accessDrawn = -1, accessAt = -1;
  function accessFocused() {
    var a = document.activeElement;
    return a && a.parentNode === access ? a : null;
  }
  function reach(path, tap) { return ccall('mirlox_reach', 'number', ['string', 'number'], [path, tap ? 1 : 0]) !== 0; }
  function accessButton(path) {
    var b = accessButtons.get(path);
    if (b) return b;
    b = document.createElement('button');
    b.type = 'button';
    b.tabIndex = 0;
    // Enter or Space on it, or a screen reader's press: the thing is tapped, as the keyboard's Enter taps it
    b.addEventListener('click', function () { startSound(); reach(path, true); accessDrawn = -1; });
    b.addEventListener('focus', function () { reach(path, false); });
    accessButtons.set(path, b);
    return b;
  }
  function say(words) {
    var line = document.createElement('p');
    line.textContent = words;
    said.appendChild(line);
    while (said.childNodes.length > 8) said.removeChild(said.firstChild);
  }
  function followFrame(t) {
    if (framesDrawn === accessDrawn || t - accessAt < 0.05) return;
    accessDrawn = framesDrawn;
    accessAt = t;
    var a = JSON.parse(ccall('mirlox_access', 'string', [], []));
    var k = cssPerPixel(), focused = accessFocused(), kept = new Set();
    a.controls.forEach(function (c, i) {
      var b = accessButton(c.path);
      kept.add(c.path);
      if (b.textContent !== c.name) b.textContent = c.name;
      if (c.on === null) b.removeAttribute('aria-pressed'); else b.setAttribute('aria-pressed', c.on ? 'true' : 'false');
      if (c.disabled) b.setAttribute('aria-disabled', 'true'); else b.removeAttribute('aria-disabled');
      b.style.left = c.hit[0] * k + 'px';
      b.style.top = c.hit[1] * k + 'px';
      b.style.width = c.hit[2] * k + 'px';
      b.style.height = c.hit[3] * k + 'px';
      if (access.children[i] !== b) access.insertBefore(b, access.children[i] || null);
    });
    accessButtons.forEach(function (b, path) {
      if (!kept.has(path)) { b.remove(); accessButtons.delete(path); }
    });
    if (focused) {
      // the focus stays on the layer: on the game's focus (an arrow key moved it), or where it was, or on the first
      var next = (a.focus && accessButtons.get(a.focus)) || (focused.isConnected ? focused : access.firstChild);
      if (next && document.activeElement !== next) next.focus();
    }
    a.say.forEach(say);
  }

  // Gamepads (the Gamepad API's standard mapping), read each animation frame: A, B, Start, the shoulders and
  // the D-pad go to the game by its own codes (src/app/web/page_main.cpp), and so does the left stick.
  var padButtons = [[0, 0], [1, 1], [9, 2], [4, 3], [5, 4], [12, 5], [13, 6], [14, 7], [15, 8]];  // [pad's, game's]
  var padsHeld = {};  // a pad's index -> the game's codes of its buttons held
  function readPads() {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < pads.length; ++i) {
      var pad = pads[i];
      if (!pad || !pad.connected) continue;
      var held = padsHeld[pad.index] || (padsHeld[pad.index] = {});
      padButtons.forEach(function (m) {
        var b = pad.buttons[m[0]], down = !!(b && (b.pressed || b.value > 0.5));
        if (down === !!held[m[1]]) return;
        held[m[1]] = down;
        if (down) startSound();
        game._mirlox_pad_button(m[1], down ? 1 : 0);
      });
      if (pad.axes.length >= 2) game._mirlox_pad_stick(pad.axes[0] || 0, pad.axes[1] || 0);
    }
  }
  // a pad that goes leaves nothing held: no fast play stuck on
  window.addEventListener('gamepaddisconnected', function (e) {
    var held = padsHeld[e.gamepad.index] || {};
    Object.keys(held).forEach(function (code) { if (held[code] && game) game._mirlox_pad_button(Number(code), 0); });
    delete padsHeld[e.gamepad.index];
  });

  // Browsers start sound only from a player's gesture: the first touch, click or key makes the page's audio,
  // and the game's mixer then plays at its rate: on an AudioWorklet where the browser has one (the mix is
  // made here, a tenth of a second ahead, and the worklet plays the blocks it is sent), else on a script
  // processor.
  var workletCode = 'registerProcessor("mirlox-mix", class extends AudioWorkletProcessor {' +
    'constructor() { super(); this.blocks = []; this.at = 0; this.port.onmessage = e => this.blocks.push(e.data); }' +
    'process(inputs, outputs) { const out = outputs[0][0]; let i = 0;' +
    'while (i < out.length && this.blocks.length) { const b = this.blocks[0]; const n = Math.min(out.length - i, b.length - this.at);' +
    'out.set(b.subarray(this.at, this.at + n), i); i += n; this.at += n; if (this.at === b.length) { this.blocks.shift(); this.at = 0; } }' +
    'out.fill(0, i); return true; } });';
  function mixInto(out) {
    game._mirlox_audio(audioBuffer, out.length);
    out.set(HEAPF32.subarray(audioBuffer >> 2, (audioBuffer >> 2) + out.length));
    for (var i = 0; i < out.length; ++i) if (out[i] !== 0) { ++soundBlocks; break; }
  }
  function startSound() {
    if (audio || !game) return;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) { console.log('no audio device, playing silent: this browser has no Web Audio'); audio = {state: 'none'}; return; }
    audio = new Context({latencyHint: 'interactive'});
    game._mirlox_audio_rate(audio.sampleRate);
    audioBuffer = game._malloc(audioFrames * 4);
    var onProcessor = function () {
      audioNode = audio.createScriptProcessor(audioFrames, 0, 1);
      audioNode.onaudioprocess = function (e) { mixInto(e.outputBuffer.getChannelData(0)); };
      audioNode.connect(audio.destination);
    };
    if (audio.audioWorklet && window.AudioWorkletNode) {
      var url = URL.createObjectURL(new Blob([workletCode], {type: 'application/javascript'}));
      audio.audioWorklet.addModule(url).then(function () {
        audioNode = new AudioWorkletNode(audio, 'mirlox-mix', {numberOfInputs: 0, outputChannelCount: [1]});
        audioNode.connect(audio.destination);
        var sent = 0;  // frames made so far, on the audio clock
        setInterval(function () {
          var due = Math.ceil((audio.currentTime + 0.1) * audio.sampleRate) - sent;
          if (due < 128) return;
          if (due > audioFrames) { sent += due - audioFrames; due = audioFrames; }  // a stalled page skips, never floods
          var block = new Float32Array(due);
          mixInto(block);
          sent += due;
          audioNode.port.postMessage(block, [block.buffer]);
        }, 20);
      }, onProcessor);
    } else {
      onProcessor();
    }
    if (audio.state !== 'running') audio.resume();
  }

  function keepAwake(on) {
    wantAwake = on;
    if (on && !wakeLock && navigator.wakeLock && document.visibilityState === 'visible') {
      navigator.wakeLock.request('screen').then(function (lock) {
        wakeLock = lock;
        lock.addEventListener('release', function () { wakeLock = null; });
        if (!wantAwake) lock.release();
      }, function (err) { console.log('screen: cannot keep the screen awake (' + err.message + ')'); });
    } else if (!on && wakeLock) {
      wakeLock.release();
    }
  }

  // The phone's back gesture is the device back key: an entry of our own stays in front of the game.
  function holdBackEntry() { history.pushState({mirlox: true}, ''); }

  function listen() {
    canvas.addEventListener('pointerdown', function (e) {
      if (!e.isPrimary || e.button > 0) return;
      e.preventDefault();  // no mouse events after a touch: each touch is one press
      canvas.focus();
      startSound();
      var p = pixel(e);
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* a synthetic pointer has no capture */ }
      game._mirlox_pointer_down(p[0], p[1], now());
    });
    canvas.addEventListener('pointerup', function (e) {
      if (!e.isPrimary || e.button > 0) return;
      e.preventDefault();
      var p = pixel(e);
      game._mirlox_pointer_up(p[0], p[1], e.pointerType !== 'mouse' ? 1 : 0);
      pointWith();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (!e.isPrimary) return;
      var p = pixel(e);
      game._mirlox_pointer_move(p[0], p[1], e.pointerType !== 'mouse' ? 1 : 0);
      pointWith();
    });
    canvas.addEventListener('pointerleave', function (e) {
      if (e.pointerType !== 'mouse') return;
      game._mirlox_pointer_left();
      pointWith();
    });
    canvas.addEventListener('pointercancel', function () { game._mirlox_pointer_left(); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });  // a long press is fast play
    var keys = {Escape: 9, Backspace: 1, Tab: 2, ArrowLeft: 3, ArrowRight: 4, ArrowUp: 5, ArrowDown: 6, Enter: 7,
                NumpadEnter: 7, ' ': 8};
    function key(e, down) {
      var code = keys[e.key];
      if (!code || upright) return;  // the game is covered by the request to turn
      // on a button of the page (the accessible layer's above all), Tab, Enter and the space bar are the
      // browser's: it moves along the layer, in the game's own focus order, and presses the button
      var onButton = document.activeElement && document.activeElement.tagName === 'BUTTON';
      if (onButton && (code === 2 || code === 7 || code === 8)) return;
      e.preventDefault();
      if (down) startSound();
      if (down && e.repeat && code !== 8) return;
      game._mirlox_key(code, down ? 1 : 0, e.shiftKey ? 1 : 0);
    }
    window.addEventListener('keydown', function (e) { key(e, true); });
    window.addEventListener('keyup', function (e) { key(e, false); });
    window.addEventListener('resize', fit);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') { game._mirlox_focus(0); sync(); }
      else { if (!upright) game._mirlox_focus(1); if (wantAwake) keepAwake(true); }
    });
    window.addEventListener('pagehide', function () { game._mirlox_focus(0); sync(); });
    // a page kept in the back-forward cache comes back without a new start
    window.addEventListener('pageshow', function (e) { if (e.persisted && !upright) game._mirlox_focus(1); });
    window.addEventListener('popstate', function () {
      if (ended) return;
      if (game._mirlox_back()) holdBackEntry();  // the game kept the back key: stay
      else history.back();                          // the game lets the back key leave the page
    });
    holdBackEntry();
  }

  function frame() {
    if (ended) return;
    var t = now();
    if (!upright) {
      readPads();
      if (!clockFromScript) game._mirlox_frame(t);
      else game._mirlox_draw(t);
      drawn();
      pointWith();
      paintBands(t);
      followFrame(t);
    }
    requestAnimationFrame(frame);
  }

  // The first frame that shows the game's pictures, none still to come, ends the splash (the frames before it
  // are the menu without them); then the service worker is asked to keep the game for offline play, the rest
  // of the pictures after it.
  // A picture that never comes (a stalled link) ends it too, ten seconds after the game's first frame: the
  // menu then shows with what it has rather than a splash that never goes.
  var gameFramesSince = 0;
  function drawn() {
    if (firstFrame) return;
    if (!gameFramesSince) gameFramesSince = performance.now();
    var late = performance.now() - gameFramesSince > 10000;
    if (!late && (!(framePictures > 0) || frameWaits)) return;
    if (late) console.log('art: the main menu is shown before all its pictures came');
    firstFrame = performance.now();
    splash.hidden = true;
    keepOffline();
  }

  function showEnded() {
    ended = true;
    keepAwake(false);
    sync();
    document.getElementById('stage').style.display = 'none';
    document.getElementById('rotate').hidden = true;
    document.getElementById('ended').style.display = 'flex';
  }
  document.getElementById('again').addEventListener('click', function () { location.reload(); });
  document.getElementById('again2').addEventListener('click', function () { location.reload(); });

  // Drawing for the game's painter (platform_web/canvas_painter.cpp), in canvas pixels.
  var fontName = 'MirloxSans, sans-serif';  // a character the game's texts do not have comes from the system
  var measured = new Map();
  function rgba(r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')'; }
  function font(pixels, bold) { return (bold ? 'bold ' : '') + pixels + 'px ' + fontName; }
  function lineHeight(pixels) { return Math.ceil(pixels * 1.164); }  // DejaVu Sans: ascent and descent
  // The text's lines: broken at line breaks, and between words where it would pass `wrap` (when > 0).
  function textLines(text, pixels, wrap, bold) {
    ctx.font = font(pixels, bold);
    var out = [];
    text.split('\n').forEach(function (para) {
      if (!(wrap > 0)) { out.push(para); return; }
      var words = para.split(' '), line = '';
      words.forEach(function (word) {
        var trial = line === '' ? word : line + ' ' + word;
        if (line !== '' && ctx.measureText(trial).width > wrap) { out.push(line); line = word; }
        else line = trial;
      });
      out.push(line);
    });
    return out;
  }
  // The art's pictures by address, each fetched once: {image, state} with state 'loading', 'ready' or 'broken'.
  var pictures = new Map();
  var picturesDrawn = 0;
  // The last frame's pictures (a broken one drawn plain counts) and whether one of them is still to come.
  var framePictures = 0, frameWaits = false;
  function pictureMissing(p) {
    if (p.state === 'broken') ++framePictures;
    else frameWaits = true;
    return false;
  }
  function pictureFor(url) {
    var p = pictures.get(url);
    if (p) return p;
    p = {image: new Image(), state: 'loading'};
    p.image.onload = function () {
      p.state = p.image.naturalWidth > 0 && p.image.naturalHeight > 0 ? 'ready' : 'broken';
      if (p.state === 'broken') console.log('art: ' + url + ' has no size; drawn plain');
      canvasCalls.picturesArrived++;  // the game draws the frame again with it
    };
    p.image.onerror = function () { p.state = 'broken'; console.log('art: ' + url + ' did not load; drawn plain'); };
    p.image.src = url;
    pictures.set(url, p);
    return p;
  }
  // A picture's view box ([x, y, w, h]) read from its text, fetched once beside the image; null until then.
  var viewBoxes = new Map();
  function viewBoxFor(url, p) {
    if (viewBoxes.has(url)) return viewBoxes.get(url);
    viewBoxes.set(url, null);
    fetch(url).then(function (r) { return r.text(); }).then(function (text) {
      var m = /<svg[^>]*\sviewBox="([^"]*)"/.exec(text);
      var v = m ? m[1].trim().split(/[\s,]+/).map(Number) : null;
      if (!v || v.length !== 4 || !(v[2] > 0) || !(v[3] > 0))
        v = [0, 0, p.image.naturalWidth, p.image.naturalHeight];
      viewBoxes.set(url, v);
      canvasCalls.picturesArrived++;
    }).catch(function () {
      // drawn plain, as a picture whose text names no view box: the frame no longer waits for it
      console.log('art: ' + url + ' has no view box to read; drawn plain');
      viewBoxes.set(url, [0, 0, p.image.naturalWidth, p.image.naturalHeight]);
      canvasCalls.picturesArrived++;
    });
    return null;
  }
  var canvasCalls = {
    picturesArrived: 0,
    // The picture at `url` fitted into the box, centred and keeping its shape unless `stretch`; false while
    // it is loading or when it did not load.
    picture: function (url, x, y, w, h, a, stretch) {
      var p = pictureFor(url);
      if (p.state !== 'ready') return pictureMissing(p);
      var pw = w, ph = h, aspect = p.image.naturalWidth / p.image.naturalHeight;
      if (!stretch) { if (w / h > aspect) pw = h * aspect; else ph = w / aspect; }
      ctx.globalAlpha = a;
      ctx.drawImage(p.image, x + (w - pw) / 2, y + (h - ph) / 2, pw, ph);
      ctx.globalAlpha = 1;
      ++picturesDrawn;
      ++framePictures;
      return true;
    },
    // The part (px, py, pw, ph in the picture's own units, its view box's) of the picture at `url` stretched
    // over the box; false until the picture and its view box have arrived.
    picturePart: function (url, px, py, pw, ph, x, y, w, h, a) {
      var p = pictureFor(url);
      if (p.state !== 'ready') return pictureMissing(p);
      var v = viewBoxFor(url, p);
      if (!v) return pictureMissing(p);
      // the image's pixels per unit of its view box
      var kx = p.image.naturalWidth / v[2], ky = p.image.naturalHeight / v[3];
      var sx = (px - v[0]) * kx, sy = (py - v[1]) * ky, sw = pw * kx, sh = ph * ky;
      // drawImage takes only the source inside the image: the part is cut to it, and so is the box
      var x0 = Math.max(sx, 0), y0 = Math.max(sy, 0);
      var x1 = Math.min(sx + sw, p.image.naturalWidth), y1 = Math.min(sy + sh, p.image.naturalHeight);
      if (x1 <= x0 || y1 <= y0) return true;
      var bx = w / sw, by = h / sh;
      ctx.globalAlpha = a;
      ctx.drawImage(p.image, x0, y0, x1 - x0, y1 - y0, x + (x0 - sx) * bx, y + (y0 - sy) * by,
                    (x1 - x0) * bx, (y1 - y0) * by);
      ctx.globalAlpha = 1;
      ++picturesDrawn;
      ++framePictures;
      return true;
    },
    // a frame drawn again only where a loop of life moved: everything drawn until unclip stays inside
    clipTo: function (x, y, w, h) { ctx.save(); ctx.beginPath(); ctx.rect(x, y, w, h); ctx.clip(); },
    unclip: function () { ctx.restore(); },
    clear: function (r, g, b) {
      ++framesDrawn;  // each frame the game draws begins here
      framePictures = 0;
      frameWaits = false;
      ctx.globalAlpha = 1;
      ctx.fillStyle = rgba(r, g, b, 1);
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    },
    fill: function (x, y, w, h, r, g, b, a) { ctx.fillStyle = rgba(r, g, b, a); ctx.fillRect(x, y, w, h); },
    rounded: function (x, y, w, h, radius, r, g, b, a) {
      ctx.fillStyle = rgba(r, g, b, a);
      ctx.beginPath();
      if (ctx.roundRect) ctx.roundRect(x, y, w, h, radius); else ctx.rect(x, y, w, h);
      ctx.fill();
    },
    line: function (x0, y0, x1, y1, t, r, g, b, a) {
      ctx.strokeStyle = rgba(r, g, b, a);
      ctx.lineWidth = t;
      ctx.lineCap = 'butt';
      ctx.beginPath(); ctx.moveTo(x0, y0); ctx.lineTo(x1, y1); ctx.stroke();
    },
    measure: function (text, pixels, wrap, bold) {
      var key = pixels + (bold ? 'b' : 'r') + wrap + '|' + text;
      var hit = measured.get(key);
      if (hit) return hit;
      var ls = textLines(text, pixels, wrap, bold), w = 0;
      ls.forEach(function (l) { w = Math.max(w, ctx.measureText(l).width); });
      var size = [Math.ceil(w), ls.length * lineHeight(pixels)];
      if (measured.size > 4000) measured.clear();
      measured.set(key, size);
      return size;
    },
    text: function (text, pixels, wrap, bold, x, y, r, g, b, a) {
      if (textHidden) return;
      var ls = textLines(text, pixels, wrap, bold), step = lineHeight(pixels);
      ctx.fillStyle = rgba(r, g, b, a);
      ctx.textBaseline = 'alphabetic';
      var ascent = pixels * 0.928;  // as the desktop draws it: each line's box starts at the font's ascent
      ls.forEach(function (l, i) { ctx.fillText(l, Math.round(x), Math.round(y + ascent + i * step)); });
    }
  };

  // The game measures its labels from its first frame: the font must be there before it starts.
  function loadFonts() {
    addRunDependency('fonts');
    fontsLoaded.then(function (faces) {
      if (!faces[0].length) console.log('font: DejaVu Sans did not load; text is drawn in the browser\'s own font');
    }, function (err) { console.log('font: DejaVu Sans did not load (' + err + ')'); })
      .then(function () { removeRunDependency('fonts'); });
  }

  function lines(text) { return text === '' ? [] : text.replace(/\n$/, '').split('\n'); }

  // What the game calls on the page (see platform_web's js_page.h).
  var page = {
    canvas: canvasCalls,
    sync: sync,
    keepAwake: keepAwake,
    ended: showEnded,
    open: function (url) { window.open(url, '_blank', 'noopener'); },
    print: function (text) { log.push(text); console.log(text); }
  };

  window.Module = {
    arguments: args(),
    noExitRuntime: true,
    print: function (text) { page.print(text); },
    printErr: function (text) { log.push(text); console.log(text); },
    preRun: [mountSaves, loadFonts],
    instantiateWasm: instantiateWasm,
    mirloxPage: page,
    onAbort: function (what) {
      document.getElementById('failedText').textContent = 'The game stopped: ' + what;
      document.getElementById('failed').style.display = 'flex';
    },
    postRun: [function () {
      game = Module;
      listen();
      fit();  // draws the first frame
      drawn();
      if (!clockFromScript) game._mirlox_start_clock(now());
      if (upright) { game._mirlox_focus(0); sync(); }  // it starts held upright: it waits for the turn
      window.mirlox.ready = true;
      window.dispatchEvent(new Event('mirloxready'));
      requestAnimationFrame(frame);
    }]
  };

  // The game refuses a command line longer than this (kMaxLineBytes in src/app/commands.h). A longer one is
  // refused here, before it is copied onto the game's stack, which it would overrun.
  var maxLineBytes = 65536;
  function utf8Bytes(text) {
    var n = 0;
    for (var i = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.length) { n += 4; ++i; } else n += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    return n;
  }

  // CSS pixels of the page per canvas pixel, and a box [x, y, w, h] of the canvas in the page's CSS pixels.
  function cssPerPixel() { return canvas.getBoundingClientRect().width / canvas.width; }
  function cssBox(b) {
    var rect = canvas.getBoundingClientRect(), k = cssPerPixel();
    return [rect.left + b[0] * k, rect.top + b[1] * k, b[2] * k, b[3] * k];
  }

  // The test interface: one scripted-play command at a time, with the output lines it caused.
  window.mirlox = {
    ready: false,
    command: function (line) {
      if (!game) throw new Error('the game has not started yet');
      line = String(line);
      if (line.length > maxLineBytes || utf8Bytes(line) > maxLineBytes)
        return ['error: the line is longer than ' + maxLineBytes + ' bytes'];
      return lines(ccall('mirlox_command', 'string', ['string'], [line]));
    },
    log: function () { return log.slice(); },
    // Where the thing at `path` is drawn, in CSS pixels of the page: {x, y, w, h}, or null.
    where: function (path) {
      path = String(path);
      if (path.length > maxLineBytes || utf8Bytes(path) > maxLineBytes) return null;  // no path is this long
      var box = ccall('mirlox_where', 'string', ['string'], [path]);
      if (!box) return null;
      var b = cssBox(box.split(' ').map(Number));
      return {x: b[0], y: b[1], w: b[2], h: b[3]};
    },
    // What the screen shows, as scripted play's `describe` gives it, with every box ([x, y, w, h]) in CSS
    // pixels of the page as where() gives them, and the texts' sizes in CSS pixels. The backdrop's part is in
    // its picture's own units and stays as it is.
    describe: function () {
      var d = JSON.parse(ccall('mirlox_describe', 'string', [], []));
      var k = cssPerPixel();
      d.texts.forEach(function (t) { t.box = cssBox(t.box); t.size *= k; });
      d.things.forEach(function (t) { t.box = cssBox(t.box); t.hit = t.hit && cssBox(t.hit); });
      return d;
    },
    presses: function () { return game._mirlox_presses(); },
    // The path of what the keyboard's or a gamepad's focus is on; '' when nothing is.
    focus: function () { return ccall('mirlox_focused', 'string', [], []); },
    // The pictures drawn on the canvas so far, the addresses of those loaded, and how many are on their way.
    pictures: function () {
      var loaded = [], loading = 0;
      pictures.forEach(function (p, url) {
        if (p.state === 'ready') loaded.push(url);
        if (p.state === 'loading') ++loading;
      });
      return {drawn: picturesDrawn, loaded: loaded, loading: loading};
    },
    // The frame drawn again now, with its texts left out (`hidden`) or in: the ground under each text.
    hideText: function (hidden) {
      textHidden = hidden;
      sizeGame(canvas.width, canvas.height);  // draws the frame whether or not it changed
    },
    upright: function () { return upright; },
    fast: function () { return game._mirlox_fast() !== 0; },  // fast play held (a long press, the space bar)
    arch: function () { return arch(); },
    // Milliseconds from the start of the page's load to the game's first frame drawn whole (the main menu with
    // its pictures); 0 before it.
    firstFrame: function () { return firstFrame; },
    audioState: function () { return audio ? audio.state : 'none'; },
    soundBlocks: function () { return soundBlocks; },
    syncing: function () { return syncing; },
    // Whether the page holds the screen wake lock now, and the syncs of the saves it has started.
    awake: function () { return wakeLock !== null; },
    syncs: function () { return syncCount; }
  };

  turned();
  window.addEventListener('resize', turned);
})();
