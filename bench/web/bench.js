// What the page costs a player, measured in Debian's Chromium: the bytes of a first visit as a
// server that compresses would send them, the time to the interactive title against a bare page
// that loads the same bytes, one step on the field, and the memory of the WebAssembly core and of
// the scripts. It prints figures and never passes or fails.
//   node bench/web/bench.js [--site DIR] [--walk DIR] [--pairs N] [--steps N] [--profile N] [--desktop BUILD]
// --site is the built site (build-web/site unless told), --walk the folder of the walk's program
// (build-web/bench-web, built by bench/web/run.sh); --desktop names a native build whose
// bench/window_bench is run for the desktop's step in the same run; --profile N prints the N
// functions of the page (its scripts, the WebAssembly, the browser's own work) that took most of
// the main thread during the steps.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serveSite } = require('./serve');
const webkit = require('./webkit');

const root = path.resolve(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'web', 'node_modules', 'playwright-core'));

function options(argv) {
  const o = { site: path.join(root, 'build-web', 'site'), walk: path.join(root, 'build-web', 'bench-web'),
    pairs: 7, steps: 20, profile: 0, desktop: '' };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!(name in o) || i + 1 >= argv.length) {
      console.error(`usage: node bench/web/bench.js [--site DIR] [--walk DIR] [--pairs N] [--steps N] [--profile N] [--desktop BUILD]`);
      process.exit(2);
    }
    o[name] = typeof o[name] === 'number' ? Number(argv[i + 1]) : argv[i + 1];
  }
  return o;
}

const MiB = 1024 * 1024;
// The game counts for one second before its title shows (the pace of the hero's slide comes from
// it); that second is the same on every machine and is left out, as on the desktop.
const calibrationMs = 1000;
// The slide's four pauses of a step, each a 24th of a second, are waited on purpose.
const stepPausesMs = 4 * 41;

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}
const spread = (values) => `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)}`;

// The moment the page tells its main window is up, on the page's own clock (from navigation), and
// the moment the runtime was ready to start the game, before it.
const markReady = () => {
  window.addEventListener('mirukadora-ready', () => { window.benchReadyAt = performance.now(); });
  window.Module = { onRuntimeInitialized() { window.benchRuntimeAt = performance.now(); } };
};

async function openGame(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 960 } });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.addInitScript(markReady);
  await page.goto(url);
  await page.waitForFunction(() => window.benchReadyAt !== undefined, null, { timeout: 120000 });
  return { context, page };
}

// The scripts' heap and the core's memory, in bytes.
async function memory(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('HeapProfiler.collectGarbage');
  await session.send('Performance.enable');
  const { metrics } = await session.send('Performance.getMetrics');
  const js = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasm = await page.evaluate(() => HEAP8.length);
  await session.detach();
  return { js, wasm };
}

// The main thread's time so far, in ms: all of it, the scripts' and WebAssembly's, and the
// browser's style and layout (the rest is its painting, compositing and the tasks' own cost).
async function mainThreadMs(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  const ms = (name) => metrics.find((m) => m.name === name).value * 1000;
  return { task: ms('TaskDuration'), script: ms('ScriptDuration'),
    layout: ms('LayoutDuration') + ms('RecalcStyleDuration') };
}

// ---- bytes of a first visit ----
async function firstVisit(browser, server) {
  server.resetLog();
  const { context, page } = await openGame(browser, server.url);
  server.markReady();
  // What the title fetches once it is up (its music) is part of the first visit.
  await page.waitForTimeout(3000);
  const log = server.takeLog();
  await context.close();
  return log;
}

function printVisit(log) {
  let sent = 0, raw = 0, brotli = 0;
  console.log('file                          raw KB   sent KB (gzip)   brotli KB');
  for (const r of log) {
    sent += r.sent; raw += r.raw; brotli += r.brotli;
    console.log(`${r.path.padEnd(28)} ${(r.raw / 1000).toFixed(1).padStart(8)} ${(r.sent / 1000).toFixed(1).padStart(12)}` +
      `     ${(r.brotli / 1000).toFixed(1).padStart(10)}`);
  }
  console.log(`first visit: ${log.length} files, ${(raw / 1e6).toFixed(2)} MB raw, ` +
    `${(sent / 1e6).toFixed(2)} MB sent with gzip, ${(brotli / 1e6).toFixed(2)} MB with brotli (goal: at most 4 MB)`);
}

