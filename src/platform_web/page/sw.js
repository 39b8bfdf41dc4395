// Keeps the game playable offline. The cache's name carries the build's hash (written in at build time),
// so a new build fills a new cache and the old one is dropped once the new worker takes over. The build
// writes the art's pictures into the list of files.
'use strict';
var cacheName = 'mirlox-@BUILD_HASH@';
var files = ['./', 'index.html', 'saves.js', 'page.js', 'mirlox.js', 'mirlox.wasm', 'DejaVuSans.ttf', 'DejaVuSans-Bold.ttf',
             'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'/*@ART_FILES@*/];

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

// The game's own files from the cache (the page itself whatever its query); anything else from the network.
// An episode's way file (the walkthrough's, fetched when the episode starts) is kept once it came, so the
// hints stay quick offline; it is not in the list above, which every first visit downloads.
self.addEventListener('fetch', function (event) {
  var url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (hit) {
      if (hit || !/\.ways$/.test(url.pathname)) return hit || fetch(event.request);
      return fetch(event.request).then(function (response) {
        if (response.ok) cache.put(event.request, response.clone());
        return response;
      });
    });
  }));
});
