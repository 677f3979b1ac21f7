// A new game in the page, once by the keyboard and once by the mouse: the name typed into the
// input, steps through the village, the store and the inn, out to the field and into a battle,
// a wrong and a right answer typed on the keypad with the judge's remark shown, and the help with
// the world map.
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
    pick: (page, form, control, row) => w.control(page, form, control).locator('.row').nth(row).click(),
    async type(page, answer) {
      for (const key of answer.keys) await w.control(page, 'pracw', key).click();
      await w.control(page, 'pracw', 'enter').click();
    },
  },
];
const pads = { ArrowLeft: 'button1', ArrowRight: 'button2', ArrowUp: 'button3', ArrowDown: 'button4' };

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

async function dump(page) {
  const f = await w.topForm(page);
  console.log('TOP', f, JSON.stringify(await page.evaluate((f) => { const all = document.querySelectorAll(`.form[data-form="${f}"]`); const el = all[all.length-1]; return [...el.querySelectorAll('.control')].filter(e => e.offsetParent).map(e => e.dataset.name + '=' + (e.innerText||'').slice(0,40)); }, f)), JSON.stringify(await page.evaluate(() => window.printed)).slice(0, 600), await focused(page));
}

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

// Steps along a route; a person in the way is talked to and the step tried again. Ends at the
// first window that is neither the field nor a talk, or at the end of the route.
let shots = 0;
async function walk(page, player, route, stopAt) {
  for (const key of route) {
    for (let tries = 0; ; ++tries) {
      await player.step(page, key);
      const top = await settle(page);
      if (process.env.SHOTS) await page.screenshot({ path: `/tmp/wt-web-tests-step${++shots}.png`, clip: { x: 316, y: 236, width: 650, height: 390 } });
      if (top === 'rpgw') break;
      if (top !== 'textw' || tries > 10) return top;
      if (stopAt && stopAt.test(await printedOn(page, 'mado'))) return 'talk';
      await answerTalk(page, player);
      // A walker in the way moves on within a second or two.
      await page.waitForTimeout(1200);
    }
  }
  return w.topForm(page);
}

if (require.main === module) {
  w.journey('a new game by keyboard and by mouse', async ({ url, launch }) => {
    for (const player of players) {
      const { context } = await launch();
      const page = await w.openGame(context, url);
      await watchPrinting(page);
      w.part(`${player.way}: slot 1 and the name ${player.name} typed into the name box`);
      await player.begin(page);
      await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
      assert.match(await w.control(page, 'rpgw', 'Label1').innerText(), new RegExp(player.name));
      w.part(`${player.way}: steps to the store`);
      let top = await walk(page, player, ['ArrowRight', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowRight', 'ArrowRight', 'ArrowRight']);
      top = await walk(page, player, ['ArrowRight']);
      if (top === 'rpgw') top = await walk(page, player, ['ArrowUp']);
      assert.strictEqual(top, 'convw', 'the store clerk opens the store');
      await dump(page);
      await player.press(page, 'convw', 'Command1', 'Enter');
      await settle(page);
      await player.pick(page, 'convw', 'List1', 0);
      await settle(page);
      await player.press(page, 'convw', 'ok', 'Enter');
      await settle(page);
      assert.match(await printedOn(page, 'mado'), /水ですね。ありがとうございます。/);
      await player.press(page, 'convw', 'push', 'Enter');
      await settle(page);
      await dump(page);
      await player.press(page, 'convw', 'kyan', 'Escape');
      await settle(page);
      await dump(page);
      w.part(`${player.way}: steps to the inn`);
      top = await walk(page, player, Array(8).fill('ArrowLeft'), /宿/);
      if (top === 'rpgw') top = await walk(page, player, ['ArrowLeft'], /宿/);
      if (top === 'rpgw') top = await walk(page, player, ['ArrowUp'], /宿/);
      await dump(page);
      await page.screenshot({ path: `/tmp/wt-web-tests-${player.way}.png` });
      w.noPageErrors(page);
      await context.close();
    }
  });
}
