// The page on a touch screen (an iPad, a Chromebook's screen): the game fills the viewport, every
// control the player taps has a reach of at least 44 CSS pixels around it, the name box opens the
// device's keyboard and stays in view above it, and a device held upright is asked to turn while
// the game waits. No rule of the game lives here.
'use strict';

(function () {
  const root = document.documentElement;
  const smallestTarget = 44;  // CSS pixels, the least a finger hits surely
  const anyCoarse = window.matchMedia('(any-pointer: coarse)');
  const upright = window.matchMedia('(orientation: portrait)');
  let touching = false;
  let scale = 1;

  // ---- the game's time, which stands still while the device is held upright ----
  let heldSince = null;
  let heldFor = 0;
  function now() {
    return (heldSince === null ? performance.now() : heldSince) - heldFor;
  }
  function hold(on) {
    if (on && heldSince === null) heldSince = performance.now();
    if (!on && heldSince !== null) {
      heldFor += performance.now() - heldSince;
      heldSince = null;
    }
  }

  // ---- the scale: the game fills the viewport, so that its keys are as large as they can be ----
  // A mouse keeps the whole factors of crisp pixels; a finger needs every pixel of the screen.
  function pickScale(room) {
    scale = touching ? room : room >= 1 ? Math.floor(room) : room;
    root.style.setProperty('--reach', smallestTarget / scale + 0.01 + 'px');
    return scale;
  }

  function beginTouch() {
    if (touching) return;
    touching = true;
    root.classList.add('touch');
    window.dispatchEvent(new Event('resize'));  // the page fits the game again at the new scale
    for (const el of document.querySelectorAll(tappable)) reach(el);
    turnNotice();
  }
  // A touch screen beside a mouse says so with its first touch. The game grows once the tap has
  // done its work, so that the click lands where the finger was.
  function touched(e) {
    if (e.pointerType === 'touch' || e.type === 'touchend') setTimeout(beginTouch, 400);
  }
  window.addEventListener('pointerup', touched, true);
  window.addEventListener('touchend', touched, true);

  // ---- reach: a control smaller than a finger gets a transparent box around it that taps it ----
  const tappable = 'button.control, label.option, input.text.control, canvas.control, .caption .close';

  function boxOf(el) {
    if (el.matches('.caption .close')) {
      return { left: el.offsetLeft, top: el.offsetTop, width: el.offsetWidth, height: el.offsetHeight };
    }
    const s = el.style;
    return { left: parseFloat(s.left), top: parseFloat(s.top), width: parseFloat(s.width),
      height: parseFloat(s.height) };
  }

  function reach(el) {
    let box = el.previousElementSibling;
    if (!box || !box.classList.contains('reach')) box = null;
    const shown = touching && el.offsetParent !== null;
    const own = shown ? boxOf(el) : null;
    const least = smallestTarget / scale + 0.01;
    if (!shown || !(own.width < least || own.height < least)) {
      if (box) box.hidden = true;
      return;
    }
    if (!box) {
      box = document.createElement('div');
      box.className = 'reach';
      box.setAttribute('aria-hidden', 'true');
      box.addEventListener('click', (e) => {
        e.preventDefault();
        const target = box.nextElementSibling;
        if (!target || target.disabled) return;
        target.focus({ preventScroll: true });
        if (!target.matches('input.text')) target.click();
      });
      el.before(box);
    }
    // Centred on the control, but kept inside its window, which shows nothing beyond its edges.
    const width = Math.max(own.width, least), height = Math.max(own.height, least);
    const inside = el.offsetParent;
    const within = (at, size, room) => Math.max(0, Math.min(at, room - size));
    box.hidden = false;
    box.style.left = within(own.left - (width - own.width) / 2, width, inside.clientWidth) + 'px';
    box.style.top = within(own.top - (height - own.height) / 2, height, inside.clientHeight) + 'px';
    box.style.width = width + 'px';
    box.style.height = height + 'px';
  }

  // A scroll bar is dragged, not tapped: its own box grows, a transparent band above and below.
  function reachScroll(el) {
    const least = smallestTarget / scale + 0.01;
    const extra = touching ? Math.max(0, (least - parseFloat(el.style.height)) / 2) : 0;
    if (el.dataset.reach === String(extra)) return;
    el.dataset.reach = extra;
    el.style.marginTop = -extra + 'px';
    el.style.paddingTop = el.style.paddingBottom = extra + 'px';
  }

  // What the soft keyboard needs to know of the name box.
  function prepareTextBox(el) {
    if (el.dataset.keyboard) return;
    el.dataset.keyboard = 'ready';
    el.setAttribute('inputmode', 'text');
    el.setAttribute('enterkeyhint', 'done');
    el.setAttribute('autocomplete', 'off');
    el.setAttribute('autocapitalize', 'off');
    el.setAttribute('autocorrect', 'off');
    el.setAttribute('spellcheck', 'false');
    el.lang = 'ja';
  }

  function looked(el) {
    if (!(el instanceof Element)) return;
    if (el.matches('input.scroll.control')) reachScroll(el);
    if (el.matches('input.text.control')) prepareTextBox(el);
    if (el.matches(tappable)) reach(el);
  }

  const stage = document.getElementById('stage');
  new MutationObserver((changes) => {
    const seen = new Set();
    for (const change of changes) {
      const targets = change.type === 'childList' ? [...change.addedNodes] : [change.target];
      for (const t of targets) {
        if (!(t instanceof Element) || seen.has(t)) continue;
        seen.add(t);
        looked(t);
        for (const inner of t.querySelectorAll(tappable + ', input.scroll.control')) looked(inner);
      }
    }
  }).observe(stage, { subtree: true, childList: true, attributes: true, attributeFilter: ['style'] });

  // ---- no page moves under the game: no scroll, no pinch, no double-tap zoom, no callout ----
  const moves = (e) => e.target.closest && !e.target.closest('.list, #help, input');
  document.addEventListener('touchmove', (e) => { if (moves(e)) e.preventDefault(); }, { passive: false });
  for (const gesture of ['gesturestart', 'gesturechange']) {
    document.addEventListener(gesture, (e) => e.preventDefault(), { passive: false });
  }
  document.addEventListener('contextmenu', (e) => { if (touching) e.preventDefault(); });
  // Safari shows a button pressed under a finger only where the page listens to touches.
  document.addEventListener('touchstart', () => {}, { passive: true });

  // ---- the name box above the soft keyboard ----
  // The keyboard shrinks the visual viewport; the game's window is lifted until the box stands
  // whole above it, and goes back down once the box is left or the keyboard gone.
  let lifted = 0;
  function lift(by) {
    lifted = Math.max(0, Math.round(by));
    stage.style.marginTop = lifted ? -lifted + 'px' : '';
  }
  function keepNameBoxInView() {
    const view = window.visualViewport;
    const box = document.activeElement;
    if (!view || !box || !box.matches || !box.matches('input.text.control')) {
      lift(0);
      return;
    }
    const rect = box.getBoundingClientRect();
    const gap = 8;
    const top = rect.top + lifted, bottom = rect.bottom + lifted;  // where the box is unlifted
    const seenTop = view.offsetTop, seenBottom = view.offsetTop + view.height;
    let by = Math.max(0, bottom + gap - seenBottom);
    by = Math.min(by, Math.max(0, top - gap - seenTop));
    lift(by);
  }
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', keepNameBoxInView);
    window.visualViewport.addEventListener('scroll', keepNameBoxInView);
  }
  document.addEventListener('focusin', keepNameBoxInView);
  document.addEventListener('focusout', () => setTimeout(keepNameBoxInView, 0));

  // ---- held upright: a notice asks to turn the device; the game waits under it ----
  const notice = document.createElement('div');
  notice.id = 'turn';
  notice.hidden = true;
  notice.setAttribute('role', 'alert');
  notice.textContent = '端末を横向きにしてください。\nゲームはこのまま待っています。';
  document.body.appendChild(notice);
  function turnNotice() {
    const ask = touching && upright.matches;
    notice.hidden = !ask;
    hold(ask);
  }
  upright.addEventListener('change', turnNotice);
  window.addEventListener('resize', turnNotice);
  // The keys wait too (a keyboard may be fastened to the device).
  for (const type of ['keydown', 'keyup']) {
    window.addEventListener(type, (e) => {
      if (!notice.hidden) {
        e.preventDefault();
        e.stopImmediatePropagation();
      }
    }, true);
  }

  window.mirukadoraTouch = { pickScale, now, get touching() { return touching; } };
  if (anyCoarse.matches) beginTouch();
})();