// ---- the interactive title against a bare page of the same bytes ----
// The bare page fetches every file the game fetched up to its title, compiles the same
// WebAssembly, lays out the same font in a box of the title's size, and then tells it is up.
function barePage(files) {
  return `<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>bare</title>
<style>@font-face { font-family: "MirukadoraGothic"; src: url("font.woff2") format("woff2"); }
#box { width: 640px; height: 460px; font: 16px "MirukadoraGothic"; }</style></head>
<body><div id="box">ミルカドラ</div><script>
const files = ${JSON.stringify(files)};
Promise.all([
  ...files.map((f) => f === 'mirukadora.wasm'
    ? WebAssembly.compileStreaming(fetch(f))
    : fetch(f).then((r) => r.arrayBuffer())),
  document.fonts.load('16px "MirukadoraGothic"', 'ミルカドラ'),
]).then(() => requestAnimationFrame(() => {
  window.benchReadyAt = performance.now();
}));
</script></body></html>`;
}

async function startUp(browser, server, files, pairs) {
  // The font comes through the style's face, as in the game's page.
  server.setPage('bare.html', barePage(files.filter((f) => !['index.html', 'font.woff2'].includes(f))));
  const game = [], bare = [], ratio = [], runtime = [];
  for (let i = 0; i < pairs; ++i) {
    const g = await openGame(browser, server.url);
    const [readyAt, runtimeAt] = await g.page.evaluate(() => [window.benchReadyAt, window.benchRuntimeAt]);
    const gameMs = readyAt - calibrationMs;
    runtime.push(runtimeAt);
    await g.context.close();
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(server.url + 'bare.html');
    await page.waitForFunction(() => window.benchReadyAt !== undefined, null, { timeout: 60000 });
    const bareMs = await page.evaluate(() => window.benchReadyAt);
    await context.close();
    game.push(gameMs); bare.push(bareMs); ratio.push(gameMs / bareMs);
  }
  console.log(`game to its interactive title ${median(game).toFixed(1)} ms (${spread(game)}), ` +
    `the calibration second left out`);
  console.log(`  of which the runtime ready to start the game ${median(runtime).toFixed(1)} ms (${spread(runtime)})`);
  console.log(`bare page of the same bytes   ${median(bare).toFixed(1)} ms (${spread(bare)})`);
  console.log(`${pairs} pairs, each a fresh profile\nstartup ratio ${median(ratio).toFixed(2)} ` +
    `(${Math.min(...ratio).toFixed(2)}-${Math.max(...ratio).toFixed(2)}) (goal: at most 1.5)`);
  return median(ratio);
}

// One more start, under Chromium's CPU profiler from the navigation to the interactive title: the
// functions that took the main thread most, the calibration second among them (its counting loop).
async function profiledStartUp(browser, server, count) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 960 } });
  const page = await context.newPage();
  await page.addInitScript(markReady);
  // A page of the same origin first, so that the game's page opens in the process profiled.
  server.setPage('blank.html', '<!DOCTYPE html><title>blank</title>');
  await page.goto(server.url + 'blank.html');
  const session = await context.newCDPSession(page);
  await session.send('Profiler.enable');
  await session.send('Profiler.setSamplingInterval', { interval: 100 });
  await session.send('Profiler.start');
  await page.goto(server.url);
  await page.waitForFunction(() => window.benchReadyAt !== undefined, null, { timeout: 120000 });
  const { profile } = await session.send('Profiler.stop');
  const readyAt = await page.evaluate(() => window.benchReadyAt);
  printProfile(profile, 1, count, `start-up profiled (${readyAt.toFixed(0)} ms to the title, the ` +
    `calibration second in), ms, most first:`);
  await context.close();
}

