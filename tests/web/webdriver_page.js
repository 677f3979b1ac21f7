// WebKitGTK's MiniBrowser driven through its WebDriver, offering the part of Playwright's Page,
// Locator and BrowserContext that the page's journeys use, so that a journey runs unchanged in
// either engine. Run inside a display (xvfb-run).
//
// What WebDriver cannot give is made in the page: the page's errors are collected by a script that
// each call puts in place (errors before the first call after a load are seen only when they leave
// the game unready); touch is dispatched as the PointerEvents of pointerType touch (then the
// compatibility mouse events and the click) a tap gives, at the point tapped, because WebKitGTK's
// driver turns touch pointer actions into mouse events; text an input method hands over is
// inserted with the editing command insertText; a file input the page clicks is given its file by
// the driver (no dialog opens), and a download the page starts by a link is caught in the page
// with its bytes, the browser's own downloading left aside. A response's status is not seen: the
// journeys read the server's log for that. The driver's process is webdriver_driver.js's; the scripts run in the
// page are webdriver_in_page.js's.
'use strict';

const { execFile } = require('child_process');
const EventEmitter = require('events');
const fs = require('fs');
const path = require('path');
const { Driver } = require('./webdriver_driver');
const { prelude, tapInPage, catchInPage, caughtInPage } = require('./webdriver_in_page');

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const defaultTimeout = 30000;

let windowsFocused = 0;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const keyCodes = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
  Alt: '\uE00A', Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010',
  Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Delete: '\uE017', Meta: '\uE03D', F1: '\uE031',
};
const keyValue = (name) => keyCodes[name] || name;

class TimeoutError extends Error {}

class Keyboard {
  constructor(page) { this.page = page; }
  async down(key) { await this.page.actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: keyValue(key) }] }]); }
  async up(key) { await this.page.actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyUp', value: keyValue(key) }] }]); }
  // 'Shift+Tab': the modifiers held around the key.
  async press(combination) {
    const keys = combination.length > 1 ? combination.split('+').map((k) => (k === '' ? '+' : k)) : [combination];
    const values = keys.map(keyValue);
    const actions = [...values.map((value) => ({ type: 'keyDown', value })),
      ...values.reverse().map((value) => ({ type: 'keyUp', value }))];
    await this.page.actions([{ type: 'key', id: 'keys', actions }]);
  }
  async type(text) {
    const actions = [];
    for (const c of text) actions.push({ type: 'keyDown', value: c }, { type: 'keyUp', value: c });
    await this.page.actions([{ type: 'key', id: 'keys', actions }]);
  }
  // Text as an input method hands it over: inserted, without keys.
  async insertText(text) {
    await this.page.evaluate((t) => {
      let e = document.activeElement;
      while (e && e.tagName === 'IFRAME' && e.contentDocument) e = e.contentDocument.activeElement;
      (e ? e.ownerDocument : document).execCommand('insertText', false, t);
    }, text);
  }
}

class Mouse {
  constructor(page) { this.page = page; }
  pointer(actions) {
    return this.page.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]);
  }
  move(x, y) { return this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }]); }
  down() { return this.pointer([{ type: 'pointerDown', button: 0 }]); }
  up() { return this.pointer([{ type: 'pointerUp', button: 0 }]); }
  click(x, y) {
    return this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
  }
}

class Touchscreen {
  constructor(page) { this.page = page; }
  async tap(x, y) {
    if (!(await this.page.evaluate(tapInPage, [x, y]))) {
      throw new Error(`nothing to tap at (${x}, ${y})`);
    }
  }
}

