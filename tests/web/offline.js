// The page kept on the device: a first visit leaves the game there, so that with its server stopped
// it starts to the title and plays on to a battle; a new build replaces the kept copy at the next
// start, with the slot saved before still there, while a build that cannot be downloaded whole
// leaves the old copy playing; the page installs as an app; and where the browser may clear the
// slots, the title says so.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const w = require('./support');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A copy of the site in folder, served on port (0: the system picks one) from a process of its
// own, which stop() ends as a school's server goes down.
function serveOn(folder, port) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1',
      '--directory', folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    const ended = new Promise((done) => server.on('exit', done));
    const asked = [];
    let said = '';
    const listen = (chunk) => {
      said += chunk;
      const found = /port (\d+)/.exec(said);
      if (!found) return;
      server.stdout.off('data', listen);
      resolve({ port: Number(found[1]), asked, stop: () => { server.kill(); return ended; } });
    };
    server.stdout.on('data', listen);
    // The log of requests: "GET /path HTTP/1.1" status.
    server.stderr.on('data', (chunk) => {
      for (const m of String(chunk).matchAll(/"GET \/(\S*) HTTP[^"]*" (\d+)/g)) asked.push(`${m[1]} ${m[2]}`);
    });
    ended.then((code) => reject(new Error(`the web server of ${folder} ended with ${code}: ${said}`)));
  });
}

// A build of the site with one file changed (text added to it), listed again by the build's own
// script; broken, the changed file then loses its second half, as a download cut short would.
function newBuild(name, file, text, broken) {
  const folder = path.join(w.scratch, name);
  fs.cpSync(w.site, folder, { recursive: true });
  fs.appendFileSync(path.join(folder, file), text);
  execFileSync(path.join(w.root, 'scripts', 'web', 'offline_files.sh'),
    [folder, path.join(w.root, 'web', 'service_worker.js')]);
  if (broken) {
    const bytes = fs.readFileSync(path.join(folder, file));
    fs.writeFileSync(path.join(folder, file), bytes.subarray(0, bytes.length >> 1));
  }
  return { folder, cache: `mirukadora-${version(folder)}` };
}

function version(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  return /OFFLINE_VERSION = '([0-9a-f]+)'/.exec(worker)[1];
}

// Waits for the game's main window, across the loads of a start (a new version's hand-over page
// loads the game once more).
async function waitForGame(page) {
  for (let tries = 0; ; ++tries) {
    try {
      await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
      return;
    } catch (error) {
      if (tries > 3 || !/context was destroyed|navigat/i.test(String(error))) throw error;
    }
  }
}

const kept = (page) => page.evaluate(async () => {
  const caches_ = {};
  for (const name of await caches.keys()) {
    caches_[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1));
  }
  const registration = await navigator.serviceWorker.getRegistration();
  return {
    caches: caches_,
    controlled: !!navigator.serviceWorker.controller,
    waiting: !!(registration && registration.waiting),
  };
});

// Whether the page gets the file, through its service worker when there is no server.
const fetches = (page, file) => page.evaluate((f) => fetch(f).then((r) => r.ok, () => false), file);
const text = (page, file) => page.evaluate((f) => fetch(f).then((r) => r.text()), file);
const shown = (page, css) => page.evaluate((c) => {
  const el = document.querySelector(c);
  return el && el.getClientRects().length ? el.innerText : null;
}, css);
const slotRow = (page) => shown(page, '.form[data-form="rpgw"] [data-name="List1"] [data-row="0"]');

async function until(what, test, timeout = 30000) {
  for (const end = Date.now() + timeout; Date.now() < end; await sleep(200)) {
    if (await test()) return;
  }
  assert.fail(`${what} did not happen within ${timeout / 1000} s`);
}

// ---- playing, with the keys and clicks of a player ----
async function watchDrawing(page) {
  await page.evaluate(() => {
    const draw = Module.page.drawPicture;
    Module.page.drawPicture = function () {
      draw.apply(this, arguments);
      window.lastDrawn = performance.now();
    };
  });
}

// The window on top once the game has answered and its pictures rest.
async function settle(page) {
  await sleep(100);
  await page.waitForFunction(() => performance.now() - (window.lastDrawn || 0) > 250, null,
    { timeout: 5000, polling: 50 });
  return w.topForm(page);
}

// A person met on the way is answered (はい to a question) until the field is back.
async function answerTalk(page) {
  for (let i = 0; i < 10 && (await w.topForm(page)) === 'textw'; ++i) {
    const question = (await shown(page, '.form[data-form="textw"] [data-name="hai"]')) !== null;
    await w.control(page, 'textw', question ? 'hai' : 'push').click();
    await settle(page);
  }
}