// The time to the interactive title once the site's service worker holds it, offline: the hook for
// that figure. It is measured only when the site registers a service worker.
async function offlineStartUp(browser, server) {
  const context = await browser.newContext();
  const page = await context.newPage();
  try {
    await page.goto(server.url);
    await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 120000 });
    const registered = await page.evaluate(async () => 'serviceWorker' in navigator &&
      (await navigator.serviceWorker.getRegistrations()).length > 0);
    if (!registered) return 'not measured: no service worker';
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    const times = [];
    for (let i = 0; i < 3; ++i) {
      await page.goto(server.url);
      await page.waitForFunction(() => performance.getEntriesByName('mirukadora-ready').length > 0,
        null, { timeout: 120000 });
      times.push(await page.evaluate(() => performance.getEntriesByName('mirukadora-ready')[0].startTime) -
        calibrationMs);
    }
    return `${median(times).toFixed(1)} ms (${spread(times)}), the calibration second left out`;
  } finally {
    await context.close();
  }
}

// ---- the field ----
const controlOnTop = (page, name) => page.locator('#stage > .form >> nth=-1').locator(`[data-name="${name}"]`);

// A new adventure in slot 1, with the fewest battles the title offers or the most.
async function toTheField(page, mostBattles = false) {
  await page.locator('[data-name="List1"] .row').nth(0).click();
  await page.locator('[data-name="Text1"]').fill('たろう');
  await page.evaluate((most) => {
    const scroll = document.querySelector('[data-name="HScroll1"]');
    scroll.value = most ? scroll.max : scroll.min;
    scroll.dispatchEvent(new Event('input'));
  }, mostBattles);
  await page.locator('[data-name="ok"]').click();
  await page.waitForFunction(() => document.querySelectorAll('#stage > .form').length === 2);
  await controlOnTop(page, 'Command1').click();
  await page.locator('[data-name="mapw"]').waitFor({ state: 'visible' });
  await page.waitForFunction(() => document.querySelectorAll('#stage > .form').length === 1);
}

// The moment the game next waits for the player after the event the bench posts: the game asks
// for its next event only once it has done with the one before.
const watchIdle = () => {
  const next = Module.page.nextEvent;
  window.benchState = 'idle';
  window.benchCalls = 0;
  // The pauses of a step as the browser's timers really waited them, a little past the time asked:
  // of a pause begun before the click (the field's timer may be animating), the part after it.
  const timeout = window.setTimeout;
  window.benchPaused = 0;
  window.setTimeout = function (fn, ms, ...rest) {
    if (typeof fn !== 'function' || !(ms >= 20)) return timeout.call(window, fn, ms, ...rest);
    const from = performance.now();
    return timeout.call(window, (...args) => {
      if (window.benchState !== 'idle') window.benchPaused += performance.now() - Math.max(from, window.benchStart);
      fn(...args);
    }, ms, ...rest);
  };
  Module.page.nextEvent = function (timeout) {
    ++window.benchCalls;
    if (window.benchState === 'handling') {
      window.benchState = 'idle';
      window.benchIdleAt = performance.now();
      if (window.benchIdle) window.benchIdle(window.benchIdleAt);
    }
    return next(timeout).then((event) => {
      if (event !== null && window.benchState === 'posted') window.benchState = 'handling';
      return event;
    });
  };
};

// A click on a control of the window on top: the wall time from the click to the game waiting
// again (or null when the game took no event within five seconds). The page is told of the game
// waiting rather than asked again and again, which would add the bench's own work to the step's.
const clickInPage = async (control) => {
  const all = document.querySelectorAll('#stage > .form');
  const element = all[all.length - 1].querySelector(`[data-name="${control}"]`);
  let timer;
  const idle = new Promise((resolve) => {
    window.benchIdle = resolve;
    timer = setTimeout(() => resolve(null), 5000);
  });
  window.benchState = 'posted';
  window.benchPaused = 0;
  const start = performance.now();
  window.benchStart = start;
  element.click();
  const at = await idle;
  clearTimeout(timer);
  window.benchIdle = null;
  return at === null ? null : at - start;
};
// page: a Playwright page, or a WebKit session (webkit.js): both evaluate a function in the page.
const click = (page, name) => page.evaluate(clickInPage, name);
const step = click;