class Locator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }

  static parse(selector) {
    return selector.split('>>').map((s) => s.trim()).map((s) => {
      const nth = /^nth=(-?\d+)$/.exec(s);
      return nth ? { nth: Number(nth[1]) } : { css: s };
    });
  }

  locator(selector) { return new Locator(this.page, [...this.steps, ...Locator.parse(selector)]); }
  nth(index) { return new Locator(this.page, [...this.steps, { nth: index }]); }
  first() { return this.nth(0); }
  last() { return this.nth(-1); }
  getByText(text) { return new Locator(this.page, [...this.steps, { text: String(text) }]); }

  // Runs fn(element, arg) on the first element found, or gives `missing` when there is none.
  on(fn, arg, missing) {
    return this.page.evaluate(`(([steps, arg, missing]) => {
      const e = journeyFind(steps)[0];
      return e ? (${fn})(e, arg) : missing;
    })`, [this.steps, arg, missing]);
  }

  count() { return this.page.evaluate(`((steps) => journeyFind(steps).length)`, this.steps); }
  isVisible() { return this.on('(e) => journeyVisible(e)', null, false); }
  innerText() { return this.ready().then(() => this.on('(e) => e.innerText')); }
  textContent() { return this.ready('attached').then(() => this.on('(e) => e.textContent')); }
  isChecked() { return this.ready('attached').then(() => this.on('(e) => !!e.checked')); }
  focus() { return this.ready('attached').then(() => this.on('(e) => { e.focus(); }')); }
  evaluate(fn, arg) { return this.ready('attached').then(() => this.on(String(fn), arg)); }
  boundingBox() { return this.on('(e) => journeyVisible(e) ? journeyBox(e) : null', null, null); }
  isHidden() { return this.isVisible().then((visible) => !visible); }
  isEnabled() { return this.ready('attached').then(() => this.on('(e) => !e.disabled')); }
  getAttribute(name) { return this.ready('attached').then(() => this.on('(e, n) => e.getAttribute(n)', name)); }
  inputValue() { return this.ready('attached').then(() => this.on('(e) => e.value')); }
  evaluateAll(fn, arg) {
    return this.page.evaluate(`(([steps, arg]) => (${fn})(journeyFind(steps), arg))`, [this.steps, arg]);
  }
  async all() {
    const n = await this.count();
    return [...Array(n).keys()].map((i) => this.nth(i));
  }
  // An event of the type's own kind (a PointerEvent for pointer..., a TouchEvent where the engine
  // makes one), dispatched at the element as Playwright's dispatchEvent does.
  dispatchEvent(type, init = {}) {
    return this.ready('attached').then(() => this.on(`(e, [type, init]) => {
      const view = e.ownerDocument.defaultView;
      const kind = /^pointer/.test(type) ? view.PointerEvent : /^touch/.test(type) && view.TouchEvent
        ? view.TouchEvent : /^(mouse|click|dblclick|contextmenu)/.test(type) ? view.MouseEvent
        : /^key/.test(type) ? view.KeyboardEvent : /^focus|^blur/.test(type) ? view.FocusEvent : view.Event;
      let event;
      try {
        event = new kind(type, { bubbles: true, cancelable: true, composed: true, ...init });
      } catch (error) {
        event = new view.Event(type, { bubbles: true, cancelable: true, composed: true, ...init });
      }
      e.dispatchEvent(event);
    }`, [type, init]));
  }

  async waitFor({ state = 'visible', timeout = defaultTimeout } = {}) {
    const test = {
      attached: '(list) => list.length > 0',
      detached: '(list) => list.length === 0',
      visible: '(list) => list.length > 0 && journeyVisible(list[0])',
      hidden: '(list) => list.length === 0 || !journeyVisible(list[0])',
    }[state];
    await this.page.waitForFunction(`(steps) => (${test})(journeyFind(steps))`, this.steps, { timeout })
      .catch((error) => {
        throw new TimeoutError(`${JSON.stringify(this.steps)} did not become ${state}: ${error.message}`);
      });
  }
  ready(state = 'attached') { return this.waitFor({ state }); }

  // The centre of the element, scrolled into the viewport, once it is visible, enabled and the
  // element a pointer there reaches (not covered by another window).
  async centre(timeout = defaultTimeout) {
    const until = Date.now() + timeout;
    for (;;) {
      const at = await this.on(`(e) => {
        if (!journeyVisible(e) || e.disabled) return { why: 'not visible or disabled' };
        const inside = (b) => b.x >= 0 && b.y >= 0 && b.x + b.width <= innerWidth && b.y + b.height <= innerHeight;
        if (!inside(journeyBox(e))) e.scrollIntoView({ block: 'center', inline: 'center' });
        const b = journeyBox(e);
        const x = b.x + b.width / 2, y = b.y + b.height / 2;
        let doc = document, px = x, py = y, hit = doc.elementFromPoint(px, py);
        while (hit && hit.tagName === 'IFRAME' && hit.contentDocument && hit !== e) {
          const f = hit.getBoundingClientRect();
          px -= f.left + hit.clientLeft; py -= f.top + hit.clientTop;
          doc = hit.contentDocument; hit = doc.elementFromPoint(px, py);
        }
        if (!hit || !(hit === e || e.contains(hit) || hit.contains(e) && hit.tagName === 'LABEL')) {
          return { why: 'covered by ' + (hit ? hit.outerHTML.slice(0, 80) : 'nothing') };
        }
        return { x, y };
      }`, null, { why: 'not in the page' });
      if (at.why === undefined) return at;
      if (Date.now() > until) throw new TimeoutError(`${JSON.stringify(this.steps)} cannot be reached: ${at.why}`);
      await sleep(50);
    }
  }

  async click(options = {}) {
    const { x, y } = await this.centre(options.timeout);
    await this.page.mouse.click(x, y);
  }
  async tap(options = {}) {
    const { x, y } = await this.centre(options.timeout);
    await this.page.touchscreen.tap(x, y);
  }
  async hover() {
    const { x, y } = await this.centre();
    await this.page.mouse.move(x, y);
  }
  async fill(text) {
    await this.waitFor();
    await this.on(`(e, t) => {
      e.focus();
      if (e.select) e.select();
      e.ownerDocument.execCommand(t ? 'insertText' : 'delete', false, t);
    }`, text);
  }
  async press(key) {
    await this.focus();
    await this.page.keyboard.press(key);
  }
}

