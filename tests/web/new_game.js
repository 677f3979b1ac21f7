// A new game in the page, once by the keyboard and once by the mouse: the name typed into the
// input, steps out of the village to the field and a battle, a wrong and a right answer typed on
// the keypad with the judge's remark shown (the problem found among the desktop's by its pictures),
// back to the village, the store and the inn (whose night must give way to the village again), and
// the help with the world map.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const w = require('./support');

const battleProblems = process.argv[2];
const data = process.argv[3];

// Where the two players differ: how they reach a control, step and answer.
const players = [
  {
    way: 'keyboard',
    name: 'たろう',
    async begin(page) {
      // From wherever the page starts, Tab to the slots, the arrow to slot 1, Enter to take it.
      let at = '';
      for (let i = 0; i < 30 && at !== 'List1'; ++i) {
        await page.keyboard.press('Tab');
        at = await focused(page);
      }
      assert.strictEqual(at, 'List1', 'Tab reaches the slots');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
      assert.strictEqual(await focused(page), 'Text1', 'taking a slot gives the name box the keys');
      // What an input method hands the name box: the characters, not keys.
      await page.keyboard.insertText(this.name);
      await page.keyboard.press('Enter');
      await w.waitForTop(page, 'okw');
      await page.keyboard.press('Enter');
    },
    step: (page, key) => page.keyboard.press(key),
    command: (page, control, key) => page.keyboard.press(key),
    async press(page, form, control, key) {
      // Escape presses the window's cancel button wherever the focus is.
      if (key !== 'Escape') await tabTo(page, control);
      await page.keyboard.press(key);
    },
    async pick(page, form, control, row) {
      await tabTo(page, control);
      for (let i = 0; i <= row; ++i) await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
    },
    async type(page, answer) {
      await page.keyboard.type(answer.code);
      await page.keyboard.press('Enter');
    },
  },
  {
    way: 'mouse',
    name: 'はなこ',
    async begin(page) {
      await w.control(page, 'rpgw', 'List1').locator('.row').nth(0).click();
      await w.control(page, 'rpgw', 'Text1').fill(this.name);
      await w.control(page, 'rpgw', 'ok').click();
      await w.waitForTop(page, 'okw');
      await w.control(page, 'okw', 'Command1').click();
    },
    step: (page, key) => w.control(page, 'rpgw', pads[key]).click(),
    press: (page, form, control) => w.control(page, form, control).click(),
    command: (page, control) => w.control(page, 'rpgw', control).click(),
    pick: (page, form, control, row) => w.control(page, form, control).locator('.row').nth(row).click(),
    async type(page, answer) {
      for (const key of answer.keys) await w.control(page, 'pracw', key).click();
      await w.control(page, 'pracw', 'enter').click();
    },
  },
];
const pads = { ArrowLeft: 'button1', ArrowRight: 'button2', ArrowUp: 'button3', ArrowDown: 'button4' };

async function gold(page) {
  const status = await w.control(page, 'rpgw', 'Label2').innerText();
  return Number(/所持金：(\d+)G/.exec(status)[1]);
}

// The level the title has chosen, as the monster folders number it (MON11 初級 to MON13 上級).
async function chosenDifficulty(page) {
  for (const [option, difficulty] of [['Option1', 3], ['Option2', 2], ['Option3', 1]]) {
    if (await w.control(page, 'rpgw', option).locator('input').isChecked()) return difficulty;
  }
  assert.fail('no level is chosen on the title');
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

// A binary PPM as width, height and RGB bytes.
function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString('latin1'));
  return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
}

