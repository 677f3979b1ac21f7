// A new game on an iPad held in landscape, played by touch alone: the game fills the screen and
// every control a finger taps takes a tap of 44 pixels, the name box takes the keyboard's text
// after a tap and stays above the soft keyboard, the arrow pads lead the hero to a battle answered
// on the keypad (a wrong answer and a right one, with the judge's remark), then to the store; the
// food bag, the quit options, the 成績 window and the help open and close by taps. Held upright the
// device is asked to turn, and the battle waits, its clock too, until it is turned back.
// Only taps, the keyboard's text, evaluate and waitForFunction drive the page, so that the same
// journey runs in another engine through a driver that offers no more.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const w = require('./support');

const battleProblems = process.argv[2];
const data = process.argv[3];
const finger = 44;
const pads = { left: 'button1', right: 'button2', up: 'button3', down: 'button4' };
const back = { left: 'right', right: 'left', up: 'down', down: 'up' };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Every control of the window on top that a finger may tap, with the box that takes its tap: its
// size, and how many of five points of it (the middle and the corners) a tap would give to
// something else. A list's rows count as they are seen whole; a large picture is no key.
function targets(page) {
  return page.evaluate((inset) => {
    const all = document.querySelectorAll('#stage > .form');
    const top = all[all.length - 1];
    const found = [];
    const kinds = 'button.control, label.option, input.text.control, input.scroll.control, ' +
      'canvas.control, .caption .close, .list .row';
    for (const el of top.querySelectorAll(kinds)) {
      if (el.offsetParent === null || el.disabled) continue;
      const before = el.previousElementSibling;
      const hit = before && before.classList.contains('reach') && !before.hidden ? before : el;
      const r = hit.getBoundingClientRect();
      if (el.matches('canvas') && (r.width > 88 || r.height > 88)) continue;
      if (r.right < 0 || r.left > innerWidth || r.bottom < 0 || r.top > innerHeight) continue;
      if (el.matches('.row')) {
        const list = el.parentElement.getBoundingClientRect();
        if (r.top < list.top || r.bottom > list.bottom) continue;
      }
      // The corners are tried a little in: a list scrolled within the scaled game is hit-tested up
      // to a pixel off the box it reports in Chromium, up to two in WebKit.
      const points = [[(r.left + r.right) / 2, (r.top + r.bottom) / 2], [r.left + inset, r.top + inset],
        [r.right - inset, r.top + inset], [r.left + inset, r.bottom - inset],
        [r.right - inset, r.bottom - inset]];
      const astray = points.filter(([x, y]) => {
        const at = document.elementFromPoint(x, y);
        return !(at === hit || el.contains(at));
      }).length;
      const name = el.dataset.name || (el.matches('.row') ? `row ${el.dataset.row}` : 'close');
      found.push({ name, width: r.width, height: r.height, astray });
    }
    return { form: top.dataset.form, found };
  }, w.engine === 'webkit' ? 3 : 2);
}

async function targetsAreAFingerWide(page, least) {
  const { form, found } = await targets(page);
  for (const name of least) {
    assert.ok(found.some((t) => t.name === name), `${form} offers ${name} to the finger`);
  }
  const small = found.filter((t) => t.width < finger - 0.01 || t.height < finger - 0.01 || t.astray);
  assert.deepStrictEqual(small.map((t) => `${t.name} ${t.width.toFixed(1)}×${t.height.toFixed(1)}` +
    (t.astray ? ` (${t.astray} points tap elsewhere)` : '')), [],
  `every target of ${form} takes a tap of ${finger}×${finger} pixels`);
}

// The box that takes a control's taps (its reach, or itself), or one row of a list.
function hitBox(page, form, name, row) {
  return page.evaluate(([f, n, r]) => {
    const all = document.querySelectorAll(`.form[data-form="${f}"]`);
    let el = all[all.length - 1].querySelector(`[data-name="${n}"]`);
    if (r !== null) el = el.querySelectorAll('.row')[r];
    const before = el.previousElementSibling;
    const hit = before && before.classList.contains('reach') && !before.hidden ? before : el;
    const box = hit.getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
  }, [form, name, row === undefined ? null : row]);
}

