// The game's copy on the device, so that it starts with no network once it has been opened.
// Each version of the site (OFFLINE_VERSION, above) keeps its files in a cache of its own. A new
// version fills its cache in the background while the old one plays: the files it shares with the
// old one are copied over, the others downloaded, every one checked against its hash; a download
// that fails or brings other bytes leaves the new version unfinished, and the old one goes on
// working. Once the new cache is whole, the next start of the game runs it and the old cache is
// deleted. The slots are in IndexedDB, not in these caches, and no version touches them.
'use strict';

const OWN_CACHES = 'mirukadora-';
const CACHE = OWN_CACHES + OFFLINE_VERSION;
const scope = self.registration.scope;
const startPage = new URL('index.html', scope).href;
const files = new Map(OFFLINE_FILES.map(([path, hash, when]) => [new URL(path, scope).href, { hash, when }]));

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The response as the cache keeps it, if it brings the bytes listed for the file: the file's bytes
// with the server's type (a server's compression is already undone by then).
async function checked(response, hash) {
  if (!response || !response.ok || response.redirected) return null;
  const bytes = await response.arrayBuffer();
  if ((await sha256(bytes)) !== hash) return null;
  const headers = new Headers();
  const type = response.headers.get('content-type');
  if (type) headers.set('content-type', type);
  return new Response(bytes, { status: 200, statusText: 'OK', headers });
}

function download(url, mode) {
  return fetch(url, { cache: mode }).catch(() => null);
}

// One file into the new cache: already there, or the same bytes in an older version's cache, or
// downloaded (the browser's own cache first, where this visit has just put it, then the server).
// A file kept on first use is only copied, never downloaded here.
async function keep(cache, older, url, { hash, when }) {
  if (await checked(await cache.match(url), hash)) return;
  for (const name of older) {
    const copy = await checked(await (await caches.open(name)).match(url), hash);
    if (copy) return cache.put(url, copy);
  }
  if (when !== 'install') return;
  const fetched = (await checked(await download(url, 'force-cache'), hash)) ||
                  (await checked(await download(url, 'reload'), hash));
  if (!fetched) throw new Error(`${url} could not be downloaded as this version lists it`);
  return cache.put(url, fetched);
}

async function fill() {
  const cache = await caches.open(CACHE);
  const older = (await caches.keys()).filter((name) => name.startsWith(OWN_CACHES) && name !== CACHE);
  const queue = [...files];
  const worker = async () => {
    while (queue.length) {
      const [url, entry] = queue.shift();
      await keep(cache, older, url, entry);
    }
  };
  await Promise.all(Array.from({ length: 6 }, worker));
}

self.addEventListener('install', (event) => event.waitUntil(fill()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
  for (const name of await caches.keys()) {
    if (name.startsWith(OWN_CACHES) && name !== CACHE) await caches.delete(name);
  }
  await self.clients.claim();
})()));

// The page that starts the game asks a finished new version to take over.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// A start of the game while a finished new version waits: a page of its own asks it to take over,
// then loads the game again, from the new version.
const handOverPage = `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>ミルカドラ</title></head>
<body style="margin:0;height:100vh;display:flex;align-items:center;justify-content:center;background:#000;color:#fff;font:20px sans-serif">
<p>ミルカドラの新しい版を用意しています…</p>
<script>
navigator.serviceWorker.addEventListener('controllerchange', function () { location.reload(); });
navigator.serviceWorker.getRegistration().then(function (registration) {
  if (registration && registration.waiting) registration.waiting.postMessage('take-over');
  else location.reload();
});
setTimeout(function () { location.reload(); }, 10000);
</script></body></html>`;

async function answer(request, url, entry) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(url);
  if (kept) return kept;
  const response = await fetch(request);
  if (entry.when === 'first-use') {
    const copy = await checked(response.clone(), entry.hash);
    if (copy) await cache.put(url, copy);
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const address = new URL(request.url);
  address.search = '';
  address.hash = '';
  let url = address.href;
  if (request.mode === 'navigate' && url === scope) url = startPage;
  const entry = files.get(url);
  if (!entry) return;
  if (request.mode === 'navigate' && url === startPage && self.registration.waiting) {
    event.respondWith(new Response(handOverPage, { headers: { 'content-type': 'text/html; charset=utf-8' } }));
    return;
  }
  event.respondWith(answer(request, url, entry));
});
