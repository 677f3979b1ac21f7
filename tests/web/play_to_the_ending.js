// A whole game in the page, from the title to the ending, once by the keyboard alone and once by
// the mouse alone, at two levels, with wrong answers on purpose. The bot's advisor, built into a
// test build of the page (build-web/play-web), says each input a player gives next; the journey
// gives it through the page as a player does: the field's keys or a click on its pads, Tab and
// Enter or a click on the windows' controls, the answer typed or clicked on the keypad, the name
// typed into the name box. The page's clocks run for real: people walk, the battle's clock runs,
// and the advisor looks again where a step did not land where it expected. Once the first crest
// is found the bot saves, which ends the game; the page is opened again and the slot goes on. The
// game has ended when the page has printed every line of the ending.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const w = require('./support');

const build = path.join(w.site, '..', 'play-web');

// A folder the web server serves: the site, with the test build's program in the page's place.
function playSite() {
  for (const file of ['play.js', 'play.wasm', 'play.data']) {
    if (!fs.existsSync(path.join(build, file))) {
      assert.fail(`${build}/${file} is missing (scripts/build_web.sh builds it)`);
    }
  }
  const folder = fs.mkdtempSync(path.join(w.scratch, 'site-'));
  for (const entry of fs.readdirSync(w.site)) fs.symlinkSync(path.join(w.site, entry), path.join(folder, entry));
  for (const file of ['play.js', 'play.wasm', 'play.data']) {
    fs.symlinkSync(path.join(build, file), path.join(folder, file));
  }
  const index = fs.readFileSync(path.join(w.site, 'index.html'), 'utf8');
  assert.match(index, /mirukadora\.js/);
  fs.writeFileSync(path.join(folder, 'play.html'), index.replace('mirukadora.js', 'play.js'));
  return folder;
}

// The top window's control, where a player sees it: the centre of its box on the screen.
function centreOf(page, form, name, row) {
  return page.evaluate(([f, n, r]) => {
    const forms = [...document.querySelectorAll(`#stage > .form[data-form="${f}"]`)];
    const top = forms[forms.length - 1];
    let el = top && top.querySelector(`[data-name="${n}"]`);
    if (el && r !== null) el = el.querySelector(`.row[data-row="${r}"]`);
    if (!el) return null;
    if (r !== null) el.scrollIntoView({ block: 'nearest' });
    const box = el.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, width: box.width };
  }, [form, name, row === undefined ? null : row]);
}

async function clickOn(page, form, name, row) {
  const at = await centreOf(page, form, name, row);
  assert.ok(at, `the window ${form} shows no ${name}${row === undefined ? '' : ` row ${row}`}`);
  await page.mouse.click(at.x, at.y);
}

function focused(page) {
  return page.evaluate(() => {
    const c = document.activeElement && document.activeElement.closest('.control');
    return c ? c.dataset.name : '';
  });
}

// A keyboard player moves the focus with Tab to the control wanted, where it is not already.
async function tabTo(page, control) {
  for (let i = 0; i < 40 && (await focused(page)) !== control; ++i) await page.keyboard.press('Tab');
  assert.strictEqual(await focused(page), control, `Tab reaches ${control}`);
}

const scrollValue = (page, form, name) => page.evaluate(([f, n]) => {
  const forms = [...document.querySelectorAll(`#stage > .form[data-form="${f}"]`)];
  const el = forms[forms.length - 1].querySelector(`[data-name="${n}"]`);
  return { value: Number(el.value), min: Number(el.min), max: Number(el.max) };
}, [form, name]);

const listCurrent = (page, form, name) => page.evaluate(([f, n]) => {
  const forms = [...document.querySelectorAll(`#stage > .form[data-form="${f}"]`)];
  return Number(forms[forms.length - 1].querySelector(`[data-name="${n}"]`).dataset.current);
}, [form, name]);

