// The page starts to the title screen, and the first field of a new adventure, begun by the same
// steps as on the desktop, shows a map box byte for byte the one the desktop draws.
'use strict';

const assert = require('assert');
const { execFileSync } = require('child_process');
const w = require('./support');

const desktopFieldProgram = process.argv[2];

// The desktop's map box: a binary PPM from the native program over the same core.
function desktopField() {
  const ppm = execFileSync(desktopFieldProgram, { maxBuffer: 1 << 24 });
  const header = /^P6\n(\d+) (\d+)\n255\n/.exec(ppm.subarray(0, 32).toString('latin1'));
  assert.ok(header, 'the desktop program wrote no picture');
  const width = Number(header[1]), height = Number(header[2]);
  const rgb = ppm.subarray(header[0].length);
  assert.strictEqual(rgb.length, width * height * 3, 'the desktop picture is cut short');
  return { width, height, rgb };
}

w.journey('the title and the first field', async ({ url, launch }) => {
  const { context } = await launch();
  const page = await w.openGame(context, url);

  w.part('the title screen: the slots, the name box, the levels');
  assert.strictEqual(await page.title(), 'ミルカドラ');
  const slots = w.control(page, 'rpgw', 'List1');
  await slots.waitFor({ state: 'visible' });
  assert.strictEqual(await slots.locator('.row').count(), 8, 'the title lists eight slots');
  for (const name of ['Option1', 'Option2', 'Option3', 'HScroll1', 'Text1']) {
    assert.ok(await w.control(page, 'rpgw', name).isVisible(), `the title shows ${name}`);
  }
  assert.ok(!(await w.control(page, 'rpgw', 'mapw').isVisible()), 'the map box waits for the field');

  // Each picture the game sends the map box is kept as it is drawn, so that the field's first
  // frame is compared and not one the field's timer has moved on since.
  await page.evaluate(() => {
    window.mapFrames = [];
    const draw = Module.page.drawPicture;
    Module.page.drawPicture = function (id, name, ...rest) {
      draw.call(this, id, name, ...rest);
      if (name !== 'mapw') return;
      const canvas = document.querySelector('.form[data-form="rpgw"] [data-name="mapw"]');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      window.mapFrames.push({ width: canvas.width, height: canvas.height, rgba: Array.from(data) });
    };
  });

  w.part('slot 1, a name, ＯＫ and the confirmation, as on the desktop');
  await slots.locator('.row').nth(0).click();
  await w.control(page, 'rpgw', 'Text1').fill('ゆうき');
  await w.control(page, 'rpgw', 'ok').click();
  await w.waitForTop(page, 'okw');
  await page.evaluate(() => { window.mapFrames = []; });
  await w.control(page, 'okw', 'Command1').click();
  await w.control(page, 'rpgw', 'mapw').waitFor({ state: 'visible' });
  await page.waitForFunction(() => window.mapFrames.length > 0);

  w.part('the map box is the desktop\'s, byte for byte');
  const desktop = desktopField();
  const frames = await page.evaluate(() => window.mapFrames);
  // The first frame after the confirmation is the one the beginning of the adventure drew.
  const first = frames[0];
  assert.deepStrictEqual([first.width, first.height], [desktop.width, desktop.height],
    'the map box has the desktop\'s size');
  let differing = 0, firstDifference = -1;
  for (let i = 0; i < desktop.width * desktop.height; ++i) {
    for (let c = 0; c < 3; ++c) {
      if (first.rgba[i * 4 + c] !== desktop.rgb[i * 3 + c]) {
        if (firstDifference < 0) firstDifference = i;
        ++differing;
        break;
      }
    }
    assert.strictEqual(first.rgba[i * 4 + 3], 255, 'the map box is opaque');
  }
  assert.strictEqual(differing, 0, `${differing} pixels differ, the first at ` +
    `(${firstDifference % desktop.width}, ${Math.floor(firstDifference / desktop.width)})`);
  w.noPageErrors(page);
});
