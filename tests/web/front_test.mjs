// The page's front end in a real Chromium: the keys and the name box, the help with its world map,
// the 成績 window's charts, the windows' place and scale, a finger on a touch screen, and a broken
// data file told in the page.
// Run: node --test tests/web/front_test.mjs [site folder, build-web/site unless told]
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, address, browser } from './front_serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(process.env.MIRUKADORA_SITE || path.join(root, 'build-web/site'));
let server, chromium;

before(async () => {
  server = await serve(site);
  chromium = await browser(path.join(root, 'web'));
});
after(async () => {
  await chromium.close();
  server.close();
});

async function open(viewport, from = server) {
  const context = await chromium.newContext({ viewport });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(address(from));
  page.errors = errors;
  return { context, page };
}

async function ready(page) {
  await page.waitForFunction(() => window.mirukadoraReady, null, { timeout: 60000 });
}

const top = '.form.modal:last-of-type';

// From the title to the first field, the name typed into the box.
async function newGame(page, name) {
  await page.click('[data-name=List1] .row[data-row="0"]');
  await page.click('[data-name=Text1]');
  await page.keyboard.type(name);
  await page.click('[data-name=ok]');
  await page.click(`${top} [data-name=Command1]`);
  await page.waitForFunction(() => !document.querySelector('.form.modal'));
}