class FrameLocator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }
  locator(selector) {
    return new Locator(this.page, [...this.steps, { frame: true }, ...Locator.parse(selector)]);
  }
}

class Page extends EventEmitter {
  constructor(context, handle) {
    super();
    this.browserContext = context;
    this.handle = handle;
    this.keyboard = new Keyboard(this);
    this.mouse = new Mouse(this);
    this.touchscreen = new Touchscreen(this);
    this.exposed = new Map();
    this.initScripts = [];
    this.closed = false;
  }

  command(method, where, body) { return this.browserContext.inWindow(this.handle, method, where, body); }

  // Hands the errors the page collected to the listeners, and calls the functions it called.
  deliver(errors, calls) {
    for (const e of errors || []) {
      if (e.kind === 'pageerror') this.emit('pageerror', Object.assign(new Error(e.text), { stack: e.text }));
      else this.emit('console', { type: () => e.type, text: () => e.text });
    }
    for (const [name, args] of calls || []) {
      const fn = this.exposed.get(name);
      if (fn) fn(...args);
    }
  }

  async evaluate(fn, arg) {
    // A string is an expression; one that gives a function is called, as a function passed is.
    const body = typeof fn === 'function' ? String(fn)
      : `(arg) => { const f = (${fn}); return typeof f === 'function' ? f(arg) : f; }`;
    const script = `${prelude}
      const done = arguments[arguments.length - 1];
      const exposed = ${JSON.stringify([...this.exposed.keys()])};
      window.__journeyCalls = window.__journeyCalls || [];
      for (const name of exposed) {
        if (!window[name]) window[name] = (...args) => { window.__journeyCalls.push([name, args]); };
      }
      const taken = () => [window.__journeyErrors.splice(0), window.__journeyCalls.splice(0)];
      Promise.resolve().then(() => (${body})(arguments[0])).then(
        (value) => done({ value: value === undefined ? null : value, undefined: value === undefined, taken: taken() }),
        (error) => done({ thrown: String(error && error.stack ? error.message + '\\n' + error.stack : error), taken: taken() }));`;
    const answer = await this.command('POST', '/execute/async', { script, args: [arg === undefined ? null : arg] });
    this.deliver(...answer.taken);
    if (answer.thrown !== undefined) throw new Error(`in the page: ${answer.thrown}`);
    return answer.undefined ? undefined : answer.value;
  }

  // The errors and calls the page has for us since the last call.
  flush() { return this.evaluate(() => undefined); }

  async actions(actions) {
    await this.command('POST', '/actions', { actions });
    await this.command('DELETE', '/actions');
    await this.flush();
  }

  async waitForFunction(fn, arg, { timeout = defaultTimeout, polling = 50 } = {}) {
    const until = Date.now() + timeout;
    const body = String(fn);
    // Only whether it holds comes back: a node or a window the function gives is no JSON.
    const holds = typeof fn === 'function' ? `(arg) => Boolean((${body})(arg))`
      : `(arg) => { const f = (${body}); return Boolean(typeof f === 'function' ? f(arg) : f); }`;
    for (;;) {
      const value = await this.evaluate(holds, arg);
      if (value) return value;
      if (Date.now() > until) throw new TimeoutError(`waiting for ${body.slice(0, 120)} timed out after ${timeout} ms`);
      await sleep(typeof polling === 'number' ? polling : 50);
    }
  }