// How each player gives each kind of input.
const players = [
  {
    way: 'keyboard', level: 1, seed: 11,
    command: (page, a) => page.keyboard.press(a.key),
    async click(page, a) {
      await tabTo(page, a.control);
      await page.keyboard.press(a.form === 'rpgw' && a.control.startsWith('Option') ? 'Space' : 'Enter');
    },
    async pick(page, a) {
      await tabTo(page, a.control);
      for (let i = 0; i < 20; ++i) {
        const at = await listCurrent(page, a.form, a.control);
        if (at === a.value) break;
        await page.keyboard.press(at < a.value ? 'ArrowDown' : 'ArrowUp');
      }
      assert.strictEqual(await listCurrent(page, a.form, a.control), a.value, `the arrows reach row ${a.value}`);
      await page.keyboard.press('Enter');
    },
    async type(page, a) {
      await tabTo(page, a.control);
      await page.keyboard.type(a.text);
    },
    async scroll(page, a) {
      await tabTo(page, a.control);
      for (let i = 0; i < 20; ++i) {
        const { value } = await scrollValue(page, a.form, a.control);
        if (value === a.value) return;
        await page.keyboard.press(value < a.value ? 'ArrowRight' : 'ArrowLeft');
      }
      assert.fail(`the arrows do not bring ${a.control} to ${a.value}`);
    },
    key: (page, a) => page.keyboard.type(a.text),
  },
  {
    way: 'mouse', level: 3, seed: 12,
    command: (page, a) => clickOn(page, 'rpgw', a.control),
    click: (page, a) => clickOn(page, a.form, a.control),
    pick: (page, a) => clickOn(page, a.form, a.control, a.value),
    async type(page, a) {
      // The name box takes the name from the keyboard or an input method, whichever way it was reached.
      await clickOn(page, a.form, a.control);
      await page.keyboard.type(a.text);
    },
    async scroll(page, a) {
      // A click on the bar's track moves it there: at the value's share of the track.
      const at = await centreOf(page, a.form, a.control);
      const { min, max } = await scrollValue(page, a.form, a.control);
      let share = (a.value - min) / (max - min);
      for (let i = 0; i < 6; ++i) {
        const thumb = 16 * (at.width / 120);
        await page.mouse.click(at.x - at.width / 2 + thumb / 2 + share * (at.width - thumb), at.y);
        const { value } = await scrollValue(page, a.form, a.control);
        if (value === a.value) return;
        share += (a.value - value) / (max - min) / 2;
      }
      assert.fail(`the clicks do not bring ${a.control} to ${a.value}`);
    },
    key: (page, a) => clickOn(page, 'pracw', a.control),
  },
];

// The game waits for the player: it sleeps on the page's next event, and nothing is queued.
async function watch(page) {
  await page.evaluate(() => {
    window.playWaiting = 0;
    const next = Module.page.nextEvent;
    Module.page.nextEvent = (timeout) => {
      const event = next(timeout);
      ++window.playWaiting;
      event.then(() => { --window.playWaiting; });
      return event;
    };
    // What the page printed on its picture boxes, the messages among it.
    window.playPrinted = [];
    const draw = Module.page.drawPicture;
    Module.page.drawPicture = function (id, name, width, height, x, y, wide, high, rgba, printed) {
      draw.apply(this, arguments);
      if (printed.length) window.playPrinted.push(printed.join(''));
      if (window.playPrinted.length > 4000) window.playPrinted.splice(0, 2000);
    };
  });
}

const where = (page) => page.evaluate(() => UTF8ToString(Module._playWhere()));

async function waitForPlayer(page, what) {
  await page.waitForFunction(() => window.playWaiting > 0, null, { timeout: 30000, polling: 20 })
    .catch(async () => {
      assert.fail(`the game did not wait for the player after ${what}; the hero is on ${await where(page)}, ` +
        `the window on top is ${await w.topForm(page)}`);
    });
}