// The functions that took most of the main thread in a CPU profile, in ms per step.
function printProfile(profile, steps, count, heading) {
  const perSample = (profile.endTime - profile.startTime) / profile.samples.length / 1000;
  const nodes = new Map(profile.nodes.map((n) => [n.id, n.callFrame]));
  const self = new Map();
  for (const id of profile.samples) {
    const frame = nodes.get(id);
    const name = `${frame.functionName || '(anonymous)'} ${frame.url.split('/').pop()}`.trim();
    if (name !== '(idle)') self.set(name, (self.get(name) || 0) + perSample);
  }
  console.log(heading);
  for (const [name, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, count)) {
    console.log(`${(ms / steps).toFixed(3).padStart(9)} ms  ${name}`);
  }
}

async function field(browser, server, steps, profileCount) {
  const { context, page } = await openGame(browser, server.url);
  const title = await memory(page);
  await page.evaluate(watchForms);
  await toTheField(page);
  await page.evaluate(watchIdle);
  // The game waits on a call from before the watch; the bench starts once it has asked again.
  await page.waitForFunction(() => window.benchCalls > 0);
  const session = await context.newCDPSession(page);
  await session.send('Performance.enable');
  if (profileCount) {
    await session.send('Profiler.enable');
    await session.send('Profiler.setSamplingInterval', { interval: 100 });
    await session.send('Profiler.start');
  }
  const wall = [], busy = [], script = [], layout = [], unpaused = [];
  let battles = 0;
  for (let i = 0; i < steps; ++i) {
    const before = await mainThreadMs(session);
    const ms = await step(page, i % 2 ? 'button2' : 'button1');
    const after = await mainThreadMs(session);
    if ((await topName(page)) !== 'rpgw') {
      ++battles;
      while ((await topName(page)) !== 'rpgw') await hand(page, await topName(page));
      continue;
    }
    if (ms === null) continue;
    wall.push(ms - stepPausesMs);
    unpaused.push(ms - (await page.evaluate(() => window.benchPaused)));
    busy.push(after.task - before.task);
    script.push(after.script - before.script);
    layout.push(after.layout - before.layout);
  }
  if (profileCount) {
    printProfile((await session.send('Profiler.stop')).profile, steps, profileCount, 'main thread per ' +
      'step, most first ((program) is the browser\'s own work: style, layout, paint):');
  }
  const walked = await memory(page);
  if (page.errors.length) console.log(`the page reported: ${page.errors.join('; ')}`);
  await context.close();
  return { title, walked, wall, unpaused, busy, script, layout, battles };
}

// ---- the windows on the way, and the walk of ten maps ----
// The names of the windows on screen, bottom to top, as the game shows and closes them.
const watchForms = () => {
  window.benchForms = [[0, 'rpgw']];
  const show = Module.page.showForm, close = Module.page.closeForm;
  Module.page.showForm = function (id, described, modal) {
    window.benchForms.push([id, described.form.name]);
    return show.call(this, id, described, modal);
  };
  Module.page.closeForm = function (id) {
    window.benchForms = window.benchForms.filter(([shown]) => shown !== id);
    return close.call(this, id);
  };
};

const topName = (page) => page.evaluate(() => window.benchForms[window.benchForms.length - 1][1]);
const usable = (page, name) => page.evaluate((control) => {
  const all = document.querySelectorAll('#stage > .form');
  const el = all[all.length - 1].querySelector(`[data-name="${control}"]`);
  return Boolean(el && el.offsetParent !== null && !el.disabled);
}, name);

// What a player who wants to walk on clicks in each window that opens on the way.
async function hand(page, name) {
  const once = { okw: 'Command1', clickw: 'Command1', monw: 'Command1', deadw: 'Command1',
    itemw: 'Command5', endw: 'Command2' };
  if (name in once) return click(page, once[name]);
  if (name === 'textw') return click(page, (await usable(page, 'hai')) ? 'iie' : 'push');
  if (name === 'convw') return click(page, (await usable(page, 'Command1')) ? 'Command2' : 'kyan');
  if (name !== 'pracw') throw new Error(`a window the walk does not know: ${name}`);
  if (!(await usable(page, 'enter'))) return click(page, 'Command1');
  // The walk's program knows the right answer; the game itself is answered 1.
  const keys = await page.evaluate(() => (Module._walkAnswerKeys ? UTF8ToString(Module._walkAnswerKeys()) : 'c1'));
  for (const key of keys.split(' ').filter(Boolean)) await click(page, key);
  return click(page, 'enter');
}