const back = { ArrowLeft: 'ArrowRight', ArrowRight: 'ArrowLeft', ArrowUp: 'ArrowDown', ArrowDown: 'ArrowUp' };

// Steps along a route; a walker in the way is talked to and let pass. Ends at the first window
// that is neither the field nor a talk.
async function walk(page, route) {
  for (const key of route) {
    for (let steps = 1, tries = 0; steps > 0; ++tries) {
      await page.keyboard.press(key);
      const top = await settle(page);
      if (top === 'rpgw') { --steps; continue; }
      if (top !== 'textw' || tries > 4) return top;
      await answerTalk(page);
      await page.keyboard.press(back[key]);
      if ((await settle(page)) === 'rpgw') ++steps;
      else await answerTalk(page);
      await sleep(8500);
    }
  }
  return w.topForm(page);
}

async function takeSlot(page, name) {
  await page.locator('.form[data-form="rpgw"] [data-name="List1"] [data-row="0"]').click();
  if (name) {
    await w.control(page, 'rpgw', 'Text1').click();
    await page.keyboard.insertText(name);
  }
  await w.control(page, 'rpgw', 'ok').click();
  await w.waitForTop(page, 'okw');
  await w.control(page, 'okw', 'Command1').click();
  await page.waitForFunction(() => {
    const map = document.querySelector('.form[data-form="rpgw"] [data-name="mapw"]');
    return map && map.offsetParent !== null;
  }, null, { timeout: 20000 });
  await watchDrawing(page);
}

// 終了, 記録だけする, OK: the game saves and goes on.
async function save(page) {
  await w.control(page, 'rpgw', 'Command6').click();
  await w.waitForTop(page, 'endw');
  await w.control(page, 'endw', 'Option2').click();
  await w.control(page, 'endw', 'Command1').click();
  await w.waitForTop(page, 'rpgw');
}

const notice = '#storage-notice';

