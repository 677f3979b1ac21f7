// The page's side of the game's windows: draws each form the game describes, at its geometry,
// scaled to the viewport, and hands the player's clicks, keys and edits back as events. No rule of
// the game lives here; the game decides what every event does.
'use strict';

(function () {
  const TWIPS = 15;
  const stage = document.getElementById('stage');
  const forms = new Map();  // id -> { id, props, modal, element, controls: Map(name -> {kind, look, element}) }
  const order = [];         // ids, bottom to top
  const events = [];
  let wake = null;
  // The box and the cursor in it after the characters posted that the game has yet to type, for a
  // player who types faster than the game answers: { element, at } or null.
  let typedAt = null;
  let followingGame = false;  // while the page puts the focus where the game says it is

  function px(twips) { return Math.round(twips / TWIPS); }

  // ---- the event queue the game waits on ----
  function post(fields) {
    events.push(fields.join('\t'));
    if (wake) { const w = wake; wake = null; w(); }
  }
  function nextEvent(timeoutMs) {
    if (events.length) return Promise.resolve(events.shift());
    // The game has handled every event posted: the boxes show all it typed.
    typedAt = null;
    return new Promise((resolve) => {
      const timer = setTimeout(() => { wake = null; resolve(null); }, Math.max(0, timeoutMs));
      wake = () => { clearTimeout(timer); resolve(events.shift()); };
    });
  }

  function topId() { return order.length ? order[order.length - 1] : 0; }

  // ---- scale: the largest whole factor at which the main window fits, crisp pixels ----
  // A dialog larger than the main window (the battle window) must fit as well, beside it where it
  // reaches past it; below 1× the game shrinks to the viewport.
  let scale = 1, stageLeft = 0, stageTop = 0;
  function fit() {
    const main = forms.get(order[0]);
    if (!main) return;
    const w = px(main.props.width), h = px(main.props.height) + captionHeight(main);
    let needW = w, needH = h;
    for (const id of order.slice(1)) {
      const f = forms.get(id);
      needW = Math.max(needW, px(f.props.width));
      needH = Math.max(needH, px(f.props.height) + captionHeight(f));
    }
    const room = Math.min(window.innerWidth / needW, window.innerHeight / needH);
    const touch = window.mirukadoraTouch;
    scale = touch ? touch.pickScale(room) : room >= 1 ? Math.floor(room) : room;
    stage.style.width = w + 'px';
    stage.style.height = h + 'px';
    stage.style.transform = 'scale(' + scale + ')';
    stageLeft = Math.max(0, (window.innerWidth - w * scale) / 2);
    stageTop = Math.max(0, (window.innerHeight - h * scale) / 2);
    stage.style.left = stageLeft + 'px';
    stage.style.top = stageTop + 'px';
    for (const id of order.slice(1)) place(forms.get(id));
  }
  window.addEventListener('resize', fit);

  // A dialog stands where its form says from the main window (over it, or beside it as the 成績
  // window does), moved only as far as it takes to keep it whole in the viewport.
  function place(form) {
    const main = forms.get(order[0]) || form;
    const props = form.props;
    const w = px(props.width), h = px(props.height) + captionHeight(form);
    let x = px(props.left - main.props.left), y = px(props.top - main.props.top);
    const right = (window.innerWidth - stageLeft) / scale, bottom = (window.innerHeight - stageTop) / scale;
    x = Math.max(-stageLeft / scale, Math.min(x, right - w));
    y = Math.max(-stageTop / scale, Math.min(y, bottom - h));
    form.element.style.left = x + 'px';
    form.element.style.top = y + 'px';
  }

  function captionHeight(form) { return form.modal ? 20 : 0; }

  function lightness(colour) {
    const rgb = [1, 3, 5].map((i) => parseInt(colour.substr(i, 2), 16) / 255);
    return (Math.max(...rgb) + Math.min(...rgb)) / 2;
  }

  function fontCss(font) {
    return (font.bold ? 'bold ' : '') + font.points * 96 / 72 + 'px ' + '"MirukadoraGothic", sans-serif';
  }

  // ---- controls ----
  function makeControl(form, c) {
    let el;
    switch (c.kind) {
      case 'button':
        el = document.createElement('button');
        el.addEventListener('click', () => post(['click', form.id, c.name]));
        break;
      case 'option': {
        el = document.createElement('label');
        const input = document.createElement('input');
        // Each option is a stop of Tab of its own, as on the desktop: a group of radios would let Tab
        // reach only the chosen one, and the arrows belong to the game. Each has a name of its own,
        // for WebKit takes radios without a name for one group.
        input.type = 'radio';
        input.name = `${form.id}-${c.name}`;
        el.appendChild(input);
        el.appendChild(document.createElement('span'));
        el.addEventListener('click', (e) => { e.preventDefault(); post(['click', form.id, c.name]); });
        break;
      }
      case 'list':
        el = document.createElement('div');
        el.tabIndex = 0;
        el.className = 'list';
        el.addEventListener('click', (e) => {
          const row = e.target.closest('.row');
          if (row) post(['pick', form.id, c.name, row.dataset.row]);
        });
        break;
      case 'text':
        el = document.createElement('input');
        el.type = 'text';
        el.addEventListener('input', () => post(['edit', form.id, c.name, el.value]));
        break;
      case 'scroll':
        el = document.createElement('input');
        el.type = 'range';
        el.addEventListener('input', () => post(['scroll', form.id, c.name, el.value]));
        break;
      case 'picture':
        el = document.createElement('canvas');
        el.addEventListener('click', () => post(['click', form.id, c.name]));
        break;
      case 'line':
        el = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
        el.appendChild(document.createElementNS('http://www.w3.org/2000/svg', 'line'));
        break;
      case 'chart':
        el = document.createElement('div');
        el.appendChild(document.createElement('canvas'));
        break;
      case 'timer':
        return null;
      default:
        el = document.createElement('div');
        if (c.kind === 'label') el.addEventListener('click', () => post(['click', form.id, c.name]));
    }
    el.classList.add('control', c.kind);
    el.dataset.name = c.name;
    el.addEventListener('focus', () => {
      form.lastFocus = el;
      // The game hears where the player moved the focus, not the page following its own word: an
      // echo of that could cross a change of the game's in flight and bounce between the two.
      if (!followingGame) post(['focus', form.id, c.name]);
    });
    form.body.appendChild(el);
    return el;
  }

  function applyLook(form, entry) {
    const { element: el, kind, look } = entry;
    if (!el) return;
    if (kind === 'line') {
      const x1 = px(look.left), y1 = px(look.top), x2 = px(look.x2), y2 = px(look.y2);
      const left = Math.min(x1, x2), top = Math.min(y1, y2);
      el.style.left = left + 'px';
      el.style.top = top + 'px';
      el.setAttribute('width', Math.abs(x2 - x1) + 1);
      el.setAttribute('height', Math.abs(y2 - y1) + 1);
      const line = el.firstChild;
      line.setAttribute('x1', x1 - left + 0.5); line.setAttribute('y1', y1 - top + 0.5);
      line.setAttribute('x2', x2 - left + 0.5); line.setAttribute('y2', y2 - top + 0.5);
      line.setAttribute('stroke', look.borderColor);
      el.style.display = look.visible ? '' : 'none';
      return;
    }
    el.style.left = px(look.left) + 'px';
    el.style.top = px(look.top) + 'px';
    el.style.width = px(look.width) + 'px';
    el.style.height = px(look.height) + 'px';
    el.style.display = look.visible ? '' : 'none';
    el.style.font = fontCss(look.font);
    el.style.color = look.foreColor;
    el.style.textAlign = look.alignment === 'centre' ? 'center' : look.alignment;
    // A button keeps the face of a button unless it has a colour of its own.
    if (look.ownBackColor || kind === 'text' || kind === 'list') el.style.background = look.backColor;
    else el.style.background = kind === 'button' ? '' : 'transparent';
    if (kind === 'picture' || kind === 'shape') {
      el.style.border = look.border ? '1px solid ' + look.borderColor : 'none';
    }
    const disabled = !look.enabled;
    switch (kind) {
      case 'button':
        el.textContent = look.caption;
        el.disabled = disabled;
        el.classList.toggle('default', look.isDefault);
        break;
      case 'option':
        el.firstChild.checked = look.value;
        el.firstChild.disabled = disabled;
        el.lastChild.textContent = look.caption;
        break;
      case 'list': {
        el.replaceChildren(...look.items.map((item, i) => {
          const row = document.createElement('div');
          row.className = 'row' + (i === look.listIndex ? ' picked' : '');
          row.dataset.row = i;
          row.textContent = item;
          return row;
        }));
        el.dataset.current = look.listIndex;
        break;
      }
      case 'text':
        if (el.value !== look.text) replaceText(el, look.text);
        el.maxLength = look.maxLength > 0 ? look.maxLength : 524288;
        el.disabled = disabled;
        break;
      case 'scroll':
        el.min = look.minimum; el.max = look.maximum; el.value = look.scrollValue;
        el.disabled = disabled;
        break;
      case 'picture':
        break;
      case 'chart':
        drawChart(entry);
        break;
      default:
        el.textContent = look.caption;
    }
  }

  // A box's text changed by the game: the cursor stands after the part that changed, as after a
  // character the game typed in at it.
  function replaceText(el, text) {
    const old = el.value;
    let head = 0, tail = 0;
    while (head < old.length && head < text.length && old[head] === text[head]) ++head;
    while (tail < old.length - head && tail < text.length - head &&
      old[old.length - 1 - tail] === text[text.length - 1 - tail]) ++tail;
    el.value = text;
    if (document.activeElement === el) el.setSelectionRange(text.length - tail, text.length - tail);
  }

  // The chart library comes with the site and is loaded when the first chart opens.
  let chartLibrary = null;
  function loadChartLibrary() {
    if (!chartLibrary) {
      chartLibrary = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'chart.umd.min.js';
        script.onload = () => resolve(window.Chart);
        script.onerror = () => reject(new Error('chart.umd.min.js'));
        document.head.appendChild(script);
      });
    }
    return chartLibrary;
  }

  // Drawn as the desktop draws it: blue bars, an orange line with a dot each day (one day alone has
  // no line to see), the value axis from 0 to at least 5 in whole numbers, the game's face.
  function drawChart(entry) {
    const look = entry.look;
    loadChartLibrary().then((Chart) => {
      const face = { family: '"MirukadoraGothic", sans-serif', size: look.font.points * 96 / 72 };
      const lineHeight = face.size * 1.25;
      const top = Math.max(5, Math.ceil(Math.max(0, ...look.chart.values) * 1.1));
      const colour = look.chart.bars ? '#3c8cdc' : '#e07020';
      const config = {
        type: look.chart.bars ? 'bar' : 'line',
        data: {
          labels: look.chart.labels.length ? look.chart.labels : [''],
          datasets: [{ label: look.chart.valueTitle, data: look.chart.values,
            backgroundColor: colour, borderColor: colour,
            borderWidth: look.chart.bars ? 0 : Math.max(2, lineHeight / 6),
            pointRadius: lineHeight * 0.25, pointBackgroundColor: colour }],
        },
        options: {
          animation: false, responsive: false, maintainAspectRatio: false,
          font: face,
          plugins: { title: { display: look.caption !== '', text: look.caption,
            font: Object.assign({}, face, { weight: 'bold' }), color: '#000' },
            legend: { display: false } },
          scales: {
            x: { ticks: { font: face, color: '#000' } },
            y: { min: 0, suggestedMax: top, ticks: { precision: 0, font: face, color: '#000' },
              title: { display: true, text: look.chart.valueTitle, font: face, color: '#000' } },
          },
        },
      };
      const canvas = entry.element.firstChild;
      canvas.width = px(look.width);
      canvas.height = px(look.height);
      if (entry.chart) entry.chart.destroy();
      entry.chart = new Chart(canvas, config);
    }).catch((error) => console.warn('mirukadora: the chart cannot be drawn: ' + error));
  }

  function buildForm(id, described, modal) {
    const form = { id, props: described.form, modal, controls: new Map() };
    const element = document.createElement('div');
    element.className = 'form' + (modal ? ' modal' : '');
    element.dataset.form = described.form.name;
    if (modal) {
      const bar = document.createElement('div');
      bar.className = 'caption';
      const title = document.createElement('span');
      bar.appendChild(title);
      if (described.form.controlBox) {
        const close = document.createElement('button');
        close.className = 'close';
        close.textContent = '×';
        close.tabIndex = -1;
        close.addEventListener('click', () => post(['close', id]));
        bar.appendChild(close);
      }
      element.appendChild(bar);
    }
    const body = document.createElement('div');
    body.className = 'body';
    element.appendChild(body);
    form.element = element;
    form.body = body;
    stage.appendChild(element);
    for (const c of described.controls) {
      const entry = { kind: c.kind, look: c.look };
      entry.element = makeControl(form, c);
      form.controls.set(c.name, entry);
      applyLook(form, entry);
    }
    applyForm(form, described.form);
    return form;
  }

  function applyForm(form, props) {
    form.props = props;
    const el = form.element;
    const w = px(props.width), h = px(props.height);
    el.style.width = w + 'px';
    el.style.height = h + captionHeight(form) + 'px';
    form.body.style.height = h + 'px';
    form.body.style.background = props.backColor;
    form.element.classList.toggle('dark', lightness(props.backColor) < 96 / 255);
    if (form.modal) {
      el.querySelector('.caption span').textContent = props.caption;
      place(form);
    } else {
      document.title = props.caption || 'ミルカドラ';
    }
    if (form.id !== topId()) return;
    const focused = form.controls.get(props.focus);
    if (focused && focused.element && document.activeElement !== focused.element) {
      const target = focused.kind === 'option' ? focused.element.firstChild : focused.element;
      followingGame = true;
      try {
        if (target.focus) target.focus({ preventScroll: true });
      } finally {
        followingGame = false;
      }
    } else if (!form.element.contains(document.activeElement)) {
      // A window that names no control takes the focus where it had it, or on its first control,
      // as a toolkit's window does.
      const all = focusable(form);
      const back = all.includes(form.lastFocus) ? form.lastFocus : all[0];
      if (back) back.focus({ preventScroll: true });
    }
  }

  // ---- keys ----
  function keyFields(e, down) {
    const shift = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    let ascii = 0;
    if (e.keyCode === 8) ascii = 8;
    else if (e.keyCode === 13) ascii = 13;
    else if (!e.ctrlKey && !e.altKey && e.key.length === 1 && e.key.charCodeAt(0) >= 32) ascii = e.key.charCodeAt(0);
    return [down ? 'keydown' : 'keyup', shift, ascii, e.repeat ? 1 : 0];
  }

  function focusedControl(form) {
    const el = document.activeElement && document.activeElement.closest('.control');
    return el && form.element.contains(el) ? el.dataset.name : '';
  }

  // The keys each kind of control edits itself, as the game's key rule tells them at start.
  const editing = new Map();
  function editingKeys(table) {
    for (const kind of Object.keys(table)) editing.set(kind, new Set(table[kind]));
  }

  // The page's list is no toolkit list: it moves its own current row.
  function moveListRow(entry, keyCode) {
    const count = entry.look.items.length;
    let row = Number(entry.element.dataset.current);
    if (keyCode === 38) row -= 1;
    else if (keyCode === 40) row += 1;
    else if (keyCode === 36) row = 0;
    else if (keyCode === 35) row = count - 1;
    row = Math.max(0, Math.min(count - 1, row));
    entry.element.dataset.current = row;
    entry.element.querySelectorAll('.row').forEach((r, i) => r.classList.toggle('current', i === row));
  }

  function onKey(e, down) {
    if (e.isComposing || e.keyCode === 229) return;
    const form = forms.get(topId());
    if (!form) return;
    if (e.keyCode === 9) {
      // Tab goes round a dialog's controls, from wherever the focus was left: a browser that starts
      // from the page's beginning (WebKit, once the focused control has gone) would reach the
      // windows below it.
      if (down && form.modal) {
        e.preventDefault();
        moveFocus(form.id, !e.shiftKey);
      }
      return;
    }
    const name = focusedControl(form);
    const entry = form.controls.get(name);
    const kind = entry ? entry.kind : '';
    const [type, shift, ascii, repeat] = keyFields(e, down);
    // A character waits for the game, which may refuse it; the other keys a control edits itself
    // go to the browser's control as well (the cursor keys, Backspace, the input method).
    const itself = ascii < 32 && editing.has(kind) && editing.get(kind).has(e.keyCode);
    let row = -1;
    if (kind === 'list') {
      if (down && itself) moveListRow(entry, e.keyCode);
      row = Number(entry.element.dataset.current);
    }
    if (!itself || kind === 'list') e.preventDefault();
    // A box's cursor and selection, in characters: where the game types the character held back.
    let from = -1, to = -1;
    if (kind === 'text' && typedAt && typedAt.element === entry.element) {
      from = to = typedAt.at;
    } else if (kind === 'text') {
      const value = entry.element.value;
      from = [...value.slice(0, entry.element.selectionStart)].length;
      to = [...value.slice(0, entry.element.selectionEnd)].length;
    }
    if (kind === 'text' && down && ascii >= 32) typedAt = { element: entry.element, at: from + 1 };
    post([type, form.id, name, e.keyCode, shift, ascii, repeat, row, from, to]);
  }
  document.addEventListener('keydown', (e) => onKey(e, true), true);
  document.addEventListener('keyup', (e) => onKey(e, false), true);

  function focusable(form) {
    return [...form.body.querySelectorAll('button, input, .list, canvas')].filter(
      (el) => el.offsetParent !== null && !el.disabled && el.tabIndex >= 0);
  }

  // Tab and the arrow keys of a dialog go round the top window's controls only.
  function moveFocus(id, forward) {
    const form = forms.get(id);
    if (!form) return;
    const all = focusable(form);
    if (!all.length) return;
    const at = all.indexOf(document.activeElement);
    const next = at < 0 ? all[forward ? 0 : all.length - 1]
      : all[(at + (forward ? 1 : all.length - 1)) % all.length];
    next.focus({ preventScroll: true });
  }

  // ---- the calls the game makes ----
  const page = {
    showForm(id, described, modal) {
      const form = buildForm(id, described, modal);
      forms.set(id, form);
      order.push(id);
      fit();
      applyForm(form, form.props);
      // The main window is up: the page answers the player from now on (tests and benchmarks wait
      // for this).
      if (order.length === 1 && !window.mirukadoraReady) {
        window.mirukadoraReady = true;
        performance.mark('mirukadora-ready');
        window.dispatchEvent(new Event('mirukadora-ready'));
      }
    },
    updateForm(id, changes) {
      const form = forms.get(id);
      if (!form) return;
      for (const c of changes.controls) {
        let entry = form.controls.get(c.name);
        if (!entry) {
          entry = { kind: c.kind, look: c.look };
          entry.element = makeControl(form, c);
          form.controls.set(c.name, entry);
        }
        entry.look = c.look;
        applyLook(form, entry);
      }
      applyForm(form, changes.form);
      fit();
    },
    drawPicture(id, name, width, height, x, y, w, h, rgba, printed) {
      const form = forms.get(id);
      const entry = form && form.controls.get(name);
      if (!entry || !entry.element) return;
      const canvas = entry.element;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        entry.pixels = null;
      }
      const context = canvas.getContext('2d');
      if (!entry.pixels || entry.pixels.width !== canvas.width || entry.pixels.height !== canvas.height) {
        entry.pixels = context.createImageData(canvas.width, canvas.height);
      }
      const pixels = entry.pixels;
      for (let row = 0; row < h; ++row) {
        const from = row * w * 4;
        const to = ((y + row) * pixels.width + x) * 4;
        if (y + row >= pixels.height) break;
        pixels.data.set(rgba.subarray(from, from + Math.min(w, pixels.width - x) * 4), to);
      }
      // Only the rectangle that changed goes back to the canvas, unless printed lines lie over it.
      if (printed.length) context.putImageData(pixels, 0, 0);
      else context.putImageData(pixels, 0, 0, x, y, w, h);
      if (printed.length) {
        context.font = fontCss(entry.look.font);
        context.fillStyle = entry.look.foreColor;
        context.textBaseline = 'top';
        const lineHeight = entry.look.font.points * 96 / 72 * 1.25;
        printed.forEach((line, i) => context.fillText(line, 0, i * lineHeight));
      }
    },
    closeForm(id) {
      const form = forms.get(id);
      if (!form) return;
      form.element.remove();
      forms.delete(id);
      order.splice(order.indexOf(id), 1);
      fit();
      const top = forms.get(topId());
      if (top) applyForm(top, top.props);
    },
    moveFocus,
    editingKeys,
    help(page, missing) {
      window.dispatchEvent(new CustomEvent('mirukadora-help', { detail: { page, missing } }));
    },
    helpQuit() { window.dispatchEvent(new CustomEvent('mirukadora-help-quit')); },
    messageBox(title, text) {
      return new Promise((resolve) => {
        const box = document.getElementById('message');
        box.querySelector('.title').textContent = title;
        box.querySelector('.text').textContent = text;
        box.hidden = false;
        const ok = box.querySelector('button');
        ok.focus();
        ok.onclick = () => { box.hidden = true; resolve(); };
      });
    },
    lockSaves(name) {
      if (!navigator.locks) return Promise.resolve(true);
      return new Promise((resolve) => {
        navigator.locks.request(name, { ifAvailable: true }, (lock) => {
          resolve(lock !== null);
          // Held for as long as the page lives.
          return lock ? new Promise(() => {}) : undefined;
        });
      });
    },
    end(status) {
      document.body.classList.add('ended');
      document.getElementById('ended').hidden = false;
      window.mirukadoraExitStatus = status;
    },
    nextEvent,
    // The game's clock, which stands still while the page asks to turn the device.
    now: () => (window.mirukadoraTouch ? window.mirukadoraTouch.now() : performance.now()),
    post,
    sound: window.mirukadoraSound,
  };
  window.Module = window.Module || {};
  window.Module.page = page;
})();