// Which problem the battle window poses: the monster by its portrait among the monster sheet's,
// then the problem by its formula boxes and captions among what the desktop shows for that
// monster's problems; with the desktop's answers to it.
async function problemShown(page, difficulty) {
  // The portrait is drawn once the battle window is up.
  await page.waitForTimeout(300);
  const portrait = await w.canvasPixels(page, 'pracw', 'mp');
  const sheet = readPpm(path.join(data, 'GRA1', 'monsters.ppm'));
  const places = fs.readFileSync(path.join(data, 'GRA1', 'moncxy.dat'), 'latin1').trim().split(/\r?\n/)
    .map((line) => line.split(',').map(Number));
  const isPortrait = (m) => {
    const [cx, cy] = places[m - 1];
    for (let y = 0; y < 32; ++y) {
      for (let x = 0; x < 32; ++x) {
        const from = ((cy * 32 + y) * sheet.width + cx * 32 + x) * 3;
        const to = (y * portrait.width + x) * 4;
        for (let c = 0; c < 3; ++c) if (sheet.rgb[from + c] !== portrait.rgba[to + c]) return false;
      }
    }
    return true;
  };
  const monster = [...Array(34).keys()].map((k) => k + 1).find(isPortrait);
  assert.ok(monster, `the portrait (${portrait.width}×${portrait.height}) is one of the monster sheet's`);
  const boxes = [];
  for (const box of ['pracg1', 'pracg2']) {
    boxes.push(await w.control(page, 'pracw', box).isVisible()
      ? pictureHash(await w.canvasPixels(page, 'pracw', box)) : '-');
  }
  const captions = [];
  for (const label of ['pract1', 'pract2']) {
    captions.push(await w.control(page, 'pracw', label).isVisible()
      ? await w.control(page, 'pracw', label).innerText() : '');
  }
  const rows = execFileSync(battleProblems, [String(difficulty), String(monster)]).toString()
    .trim().split('\n').map((line) => line.split('\t'));
  const row = rows.find((r) => r[1] === boxes[0] && r[2] === boxes[1] && r[3] === captions[0] &&
    r[4] === captions[1]);
  assert.ok(row, `the problem shown (${boxes}, ${captions}) is none of monster ${monster}'s on the desktop`);
  return {
    right: { keys: row[5].split(' '), code: row[6], remark: row[7] },
    wrong: { keys: row[8].split('').map((c) => `c${c}`), code: row[8], remark: row[9] },
  };
}

// How many of the map's 32-pixel squares differ between two pictures of the map box.
function changedSquares(a, b) {
  let squares = 0;
  for (let sy = 0; sy < a.height; sy += 32) {
    for (let sx = 0; sx < a.width; sx += 32) {
      let differs = false;
      for (let y = sy; y < sy + 32 && y < a.height && !differs; ++y) {
        for (let x = sx; x < sx + 32 && x < a.width; ++x) {
          const i = (y * a.width + x) * 4;
          if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
            differs = true;
            break;
          }
        }
      }
      if (differs) ++squares;
    }
  }
  return squares;
}

// A keyboard player moves the focus with Tab to the control wanted, where it is not already.
async function tabTo(page, control) {
  for (let i = 0; i < 30 && (await focused(page)) !== control; ++i) await page.keyboard.press('Tab');
  assert.strictEqual(await focused(page), control, `Tab reaches ${control}`);
}

function focused(page) {
  return page.evaluate(() => {
    const c = document.activeElement && document.activeElement.closest('.control');
    return c ? c.dataset.name : '';
  });
}

// The lines the game printed last on each picture box (the messages are printed on one).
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

// The window a move leads to, once the game has answered it: rpgw when the hero just walked.
// A step's slide draws the map box frame after frame; it has ended when the box rests.
async function settle(page) {
  await page.waitForTimeout(100);
  await page.waitForFunction(() => performance.now() - (window.lastDrawn || 0) > 250, null,
    { timeout: 5000, polling: 50 });
  return w.topForm(page);
}

// The people the hero meets on the way are answered and left: a question with はい, a line with
// its button.
async function answerTalk(page, player) {
  for (let i = 0; i < 10 && (await w.topForm(page)) === 'textw'; ++i) {
    const question = await w.control(page, 'textw', 'hai').isVisible();
    const button = question ? 'hai' : 'push';
    if (player.way === 'keyboard') {
      if ((await focused(page)) !== button) await w.control(page, 'textw', button).focus();
      await page.keyboard.press('Enter');
    } else {
      await w.control(page, 'textw', button).click();
    }
    await settle(page);
  }
}

const opposite = { ArrowLeft: 'ArrowRight', ArrowRight: 'ArrowLeft', ArrowUp: 'ArrowDown',
  ArrowDown: 'ArrowUp' };

// Steps along a route. A person in the way is talked to; a walker waits for the hero to leave its
// next square, so the hero steps back, lets it pass (each of the map's four people moves at one
// second in four) and goes on. Ends at the first window that is neither the field nor such a talk
// (or a talk that stopAt matches), or at the end of the route.
async function walk(page, player, route, stopAt) {
  for (const key of route) {
    let steps = 1;
    for (let tries = 0; steps > 0; ++tries) {
      await player.step(page, key);
      const top = await settle(page);
      if (top === 'rpgw') { --steps; continue; }
      if (top !== 'textw' || tries > 4) return top;
      if (stopAt && stopAt.test(await printedOn(page, 'mado'))) return 'talk';
      await answerTalk(page, player);
      await player.step(page, opposite[key]);
      if ((await settle(page)) === 'rpgw') ++steps;
      else await answerTalk(page, player);
      await page.waitForTimeout(8500);
    }
  }
  return w.topForm(page);
}