w.journey('the page kept on the device', async ({ launch }) => {
  const site = { folder: w.site, cache: `mirukadora-${version(w.site)}` };
  let server = await serveOn(site.folder, 0);
  const url = `http://127.0.0.1:${server.port}/`;
  const { context } = await launch();
  const page = await w.openGame(context, url);

  w.part('first visit: the worker takes over the page, with every file but the music of the regions');
  await until('the service worker taking over the page', async () => (await kept(page)).controlled);
  let now = await kept(page);
  assert.deepStrictEqual(Object.keys(now.caches), [site.cache], 'one cache, of the version built');
  const listed = [...fs.readFileSync(path.join(site.folder, 'service_worker.js'), 'utf8')
    .matchAll(/\['([^']+)', '[0-9a-f]{64}', 'install'\]/g)].map((m) => m[1]);
  assert.deepStrictEqual(now.caches[site.cache].slice().sort(), listed.sort(), 'the files kept at install');
  for (const file of ['index.html', 'mirukadora.wasm', 'mirukadora.data', 'font.woff2', 'sound/MCI/open.m4a',
    'sound/MCI/warning.m4a', 'help/worldmap.png', 'icon192.png']) {
    assert.ok(listed.includes(file), `${file} is kept at install`);
  }
  assert.ok(!listed.includes('sound/MCI/fbgm.m4a'), "the field's music waits for its first use");

  w.part('the title says the browser may clear the slots, and points to 「書き出す」');
  await page.waitForFunction((c) => document.querySelector(c).dataset.storageKept !== undefined, notice);
  // A fresh profile has no grant; a browser that offers no way to ask (WebKitGTK has no
  // navigator.storage) may clear the slots just the same.
  assert.strictEqual(await page.evaluate(async () => (navigator.storage && navigator.storage.persisted
    ? navigator.storage.persisted() : 'cannot be asked')), w.engine === 'webkit' ? 'cannot be asked' : false);
  assert.strictEqual(await page.evaluate((c) => document.querySelector(c).dataset.storageKept, notice), 'false');
  assert.match(await shown(page, notice) || '(no notice)', /記録を消すことがあります.*「書き出す」/s);

  w.part('a new adventure out to the field, saved there: the field\'s music is kept on first use');
  await takeSlot(page, 'ゆうき');
  assert.strictEqual(await shown(page, notice), null, 'the notice is on the title only');
  assert.strictEqual(await walk(page, ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowRight',
    'ArrowRight']), 'rpgw', 'the way out of the village is open');
  assert.match(await page.evaluate(() => document.title), /南の野原/);
  await save(page);
  await until("the field's music in the cache",
    async () => (await kept(page)).caches[site.cache].includes('sound/MCI/fbgm.m4a'));

  w.part('the server stopped: the game starts to the title and plays on to a battle');
  await server.stop();
  await page.reload();
  await waitForGame(page);
  assert.match(await slotRow(page) || '(no slot 1)', /ゆうき/);
  await takeSlot(page);
  assert.match(await page.evaluate(() => document.title), /南の野原/, 'the slot continues on the field');
  let top = 'rpgw';
  for (let i = 0, right = true; i < 300 && top === 'rpgw'; ++i, right = !right) {
    top = await walk(page, [right ? 'ArrowRight' : 'ArrowLeft']);
  }
  assert.strictEqual(top, 'pracw', 'a monster meets the hero on the field, offline');
  const portrait = await w.canvasPixels(page, 'pracw', 'mp');
  assert.ok(portrait.rgba.some((v, i) => i % 4 !== 3 && v !== 0), "the monster's portrait is drawn");
  for (const file of ['sound/MCI/fbgm.m4a', 'sound/MCI/warning.m4a', 'help/tatakai.html']) {
    assert.ok(await fetches(page, file), `${file} comes with no server`);
  }
  w.noPageErrors(page);
  assert.ok(!(await fetches(page, 'sound/MCI/dbgm.m4a')), 'music never heard is not there offline');
  page.errors.length = 0;  // the browser's report of that failed fetch

  w.part('a build cut short: the old version goes on, whole');
  const broken = newBuild('site-broken', 'help/kiroku.html', '<!-- cut -->\n', true);
  server = await serveOn(broken.folder, server.port);
  await page.reload();
  await waitForGame(page);
  await until('the new version\'s download to end', async () =>
    (server.asked.includes('help/kiroku.html 200') || (await kept(page)).waiting) &&
    page.evaluate(async () => !(await navigator.serviceWorker.getRegistration()).installing));
  assert.ok(!(await kept(page)).waiting, 'the version cut short never waits to take over');
  await server.stop();
  await page.reload();
  await waitForGame(page);
  now = await kept(page);
  assert.deepStrictEqual((now.caches[site.cache] || []).filter((f) => listed.includes(f)).sort(), listed,
    'the old version is kept whole');
  assert.ok(!(await text(page, 'help/kiroku.html')).includes('cut'), 'the old version plays, offline');

  w.part('a new build: downloaded while the old one plays, run at the next start, the slot kept');
  const renewed = newBuild('site-new', 'page.css', '/* a new build */\n', false);
  server = await serveOn(renewed.folder, server.port);
  await page.reload();
  await waitForGame(page);
  await until('the new version to be downloaded', async () => (await kept(page)).waiting);
  assert.ok(!(await text(page, 'page.css')).includes('a new build'), 'until the next start, the old version plays');
  await page.reload();
  await waitForGame(page);
  now = await kept(page);
  assert.deepStrictEqual(Object.keys(now.caches), [renewed.cache], 'the old cache is gone, the new one kept');
  assert.ok(now.caches[renewed.cache].includes('sound/MCI/fbgm.m4a'), 'music kept before is copied over');
  await server.stop();
  await page.reload();
  await waitForGame(page);
  assert.ok((await text(page, 'page.css')).includes('a new build'), 'the new version plays, offline too');
  assert.match(await slotRow(page) || '(no slot 1)', /ゆうき/, 'the slot saved before the new build is there');
  await takeSlot(page);
  assert.match(await page.evaluate(() => document.title), /南の野原/, 'and continues where it was saved');
  w.noPageErrors(page);

  // What follows asks Chromium's own tools: an engine without them stops here.
  if (typeof context.newCDPSession !== 'function') return;
  w.part('the page installs as an app');
  server = await serveOn(renewed.folder, server.port);
  await page.reload();
  await waitForGame(page);
  const devtools = await context.newCDPSession(page);
  const manifest = await devtools.send('Page.getAppManifest');
  assert.deepStrictEqual(manifest.errors, [], 'the manifest reads without errors');
  const app = JSON.parse(manifest.data);
  assert.strictEqual(app.name, 'ミルカドラ');
  assert.strictEqual(app.display, 'standalone');
  assert.strictEqual(app.lang, 'ja');
  const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors, [], 'Chromium can install the page');
  assert.ok(await fetches(page, 'apple-touch-icon.png'), "the iPad's home-screen icon is there");

  w.part('where the browser keeps the storage, the title has no notice');
  await devtools.send('Browser.grantPermissions', { origin: url.replace(/\/$/, ''), permissions: ['durableStorage'] });
  await page.reload();
  await waitForGame(page);
  await page.waitForFunction((c) => document.querySelector(c).dataset.storageKept === 'true', notice);
  assert.strictEqual(await shown(page, notice), null);
  w.noPageErrors(page);
  await server.stop();
});