// The hero walks into ten maps, the ones he has not seen first, as the atlas leads him, and wins
// the battles on the way (the title's setting for the most of them).
async function walk(browser, server) {
  const { context, page } = await openGame(browser, server.url + 'walk.html');
  await page.evaluate(watchForms);
  await toTheField(page, true);
  await page.evaluate(watchIdle);
  await page.waitForFunction(() => window.benchCalls > 0);
  let steps = 0, battles = 0, before = 'rpgw';
  for (;;) {
    const name = await topName(page);
    if (name === 'pracw' && before !== 'pracw') ++battles;
    before = name;
    if (name !== 'rpgw') {
      await hand(page, name);
      continue;
    }
    const pad = await page.evaluate(() => UTF8ToString(Module._walkNextPad()));
    if (pad === '') break;
    if (pad.startsWith('!') || ++steps > 5000) {
      throw new Error(`the walk stops: ${pad.startsWith('!') ? pad.slice(1) : 'too many steps'}`);
    }
    await click(page, pad);
  }
  const walked = await memory(page);
  if (page.errors.length) console.log(`the page reported: ${page.errors.join('; ')}`);
  await context.close();
  return { walked, steps, battles };
}

// The desktop's step: two steps in the real Qt windows (bench/window_bench), in ms: the Qt
// process's CPU time and its wall time. Offscreen, Qt paints into memory and nothing else takes a
// part; on an X server (a virtual one of its own, Xvfb) the frames go to the server as to a
// player's screen, and the wall time counts the round trips to it.
function desktopStepMs(build, onX) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mirukadora-bench-'));
  const out = path.join(dir, 'steps.json');
  const bench = [path.join(build, 'bench', 'window_bench'), '--benchmark_filter=BM_TwoStepsOnScreen',
    '--benchmark_min_time=0.3', `--benchmark_out=${out}`, '--benchmark_out_format=json'];
  const env = { ...process.env, QT_QPA_PLATFORM: onX ? 'xcb' : 'offscreen', SDL_AUDIODRIVER: 'dummy',
    XDG_RUNTIME_DIR: dir };
  if (onX) execFileSync('xvfb-run', ['-a', ...bench], { env, stdio: 'ignore' });
  else execFileSync(bench[0], bench.slice(1), { env, stdio: 'ignore' });
  const run = JSON.parse(fs.readFileSync(out, 'utf8')).benchmarks.find((b) => b.name === 'BM_TwoStepsOnScreen');
  fs.rmSync(dir, { recursive: true });
  const perUnit = { ns: 1e-6, us: 1e-3, ms: 1 }[run.time_unit];
  return { cpu: (run.cpu_time * perUnit) / 2, wall: (run.real_time * perUnit) / 2 };
}

// ---- the same in WebKitGTK ----
// The way to the field as a player clicks it, in the page itself (the WebDriver client has no
// locators): the first slot, a name, the fewest battles, the start, and the first field.
const toTheFieldInPage = async () => {
  const until = async (test) => {
    const start = performance.now();
    while (!test()) {
      if (performance.now() - start > 30000) throw new Error(`the way to the field stops at ${test}`);
      await new Promise((r) => setTimeout(r, 10));
    }
  };
  const onTop = (name) => {
    const all = document.querySelectorAll('#stage > .form');
    const el = all[all.length - 1].querySelector(`[data-name="${name}"]`);
    return el && el.offsetParent !== null && !el.disabled ? el : null;
  };
  document.querySelector('[data-name="List1"] .row').click();
  await until(() => onTop('Text1'));
  const name = onTop('Text1');
  name.value = 'たろう';
  name.dispatchEvent(new Event('input'));
  const scroll = document.querySelector('[data-name="HScroll1"]');
  scroll.value = scroll.min;
  scroll.dispatchEvent(new Event('input'));
  await until(() => onTop('ok'));
  onTop('ok').click();
  await until(() => document.querySelectorAll('#stage > .form').length === 2 && onTop('Command1'));
  onTop('Command1').click();
  await until(() => document.querySelectorAll('#stage > .form').length === 1 &&
    document.querySelector('[data-name="mapw"]').offsetParent !== null);
};

