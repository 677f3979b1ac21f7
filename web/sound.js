// The game's waves through Web Audio. Browsers let a page sound only after the player's first tap
// or key; until then the waves load and a play waits for that moment.
'use strict';

(function () {
  let context = null;
  const waves = new Map();  // wave -> { path, buffer: Promise<AudioBuffer> }
  const channels = new Map();  // channel -> source node
  let nextWave = 1;
  const pending = new Map();  // channel -> [wave, loops] asked for before sound was allowed

  function audio() {
    if (!context) context = new (window.AudioContext || window.webkitAudioContext)();
    return context;
  }
  function unlock() {
    audio().resume().then(() => {
      for (const [channel, [wave, loops]] of pending) sound.play(channel, wave, loops);
      pending.clear();
    });
  }
  // A touch lets the page sound only as it ends (Safari on an iPad, Chromium on a touch screen):
  // its pointerdown comes too early, its pointerup and touchend do.
  for (const moment of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    window.addEventListener(moment, unlock, { capture: true });
  }

  // A wave of the data, e.g. /game/WAV1/X.WAV, is served encoded as sound/WAV1/X.m4a.
  function encodedUrl(path) {
    const relative = path.replace(/^\/game\//, '').replace(/\.[A-Za-z0-9]+$/, '');
    return 'sound/' + relative + '.m4a';
  }

  const sound = {
    openWave(path) {
      const id = nextWave++;
      const buffer = fetch(encodedUrl(path))
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.status))))
        .then((bytes) => audio().decodeAudioData(bytes))
        .catch((error) => { console.warn('mirukadora: the wave ' + path + ' cannot be played: ' + error); return null; });
      waves.set(id, { path, buffer });
      return id;
    },
    play(channel, wave, loops) {
      sound.stop(channel);
      const entry = waves.get(wave);
      if (!entry) return;
      if (!context || context.state !== 'running') { pending.set(channel, [wave, loops]); return; }
      const token = {};
      channels.set(channel, token);
      entry.buffer.then((buffer) => {
        if (!buffer || channels.get(channel) !== token) return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = loops !== 0;
        source.connect(context.destination);
        source.start();
        channels.set(channel, source);
      });
    },
    stop(channel) {
      pending.delete(channel);
      const source = channels.get(channel);
      if (source && source.stop) source.stop();
      channels.delete(channel);
    },
    freeWave(wave) { waves.delete(wave); },
    close() { for (const channel of [...channels.keys()]) sound.stop(channel); },
  };
  window.mirukadoraSound = sound;
})();