  waitForTimeout(ms) { return sleep(ms); }

  // A file chooser the page opens (given a file by the driver, as a player picks one), or a
  // download it starts (its name and bytes): caught from the moment this is called.
  async waitForEvent(kind, { timeout = defaultTimeout } = {}) {
    if (kind !== 'filechooser' && kind !== 'download') throw new Error(`no event ${kind} in WebKit`);
    await this.evaluate(catchInPage, kind);
    const until = Date.now() + timeout;
    let caught;
    while (!(caught = await this.evaluate(caughtInPage, kind))) {
      if (Date.now() > until) throw new TimeoutError(`no ${kind} within ${timeout} ms`);
      await sleep(50);
    }
    if (kind === 'download') {
      const bytes = Buffer.from(caught.data, 'base64');
      return { suggestedFilename: () => caught.name, url: () => caught.url,
        saveAs: async (file) => fs.writeFileSync(file, bytes) };
    }
    const input = await this.command('POST', '/element',
      { using: 'css selector', value: `[data-journey-chooser="${caught.mark}"]` });
    const element = Object.values(input)[0];
    return {
      isMultiple: () => caught.multiple,
      setFiles: async (files) => {
        const paths = (Array.isArray(files) ? files : [files]).map((f) => path.resolve(f));
        await this.command('POST', `/element/${element}/value`, { text: paths.join('\n') });
        await this.flush();
      },
    };
  }

  async waitForSelector(selector, options = {}) {
    const locator = this.locator(selector);
    await locator.waitFor(options);
    return locator;
  }

  async goto(url) {
    await this.command('POST', '/url', { url });
    await this.afterLoad();
  }

  async reload() {
    await this.command('POST', '/refresh');
    await this.afterLoad();
  }

  // WebDriver has no script that runs before a page's own: a script added runs as soon as the page
  // has loaded, before the journey's next call.
  async addInitScript(fn, arg) { this.initScripts.push([fn, arg]); }
  async afterLoad() {
    for (const [fn, arg] of [...this.browserContext.initScripts, ...this.initScripts]) await this.evaluate(fn, arg);
    await this.flush();
  }

  async waitForLoadState() {
    await this.waitForFunction(() => document.readyState === 'complete');
  }
  async bringToFront() {
    this.browserContext.current = null;
    await this.flush();
  }

  url() { return this.command('GET', '/url'); }
  title() { return this.command('GET', '/title'); }
  context() { return this.browserContext; }
  locator(selector) { return new Locator(this, Locator.parse(selector)); }
  frameLocator(selector) { return new FrameLocator(this, Locator.parse(selector)); }
  click(selector, options) { return this.locator(selector).click(options); }
  tap(selector, options) { return this.locator(selector).tap(options); }
  fill(selector, text) { return this.locator(selector).fill(text); }
  focus(selector) { return this.locator(selector).focus(); }
  press(selector, key) { return this.locator(selector).press(key); }
  textContent(selector) { return this.locator(selector).textContent(); }
  innerText(selector) { return this.locator(selector).innerText(); }
  isVisible(selector) { return this.locator(selector).isVisible(); }

  // The page calls window[name](...args); the journey's fn runs at the next call to the page.
  async exposeFunction(name, fn) {
    this.exposed.set(name, fn);
    if (!this.polling) {
      this.polling = (async () => {
        while (!this.closed) {
          await this.flush().catch(() => {});
          await sleep(50);
        }
      })();
    }
    await this.flush();
  }

  async setViewportSize(viewport) { await this.browserContext.size(viewport, this.handle); }
  viewportSize() { return this.browserContext.viewport; }

  async screenshot(options = {}) {
    const png = Buffer.from(await this.command('GET', '/screenshot'), 'base64');
    if (options.path) fs.writeFileSync(options.path, png);
    return png;
  }

  async close() {
    if (this.closed) return;
    this.closed = true;
    await this.polling;
    await this.command('DELETE', '/window');
    this.browserContext.forget(this);
  }