const readyMark = () => performance.getEntriesByName('mirukadora-ready').length > 0 &&
  performance.getEntriesByName('mirukadora-ready')[0].startTime;

// The first visit's bytes, the start-up against the bare page and one step, in MiniBrowser: a fresh
// browser for each pair, and one for the steps. (A page left in the same browser may live on in its
// cache of pages gone back from, holding the saves' lock: the next would be told the game is open.)
async function inWebKit(server, pairs, steps) {
  const why = webkit.missing();
  if (why) return { why };
  const driver = await webkit.launchWebKit();
  try {
    let s = await driver.newSession();
    server.resetLog();
    await s.goto(server.url);
    await s.waitFor(readyMark);
    server.markReady();
    await new Promise((r) => setTimeout(r, 3000));
    const log = server.takeLog();
    await s.close();
    const game = [], bare = [], ratio = [];
    for (let i = 0; i < pairs; ++i) {
      s = await driver.newSession();
      await s.goto(server.url);
      await s.waitFor(readyMark);
      const gameMs = (await s.evaluate(readyMark)) - calibrationMs;
      await s.goto(server.url + 'bare.html');
      await s.waitFor(() => window.benchReadyAt !== undefined);
      const bareMs = await s.evaluate(() => window.benchReadyAt);
      game.push(gameMs); bare.push(bareMs); ratio.push(gameMs / bareMs);
      await s.close();
    }
    s = await driver.newSession();
    await s.goto(server.url);
    await s.waitFor(readyMark);
    await s.evaluate(watchForms);
    await s.evaluate(toTheFieldInPage);
    await s.evaluate(watchIdle);
    await s.waitFor(() => window.benchCalls > 0);
    const wall = [];
    let battles = 0;
    for (let i = 0; i < steps; ++i) {
      const ms = await step(s, i % 2 ? 'button2' : 'button1');
      if ((await topName(s)) !== 'rpgw') {
        ++battles;
        while ((await topName(s)) !== 'rpgw') await hand(s, await topName(s));
        continue;
      }
      if (ms !== null) wall.push(ms - stepPausesMs);
    }
    await s.close();
    return { log, game, bare, ratio, wall, battles };
  } finally {
    driver.stop();
  }
}

function visitBytes(log) {
  return log.reduce((sum, r) => sum + r.sent, 0);
}

