// A slot moves between the desktop and the page: exported by the desktop's program, read in by the
// page's 読み込む, continued and saved there after a step, exported by its 書き出す and read back
// in on the desktop with the hero, the place, the bag and the log the page saved.
'use strict';

const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const w = require('./support');

const [program] = process.argv.slice(2);
const scratch = process.env.MIRUKADORA_JOURNEY_SCRATCH;
const cp932 = (text) => execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text });
const desktop = (...args) => execFileSync(program, args, { input: 'y\n', encoding: 'utf8' });

// The lines the game printed last on each picture box (the messages are printed on one).
async function watchPrinting(page) {
  await page.evaluate(() => {
    window.printed = {};
    const draw = Module.page.drawPicture;
    Module.page.drawPicture = function (id, name, width, height, x, y, w, h, rgba, printed) {
      draw.apply(this, arguments);
      window.printed[name] = printed.join('');
    };
  });
}

// The message the game shows, read and closed with PUSH.
async function readMessage(page) {
  await w.waitForTop(page, 'textw');
  await page.waitForTimeout(300);
  const text = await page.evaluate(() => window.printed.mado || '');
  await w.control(page, 'textw', 'push').click();
  await w.waitForTop(page, 'rpgw');
  return text;
}

async function storedFile(page, name) {
  return page.evaluate((n) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const got = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/saves/${n}`);
      got.onsuccess = () => resolve(got.result && got.result.contents
        ? Array.from(new Uint8Array(got.result.contents)) : null);
      got.onerror = () => reject(got.error);
    };
  }), name);
}

const row = (page, slot) => w.control(page, 'rpgw', 'List1').locator('.row').nth(slot - 1);

w.journey('a slot moved from the desktop to the page and back', async ({ url, launch }) => {
  w.part('the desktop exports slot 5 with its settings and log');
  const from = path.join(scratch, 'desktop');
  fs.mkdirSync(from);
  fs.writeFileSync(path.join(from, 'SAVE5.DAT'), cp932('"たろう",1,20,0,150,0,1\r\n"101",10,10,"101"\r\n' +
    '18,3,0,0,0,0,0,0\r\n1,27,5,0,0,0,0,0\r\n0,0,0\r\n'));
  fs.writeFileSync(path.join(from, 'TAKARA5.DAT'), cp932('1,100,0\r\n2,1,0\r\n'));
  fs.writeFileSync(path.join(from, 'PLAY5.DAT'), '3,7\r\n');
  const log = '\ufeff日時,レベル,地図,モンスター番号,モンスター名,問題ファイル,問題番号,問題,答え,判定,' +
    '答えの番号,ひとこと,回目,秒,HP前,HP後\r\n' +
    '2027-01-01 09:00:00,中級,101,5,スライム,MON12/MON5.DAT,1,x+1,x+1,正解,0,,1,4,90,90\r\n';
  fs.writeFileSync(path.join(from, 'LOG5.CSV'), log);
  const desktopFile = path.join(scratch, 'desktop.tar');
  desktop('--save-dir', from, '--export-slot', '5', desktopFile);

  const { context } = await launch();
  let page = await w.openGame(context, url);
  await watchPrinting(page);

  w.part('the page reads it into slot 2, picked in the title\'s list');
  await row(page, 2).click();
  const chooser = page.waitForEvent('filechooser');
  await page.locator('#slots [data-slots="import"]').click();
  await (await chooser).setFiles(desktopFile);
  assert.match(await readMessage(page), /冒険の書２に「たろう」の冒険を読み込みました。/);
  assert.match(await row(page, 2).innerText(), /たろう Lv1 /);

  w.part('the adventure goes on in the page: a step, saved by 終了 and 記録だけする');
  await row(page, 2).click();
  await w.control(page, 'rpgw', 'ok').click();
  await w.waitForTop(page, 'okw');
  await w.control(page, 'okw', 'Command1').click();
  await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
  // The slot buttons stand beside the title only.
  await page.locator('#slots').waitFor({ state: 'hidden', timeout: 5000 });
  await page.keyboard.press('ArrowRight');
  await page.waitForTimeout(400);
  await w.control(page, 'rpgw', 'Command6').click();
  await w.waitForTop(page, 'endw');
  await w.control(page, 'endw', 'Option2').click();
  await w.control(page, 'endw', 'Command1').click();
  await w.waitForTop(page, 'rpgw');
  const saved = Buffer.from(await storedFile(page, 'SAVE2.DAT'));
  assert.match(new TextDecoder('shift_jis').decode(saved), /"101",11,10,"101"/,
    'the step to the right is in the page\'s save');

  w.part('the page exports slot 2 as a download named with the hero and the date');
  await page.reload();
  await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
  await row(page, 2).click();
  const download = page.waitForEvent('download');
  await page.locator('#slots [data-slots="export"]').click();
  const got = await download;
  assert.match(got.suggestedFilename(), /^ミルカドラ-たろう-\d{4}-\d\d-\d\d\.tar$/);
  const pageFile = path.join(scratch, 'page.tar');
  await got.saveAs(pageFile);
  w.noPageErrors(page);

  w.part('the desktop reads it into slot 1: the hero, place and bag the page saved, and the log');
  const back = path.join(scratch, 'back');
  assert.match(desktop('--save-dir', back, '--import-slot', '1', pageFile), /たろう/);
  assert.deepStrictEqual(fs.readFileSync(path.join(back, 'SAVE1.DAT')), saved);
  assert.deepStrictEqual(fs.readFileSync(path.join(back, 'TAKARA1.DAT')),
    Buffer.from(await storedFile(page, 'TAKARA2.DAT')));
  const play = fs.readFileSync(path.join(back, 'PLAY1.DAT'));
  assert.deepStrictEqual(play, Buffer.from(await storedFile(page, 'PLAY2.DAT')));
  assert.match(play.toString('utf8'), /difficulty\s*=\s*3\r\n/, 'the slot keeps its 上級');
  assert.match(play.toString('utf8'), /problems\s*=\s*7\r\n/, 'and its problem count');
  assert.strictEqual(fs.readFileSync(path.join(back, 'LOG1.CSV'), 'utf8'), log);
});
