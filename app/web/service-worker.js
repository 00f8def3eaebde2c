// Keeps one build of the game in the browser's cache so that it opens without a network. Files with
// the content's hash in their names never change and come from the cache; the page and its scripts
// are asked of the network first, so a new build is seen on the next visit, and the cache answers
// when the network does not. A new build's worker takes over at once and drops the old build's cache.
const Build = {{build}};
const CacheName = `fendra-${Build.id}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(Build.files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("fendra-") && name !== CacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function fromNetworkFirst(request) {
  try {
    const response = await fetch(request);
    if (response.ok) return response;
  } catch {
    // Offline: the cached copy below.
  }
  const cache = await caches.open(CacheName);
  return (await cache.match(request, { ignoreSearch: true })) ??
    (request.mode === "navigate" ? await cache.match("./") : undefined) ??
    Response.error();
}

async function fromCacheFirst(request) {
  const cached = await caches.match(request, { cacheName: CacheName });
  return cached ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(Build.immutable.includes(url.pathname.split("/").pop()) ? fromCacheFirst(event.request) : fromNetworkFirst(event.request));
});