async function main() {
  const o = options(process.argv.slice(2));
  if (!fs.existsSync(path.join(o.site, 'mirukadora.wasm'))) {
    console.error(`${o.site}: no built site; run scripts/build_web.sh`);
    process.exit(2);
  }
  const server = await serveSite(o.site, o.walk);
  server.setPage('walk.html', fs.readFileSync(path.join(o.site, 'index.html'), 'utf8')
    .replace('mirukadora.js', 'walk.js'));
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'],
  });
  const both = { chromium: {} };
  try {
    console.log('== the first visit');
    const log = await firstVisit(browser, server);
    printVisit(log);
    both.chromium.bytes = visitBytes(log);
    console.log('== start-up');
    both.chromium.ratio = await startUp(browser, server, log.filter((r) => r.beforeReady).map((r) => r.path), o.pairs);
    if (o.profile) await profiledStartUp(browser, server, o.profile);
    console.log('== a step on the field, and the memory');
    const f = await field(browser, server, o.steps, o.profile);
    both.chromium.step = median(f.wall);
    const own = median(f.script), styled = median(f.layout);
    console.log(`one step: ${median(f.wall).toFixed(2)} ms (${spread(f.wall)}) from the click to the ` +
      `game waiting again, the slide's ${stepPausesMs} ms of pauses left out; the page's main ` +
      `thread busy ${median(f.busy).toFixed(2)} ms (${spread(f.busy)}); ${f.wall.length} steps, ` +
      `${f.battles} broken off by a battle`);
    console.log(`  without the pauses as the browser's timers waited them: ${median(f.unpaused).toFixed(2)} ms ` +
      `(${spread(f.unpaused)})`);
    console.log(`  of the main thread: the game's WebAssembly and the page's scripts ${own.toFixed(2)} ms, ` +
      `the browser's style and layout ${styled.toFixed(2)} ms, its painting and the rest ` +
      `${(median(f.busy) - own - styled).toFixed(2)} ms`);
    if (o.desktop) {
      const off = desktopStepMs(o.desktop, false);
      console.log(`desktop step in the real Qt windows, offscreen: the Qt process's CPU ${off.cpu.toFixed(3)} ms ` +
        `(wall ${off.wall.toFixed(3)} ms); step ratio ${(median(f.wall) / off.cpu).toFixed(1)} by the page's ` +
        `wall, ${(median(f.busy) / off.cpu).toFixed(1)} by its main thread, ${(own / off.cpu).toFixed(1)} by ` +
        `its own WebAssembly and scripts (goal: at most 2)`);
      both.chromium.desktop = off.cpu;
      try {
        const x = desktopStepMs(o.desktop, true);
        console.log(`desktop step on an X server (Xvfb): wall ${x.wall.toFixed(3)} ms, the Qt process's CPU ` +
          `${x.cpu.toFixed(3)} ms; step ratio ${(median(f.wall) / x.wall).toFixed(1)} wall to wall, ` +
          `${(own / x.cpu).toFixed(1)} the page's own WebAssembly and scripts to the Qt process's CPU`);
      } catch (error) {
        console.log(`desktop step on an X server: not measured: ${error.message.split('\n')[0]}`);
      }
    }
    const show = (m) => `${((m.wasm + m.js) / MiB).toFixed(1)} MiB (WebAssembly ${(m.wasm / MiB).toFixed(1)}, ` +
      `scripts ${(m.js / MiB).toFixed(1)})`;
    console.log(`memory at the title ${show(f.title)}; after the steps ${show(f.walked)}`);
    if (fs.existsSync(path.join(o.walk, 'walk.js'))) {
      const w = await walk(browser, server);
      console.log(`memory after a walk of ten maps ${show(w.walked)}, ${w.steps} steps and ${w.battles} ` +
        `battles (goal: at most 64 MiB)`);
    } else {
      console.log(`no walk: ${o.walk}/walk.js is not built (cmake --build build-web --target mirukadora-walk)`);
    }
    console.log('== offline, once the service worker holds the site');
    console.log(`offline start-up to the interactive title: ${await offlineStartUp(browser, server)}`);
  } finally {
    await browser.close();
  }
  try {
    console.log('== WebKitGTK (MiniBrowser through WebKitWebDriver, under Xvfb)');
    const w = await inWebKit(server, o.pairs, o.steps);
    if (w.why) {
      console.log(`WebKit: not measured: ${w.why}`);
    } else {
      console.log(`first visit ${(visitBytes(w.log) / 1e6).toFixed(2)} MB sent with gzip, ${w.log.length} files`);
      console.log(`game to its interactive title ${median(w.game).toFixed(1)} ms (${spread(w.game)}), bare page ` +
        `${median(w.bare).toFixed(1)} ms (${spread(w.bare)}); startup ratio ${median(w.ratio).toFixed(2)} ` +
        `(${Math.min(...w.ratio).toFixed(2)}-${Math.max(...w.ratio).toFixed(2)})`);
      console.log(`one step: ${median(w.wall).toFixed(2)} ms (${spread(w.wall)}) from the click to the game ` +
        `waiting again, pauses left out; ${w.wall.length} steps, ${w.battles} broken off by a battle`);
      both.webkit = { bytes: visitBytes(w.log), ratio: median(w.ratio), step: median(w.wall),
        desktop: both.chromium.desktop };
    }
  } finally {
    server.stop();
  }
  console.log('== both engines');
  console.log('engine      first visit MB   startup ratio   one step ms   step ratio to the desktop\'s CPU');
  for (const [name, e] of Object.entries(both)) {
    console.log(`${name.padEnd(11)} ${(e.bytes / 1e6).toFixed(2).padStart(14)} ${e.ratio.toFixed(2).padStart(15)} ` +
      `${e.step.toFixed(2).padStart(13)}   ${e.desktop ? (e.step / e.desktop).toFixed(0) : 'no desktop build given'}`);
  }
}

main().catch((error) => {
  console.error(error && error.stack ? error.stack : error);
  process.exit(1);
});