w.journey('a new game by keyboard and by mouse', async ({ url, launch }) => {
  for (const player of players) {
    const { context } = await launch();
    const page = await w.openGame(context, url);
    await watchPrinting(page);
    w.part(`${player.way}: slot 1 and the name ${player.name} typed into the name box`);
    const difficulty = await chosenDifficulty(page);
    await player.begin(page);
    await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
    assert.match(await w.control(page, 'rpgw', 'Label1').innerText(), new RegExp(player.name));

    w.part(`${player.way}: out of the village to the field, and a battle`);
    // Down the village's road and out to the field's grass, two squares right of its path.
    let top = await walk(page, player, ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown',
      'ArrowRight', 'ArrowRight']);
    assert.strictEqual(top, 'rpgw', 'the way out of the village is open');
    assert.match(await page.title(), /南の野原/);
    let right = true;
    for (let i = 0; i < 300 && top === 'rpgw'; ++i) {
      top = await walk(page, player, [right ? 'ArrowRight' : 'ArrowLeft']);
      right = !right;
    }
    assert.strictEqual(top, 'pracw', 'a monster meets the hero on the field');
    const problem = await problemShown(page, difficulty);
    for (const answer of [problem.wrong, problem.right]) {
      await player.press(page, 'pracw', 'Command1', 'Enter');  // 問題と戦う
      await settle(page);
      await player.type(page, answer);
      await w.waitForTop(page, 'clickw');
      assert.strictEqual(await w.control(page, 'pracw', 'msg1').innerText(), answer.remark,
        `the judge's remark on ${answer.code} is shown`);
      await player.press(page, 'clickw', 'Command1', 'Enter');
      await settle(page);
    }
    await answerTalk(page, player);
    assert.strictEqual(await w.topForm(page), 'rpgw', 'the battle is won and over');
    // Back to the square the adventure began on.
    top = await walk(page, player, [...(right ? [] : ['ArrowLeft']), 'ArrowLeft', 'ArrowLeft',
      'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp']);
    assert.match(await page.title(), /はじまりの村/);
    w.part(`${player.way}: steps to the store`);
    const goldBefore = await gold(page);
    top = await walk(page, player, ['ArrowRight', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowRight', 'ArrowRight', 'ArrowRight']);
    top = await walk(page, player, ['ArrowRight']);
    if (top === 'rpgw') top = await walk(page, player, ['ArrowUp']);
    assert.strictEqual(top, 'convw', 'the store clerk opens the store');
    await player.press(page, 'convw', 'Command1', 'Enter');
    await settle(page);
    await player.pick(page, 'convw', 'List1', 0);
    await settle(page);
    await player.press(page, 'convw', 'ok', 'Enter');
    await settle(page);
    assert.match(await printedOn(page, 'mado'), /水ですね。ありがとうございます。/);
    await player.press(page, 'convw', 'push', 'Enter');
    await settle(page);
    assert.strictEqual(await w.topForm(page), 'rpgw', 'the store closes after the purchase');
    assert.strictEqual(await gold(page), goldBefore - 10, 'the water cost 10G');
    w.part(`${player.way}: steps to the inn`);
    top = await walk(page, player, Array(8).fill('ArrowLeft'), /宿/);
    if (top === 'rpgw') top = await walk(page, player, ['ArrowLeft'], /宿/);
    if (top === 'rpgw') top = await walk(page, player, ['ArrowUp'], /宿/);
    assert.strictEqual(top, 'talk', 'the innkeeper asks');
    const evening = await w.canvasPixels(page, 'rpgw', 'mapw');
    await player.press(page, 'textw', 'hai', 'Enter');
    await settle(page);
    await answerTalk(page, player);
    assert.strictEqual(await gold(page), goldBefore - 20, 'the night cost 10G');
    // The night lasts until the field's timer, which ran under the messages, finds the field
    // uncovered: then the village is back but for the squares where people stand. The timer's
    // moment is waited for, however busy the machine.
    let changed = Infinity;
    for (const until = Date.now() + 15000; changed > 6 && Date.now() < until;) {
      await page.waitForTimeout(250);
      changed = changedSquares(evening, await w.canvasPixels(page, 'rpgw', 'mapw'));
    }
    assert.ok(changed <= 6, `${changed} squares of the village stay dark or changed after the night`);

    w.part(`${player.way}: the world map in the help`);
    await player.command(page, 'Command1', 'm');  // 地図
    await page.waitForFunction(() => [...document.querySelectorAll('img, iframe')].some(
      (e) => e.offsetParent !== null && /worldmap|topic1002/.test(e.src || '')), null,
    { timeout: 20000 });
    w.noPageErrors(page);
    await context.close();
  }
});
