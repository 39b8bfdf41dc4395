// Keeps the game playable offline. The cache's name carries the build's hash (written in at build time),
// so a new build fills a new cache and the old one is dropped once the new worker takes over. The page
// registers it once the main menu is drawn: it then keeps the page, the code and the fonts, and, when the
// page asks, the rest of the pictures a few at a time, so as not to crowd what the player is waiting for. The
// build writes the art's pictures into their list.
'use strict';
var cacheName = 'mirlox-@BUILD_HASH@';
var files = ['./', 'index.html', 'saves.js', 'page.js', 'mirlox.js', 'mirlox.wasm', 'DejaVuSans.ttf', 'DejaVuSans-Bold.ttf',
             'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
var pictures = [/*@ART_FILES@*/];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(files); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('mirlox-') === 0 && n !== cacheName; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The pictures not kept yet, four at a time: enough to hide the link's latency, few enough to leave room for
// what the player asks for.
function keepPictures(cache) {
  var next = 0;
  function lane() {
    if (next >= pictures.length) return Promise.resolve();
    var url = pictures[next++];
    return cache.match(url).then(function (hit) { return hit || cache.add(url); })
      .catch(function () {})  // one that did not come is fetched again when it is drawn
      .then(lane);
  }
  return Promise.all([lane(), lane(), lane(), lane()]);
}

self.addEventListener('message', function (event) {
  if (event.data === 'keep the rest') event.waitUntil(caches.open(cacheName).then(function (cache) {
    return keepPictures(cache);
  }));
});

// The game's own files from the cache (the page itself whatever its query), a picture not kept yet from the
// network into it; anything else from the network. An episode's way file (the walkthrough's, fetched when the
// episode starts) is kept once it came too, so the hints stay quick offline.
self.addEventListener('fetch', function (event) {
  var url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (hit) {
      if (hit) return hit;
      return fetch(event.request).then(function (response) {
        var ours = pictures.indexOf(url.pathname.slice(new URL(self.registration.scope).pathname.length)) >= 0 ||
                   /\.ways$/.test(url.pathname);
        if (ours && response.ok) cache.put(event.request, response.clone());
        return response;
      });
    });
  }));
});
