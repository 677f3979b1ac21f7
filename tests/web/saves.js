// Saves in the browser's storage: an adventure saved, the page reloaded and the slot continued has
// its place, bag, gold, level and difficulty back; a tab closed at any storage step of a save
// leaves the slot's old pair or its new one, never a torn one; a second tab is told the game is
// already open.
'use strict';

const assert = require('assert');
const w = require('./support');

// The files of the save folder as the browser stores them, by path.
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const records = {};
      const cursor = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').openCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) { db.close(); resolve(records); return; }
        const v = at.value;
        records[at.key] = { timestamp: Number(v.timestamp), mode: v.mode,
          contents: v.contents ? Array.from(new Uint8Array(v.contents.buffer, v.contents.byteOffset,
            v.contents.byteLength)) : null };
        at.continue();
      };
    };
  }));
}

// Puts the browser's storage back as it was when storedFiles read it.
function restoreFiles(page, records) {
  return page.evaluate((kept) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      store.clear();
      for (const [key, v] of Object.entries(kept)) {
        const value = { timestamp: new Date(v.timestamp), mode: v.mode };
        if (v.contents) value.contents = new Uint8Array(v.contents);
        store.put(value, key);
      }
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), records);
}

const pairOf = (files) => ({
  save: JSON.stringify((files['/saves/SAVE1.DAT'] || {}).contents),
  chests: JSON.stringify((files['/saves/TAKARA1.DAT'] || {}).contents),
});

// A pair as a reader of the slot files sees it.
function shownPair(files) {
  const text = (name) => {
    const file = files[`/saves/${name}`];
    return file && file.contents ? new TextDecoder('shift_jis').decode(new Uint8Array(file.contents))
      .replace(/\r\n/g, ' / ') : '(none)';
  };
  return `SAVE1.DAT "${text('SAVE1.DAT')}", TAKARA1.DAT "${text('TAKARA1.DAT')}"`;
}

// The title's slot 1 as a player begins it: a level, the slot, a name, ＯＫ and the confirmation.
async function beginNewGame(page, level, name) {
  await w.control(page, 'rpgw', level).click();
  await w.control(page, 'rpgw', 'List1').locator('.row').nth(0).click();
  await w.control(page, 'rpgw', 'Text1').fill(name);
  await w.control(page, 'rpgw', 'ok').click();
  await w.waitForTop(page, 'okw');
  await w.control(page, 'okw', 'Command1').click();
  await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
}

async function continueSlot(page) {
  await w.control(page, 'rpgw', 'List1').locator('.row').nth(0).click();
  await w.control(page, 'rpgw', 'ok').click();
  await w.waitForTop(page, 'okw');
  await w.control(page, 'okw', 'Command1').click();
  await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
}

// A step on the field by the arrow key, once the hero has moved (the status lines and the map box
// are redrawn).
async function step(page, key) {
  await page.keyboard.press(key);
  await page.waitForTimeout(400);
  assert.strictEqual(await w.topForm(page), 'rpgw', `a step ${key} opened a window`);
}

// 終了, 記録だけする, OK: the game saves and goes on.
async function saveOnly(page) {
  await w.control(page, 'rpgw', 'Command6').click();
  await w.waitForTop(page, 'endw');
  await w.control(page, 'endw', 'Option2').click();
  await w.control(page, 'endw', 'Command1').click();
}

async function waitForSaved(page) {
  await w.waitForTop(page, 'rpgw');
}

// What a player sees of the adventure: the place, the status lines, the two bags, the level chosen.
async function adventureShown(page) {
  const shown = { place: await page.title() };
  for (const label of ['Label1', 'Label2', 'Label4']) {
    shown[label] = await w.control(page, 'rpgw', label).innerText();
  }
  for (const [key, bag] of [['f', 'food'], ['i', 'items']]) {
    await page.keyboard.press(key);
    await w.waitForTop(page, 'itemw');
    // WebKit ends a window's text with a line break or not as its layout last went: no player sees it.
    shown[bag] = (await w.formText(page, 'itemw')).replace(/\n+$/, '');
    await page.keyboard.press('Escape');
    await w.waitForTop(page, 'rpgw');
  }
  return shown;
}

