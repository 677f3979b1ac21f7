// The page's learning records in a real Chromium: the class.ini beside the page reaches the game,
// the download holds the statements the game makes of the slots' logs (each one valid xAPI), and
// a statement waits in IndexedDB while offline and reaches a record store on the loopback when
// the network is back; the class.ini's review reaches a new adventure in the page as on the
// desktop.
// Run: node --test tests/web/records_test.mjs [site folder, build-web/site unless told]
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve, address, browser } from './front_serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(process.env.MIRUKADORA_SITE || path.join(root, 'build-web/site'));
const xapi = createRequire(path.join(root, 'tests/xapi/package.json'));
const validate = xapi('xapi-validation').default;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'mirukadora-records-'));
let server, chromium, store, storeUrl;

before(async () => {
  // A free port of the loopback for the store.
  const port = await new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const free = probe.address().port;
      probe.close(() => resolve(free));
    });
  });
  fs.mkdirSync(path.join(work, 'store'));
  store = spawn(process.execPath, [path.join(root, 'tests/xapi/record_store.js'), String(port),
    path.join(work, 'store')], { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((resolve) => store.stdout.on('data', (d) => { if (String(d).includes('ready')) resolve(); }));
  storeUrl = `http://127.0.0.1:${port}/xAPI/statements`;
  fs.writeFileSync(path.join(work, 'class.ini'),
    `class = 2-3\npupil_id = ask\nhome_page = https://school.example.jp\nrecord_store = ${storeUrl}\n`);
  server = await serve(site, { '/class.ini': path.join(work, 'class.ini') });
  chromium = await browser(path.join(root, 'web'));
});
after(async () => {
  await chromium.close();
  server.close();
  store.kill();
  fs.rmSync(work, { recursive: true, force: true });
});

const header = '日時,レベル,地図,モンスター番号,モンスター名,問題ファイル,問題番号,問題,答え,判定,' +
  '答えの番号,ひとこと,回目,秒,HP前,HP後,名前,生徒ID,冒険ID';
const adventure = '1b4e28ba-2fa1-4d2e-883f-0016d3cca427';
const log = '\ufeff' + header + '\r\n' + [
  `"2026-04-01 10:05:09","中級",3,3,"連立方程式","MON12/MON3.DAT",7,"次の連立方程式を解きなさい。","x=2qy=4","正解",1,"",1,12,40,40,"たろう","2-3-17","${adventure}"`,
  `"2026-04-01 10:06:09","中級",3,5,"多角形の角","MON12/MON5.DAT",2,"内角の和は？","720","不明な答え",0,"",1,20,40,33,"たろう","2-3-17","${adventure}"`,
].join('\r\n') + '\r\n';

async function storeHolds() {
  const answer = await fetch(`${storeUrl}?limit=100`, { headers: {
    Authorization: 'Basic ' + Buffer.from('t:s').toString('base64'), 'X-Experience-API-Version': '1.0.3' } });
  return (await answer.json()).statements;
}

test('the records are downloaded as the game makes them and sent when the network is back', async () => {
  const context = await chromium.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(address(server));
  await page.waitForFunction(() => window.mirukadoraReady, null, { timeout: 60000 });
  await page.evaluate((text) => Module.FS.writeFile('/saves/LOG1.CSV', text), log);

  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#records')]);
  const statements = JSON.parse(fs.readFileSync(await download.path(), 'utf8'));
  assert.equal(statements.length, 2);
  for (const s of statements) assert.deepEqual(validate(s), [], JSON.stringify(s));
  // The class setting beside the page named the school's home page.
  assert.deepEqual(statements[0].actor.account, { homePage: 'https://school.example.jp', name: '2-3-17' });
  assert.equal(statements[0].object.id, 'https://school.example.jp/MON12/MON3.DAT#7');
  assert.equal(statements[1].result.success, false);

  // Offline, a statement waits in the browser; back online, it reaches the store, once.
  await context.setOffline(true);
  await page.evaluate(([s, url]) => Module.queueStatement(s.id, JSON.stringify(s), url),
    [statements[0], storeUrl]);
  await page.waitForFunction(() => Module.waitingStatements().then((n) => n === 1));
  assert.equal(await page.evaluate(() => Module.waitingStatements()), 1);
  assert.equal((await storeHolds()).length, 0);
  await context.setOffline(false);
  await page.waitForFunction(() => Module.waitingStatements().then((n) => n === 0), null, { timeout: 20000 });
  await page.evaluate(() => Module.sendStatements());
  const held = await storeHolds();
  assert.deepEqual(held.map((s) => s.id), [statements[0].id]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a class.ini that asks for review begins a new adventure of the page with review', async () => {
  fs.writeFileSync(path.join(work, 'review.ini'), 'class = 2-3\nreview = on\n');
  const reviewing = await serve(site, { '/class.ini': path.join(work, 'review.ini') });
  const context = await chromium.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  try {
    await page.goto(address(reviewing));
    await page.waitForFunction(() => window.mirukadoraReady, null, { timeout: 60000 });
    const control = (form, name) =>
      page.locator(`.form[data-form="${form}"] >> nth=-1`).locator(`[data-name="${name}"]`);
    await control('rpgw', 'List1').locator('.row').nth(0).click();
    await control('rpgw', 'Text1').fill('たろう');
    await control('rpgw', 'ok').click();
    await control('okw', 'Command1').click();
    await control('rpgw', 'mapw').waitFor({ state: 'visible' });
    const kept = await page.evaluate(() => Module.FS.readFile('/saves/PLAY1.DAT', { encoding: 'utf8' }));
    assert.match(kept, /^review = on\r$/m, kept);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    reviewing.close();
  }
});