function parse(line) {
  const [kind, form, control, value, text, key] = line.split('\t');
  return { kind, form, control, value: Number(value), text, key };
}

// The bot's manner: its level, the title's problem count 1 (the fewest battles), slot 1, a quarter
// of the first answers wrong on purpose.
const begin = (page, player, afterSave) => page.evaluate(([level, seed, after]) =>
  Module._playBegin(level, 1, 1, 0.25, seed, after), [player.level, player.seed, afterSave ? 1 : 0]);

// Plays the whole game, saving once on the way: the save ends the game, the page is opened again
// and the slot goes on. Returns the ending's lines and what the page printed after the save.
async function playThrough(context, url, player) {
  const page = await w.openGame(context, url);
  await watch(page);
  await begin(page, player, false);
  let last = 'the start';
  let inputs = 0, saves = 0;
  const seenForms = new Set(), summaries = [];
  for (;;) {
    await waitForPlayer(page, last);
    const said = await page.evaluate(() => UTF8ToString(Module._playAdvice()));
    if (said.startsWith('!')) assert.fail(`${player.way}: the bot is stuck: ${said.slice(1)}`);
    const advice = parse(said);
    if (advice.kind === 'done') break;
    seenForms.add(advice.form);
    last = `${advice.kind} ${advice.control} ${advice.kind === 'command' ? advice.key : advice.value} on ${advice.form}`;
    const saving = advice.form === 'endw' && advice.control === 'Command1' &&
      await page.evaluate(() => Module._playSaving() === 1);
    await player[advice.kind](page, advice);
    if (++inputs % 2000 === 0) console.log(`  ${player.way}: ${inputs} inputs, on ${await where(page)}`);
    if (!saving) continue;
    // The game saves and ends; the page is opened again and the slot goes on.
    await page.waitForFunction(() => window.mirukadoraExitStatus !== undefined, null, { timeout: 30000 });
    assert.strictEqual(await page.evaluate(() => window.mirukadoraExitStatus), 0, 'the game ends well after the save');
    summaries.push(await page.evaluate(() => UTF8ToString(Module._playSummary())));
    ++saves;
    await page.goto(url);
    await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
    await watch(page);
    await begin(page, player, true);
  }
  summaries.push(await page.evaluate(() => UTF8ToString(Module._playSummary())));
  const ending = (await page.evaluate(() => UTF8ToString(Module._playEndingLines()))).split('\n').filter(Boolean);
  const printed = await page.evaluate(() => window.playPrinted.join('\n'));
  w.noPageErrors(page);
  return { summary: summaries.join('; then '), ending, printed, inputs, seenForms, saves };
}

const started = Date.now();
w.journey('a whole game to the ending by keyboard and by mouse', async ({ url, launch }) => {
  const runs = players.map(async (player) => {
    const { context } = await launch();
    w.part(`${player.way}: a new game at level ${player.level}, to the ending`);
    const run = await playThrough(context, url + 'play.html', player);
    console.log(`  ${player.way}: ${run.summary}; ${run.inputs} inputs in ${Math.round((Date.now() - started) / 1000)} s`);
    assert.ok(run.ending.length > 0, 'the world has ending lines');
    // The message box prints a page's lines one after the other; a line may be cut over two.
    const shown = run.printed.replace(/\s/g, '');
    for (const line of run.ending) {
      assert.ok(shown.includes(line.replace(/\s/g, '')), `${player.way}: the page printed the ending line ${line}`);
    }
    assert.strictEqual(run.saves, 1, `${player.way}: the bot saved once and went on after the page was opened again`);
    for (const form of ['rpgw', 'textw', 'pracw', 'clickw', 'convw', 'endw']) {
      assert.ok(run.seenForms.has(form), `${player.way}: the game went through the window ${form}`);
    }
    assert.match(run.summary, /wrong answers [1-9]/, `${player.way}: some answers were wrong on purpose`);
    await context.close();
  });
  await Promise.all(runs);
}, { site: playSite });
