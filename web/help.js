// The help's pages in the page: beside the game where the viewport has room for them, over it
// where it has not (a small screen). The game opens them (the contents or a topic) and closes them;
// the player closes them with the close button or Escape, and the keys go back to the game.
'use strict';

(function () {
  const panel = document.getElementById('help');
  const frame = panel.querySelector('iframe');
  const close = panel.querySelector('.close');
  const narrowest = 360;
  let returnTo = null;
  let asked = 0;  // counts the game's calls: a page found after the help was closed stays closed

  // The help's text is as large as the game's: at the scale the game is drawn at (never below its
  // own size, which is small already).
  const stage = document.getElementById('stage');
  function scale() {
    return Math.max(1, stage.offsetWidth ? stage.getBoundingClientRect().width / stage.offsetWidth : 1);
  }

  function place() {
    const game = stage.getBoundingClientRect();
    const beside = Math.ceil(game.right) + 8;
    const room = window.innerWidth - beside;
    const times = scale();
    panel.classList.toggle('over', room < narrowest);
    panel.style.left = room < narrowest ? '' : beside + 'px';
    panel.style.width = room < narrowest ? '' : Math.min(room, 560 * times) + 'px';
    // Scaled as the stage is, by a transform: every engine draws one and measures what it drew
    // (a zoom is drawn by some and left out of their measures). The bar's text is set larger; the
    // frame is laid out at the help's own size and drawn at the game's.
    panel.style.setProperty('--help-scale', times);
    const bar = panel.querySelector('.bar');
    frame.style.width = panel.clientWidth / times + 'px';
    frame.style.height = Math.max(0, panel.clientHeight - bar.offsetHeight) / times + 'px';
    frame.style.transform = times === 1 ? '' : 'scale(' + times + ')';
  }

  // missing is the game's notice for a page the site does not have.
  async function show(page, missing) {
    const call = ++asked;
    let found = false;
    try {
      found = (await fetch('help/' + page, { method: 'HEAD' })).ok;
    } catch (error) {
      found = false;
    }
    if (call !== asked) return;
    if (panel.hidden) returnTo = document.activeElement;
    if (found) {
      frame.removeAttribute('srcdoc');
      frame.src = 'help/' + page;
    } else {
      frame.srcdoc = '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"></head><body>' +
        missing + '</body></html>';
    }
    panel.hidden = false;
    place();
    close.focus({ preventScroll: true });
  }

  function hide() {
    ++asked;
    if (panel.hidden) return;
    panel.hidden = true;
    if (returnTo && returnTo.isConnected && returnTo.focus) returnTo.focus({ preventScroll: true });
    returnTo = null;
  }

  // A key on the help is the help's: Escape closes it, the game hears none of them.
  function onKey(e) {
    if (panel.hidden || !panel.contains(e.target)) return;
    e.stopImmediatePropagation();
    if (e.type === 'keydown' && e.key === 'Escape') { e.preventDefault(); hide(); }
  }
  document.addEventListener('keydown', onKey, true);
  document.addEventListener('keyup', onKey, true);
  frame.addEventListener('load', () => {
    const inner = frame.contentDocument;
    if (!inner) return;
    inner.addEventListener('keydown', (e) => { if (e.key === 'Escape') { e.preventDefault(); hide(); } });
    // The help's own face, the site's font cut to the game's characters (the help's among them).
    const style = inner.createElement('style');
    style.textContent = '@font-face { font-family: "MirukadoraGothic"; src: url("' + new URL('font.woff2', document.baseURI).href + '") format("woff2"); }' +
      ' body { font-family: "MirukadoraGothic", sans-serif; } img { max-width: 100%; height: auto; image-rendering: pixelated; }';
    inner.head.appendChild(style);
    place();
  });
  close.addEventListener('click', hide);
  window.addEventListener('resize', () => { if (!panel.hidden) place(); });
  // The game scales itself after a resize, and when a larger window opens: its stage's style changes.
  new MutationObserver(() => { if (!panel.hidden) place(); }).observe(stage, { attributes: true });

  window.addEventListener('mirukadora-help', (e) => show(e.detail.page, e.detail.missing));
  window.addEventListener('mirukadora-help-quit', hide);
})();