  isClosed() { return this.closed; }
}

// A browser session: its windows are the pages. The window the session opens with stays blank, so
// that closing the last page leaves the session (and the browser's data) alive, as a context does.
class Context {
  static async open(folder, { viewport = { width: 1280, height: 720 } } = {}) {
    const driver = await Driver.start(folder);
    try {
      const session = await driver.command('POST', '/session', { capabilities: { alwaysMatch: {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      } } });
      const context = new Context(driver, `/session/${session.sessionId}`, viewport);
      await context.command('POST', '/timeouts', { script: 600000, pageLoad: 120000 });
      context.current = await context.command('GET', '/window');
      context.keeper = context.current;
      return context;
    } catch (error) {
      driver.stop();
      throw error;
    }
  }

  constructor(driver, session, viewport) {
    this.driver = driver;
    this.session = session;
    this.viewport = viewport;
    this.livePages = [];
    this.initScripts = [];
    this.queue = Promise.resolve();
  }

  // One command at a time: the session's current window belongs to the command that switched it.
  command(method, where, body) {
    return this.driver.command(method, this.session + where, body);
  }

  async switchTo(handle) {
    if (this.current === handle) return;
    await this.command('POST', '/window', { handle });
    this.current = handle;
    if (handle !== this.keeper) await this.focusWindow();
  }

  // The window of the current page takes the display's keyboard focus, as the window a player
  // uses has it (WebKit marks :focus and gives keys only in a focused window; the driver's switch
  // of windows does not focus one). The window is found by a title of its own for a moment.
  async focusWindow() {
    const token = `journey-window-${process.pid}-${++windowsFocused}`;
    const was = await this.command('POST', '/execute/sync', {
      script: 'const was = document.title; document.title = arguments[0]; return was;', args: [token] });
    await new Promise((resolve, reject) => {
      execFile('xdotool', ['search', '--sync', '--name', token, 'windowfocus', '--sync'], { timeout: 10000 },
        (error) => (error ? reject(new Error(`the window ${token} cannot be focused: ${error.message}`)) : resolve()));
    });
    await this.command('POST', '/execute/sync', {
      script: 'if (document.title === arguments[0]) document.title = arguments[1];', args: [token, was] });
  }

  // A command to one window: the switch and the command run together, one page's at a time.
  inWindow(handle, method, where, body) {
    const run = this.queue.then(async () => {
      await this.switchTo(handle);
      return this.command(method, where, body);
    });
    this.queue = run.catch(() => {});
    return run;
  }

  // The window's size for the viewport asked for: MiniBrowser's own bar takes some of its height.
  async size(viewport, handle) {
    this.viewport = viewport;
    let outer = { ...viewport };
    for (let i = 0; i < 3; ++i) {
      await this.inWindow(handle, 'POST', '/window/rect', { width: outer.width, height: outer.height });
      const inner = await this.inWindow(handle, 'POST', '/execute/sync', { script: 'return [innerWidth, innerHeight]', args: [] });
      if (inner[0] === viewport.width && inner[1] === viewport.height) return;
      outer = { width: outer.width + viewport.width - inner[0], height: outer.height + viewport.height - inner[1] };
    }
  }

  async newPage() {
    const opened = await this.inWindow(this.keeper, 'POST', '/window/new', { type: 'window' });
    await this.size(this.viewport, opened.handle);
    const page = new Page(this, opened.handle);
    this.livePages.push(page);
    return page;
  }

  pages() { return [...this.livePages]; }
  async addInitScript(fn, arg) { this.initScripts.push([fn, arg]); }
  forget(page) { this.livePages = this.livePages.filter((p) => p !== page); this.current = null; }

  async close() {
    for (const page of [...this.livePages]) page.closed = true;
    await this.command('DELETE', '').catch(() => {});
    this.driver.stop();
  }
}

// A browser of whole contexts, as Playwright's Browser: each context a session on a folder of its own.
class Browser {
  constructor(folder) {
    this.folder = folder;
    this.contexts = [];
  }
  async newContext(options = {}) {
    const context = await Context.open(path.join(this.folder, `context-${this.contexts.length + 1}`), options);
    this.contexts.push(context);
    return context;
  }
  async close() {
    for (const c of this.contexts) await c.close();
  }
}

module.exports = { Context, Browser, TimeoutError, tapInPage };
