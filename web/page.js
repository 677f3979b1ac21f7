// The page's side of the game's windows: draws each form the game describes, at its geometry,
// scaled to the viewport, and hands the player's clicks, keys and edits back as events. No rule of
// the game lives here; the game decides what every event does.
'use strict';

(function () {
  const TWIPS = 15;
  const stage = document.getElementById('stage');
  const forms = new Map();  // id -> { id, spec, element, controls: Map(name -> {kind, look, element}) }
  const order = [];         // ids, bottom to top
  const events = [];
  let wake = null;

  function px(twips) { return Math.round(twips / TWIPS); }

  // ---- the event queue the game waits on ----
  function post(fields) {
    events.push(fields.join('\t'));
    if (wake) { const w = wake; wake = null; w(); }
  }
  function nextEvent(timeoutMs) {
    if (events.length) return Promise.resolve(events.shift());
    return new Promise((resolve) => {
      const timer = setTimeout(() => { wake = null; resolve(null); }, Math.max(0, timeoutMs));
      wake = () => { clearTimeout(timer); resolve(events.shift()); };
    });
  }

  function topId() { return order.length ? order[order.length - 1] : 0; }

  // ---- scale: the largest whole factor at which the main window fits, crisp pixels ----
  function fit() {
    const main = forms.get(order[0]);
    if (!main) return;
    const w = px(main.spec.width), h = px(main.spec.height) + captionHeight(main);
    const room = Math.min(window.innerWidth / w, window.innerHeight / h);
    const factor = room >= 1 ? Math.floor(room) : room;
    stage.style.width = w + 'px';
    stage.style.height = h + 'px';
    stage.style.transform = 'scale(' + factor + ')';
    stage.style.left = Math.max(0, (window.innerWidth - w * factor) / 2) + 'px';
    stage.style.top = Math.max(0, (window.innerHeight - h * factor) / 2) + 'px';
  }
  window.addEventListener('resize', fit);

  function captionHeight(form) { return form.modal ? 20 : 0; }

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
        input.type = 'radio';
        input.name = 'form' + form.id;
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
    el.addEventListener('focus', () => post(['focus', form.id, c.name]));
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
        if (el.value !== look.text) el.value = look.text;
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

  function drawChart(entry) {
    const look = entry.look;
    loadChartLibrary().then((Chart) => {
      const config = {
        type: look.chart.bars ? 'bar' : 'line',
        data: {
          labels: look.chart.labels,
          datasets: [{ label: look.chart.valueTitle, data: look.chart.values,
            backgroundColor: '#3366cc', borderColor: '#3366cc' }],
        },
        options: {
          animation: false, responsive: false, maintainAspectRatio: false,
          plugins: { title: { display: look.caption !== '', text: look.caption },
            legend: { display: false } },
          scales: { y: { beginAtZero: true, title: { display: true, text: look.chart.valueTitle } } },
        },
      };
      const canvas = entry.element.firstChild;
      canvas.width = px(look.width);
      canvas.height = px(look.height);
      if (entry.chart) entry.chart.destroy();
      entry.chart = new Chart(canvas, config);
    }).catch((error) => console.warn('mirukadora: the chart cannot be drawn: ' + error));
  }

  function buildForm(id, spec, modal) {
    const form = { id, spec: spec.form, modal, controls: new Map() };
    const element = document.createElement('div');
    element.className = 'form' + (modal ? ' modal' : '');
    element.dataset.form = spec.form.name;
    if (modal) {
      const bar = document.createElement('div');
      bar.className = 'caption';
      const title = document.createElement('span');
      bar.appendChild(title);
      if (spec.form.controlBox) {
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
    for (const c of spec.controls) {
      const entry = { kind: c.kind, look: c.look };
      entry.element = makeControl(form, c);
      form.controls.set(c.name, entry);
      applyLook(form, entry);
    }
    applyForm(form, spec.form);
    return form;
  }

  function applyForm(form, props) {
    form.spec = props;
    const main = forms.get(order[0]) || form;
    const el = form.element;
    const w = px(props.width), h = px(props.height);
    el.style.width = w + 'px';
    el.style.height = h + captionHeight(form) + 'px';
    form.body.style.height = h + 'px';
    form.body.style.background = props.backColor;
    if (form.modal) {
      el.querySelector('.caption span').textContent = props.caption;
      let x = px(props.left - main.spec.left), y = px(props.top - main.spec.top);
      const mw = px(main.spec.width), mh = px(main.spec.height);
      x = Math.max(0, Math.min(x, mw - w));
      y = Math.max(0, Math.min(y, mh - h - captionHeight(form)));
      el.style.left = x + 'px';
      el.style.top = y + 'px';
    } else {
      document.title = props.caption || 'ミルカドラ';
    }
    const focused = form.controls.get(props.focus);
    if (focused && focused.element && form.id === topId() && document.activeElement !== focused.element) {
      const target = focused.kind === 'option' ? focused.element.firstChild : focused.element;
      if (target.focus) target.focus({ preventScroll: true });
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

  function onKey(e, down) {
    if (e.isComposing || e.keyCode === 229) return;
    const form = forms.get(topId());
    if (!form || e.keyCode === 9) return;
    const name = focusedControl(form);
    const entry = form.controls.get(name);
    const kind = entry ? entry.kind : '';
    const [type, shift, ascii, repeat] = keyFields(e, down);
    let row = -1;
    if (kind === 'list') {
      row = Number(entry.element.dataset.current);
      if (down && (e.keyCode === 38 || e.keyCode === 40)) {
        const count = entry.look.items.length;
        row = Math.max(0, Math.min(count - 1, row + (e.keyCode === 40 ? 1 : -1)));
        entry.element.dataset.current = row;
        entry.element.querySelectorAll('.row').forEach((r, i) => r.classList.toggle('current', i === row));
      }
    }
    // A text box edits itself with what the game does not take: the game types the characters
    // it accepts, the browser keeps the cursor keys and the input method.
    const editsItself = kind === 'text' && ascii < 32 && e.keyCode !== 13 && e.keyCode !== 27 && e.keyCode !== 8;
    if (!editsItself) e.preventDefault();
    post([type, form.id, name, e.keyCode, shift, ascii, repeat, row]);
  }
  document.addEventListener('keydown', (e) => onKey(e, true), true);
  document.addEventListener('keyup', (e) => onKey(e, false), true);

  // Tab and the arrow keys of a dialog go round the top window's controls only.
  function moveFocus(id, forward) {
    const form = forms.get(id);
    if (!form) return;
    const all = [...form.body.querySelectorAll('button, input, .list, canvas')].filter(
      (el) => el.offsetParent !== null && !el.disabled);
    if (!all.length) return;
    const at = all.indexOf(document.activeElement);
    const next = all[(at + (forward ? 1 : all.length - 1)) % all.length];
    next.focus({ preventScroll: true });
  }

  // ---- the calls the game makes ----
  const page = {
    showForm(id, spec, modal) {
      const form = buildForm(id, spec, modal);
      forms.set(id, form);
      order.push(id);
      fit();
      applyForm(form, form.spec);
      // The main window is up: the page answers the player from now on (tests and benchmarks wait
      // for this).
      if (order.length === 1 && !window.mirukadoraReady) {
        window.mirukadoraReady = true;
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
      if (order[0] === id) fit();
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
      context.putImageData(pixels, 0, 0);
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
      const top = forms.get(topId());
      if (top) applyForm(top, top.spec);
    },
    moveFocus,
    help(topic) { window.dispatchEvent(new CustomEvent('mirukadora-help', { detail: topic })); },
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
    sound: window.mirukadoraSound,
  };
  window.Module = window.Module || {};
  window.Module.page = page;
})();
