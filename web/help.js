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

  function place() {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const beside = Math.ceil(stage.right) + 8;
    const room = window.innerWidth - beside;
    panel.classList.toggle('over', room < narrowest);
    panel.style.left = room < narrowest ? '' : beside + 'px';
    panel.style.width = room < narrowest ? '' : Math.min(room, 560) + 'px';
  }

  function show(page) {
    if (panel.hidden) returnTo = document.activeElement;
    frame.src = 'help/' + page;
    panel.hidden = false;
    place();
    close.focus({ preventScroll: true });
  }

  function hide() {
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
    style.textContent = '@font-face { font-family: "MirukadoraGothic"; src: url("../font.woff2") format("woff2"); }' +
      ' body { font-family: "MirukadoraGothic", sans-serif; } img { max-width: 100%; height: auto; image-rendering: pixelated; }';
    inner.head.appendChild(style);
  });
  close.addEventListener('click', hide);
  window.addEventListener('resize', () => { if (!panel.hidden) place(); });

  window.addEventListener('mirukadora-help', (e) => show(e.detail ? 'topic' + e.detail + '.html' : 'index.html'));
  window.addEventListener('mirukadora-help-quit', hide);
})();
