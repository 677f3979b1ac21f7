// What the page's journeys share: the site served on a port of its own, Debian's Chromium on a
// profile of its own, and a player's view of the game's windows in the page.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const assert = require('assert');

const root = path.resolve(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'web', 'node_modules', 'playwright-core'));

const site = process.env.MIRUKADORA_WEB_SITE;
const scratch = process.env.MIRUKADORA_JOURNEY_SCRATCH || fs.mkdtempSync('/tmp/mirukadora-journey-');

// Serves the site with Debian's python on a port the system picks, and says where.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', site], { stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    const listen = (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) {
        server.stdout.off('data', listen);
        resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
      }
    };
    server.stdout.on('data', listen);
    server.stderr.on('data', () => {});  // the log of requests
    server.on('exit', (code) => reject(new Error(`the web server ended with ${code}: ${said}`)));
  });
}

// A school's iPad held in landscape: a touch screen and no mouse.
const ipad = { viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true };

let profiles = 0;
// A browser with a profile of its own, kept in a folder of the journey's, so that the saves outlive
// a page, a reload and the browser itself; a desktop's window unless a device is named.
async function launch(profile, device = {}) {
  const folder = profile || path.join(scratch, `profile-${++profiles}`);
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 1280, height: 960 },
    ...device,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  return { context, folder };
}

// A finger's tap at a point of the viewport.
function tapAt(page, x, y) {
  return page.touchscreen.tap(x, y);
}

// The device turned: the viewport's new width and height.
function turn(page, width, height) {
  return page.setViewportSize({ width, height });
}

// Opens the game in a page and waits for its main window. The page's errors fail the journey.
async function openGame(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
      page.errors.push(message.text());
    }
  });
  // A file of the site that is not there; the browser's own look for an icon is not the site's, and
  // the class setting is there only where a school puts one beside the page.
  page.on('response', (response) => {
    if (response.status() >= 400 && !response.url().endsWith('/favicon.ico') &&
        !response.url().endsWith('/class.ini')) {
      page.errors.push(`${response.status()} for ${response.url()}`);
    }
  });
  await page.goto(url);
  await page.waitForFunction(() => window.mirukadoraReady === true, null, { timeout: 60000 });
  return page;
}

// The element of a control of the window named form (the topmost of that name).
function control(page, form, name) {
  return page.locator(`.form[data-form="${form}"] >> nth=-1`).locator(`[data-name="${name}"]`);
}

// The name of the window on top.
function topForm(page) {
  return page.evaluate(() => {
    const all = document.querySelectorAll('#stage > .form');
    return all.length ? all[all.length - 1].dataset.form : '';
  });
}

async function waitForTop(page, form, timeout = 20000) {
  await page.waitForFunction((f) => {
    const all = document.querySelectorAll('#stage > .form');
    return all.length && all[all.length - 1].dataset.form === f;
  }, form, { timeout }).catch(async () => {
    assert.fail(`the window ${form} did not come on top; on top is ${await topForm(page)}`);
  });
}

// The text a window shows, its labels' captions and its picture boxes' printed lines aside.
function formText(page, form) {
  return page.locator(`.form[data-form="${form}"] >> nth=-1`).innerText();
}

// The pixels of a picture box's canvas, as RGBA bytes.
function canvasPixels(page, form, name) {
  return page.evaluate(([f, n]) => {
    const forms = document.querySelectorAll(`.form[data-form="${f}"]`);
    const canvas = forms[forms.length - 1].querySelector(`[data-name="${n}"]`);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data) };
  }, [form, name]);
}

// A journey: each part is named, so that a failure says where; the page's own errors fail it too.
async function journey(name, body) {
  const server = await serve();
  const browsers = [];
  const open = async (profile, device) => {
    const b = await launch(profile, device);
    browsers.push(b.context);
    return b;
  };
  let status = 0;
  try {
    await body({ url: server.url, launch: open });
    console.log(`${name}: passed`);
  } catch (error) {
    console.error(`FAIL: ${name}: ${error && error.stack ? error.stack : error}`);
    status = 1;
  } finally {
    for (const b of browsers) await b.close().catch(() => {});
    server.stop();
  }
  process.exit(status);
}

// Says which part of a journey runs, so that a failure's place shows in the test's output.
function part(text) {
  console.log(`- ${text}`);
}

function noPageErrors(page) {
  assert.deepStrictEqual(page.errors, [], 'the page reported errors');
}

module.exports = {
  root, site, scratch, serve, ipad, launch, tapAt, turn, openGame, control, topForm, waitForTop,
  formText, canvasPixels, journey, part, noPageErrors,
};