// A tap in the middle of a control, or near the corner of the box that takes its taps, which lies
// outside what is drawn of a key smaller than a finger.
async function tap(page, form, name, { row, corner } = {}) {
  const box = await hitBox(page, form, name, row);
  if (corner) await w.tapAt(page, box.left + 2, box.top + 2);
  else await w.tapAt(page, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

function shown(page, form, name) {
  return page.evaluate(([f, n]) => {
    const all = document.querySelectorAll(`.form[data-form="${f}"]`);
    const el = all.length && all[all.length - 1].querySelector(`[data-name="${n}"]`);
    return Boolean(el && el.offsetParent !== null);
  }, [form, name]);
}

function textOf(page, form, name) {
  return page.evaluate(([f, n]) => {
    const all = document.querySelectorAll(`.form[data-form="${f}"]`);
    return all[all.length - 1].querySelector(`[data-name="${n}"]`).innerText;
  }, [form, name]);
}

// The lines the game printed last on each picture box, and when it last drew one.
async function watchPrinting(page) {
  await page.evaluate(() => {
    window.printed = {};
    const draw = Module.page.drawPicture;
    Module.page.drawPicture = function (id, name, width, height, x, y, w, h, rgba, printed) {
      draw.apply(this, arguments);
      window.printed[name] = printed.join('');
      window.lastDrawn = performance.now();
    };
  });
}
const printedOn = (page, name) => page.evaluate((n) => window.printed[n] || '', name);

// The window a tap leads to, once the game has answered it and the map box rests.
async function settle(page) {
  await sleep(100);
  await page.waitForFunction(() => performance.now() - (window.lastDrawn || 0) > 250, null,
    { timeout: 5000, polling: 50 });
  return w.topForm(page);
}

// The people met on the way are answered with はい, or their line closed with its button.
async function answerTalk(page) {
  for (let i = 0; i < 10 && (await w.topForm(page)) === 'textw'; ++i) {
    const button = (await shown(page, 'textw', 'hai')) ? 'hai' : 'push';
    await targetsAreAFingerWide(page, [button]);
    await tap(page, 'textw', button);
    await settle(page);
  }
}

// Steps on the arrow pads along a route. A person in the way is talked to; a walker waits for the
// hero to leave its next square, so the hero steps back and lets it pass. Ends at the first window
// that is neither the field nor such a talk, or at the end of the route.
async function walk(page, route) {
  for (const way of route) {
    let steps = 1;
    for (let tries = 0; steps > 0; ++tries) {
      await tap(page, 'rpgw', pads[way]);
      const top = await settle(page);
      if (top === 'rpgw') { --steps; continue; }
      if (top !== 'textw' || tries > 4) return top;
      await answerTalk(page);
      await tap(page, 'rpgw', pads[back[way]]);
      if ((await settle(page)) === 'rpgw') ++steps;
      else await answerTalk(page);
      await sleep(8500);
    }
  }
  return w.topForm(page);
}

async function gold(page) {
  return Number(/所持金：(\d+)G/.exec(await textOf(page, 'rpgw', 'Label2'))[1]);
}

// The level the title has chosen, as the monster folders number it (MON11 初級 to MON13 上級).
function chosenDifficulty(page) {
  return page.evaluate(() => {
    for (const [option, difficulty] of [['Option1', 3], ['Option2', 2], ['Option3', 1]]) {
      if (document.querySelector(`[data-name="${option}"] input`).checked) return difficulty;
    }
    return 0;
  });
}

// FNV-1a over the size and the red, green and blue of every pixel, as battle_problems hashes a box.
function pictureHash(picture) {
  let h = 2166136261;
  const mix = (byte) => { h = Math.imul(h ^ (byte & 0xff), 16777619) >>> 0; };
  for (const v of [picture.width, picture.height]) { mix(v >> 8); mix(v); }
  for (let i = 0; i < picture.rgba.length; i += 4) {
    mix(picture.rgba[i]); mix(picture.rgba[i + 1]); mix(picture.rgba[i + 2]);
  }
  return h.toString(16).padStart(8, '0');
}

// The problem the battle window poses, found among the desktop's: the monster by its portrait on
// the monster sheet, the problem by its formula boxes and captions; with the desktop's answers.
async function problemShown(page, difficulty) {
  await sleep(300);
  const portrait = await w.canvasPixels(page, 'pracw', 'mp');
  const bytes = fs.readFileSync(path.join(data, 'GRA1', 'monsters.ppm'));
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString('latin1'));
  const sheetWidth = Number(header[1]), rgb = bytes.subarray(header[0].length);
  const places = fs.readFileSync(path.join(data, 'GRA1', 'moncxy.dat'), 'latin1').trim()
    .split(/\r?\n/).map((line) => line.split(',').map(Number));
  const isPortrait = (m) => {
    const [cx, cy] = places[m - 1];
    for (let y = 0; y < 32; ++y) {
      for (let x = 0; x < 32; ++x) {
        const from = ((cy * 32 + y) * sheetWidth + cx * 32 + x) * 3;
        const to = (y * portrait.width + x) * 4;
        for (let c = 0; c < 3; ++c) if (rgb[from + c] !== portrait.rgba[to + c]) return false;
      }
    }
    return true;
  };
  const monster = places.map((_, k) => k + 1).find(isPortrait);
  assert.ok(monster, 'the portrait is one of the monster sheet\'s');
  const boxes = [], captions = [];
  for (const box of ['pracg1', 'pracg2']) {
    boxes.push((await shown(page, 'pracw', box)) ? pictureHash(await w.canvasPixels(page, 'pracw', box)) : '-');
  }
  for (const label of ['pract1', 'pract2']) {
    captions.push((await shown(page, 'pracw', label)) ? await textOf(page, 'pracw', label) : '');
  }
  const rows = execFileSync(battleProblems, [String(difficulty), String(monster)]).toString()
    .trim().split('\n').map((line) => line.split('\t'));
  const row = rows.find((r) => r[1] === boxes[0] && r[2] === boxes[1] && r[3] === captions[0] &&
    r[4] === captions[1]);
  assert.ok(row, `the problem shown (${boxes}, ${captions}) is none of monster ${monster}'s`);
  return [
    { keys: row[8].split('').map((c) => `c${c}`), code: row[8], remark: row[9] },
    { keys: row[5].split(' '), code: row[6], remark: row[7] },
  ];
}

w.journey('a new game by touch alone on an iPad', async ({ url, launch }) => {
  const { context } = await launch(undefined, w.ipad);
  const page = await w.openGame(context, url);
  await watchPrinting(page);

  w.part('the title fills the screen, and every target takes a finger');
  // A browser that says a finger is there (Chromium told of a touch screen; Safari on an iPad) has
  // the game fill the screen at once; one that does not (WebKitGTK on a display with no touch
  // device, a Chromebook's mouse beside its screen) keeps the mouse's crisp scale until the first
  // touch. The game's own size is 644×485.
  const stage = () => page.evaluate(() => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return { width: r.width, height: r.height, fills: r.width > 1000 || r.height > 750 };
  });
  const coarse = await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches);
  const before = await stage();
  assert.strictEqual(before.fills, coarse, `the game fills the iPad's screen (${before.width}×${before.height}) ` +
    `${coarse ? 'at once, the browser telling of a finger' : 'only once touched, the browser telling of a mouse'}`);
  // A finger's quick double tap, the first touch where the browser did not tell of one, zooms nothing.
  await w.tapAt(page, 10, 10);
  await w.tapAt(page, 10, 10);
  await sleep(400);
  await page.waitForFunction(() => document.documentElement.classList.contains('touch'), null, { timeout: 5000 })
    .catch(() => assert.fail('a tap tells the page that a finger plays'));
  const after = await stage();
  assert.ok(after.fills, `the game fills the iPad's screen once touched (${after.width}×${after.height})`);
  assert.strictEqual(await page.evaluate(() => visualViewport.scale), 1, 'a double tap zooms nothing');
  await targetsAreAFingerWide(page, ['Option1', 'Option2', 'Option3', 'HScroll1', 'Text1', 'row 0']);

  w.part('slot 1 and the name typed into the name box after a tap');
  const difficulty = await chosenDifficulty(page);
  await tap(page, 'rpgw', 'List1', { row: 0 });
  await settle(page);
  await tap(page, 'rpgw', 'Text1', { corner: true });
  const box = await page.evaluate(() => {
    const el = document.activeElement;
    return { name: el.dataset.name, inputmode: el.inputMode, enter: el.getAttribute('enterkeyhint') };
  });
  assert.deepStrictEqual(box, { name: 'Text1', inputmode: 'text', enter: 'done' },
    'a tap gives the name box the soft keyboard');
  // What the input method hands the name box: the characters.
  await page.keyboard.type('さくら');
  // The soft keyboard with its row of kanji takes the screen below 280 pixels: the name box, which
  // lies lower, is lifted above it.
  const lifted = await page.evaluate(() => {
    const real = window.visualViewport;
    const own = Object.getOwnPropertyDescriptor(window, 'visualViewport');
    Object.defineProperty(window, 'visualViewport', { configurable: true,
      value: { width: 1024, height: 280, offsetTop: 0, offsetLeft: 0, scale: 1 } });
    real.dispatchEvent(new Event('resize'));
    const r = document.activeElement.getBoundingClientRect();
    if (own) Object.defineProperty(window, 'visualViewport', own);
    else delete window.visualViewport;
    real.dispatchEvent(new Event('resize'));
    const again = document.activeElement.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, backAt: again.top };
  });
  assert.ok(lifted.top >= 0 && lifted.bottom <= 280,
    `the name box (${lifted.top} to ${lifted.bottom}) stands above the keyboard`);
  assert.ok(lifted.backAt > lifted.top, 'the window goes back down once the keyboard is gone');
  await tap(page, 'rpgw', 'ok', { corner: true });
  await w.waitForTop(page, 'okw');
  await targetsAreAFingerWide(page, ['Command1', 'Command2']);
  await tap(page, 'okw', 'Command1');
  await page.waitForFunction(() => {
    const map = document.querySelector('.form[data-form="rpgw"] [data-name="mapw"]');
    return map && map.offsetParent !== null;
  });
  assert.match(await textOf(page, 'rpgw', 'Label1'), /さくら/);

  w.part('steps on the arrow pads out of the village to the field, and a battle');
  await settle(page);
  await targetsAreAFingerWide(page, ['button1', 'button2', 'button3', 'button4', 'Command1',
    'Command2', 'Command3', 'Command4', 'Command5', 'Command6', 'Command7', 'Command8']);
  let top = await walk(page, ['down', 'down', 'down', 'down', 'right', 'right']);
  assert.strictEqual(top, 'rpgw', 'the way out of the village is open');
  assert.match(await page.evaluate(() => document.title), /南の野原/);
  let right = true;
  for (let i = 0; i < 300 && top === 'rpgw'; ++i) {
    top = await walk(page, [right ? 'right' : 'left']);
    right = !right;
  }
  assert.strictEqual(top, 'pracw', 'a monster meets the hero on the field');
  const answers = await problemShown(page, difficulty);

  w.part('held upright, the device is asked to turn, and the battle\'s clock waits');
  const clock = () => textOf(page, 'pracw', 'ato');
  await w.turn(page, 768, 1024);
  await page.waitForFunction(() => {
    const notice = document.getElementById('turn');
    const seen = notice && notice.getBoundingClientRect();
    return seen && seen.width >= innerWidth && seen.height >= innerHeight;
  }, null, { timeout: 5000 });
  assert.match(await page.evaluate(() => document.getElementById('turn').innerText), /横向き/);
  const heldAt = await clock();
  // Neither a key (Enter would choose 問題と戦う) nor a tap reaches the game under the notice.
  await page.keyboard.press('Enter');
  await w.tapAt(page, 384, 512);
  await sleep(6000);
  assert.strictEqual(await clock(), heldAt, 'the time left stands still while the device is upright');
  const keypadOff = () => page.evaluate(() => {
    const all = document.querySelectorAll('.form[data-form="pracw"]');
    return all[all.length - 1].querySelector('[data-name="c1"]').disabled;
  });
  assert.ok(await keypadOff(), 'the battle waits for its command under the notice');
  await w.turn(page, 1024, 768);
  await page.waitForFunction(() => document.getElementById('turn').hidden, null, { timeout: 5000 });
  await page.waitForFunction((held) => {
    const all = document.querySelectorAll('.form[data-form="pracw"] [data-name="ato"]');
    return all[all.length - 1].innerText !== held;
  }, heldAt, { timeout: 8000 }).catch(() => assert.fail('the clock goes on once the device is turned'));

  w.part('a wrong and a right answer tapped on the keypad, with the judge\'s remark');
  for (const answer of answers) {
    await tap(page, 'pracw', 'Command1');  // 問題と戦う
    await settle(page);
    await targetsAreAFingerWide(page, [...answer.keys, 'enter', 'bs', 'C0']);
    for (const key of answer.keys) await tap(page, 'pracw', key, { corner: true });
    await tap(page, 'pracw', 'enter', { corner: true });
    await w.waitForTop(page, 'clickw');
    await targetsAreAFingerWide(page, ['Command1']);
    assert.strictEqual(await textOf(page, 'pracw', 'msg1'), answer.remark,
      `the judge's remark on ${answer.code} is shown`);
    await tap(page, 'clickw', 'Command1');
    await settle(page);
  }
  await answerTalk(page);
  assert.strictEqual(await w.topForm(page), 'rpgw', 'the battle is won and over');

  w.part('back to the village and the store, where water is bought by taps');
  top = await walk(page, [...(right ? [] : ['left']), 'left', 'left', 'up', 'up', 'up', 'up']);
  assert.match(await page.evaluate(() => document.title), /はじまりの村/);
  const goldBefore = await gold(page);
  top = await walk(page, ['right', 'up', 'up', 'up', 'up', 'up', 'right', 'right', 'right']);
  top = await walk(page, ['right']);
  if (top === 'rpgw') top = await walk(page, ['up']);
  assert.strictEqual(top, 'convw', 'the store clerk opens the store');
  await tap(page, 'convw', 'Command1');
  await settle(page);
  await targetsAreAFingerWide(page, ['row 0']);
  await tap(page, 'convw', 'List1', { row: 0 });
  await settle(page);
  await targetsAreAFingerWide(page, ['ok']);
  await tap(page, 'convw', 'ok');
  await settle(page);
  assert.match(await printedOn(page, 'mado'), /水ですね。ありがとうございます。/);
  await tap(page, 'convw', 'push');
  await settle(page);
  assert.strictEqual(await w.topForm(page), 'rpgw', 'the store closes after the purchase');
  assert.strictEqual(await gold(page), goldBefore - 10, 'the water cost 10G');

  w.part('the food bag, the quit options, the 成績 window and the help opened and closed by taps');
  for (const [command, form, least, cancel] of [
    ['Command2', 'itemw', ['row 0', 'Command3', 'Command5'], 'Command5'],  // 食べ物, ｷｬﾝｾﾙ
    ['Command6', 'endw', ['Option1', 'Option2', 'Option3', 'Command1', 'Command2'], 'Command2'],  // 終了
  ]) {
    await tap(page, 'rpgw', command);
    await w.waitForTop(page, form);
    await targetsAreAFingerWide(page, least);
    await tap(page, form, cancel);
    await w.waitForTop(page, 'rpgw');
  }
  await tap(page, 'rpgw', 'Command8');  // 成績
  await w.waitForTop(page, 'seisekiw');
  await targetsAreAFingerWide(page, ['Command1', 'close']);
  await tap(page, 'seisekiw', 'Command1');  // 閉じる
  await w.waitForTop(page, 'rpgw');
  await tap(page, 'rpgw', 'Command1');  // 地図
  await page.waitForFunction(() => !document.getElementById('help').hidden, null, { timeout: 20000 });
  // The help's bar is zoomed to the game's scale, and WebKit gives the boxes inside it in the
  // bar's own unzoomed pixels: the bar, as wide as the help on the screen, says by how much.
  const close = await page.evaluate(() => {
    const help = document.getElementById('help');
    const k = help.getBoundingClientRect().width / help.querySelector('.bar').getBoundingClientRect().width;
    const r = help.querySelector('.close').getBoundingClientRect();
    return { left: r.left * k, top: r.top * k, width: r.width * k, height: r.height * k };
  });
  assert.ok(close.width >= finger - 0.01 && close.height >= finger - 0.01,
    `the help's close button takes a finger (${close.width}×${close.height})`);
  await w.tapAt(page, close.left + close.width / 2, close.top + close.height / 2);
  await page.waitForFunction(() => document.getElementById('help').hidden, null, { timeout: 5000 });

  const still = await page.evaluate(() => ({ selected: String(getSelection()),
    scale: visualViewport.scale, scrolled: document.scrollingElement.scrollTop }));
  assert.deepStrictEqual(still, { selected: '', scale: 1, scrolled: 0 },
    'no tap selected text, zoomed or scrolled the page');
  w.noPageErrors(page);
});