test('keys reach the game as on the desktop: the name box, a composition, arrows and Escape in a dialog', async () => {
  const { context, page } = await open({ width: 1280, height: 800 });
  await ready(page);
  await page.click('[data-name=Text1]');
  await page.keyboard.type('ab1c');
  await page.keyboard.press('Backspace');
  // The browser's input method: a composition, then the word chosen from it (where the driver
  // has no input method, as WebDriver, the word it hands over).
  if (context.newCDPSession) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.imeSetComposition', { text: 'みらい', selectionStart: 3, selectionEnd: 3 });
    await cdp.send('Input.insertText', { text: '未来' });
  } else {
    await page.keyboard.insertText('未来');
  }
  await page.click('[data-name=List1] .row[data-row="0"]');
  await page.keyboard.press('Enter');  // on the slot list: picks the slot and begins
  // The game asks with the name it holds.
  const asked = page.locator(`${top} [data-name=Label1]`);
  await asked.waitFor();
  assert.match(await asked.textContent(), /「ab1未来」/);
  // The arrows go from button to button in a dialog; Escape presses its cancel button.
  await page.focus(`${top} [data-name=Command1]`);
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command2');
  // Tab stays in the dialog, from wherever the focus was left: nowhere, or on the window below.
  const inDialog = () => page.evaluate((t) => document.querySelector(t).contains(document.activeElement) &&
    document.activeElement.dataset.name, top);
  for (const [leave, key] of [['blur', 'Tab'], ['below', 'Tab'], ['blur', 'Shift+Tab']]) {
    await page.evaluate((how) => {
      if (how === 'blur') document.activeElement.blur();
      else document.querySelector('.form[data-form=rpgw] [data-name=Command7]').focus();
    }, leave);
    await page.keyboard.press(key);
    assert.ok(await inDialog(), `${key} from ${leave === 'blur' ? 'nowhere' : 'the window below'}`);
  }
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('.form.modal'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('Tab stops at each of the title\'s three options in turn, as on the desktop', async () => {
  const { context, page } = await open({ width: 1280, height: 800 });
  await ready(page);
  await page.focus('.form[data-form=rpgw] [data-name=Option1] input');
  const stops = [];
  for (let i = 0; i < 3; ++i) {
    stops.push(await page.evaluate(() => document.activeElement.closest('[data-name]').dataset.name));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(stops, ['Option1', 'Option2', 'Option3']);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a character typed in the name box goes in at the cursor, over the characters selected', async () => {
  const { context, page } = await open({ width: 1280, height: 800 });
  await ready(page);
  const box = page.locator('[data-name=Text1]');
  const shows = (value) => page.waitForFunction(
    (v) => document.querySelector('[data-name=Text1]').value === v, value, { timeout: 5000 }).catch(() => {});
  // The box holds abc, the cursor at its end, before the keys; then the characters are typed.
  const cases = [
    { keys: ['ArrowLeft', 'ArrowLeft'], typed: 'XY', name: 'aXYbc', cursor: 3 },
    { keys: ['Home'], typed: 'X', name: 'Xabc', cursor: 1 },
    { keys: ['ArrowLeft', 'Shift+ArrowLeft'], typed: 'X', name: 'aXc', cursor: 2 },
    { keys: [], typed: 'd', name: 'abcd', cursor: 4 },
  ];
  for (const c of cases) {
    await box.fill('');
    await box.click();
    await page.keyboard.type('abc');
    await shows('abc');
    for (const key of c.keys) await page.keyboard.press(key);
    await page.keyboard.type(c.typed);
    await shows(c.name);
    assert.deepEqual(await box.evaluate((el) => [el.value, el.selectionStart, el.selectionEnd]),
      [c.name, c.cursor, c.cursor], `abc, then ${c.keys.join(' ') || 'no key'}, then ${c.typed}`);
  }
  // The game holds the name the box shows.
  await page.click('[data-name=List1] .row[data-row="0"]');
  await page.keyboard.press('Enter');
  const asked = page.locator(`${top} [data-name=Label1]`);
  await asked.waitFor();
  assert.match(await asked.textContent(), /「abcd」/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

async function helpShows(page, file) {
  await page.waitForFunction((f) => {
    const help = document.getElementById('help');
    const frame = help.querySelector('iframe');
    return !help.hidden && frame.contentDocument && frame.contentDocument.readyState === 'complete' &&
      frame.contentWindow.location.pathname.endsWith('/help/' + f);
  }, file);
}

// The help may still be putting its page in place (it asks the site first): the map is waited for.
async function mapLoaded(page) {
  try {
    await page.waitForFunction(() => {
      const doc = document.querySelector('#help iframe').contentDocument;
      const img = doc && doc.querySelector('img[src="worldmap.png"]');
      return img !== null && img !== undefined && img.complete && img.naturalWidth > 0;
    }, null, { timeout: 15000 });
    return true;
  } catch (error) {
    return false;
  }
}

test('the help opens from the title and the field, shows the world map and closes by Escape or its button', async () => {
  for (const viewport of [{ width: 1400, height: 800 }, { width: 700, height: 500 }]) {
    const { context, page } = await open(viewport);
    await ready(page);
    await page.click('[data-name=Command7]');
    await helpShows(page, 'index.html');
    const panel = await page.locator('#help').boundingBox();
    const game = await page.locator('#stage').boundingBox();
    if (viewport.width >= 1400) {
      assert.ok(panel.x >= game.x + game.width, 'the help stands beside the game where there is room');
    } else {
      assert.deepEqual([panel.x, panel.width], [0, viewport.width], 'over the game on a small screen');
    }
    await page.frameLocator('#help iframe').locator('a[href="topic1002.html"]').click();
    await helpShows(page, 'topic1002.html');
    assert.ok(await mapLoaded(page), 'the world map drawn at build time is in the site');
    await page.frameLocator('#help iframe').locator('body').press('Escape');
    await page.waitForFunction(() => document.getElementById('help').hidden);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command7',
      'the keys go back to the game');

    // The field's map button opens the map topic; the close button closes it.
    await newGame(page, 'たろう');
    await page.click('[data-name=Command1]');
    await helpShows(page, 'topic1002.html');
    assert.ok(await mapLoaded(page));
    await page.click('#help .close');
    await page.waitForFunction(() => document.getElementById('help').hidden);
    // Back in the game, the field's key for the map opens it again; the game's end closes it.
    await page.keyboard.press('m');
    await helpShows(page, 'topic1002.html');
    if (viewport.width >= 1400) {
      await page.click('[data-name=Command6]');
      await page.click(`${top} [data-name=Option3]`);
      await page.click(`${top} [data-name=Command1]`);
      await page.waitForFunction(() => window.mirukadoraExitStatus === 0);
      assert.ok(await page.evaluate(() => document.getElementById('help').hidden));
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  }
});

test('the help\'s text is as large as the game: scaled with it to the viewport', async () => {
  // The heights of the help's heading and of its bar, once they have the size asked for (the help
  // takes it as its page comes in): at 1× first, then at 2× and 3×.
  let base = null;
  for (const [viewport, times] of [[{ width: 1000, height: 800 }, 1], [{ width: 1400, height: 1000 }, 2],
    [{ width: 2000, height: 1500 }, 3]]) {
    const { context, page } = await open(viewport);
    await ready(page);
    await page.click('[data-name=Command7]');
    await helpShows(page, 'index.html');
    const measure = async () => [(await page.frameLocator('#help iframe').locator('h1').boundingBox()).height,
      (await page.locator('#help .bar').boundingBox()).height];
    let sizes = await measure();
    for (let tries = 0; base && tries < 50 && sizes.some((h, i) => Math.abs(h / base[i] - times) > 0.15); ++tries) {
      await new Promise((r) => setTimeout(r, 100));
      sizes = await measure();
    }
    if (!base) base = sizes;
    sizes.forEach((h, i) => assert.ok(Math.abs(h / base[i] - times) < 0.15,
      `${['the heading', 'the bar'][i]} at ${times}×: ${h} px, at 1× ${base[i]} px`));
    await context.close();
  }
});

test('a help page the site lacks is told in the help with the desktop\'s notice, and the game goes on', async () => {
  const lacking = await serve(site, { '/help/topic1002.html': path.join(site, 'help/no-such-page.html') });
  try {
    const { context, page } = await open({ width: 1400, height: 800 }, lacking);
    await ready(page);
    await newGame(page, 'たろう');
    await page.click('[data-name=Command1]');
    const notice = page.frameLocator('#help iframe').locator('body');
    await notice.getByText('見つかりませんでした').waitFor();
    assert.match(await notice.textContent(), /ヘルプのページ「topic1002.html」が見つかりませんでした。ゲームはこのまま続けられます。/);
    await notice.press('Escape');
    await page.waitForFunction(() => document.getElementById('help').hidden);
    await page.click('[data-name=Command8]');
    await page.locator(`${top} [data-name=Label1]`).waitFor();
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    lacking.close();
  }
});

test('the field opens the 成績 window, its charts drawn from the game figures as the desktop draws them', async () => {
  const { context, page } = await open({ width: 1280, height: 800 });
  await ready(page);
  await newGame(page, 'たろう');
  await page.click('[data-name=Command8]');
  await page.locator(`${top} [data-name=Label1]`).waitFor();
  assert.equal(await page.textContent(`${top} [data-name=Label1]`), 'たろう の成績');
  // Opened by the mouse, the window still shows where the keys go.
  assert.deepEqual(await focusMark(page), ['solid', 'rgb(48, 140, 198)']);
  await page.waitForFunction(() => window.Chart &&
    [...document.querySelectorAll('.chart canvas')].every((c) => window.Chart.getChart(c)));
  const charts = await page.evaluate(() => [...document.querySelectorAll('.chart canvas')].map((c) => {
    const chart = window.Chart.getChart(c);
    return { type: chart.config.type, title: chart.options.plugins.title.text,
      ticks: chart.scales.y.ticks.map((t) => t.value) };
  }));
  assert.deepEqual(charts.map((c) => [c.type, c.title]),
    [['bar', '日ごとの正解の数'], ['line', '答え1つにかかった秒数']]);
  for (const c of charts) {
    // From 0 to at least 5 in whole steps, as on the desktop: a child reads 0, 1, 2, not 0.2, 0.4.
    assert.ok(c.ticks.every(Number.isInteger), c.ticks.join());
    assert.ok(Math.max(...c.ticks) >= 5, c.ticks.join());
  }
  await page.click(`${top} [data-name=Command1]`);
  await page.waitForFunction(() => !document.querySelector('.form.modal'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The log of the window tests' own pupil: the page shows the figures the desktop's charts show.
const pupilLog = '\ufeff日時,レベル,地図,モンスター番号,モンスター名,問題ファイル,問題番号,問題,答え,判定,' +
  '答えの番号,ひとこと,回目,秒,HP前,HP後\r\n' + [
  ['2026-04-01 10:00:00', '正解', '5a', 1, 10],
  ['2026-04-01 10:01:00', '不明な答え', '6a', 1, 30],
  ['2026-04-01 10:01:30', '正解', '5a', 2, 20],
  ['2026-04-03 16:00:00', '正解', '5a', 1, 8],
].map(([when, verdict, typed, attempt, seconds]) =>
  `"${when}","中級",1,3,"文字式","MON12/MON3.DAT",1,"次の式を計算しなさい。 2a+3a","${typed}",` +
  `"${verdict}",0,"",${attempt},${seconds},20,20\r\n`).join('');

test('the 成績 window shows the slot\'s log with the figures of the desktop, beside the game', async () => {
  const { context, page } = await open({ width: 2000, height: 700 });
  await ready(page);
  await newGame(page, 'たろう');
  await page.evaluate((log) => Module.FS.writeFile('/saves/LOG1.CSV', log), pupilLog);
  await page.click('[data-name=Command8]');
  await page.locator(`${top} [data-name=List1] .row`).first().waitFor();
  assert.equal(await page.textContent(`${top} [data-name=List1] .row`), '3 文字式　2/3回（67％）');
  await page.waitForFunction(() => window.Chart &&
    [...document.querySelectorAll('.chart canvas')].every((c) => window.Chart.getChart(c)));
  const values = await page.evaluate(() => [...document.querySelectorAll('.chart canvas')].map(
    (c) => window.Chart.getChart(c).data.datasets[0].data));
  assert.deepEqual(values, [[2, 1], [20, 8]]);
  // It stands beside the main window, as on the desktop, where the viewport has room.
  const game = await page.locator('#stage').boundingBox();
  const box = await page.locator(top).boundingBox();
  assert.ok(box.x >= game.x + game.width - 0.5, JSON.stringify([game, box]));
  await context.close();
});

async function focusMark(page) {
  return page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return [style.outlineStyle, style.outlineColor];
  });
}

test('every window stands at its place, at the largest whole scale that fits, and inside the viewport', async () => {
  const cases = [
    { viewport: { width: 1400, height: 1000 }, scale: 2 },
    { viewport: { width: 1000, height: 800 }, scale: 1 },
    { viewport: { width: 2000, height: 1500 }, scale: 3 },
  ];
  for (const c of cases) {
    const { context, page } = await open(c.viewport);
    await ready(page);
    const stage = await page.locator('#stage').boundingBox();
    assert.equal(Math.round(stage.width), 644 * c.scale, JSON.stringify(c.viewport));
    assert.match(await page.evaluate(() => getComputedStyle(document.querySelector('canvas.control')).imageRendering),
      /^(pixelated|crisp-edges)$/, 'the art scaled is crisp');
    // The focus is seen where the keys go.
    await page.focus('[data-name=Command7]');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await focusMark(page), ['solid', 'rgb(255, 224, 96)'], 'yellow on the dark title');
    await context.close();
  }
  // A window taller than the main window (the 成績 window, the battle window) stays whole in a
  // viewport that has just room for the main window.
  const { context, page } = await open({ width: 800, height: 500 });
  await ready(page);
  await newGame(page, 'たろう');
  await page.click('[data-name=Command8]');
  await page.locator(`${top} [data-name=Command1]`).waitFor();
  const box = await page.locator(top).boundingBox();
  assert.ok(box.y > -0.5 && box.y + box.height < 500.5 && box.x > -0.5 && box.x + box.width < 800.5,
    JSON.stringify(box));
  await context.close();
});

test('a finger neither zooms nor scrolls the game, while the slot list and a help page scroll under it', async (t) => {
  const context = await chromium.newContext({
    viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true });
  // The pinch and the swipes are the browser's own touch input, which only Chromium's DevTools give.
  if (!context.newCDPSession) {
    await context.close();
    t.skip('skipped: this browser has no DevTools to pinch and swipe with');
    return;
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(address(server));
  await ready(page);
  const cdp = await context.newCDPSession(page);
  const swipe = async (x, from, to) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y: from }] });
    for (let i = 1; i <= 10; ++i) {
      await cdp.send('Input.dispatchTouchEvent',
        { type: 'touchMove', touchPoints: [{ x, y: from + ((to - from) * i) / 10 }] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(300);
  };
  const view = () => page.evaluate(() => [visualViewport.scale, visualViewport.offsetTop, scrollY]);
  await cdp.send('Input.synthesizePinchGesture',
    { x: 500, y: 400, scaleFactor: 2, gestureSourceType: 'touch' });
  assert.deepEqual(await view(), [1, 0, 0], 'two fingers spread zoom nothing');
  await swipe(700, 700, 100);
  assert.deepEqual(await view(), [1, 0, 0], 'a swipe over the game moves nothing');

  const list = await page.locator('[data-name=List1]').boundingBox();
  await swipe(list.x + 40, list.y + list.height - 10, list.y + 10);
  assert.ok(await page.evaluate(() => document.querySelector('[data-name=List1]').scrollTop > 0),
    'the slots scroll under the finger');
  await page.tap('[data-name=Command7]');
  await helpShows(page, 'index.html');
  await page.evaluate(() => { document.querySelector('#help iframe').src = 'help/kotae.html'; });
  await helpShows(page, 'kotae.html');
  await swipe(512, 600, 100);
  assert.ok(await page.evaluate(() => document.querySelector('#help iframe').contentWindow.scrollY > 0),
    'a help page scrolls under the finger');
  assert.deepEqual(await view(), [1, 0, 0]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a broken data file stops the game with the desktop sentence, in the page', async () => {
  // The site's data with one line of the level table spoilt, served in place of the real one.
  const loader = fs.readFileSync(path.join(site, 'mirukadora.js'), 'utf8');
  const at = loader.match(/"filename":"\/game\/DATA1\/LEVEL.DAT","start":(\d+)/);
  assert.ok(at, 'the loader lists DATA1/LEVEL.DAT');
  const data = fs.readFileSync(path.join(site, 'mirukadora.data'));
  const start = Number(at[1]);
  const line = data.indexOf('\n', start) + 1;
  data.write('x', line + 1, 'latin1');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mirukadora-front-'));
  const broken = path.join(folder, 'mirukadora.data');
  fs.writeFileSync(broken, data);
  const spoilt = await serve(site, { '/mirukadora.data': broken });
  try {
    const { context, page } = await open({ width: 1280, height: 800 }, spoilt);
    const message = page.locator('#message:not([hidden]) .text');
    await message.waitFor({ timeout: 60000 });
    const text = await message.textContent();
    assert.match(text, /^ゲームのデータが壊れています。ゲームを終わります。\n/);
    assert.match(text, /LEVEL\.DAT/);
    await page.click('#message button');
    await page.waitForFunction(() => window.mirukadoraExitStatus === 1);
    await context.close();
  } finally {
    spoilt.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
