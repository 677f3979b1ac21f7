// The scripts the WebDriver adapter runs in the page: what each call starts with, and a tap.
'use strict';

// What every script run in the page starts with: the collector of the page's errors and console
// errors, the finder of a locator's elements, and the point of an element in the top viewport.
const prelude = `
if (!window.__journeyErrors) {
  const errors = window.__journeyErrors = [];
  addEventListener('error', (e) => errors.push({ kind: 'pageerror',
    text: String(e.error && e.error.message ? e.error.message : e.message) }));
  addEventListener('unhandledrejection', (e) => errors.push({ kind: 'pageerror',
    text: String(e.reason && e.reason.message ? e.reason.message : e.reason) }));
  for (const type of ['error', 'warning']) {
    const method = type === 'warning' ? 'warn' : type;
    const original = console[method];
    console[method] = function (...args) {
      errors.push({ kind: 'console', type, text: args.map(String).join(' ') });
      return original.apply(this, args);
    };
  }
}
const journeyFind = (steps) => {
  let list = [document];
  for (const s of steps) {
    if (s.css !== undefined) {
      const found = [];
      for (const root of list) {
        for (const e of root.querySelectorAll(s.css)) if (!found.includes(e)) found.push(e);
      }
      list = found;
    } else if (s.nth !== undefined) {
      const e = list[s.nth < 0 ? list.length + s.nth : s.nth];
      list = e ? [e] : [];
    } else if (s.frame !== undefined) {
      list = list.map((e) => e.contentDocument).filter((d) => d);
    } else if (s.text !== undefined) {
      const wanted = s.text.toLowerCase();
      const has = (e) => (e.textContent || '').replace(/\\s+/g, ' ').toLowerCase().includes(wanted);
      const found = [];
      for (const root of list) {
        for (const e of (root.body || root).querySelectorAll('*')) {
          if (has(e) && ![...e.children].some(has)) found.push(e);
        }
      }
      list = found;
    }
  }
  return list.filter((e) => e.nodeType === 1);
};
// WebKit gives the box of an element under CSS zoom in the element's own unzoomed pixels: times
// the zoom of it and its ancestors, the box is where it is on the screen.
const journeyZoom = (e) => {
  let zoom = 1;
  for (let n = e; n && n.nodeType === 1; n = n.parentElement) zoom *= parseFloat(getComputedStyle(n).zoom) || 1;
  return zoom;
};
const journeyBox = (e) => {
  const r = e.getBoundingClientRect();
  const z = journeyZoom(e);
  let x = r.left * z, y = r.top * z, width = r.width * z, height = r.height * z;
  // A frame drawn larger or smaller than it is laid out (a transform) scales what is in it.
  for (let w = e.ownerDocument.defaultView; w.frameElement; w = w.parent) {
    const frame = w.frameElement;
    const f = frame.getBoundingClientRect();
    const sx = frame.offsetWidth ? f.width / frame.offsetWidth : 1;
    const sy = frame.offsetHeight ? f.height / frame.offsetHeight : 1;
    x = f.left + (frame.clientLeft + x) * sx;
    y = f.top + (frame.clientTop + y) * sy;
    width *= sx;
    height *= sy;
  }
  return { x, y, width, height };
};
const journeyVisible = (e) => {
  const r = e.getBoundingClientRect();
  return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
};
`;

// A tap as a touch screen gives it, at (x, y) of the viewport: pointer and touch events, then,
// unless the page cancelled them, the mouse events, the focus and the click.
function tapInPage([x, y]) {
  let doc = document, px = x, py = y, target = doc.elementFromPoint(px, py);
  while (target && target.tagName === 'IFRAME' && target.contentDocument) {
    const f = target.getBoundingClientRect();
    px -= f.left + target.clientLeft;
    py -= f.top + target.clientTop;
    doc = target.contentDocument;
    target = doc.elementFromPoint(px, py);
  }
  if (!target) return false;
  const view = doc.defaultView;
  const at = { bubbles: true, cancelable: true, composed: true, clientX: px, clientY: py, view };
  const pointer = (type, extra) => target.dispatchEvent(new view.PointerEvent(type, {
    ...at, pointerId: 2, pointerType: 'touch', isPrimary: true, width: 20, height: 20, ...extra }));
  const touch = (type) => {
    // WebKitGTK has no Touch to construct: there the tap is its pointer events alone.
    let t;
    try {
      t = new view.Touch({ identifier: 2, target, clientX: px, clientY: py });
    } catch (error) {
      return true;
    }
    const touches = type === 'touchend' ? [] : [t];
    return target.dispatchEvent(new view.TouchEvent(type, { ...at, touches, targetTouches: touches,
      changedTouches: [t] }));
  };
  const mouse = (type) => target.dispatchEvent(new view.MouseEvent(type, { ...at, button: 0,
    buttons: type === 'mousedown' ? 1 : 0, detail: 1 }));
  pointer('pointerover', { pressure: 0.5 });
  pointer('pointerenter', { pressure: 0.5, bubbles: false });
  const pointerKept = pointer('pointerdown', { pressure: 0.5, buttons: 1 });
  const touchKept = touch('touchstart');
  pointer('pointerup', { pressure: 0, buttons: 0 });
  const endKept = touch('touchend');
  pointer('pointerout', {});
  pointer('pointerleave', { bubbles: false });
  if (!touchKept || !endKept) return true;
  if (pointerKept) {
    mouse('mouseover');
    mouse('mousemove');
    if (mouse('mousedown')) {
      const focusable = target.closest('input, button, select, textarea, a[href], [tabindex]');
      if (focusable) focusable.focus();
    }
    mouse('mouseup');
  }
  target.dispatchEvent(new view.MouseEvent('click', { ...at, button: 0, detail: 1 }));
  return true;
}

// What a file chooser and a download give, caught in the page: a file input the page clicks opens
// no dialog but is marked for the driver to send it a file; a link with a download the page
// clicks navigates nowhere, and its bytes (base64) and name are kept for the journey.
function catchInPage(kind) {
  if (!window.__journeyCaught) {
    window.__journeyCaught = { filechooser: [], download: [] };
    const inputClick = HTMLInputElement.prototype.click;
    HTMLInputElement.prototype.click = function () {
      if (this.type !== 'file') return inputClick.call(this);
      const mark = `chooser-${Date.now()}-${Math.random().toString(36).slice(2)}`;
      this.setAttribute('data-journey-chooser', mark);
      window.__journeyCaught.filechooser.push({ mark, multiple: this.multiple });
      return undefined;
    };
    const linkClick = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (!this.hasAttribute('download')) return linkClick.call(this);
      const name = this.download || this.href.split('/').pop();
      const kept = { name, url: this.href, data: null };
      window.__journeyCaught.download.push(kept);
      fetch(this.href).then((r) => r.arrayBuffer()).then((bytes) => {
        let text = '';
        const all = new Uint8Array(bytes);
        for (let i = 0; i < all.length; i += 0x8000) text += String.fromCharCode(...all.subarray(i, i + 0x8000));
        kept.data = btoa(text);
      });
      return undefined;
    };
  }
  window.__journeyCaught[kind].length = 0;
}

// The first of kind caught since catchInPage, once it is whole, or null.
function caughtInPage(kind) {
  const first = window.__journeyCaught && window.__journeyCaught[kind][0];
  if (!first || (kind === 'download' && first.data === null)) return null;
  return first;
}

module.exports = { prelude, tapInPage, catchInPage, caughtInPage };
