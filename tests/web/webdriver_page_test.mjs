// The WebDriver adapter in WebKitGTK against a small page of its own: a tap gives the events a
// touch screen gives, locators find what Playwright's find, keys and an input method's text reach
// the focused control, the page's errors reach the journey, a file chooser and a download are
// caught, and a box under CSS zoom is where the screen shows it.
// Run (in a display): node --test tests/web/webdriver_page_test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serve, address } from './front_serve.mjs';

const { Context } = createRequire(import.meta.url)('./webdriver_page.js');

const fixture = `<!doctype html><html><head><title>adapter</title></head><body style="margin:0">
<div class="form" data-form="a"><button data-name="b" style="position:absolute;left:20px;top:20px;width:80px;height:40px">a</button></div>
<div class="form" data-form="a"><button data-name="b" style="position:absolute;left:20px;top:100px;width:80px;height:40px">b</button>
  <input data-name="t" style="position:absolute;left:20px;top:160px">
  <label style="position:absolute;left:20px;top:200px"><input type="checkbox" data-name="c">box</label>
  <div data-name="cover" style="position:absolute;left:200px;top:20px;width:50px;height:50px"></div>
  <div style="position:absolute;left:190px;top:10px;width:80px;height:80px;background:#000"></div></div>
<iframe style="position:absolute;left:300px;top:300px;width:200px;height:100px;border:0"
  srcdoc="<body style='margin:0'><p>one</p><p><span>two words</span></p></body>"></iframe>
<script>
window.seen = [];
for (const type of ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'mouseup', 'click',
  'keydown', 'input', 'focus']) {
  document.addEventListener(type, (e) => seen.push(type + ':' + ((type.startsWith('pointer') && e.pointerType) || e.key || e.inputType || '') +
    ':' + ((e.target.dataset && e.target.dataset.name) || e.target.textContent || '')), true);
}
</script></body></html>`;

let folder, server, context, page;
before(async () => {
  folder = fs.mkdtempSync(path.join(process.env.MIRUKADORA_JOURNEY_SCRATCH || os.tmpdir(), 'adapter-'));
  fs.writeFileSync(path.join(folder, 'index.html'), fixture);
  server = await serve(folder);
  context = await Context.open(path.join(folder, 'profile'), { viewport: { width: 800, height: 600 } });
  page = await context.newPage();
});
after(async () => {
  await context.close();
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

async function fresh() {
  await page.goto(address(server));
  await page.waitForFunction(() => document.readyState === 'complete' && document.querySelector('iframe').contentDocument.body);
}
const seen = () => page.evaluate(() => window.seen.splice(0));

test('a tap gives touch pointer events, then the mouse events, the focus and the click, at the point tapped', async () => {
  await fresh();
  await page.locator('[data-name=t]').tap();
  assert.deepEqual((await seen()).filter((e) => !e.startsWith('touch')), ['pointerdown:touch:t', 'pointerup:touch:t',
    'mousedown::t', 'focus::t', 'mouseup::t', 'click::t']);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 't');
  // A tap activates as a click does: the box is ticked.
  await page.locator('[data-name=c]').tap();
  assert.equal(await page.locator('[data-name=c]').isChecked(), true);
  await seen();
  // A page that cancels the pointer's down gets no mouse events, but still the click.
  await page.evaluate(() => document.addEventListener('pointerdown', (e) => e.preventDefault(), { once: true }));
  await page.touchscreen.tap(60, 120);
  assert.deepEqual((await seen()).filter((e) => /^(mouse|click)/.test(e)), ['click::b']);
  await assert.rejects(page.touchscreen.tap(5000, 5000), /nothing to tap/);
});

test('locators find as Playwright\'s: nth=-1, a chain, a frame\'s text, and wait for a control not covered', async () => {
  await fresh();
  const last = page.locator('.form[data-form="a"] >> nth=-1').locator('[data-name="b"]');
  assert.equal(await last.innerText(), 'b');
  assert.equal(await page.locator('[data-name=b]').count(), 2);
  assert.equal(await page.locator('[data-name=b]').nth(0).textContent(), 'a');
  assert.deepEqual(await last.boundingBox(), { x: 20, y: 100, width: 80, height: 40 });
  await last.click();
  assert.deepEqual((await seen()).filter((e) => e.startsWith('click')), ['click::b']);
  const word = page.frameLocator('iframe').locator('body').getByText('Two Words');
  assert.equal(await word.textContent(), 'two words');
  assert.deepEqual(await word.boundingBox().then((b) => [b.x, b.y > 300]), [300, true]);
  // A frame drawn at twice its size (a transform): its text is where, and as large as, it is drawn.
  const plain = await word.boundingBox();
  const scaleFrame = (by) => page.evaluate((s) => {
    Object.assign(document.querySelector('iframe').style, { transformOrigin: '0 0', transform: `scale(${s})` });
  }, by);
  await scaleFrame(2);
  const drawn = await word.boundingBox();
  await scaleFrame(1);
  assert.deepEqual([drawn.x, drawn.y - 300, drawn.width, drawn.height].map(Math.round),
    [300, (plain.y - 300) * 2, plain.width * 2, plain.height * 2].map(Math.round));
  // A control under another element is not clicked: the click waits, and fails in time.
  await assert.rejects(page.locator('[data-name=cover]').click({ timeout: 300 }), /covered/);
  assert.equal(await page.locator('[data-name=missing]').isVisible(), false);
  await seen();
  await last.dispatchEvent('pointerdown', { pointerType: 'touch' });
  assert.deepEqual(await seen(), ['pointerdown:touch:b']);
  assert.deepEqual(await page.locator('[data-name=b]').evaluateAll((all) => all.map((e) => e.textContent)), ['a', 'b']);
});

test('keys, modifiers and an input method\'s text reach the focused control', async () => {
  await fresh();
  await page.locator('[data-name=t]').fill('xy');
  await page.keyboard.type('z1');
  await page.keyboard.press('Backspace');
  await page.keyboard.insertText('未来');
  assert.equal(await page.evaluate(() => document.querySelector('[data-name=t]').value), 'xyz未来');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'b');
  assert.deepEqual(await page.evaluate(() => [document.hasFocus(), document.title]), [true, 'adapter'],
    'the window has the keyboard focus, and its title back');
});

