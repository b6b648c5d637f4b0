// The page's service worker: keeps every file of one build in a cache named
// after the build (quillonBuild and quillonPageFiles, written by the build
// before this), so that a later visit loads nothing from the network but
// this file's revalidation, and the game plays with its server gone. A new
// build's worker fetches all of its files before it takes over (a visit
// that fails half-way changes nothing), then deletes the old build's cache;
// the page already running goes on with the files it has loaded, and the
// next visit opens the new build. The time the game asks for lies outside
// the page's folder and is never answered from here.
'use strict';

const cachePrefix = 'quillon-slots-';
const cacheName = cachePrefix + quillonBuild;
const scope = new URL('./', self.location).href;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
                    .then((cache) => cache.addAll(quillonPageFiles))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                    .then((names) => Promise.all(names.filter((name) => name.startsWith(cachePrefix) &&
                                                                         name !== cacheName)
                                                   .map((name) => caches.delete(name))))
                    .then(() => self.clients.claim()));
});

// The page itself, whatever its query ("?store=sandbox"), is the cached
// "./"; every other file is found by its own name.
function cacheKey(request) {
  const page = request.url.split(/[?#]/)[0];
  if (request.mode === 'navigate' && (page === scope || page === scope + 'index.html')) {
    return scope;
  }
  return request;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  event.respondWith(caches.open(cacheName)
                      .then((cache) => cache.match(cacheKey(request), {ignoreSearch: request.mode === 'navigate'}))
                      .then((cached) => cached || fetch(request)));
});