async function chosenLevel(page) {
  for (const option of ['Option1', 'Option2', 'Option3']) {
    if (await w.control(page, 'rpgw', option).locator('input').isChecked()) return option;
  }
  return 'none';
}

w.journey('saves in the browser', async ({ url, launch }) => {
  const { context } = await launch();
  let page = await w.openGame(context, url);

  w.part('a new adventure at 中級, two steps, saved by 終了 and 記録だけする');
  await beginNewGame(page, 'Option2', 'はなこ');
  await step(page, 'ArrowRight');
  await step(page, 'ArrowRight');
  await saveOnly(page);
  await waitForSaved(page);
  const before = await adventureShown(page);
  const savedA = await storedFiles(page);
  assert.ok(savedA['/saves/SAVE1.DAT'] && savedA['/saves/TAKARA1.DAT'],
    'the pair is in the browser\'s storage once the save is told done');

  w.part('a second tab on the same saves is told the game is already open');
  const second = await context.newPage();
  await second.goto(url);
  await second.waitForSelector('#message:not([hidden])', { timeout: 60000 });
  assert.match(await second.locator('#message .text').innerText(), /ミルカドラはもう起動しています。/);
  await second.close();

  // The saves are read back into the program's memory, which exists once the program is compiled:
  // a program slower to come than the browser's storage (a slow machine, a browser whose storage
  // answers at once) must find them all the same. Where a script cannot run before the page's own,
  // the page comes as fast as it does.
  w.part('a page whose program comes later than its saves are read reads them all the same');
  await page.close();
  const slow = await context.newPage();
  slow.errors = [];
  // A file the site lacks is the server log's to tell (a school's class.ini need not be there).
  slow.on('console', (message) => {
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) slow.errors.push(message.text());
  });
  if (w.canRunBeforeThePage) await slow.addInitScript(() => {
    window.Module = {
      instantiateWasm(imports, done) {
        setTimeout(async () => {
          const bytes = await (await fetch('mirukadora.wasm')).arrayBuffer();
          const made = await WebAssembly.instantiate(bytes, imports);
          done(made.instance, made.module);
        }, 1500);
        return {};
      },
    };
  });
  await slow.goto(url);
  await slow.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
  assert.match(await w.control(slow, 'rpgw', 'List1').locator('.row').nth(0).innerText(), /はなこ/);
  assert.ok(await slow.locator('#storage-notice').evaluate((notice) => notice.dataset.unreadable !== 'true'),
    'the page says the saves could not be read back');
  assert.deepStrictEqual(slow.errors, [], 'the page reported errors');
  await slow.close();
  page = await w.openGame(context, url);

  w.part('the page reloaded: the slot continues where it was saved');
  await page.reload();
  await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
  assert.match(await w.control(page, 'rpgw', 'List1').locator('.row').nth(0).innerText(), /はなこ/);
  await w.control(page, 'rpgw', 'List1').locator('.row').nth(0).click();
  assert.strictEqual(await chosenLevel(page), 'Option2', 'the slot keeps its level 中級');
  await w.control(page, 'rpgw', 'ok').click();
  await w.waitForTop(page, 'okw');
  await w.control(page, 'okw', 'Command1').click();
  await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
  assert.deepStrictEqual(await adventureShown(page), before, 'the adventure is back as it was saved');

  w.part('one step more saved whole: the new pair');
  await step(page, 'ArrowRight');
  await page.evaluate(() => {
    window.storesOfSave = 0;
    const saves = FS.lookupPath('/saves').node.mount.type;
    const store = saves.syncfs;
    saves.syncfs = function (mount, populate, done) {
      if (!populate) ++window.storesOfSave;
      return store.call(this, mount, populate, done);
    };
  });
  await saveOnly(page);
  await waitForSaved(page);
  const stores = await page.evaluate(() => window.storesOfSave);
  assert.ok(stores >= 1, 'the save stored its files in the browser');
  const savedB = await storedFiles(page);
  const pairA = pairOf(savedA), pairB = pairOf(savedB);
  assert.notStrictEqual(pairB.save, pairA.save, 'the step changed what the slot holds');
  w.noPageErrors(page);
  await page.close();

  // Each storage step of the save in turn (every time the save folder is written to the browser's
// storage: a file's flush, the folder's): the storage as it was after the old save, the same step
  // again, and the tab closed the moment the save asks for that step to be stored.
  for (let cut = 1; cut <= stores; ++cut) {
    w.part(`the tab closed at storage step ${cut} of ${stores} of a save`);
    page = await w.openGame(context, url);
    // This page's own storing would put its folder back over the old save's.
    await page.evaluate(() => { FS.lookupPath('/saves').node.mount.type.syncfs = () => {}; });
    await restoreFiles(page, savedA);
    await page.reload();
    await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
    await continueSlot(page);
    await step(page, 'ArrowRight');
    let cutReached;
    const reached = new Promise((resolve) => { cutReached = resolve; });
    await page.exposeFunction('cutHere', () => cutReached());
    await page.evaluate((at) => {
      let n = 0;
      const saves = FS.lookupPath('/saves').node.mount.type;
      const store = saves.syncfs;
      saves.syncfs = function (mount, populate, done) {
        if (populate || ++n < at) return store.call(this, mount, populate, done);
        // The tab goes away now: this store and every one after it never reach the storage.
        if (n === at) window.cutHere();
        return undefined;
      };
    }, cut);
    await saveOnly(page);
    await reached;
    await page.close({ runBeforeUnload: false });

    page = await w.openGame(context, url);
    const after = await storedFiles(page);
    const pair = pairOf(after);
    const old = pair.save === pairA.save && pair.chests === pairA.chests;
    const renewed = pair.save === pairB.save && pair.chests === pairB.chests;
    assert.ok(old || renewed, `step ${cut}: the slot holds neither the old pair nor the new one: ` +
      `${shownPair(after)} (the old ${shownPair(savedA)}, the new ${shownPair(savedB)})`);
    console.log(`  the slot holds the ${old ? 'old' : 'new'} pair`);
    const names = Object.keys(after).filter((k) => !(k in savedA) && !(k in savedB));
    assert.deepStrictEqual(names, [], `step ${cut}: files of the save are left behind`);
    assert.match(await w.control(page, 'rpgw', 'List1').locator('.row').nth(0).innerText(), /はなこ/);
    await continueSlot(page);
    w.noPageErrors(page);
    await page.close();
  }

  // The page is left while its saves are still being read back (the player closes the tab at once):
  // the store the leaving asks for must not put the empty folder over the slots.
  if (!w.canRunBeforeThePage) {
    console.log('  skipped: a page left before its saves are read back (no script runs before the page\'s here)');
    return;
  }
  w.part('a page left before its saves are read back stores nothing over them');
  page = await w.openGame(context, url);
  const kept = await storedFiles(page);
  await page.close();
  const early = await context.newPage();
  await early.addInitScript(() => {
    // The loader runs the page's first start-up steps last first, and its later ones in turn: the
    // step this one adds comes once the reading of the saves has begun.
    window.Module = { preInit: [() => Module.preRun.push(() => dispatchEvent(new Event('pagehide')))] };
  });
  await early.goto(url);
  await early.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
  assert.deepStrictEqual(Object.keys(await storedFiles(early)).sort(), Object.keys(kept).sort(),
    'the slots are in the browser\'s storage as before');
  assert.match(await w.control(early, 'rpgw', 'List1').locator('.row').nth(0).innerText(), /はなこ/);
  await early.close();
});