test('the page\'s errors and console errors reach the journey; a thrown evaluation fails it', async () => {
  await fresh();
  const errors = [];
  page.on('pageerror', (e) => errors.push(`pageerror ${e.message}`));
  page.on('console', (m) => errors.push(`${m.type()} ${m.text()}`));
  await page.evaluate(() => {
    setTimeout(() => { throw new Error('late'); }, 0);
    Promise.reject(new Error('refused'));
    console.error('said', 2);
  });
  await page.waitForTimeout(200);
  await page.evaluate(() => 0);
  assert.deepEqual(errors.sort(), ['error said 2', 'pageerror late', 'pageerror refused']);
  await assert.rejects(page.evaluate(() => { throw new Error('inside'); }), /inside/);
  assert.equal(await page.evaluate(() => undefined), undefined);
  assert.deepEqual(await page.evaluate((a) => [a.n + 1, a.s], { n: 1, s: 'ミ' }), [2, 'ミ']);
  assert.equal(await page.evaluate('1 + 2'), 3);
});

test('a page closed leaves the context\'s data, and a second page shares it', async () => {
  await fresh();
  await page.evaluate(() => localStorage.setItem('kept', 'yes'));
  const second = await context.newPage();
  await second.goto(address(server));
  assert.equal(await second.evaluate(() => localStorage.getItem('kept')), 'yes');
  await second.close();
  await page.close();
  page = await context.newPage();
  await fresh();
  assert.equal(await page.evaluate(() => localStorage.getItem('kept')), 'yes');
  // A script added before a load is there when the journey next asks, after a reload too.
  await page.addInitScript((n) => { window.added = n; }, 7);
  await page.reload();
  assert.equal(await page.title(), 'adapter');
  assert.equal(await page.evaluate(() => window.added), 7);
});

test('a file chooser the page opens takes the journey\'s file, and a download the page starts gives its name and bytes', async () => {
  await fresh();
  const file = path.join(folder, 'picked.tar');
  fs.writeFileSync(file, Buffer.from([0, 1, 2, 250, 255]));
  await page.evaluate(() => {
    const input = document.createElement('input');
    input.type = 'file';
    input.hidden = true;
    input.addEventListener('change', async () => {
      window.picked = [input.files[0].name, ...new Uint8Array(await input.files[0].arrayBuffer())];
    });
    document.body.appendChild(input);
    window.choose = () => input.click();
  });
  const chooser = page.waitForEvent('filechooser');
  await page.evaluate(() => window.choose());
  await (await chooser).setFiles(file);
  await page.waitForFunction(() => window.picked);
  assert.deepEqual(await page.evaluate(() => window.picked), ['picked.tar', 0, 1, 2, 250, 255]);

  const download = page.waitForEvent('download');
  await page.evaluate(() => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([new Uint8Array([7, 0, 200])]));
    link.download = 'ミルカドラ-たろう.tar';
    link.click();
  });
  const got = await download;
  assert.equal(got.suggestedFilename(), 'ミルカドラ-たろう.tar');
  await got.saveAs(path.join(folder, 'saved.tar'));
  assert.deepEqual([...fs.readFileSync(path.join(folder, 'saved.tar'))], [7, 0, 200]);
  assert.match(await page.url(), /\/$/, 'the page stays where it was');
});

test('a box under CSS zoom is clicked where the screen shows it', async () => {
  await fresh();
  await page.evaluate(() => {
    const panel = document.createElement('div');
    panel.style.cssText = 'position:absolute;left:400px;top:300px';
    panel.innerHTML = '<div style="zoom:2"><button data-name="z" style="width:40px;height:20px">z</button></div>';
    document.body.appendChild(panel);
  });
  const box = await page.locator('[data-name=z]').boundingBox();
  assert.deepEqual([box.x, box.y, box.width, box.height], [400, 300, 80, 40]);
  await page.locator('[data-name=z]').click();
  assert.ok((await seen()).includes('click::z'), 'the click reached the zoomed button');
});
