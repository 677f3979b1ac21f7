// What the page's journeys share: the site served on a port of its own, a browser on a profile of
// its own (Debian's Chromium, or WebKitGTK's MiniBrowser through its WebDriver where
// MIRUKADORA_BROWSER=webkit), and a player's view of the game's windows in the page.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const assert = require('assert');

const root = path.resolve(__dirname, '..', '..');
const engine = process.env.MIRUKADORA_BROWSER || 'chromium';
const { chromium } = require(path.join(root, 'web', 'node_modules', 'playwright-core'));
const webkit = require('./webdriver_page');

const site = process.env.MIRUKADORA_WEB_SITE;
const scratch = process.env.MIRUKADORA_JOURNEY_SCRATCH || fs.mkdtempSync('/tmp/mirukadora-journey-');

// Whether a page's init script runs before the page's own scripts (in WebKit the adapter runs it
// once the page has loaded).
const canRunBeforeThePage = engine !== 'webkit';

// The files of the site the server could not give (the browser's own look for an icon aside).
const failedRequests = [];

// Serves the site (or another folder) with Debian's python on a port the system picks, and says
// where.
function serve(folder = site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', folder], { stdio: ['ignore', 'pipe', 'pipe'] });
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
    // The log of requests: a file of the site that is not there fails the journey.
    let log = '';
    server.stderr.on('data', (chunk) => {
      log += chunk;
      const lines = log.split('\n');
      log = lines.pop();
      for (const line of lines) {
        const request = /"[A-Z]+ (\S+) [^"]*" ([45]\d\d)/.exec(line);
        // The class setting is there only where a school puts one beside the page.
        if (request && request[1] !== '/favicon.ico' && !request[1].endsWith('/class.ini')) failedRequests.push(`${request[2]} for ${request[1]}`);
      }
    });
    server.on('exit', (code) => reject(new Error(`the web server ended with ${code}: ${said}`)));
  });
}

// A school's iPad held in landscape: a touch screen and no mouse.
const ipad = { viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true };

let profiles = 0;
// A browser with a profile of its own, kept in a folder of the journey's, so that the saves outlive
// a page, a reload and the browser itself. options are Playwright's for a context (a viewport,
// hasTouch); in WebKit a tap is always the adapter's.
async function launch(profile, options = {}) {
  const folder = profile || path.join(scratch, `profile-${++profiles}`);
  const viewport = options.viewport || { width: 1280, height: 960 };
  if (engine === 'webkit') return { context: await webkit.Context.open(folder, { viewport }), folder };
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
    ...options,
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

// The text a window shows, its labels' captions and its picture boxes' printed lines aside. The
// engines end a block's rendered text differently (a trailing line break or not): the lines are
// compared without their trailing spaces and the text without its trailing empty lines.
async function formText(page, form) {
  const text = await page.locator(`.form[data-form="${form}"] >> nth=-1`).innerText();
  return text.split('\n').map((line) => line.trimEnd()).join('\n').replace(/\n+$/, '');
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
// options.site: a function that makes the folder to serve in the site's place.
async function journey(name, body, options = {}) {
  const server = await serve(options.site ? options.site() : site);
  const browsers = [];
  const open = async (profile, options) => {
    const b = await launch(profile, options);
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
  assert.deepStrictEqual(failedRequests, [], 'the site lacks files the page asked for');
}

module.exports = {
  root, site, scratch, engine, canRunBeforeThePage, serve, ipad, launch, tapAt, turn, openGame, control, topForm,
  waitForTop, formText, canvasPixels, journey, part, noPageErrors,
};
