// The page's 書き出す and 読み込む beside the title screen: a slot as one file that goes with the
// pupil to another device or browser, the desktop's game included. The page only moves the bytes:
// the game packs, checks and puts the slot in place, on the slot picked in the title's list, and
// says what became of it in its own message window.
'use strict';

(function () {
  const bar = document.createElement('div');
  bar.id = 'slots';
  bar.hidden = true;
  bar.innerHTML =
    '<span class="hint">えらんだ冒険の書を</span>' +
    '<button type="button" data-slots="export">書き出す</button>' +
    '<button type="button" data-slots="import">読み込む</button>' +
    '<input type="file" accept=".tar,application/x-tar" hidden>';
  const style = document.createElement('style');
  style.textContent =
    '#slots { position: fixed; right: 8px; bottom: 8px; display: flex; gap: 8px; ' +
    'align-items: center; font-size: 16px; z-index: 5; }' +
    '#slots[hidden] { display: none; }' +
    '#slots button { min-width: 88px; min-height: 44px; font-size: 16px; touch-action: manipulation; }' +
    '#slots .hint { color: #ccc; }';
  document.head.appendChild(style);
  document.body.appendChild(bar);
  const chooser = bar.querySelector('input');

  function ask(fields) { window.Module.page.post(['page', '0'].concat(fields)); }

  // The buttons stand beside the title screen only: while its list of slots is shown.
  function showWhileTitle() {
    const list = document.querySelector('.form[data-form="rpgw"] [data-name="List1"]');
    const shown = !!list && list.offsetParent !== null && getComputedStyle(list).visibility !== 'hidden';
    if (bar.hidden === shown) bar.hidden = !shown;
  }
  setInterval(showWhileTitle, 300);

  bar.querySelector('[data-slots="export"]').addEventListener('click', () => ask(['export']));
  bar.querySelector('[data-slots="import"]').addEventListener('click', () => {
    chooser.value = '';
    chooser.click();
  });
  let received = 0;
  chooser.addEventListener('change', async () => {
    const file = chooser.files && chooser.files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const path = `/tmp/slot-import-${++received}.tar`;
    FS.writeFile(path, bytes);
    ask(['import', path, file.name.replace(/[\t\r\n]/g, ' ')]);
  });

  // The archive the game packed, as a download of the given name.
  function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/x-tar' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  window.Module = window.Module || {};
  window.Module.slots = { download };
})();
