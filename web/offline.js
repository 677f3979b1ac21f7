// Keeps the game on the device for starts with no network: registers the site's service worker
// (service_worker.js, which the build writes with the site's files). Registered once the game is
// up, so that the worker's first copy takes what this visit has just downloaded from the browser's
// own cache instead of downloading it again; after that the browser looks for a new version at
// each start, and the worker's comments say how one takes over.
'use strict';

(function () {
  if (!('serviceWorker' in navigator)) return;
  function register() {
    navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' })
      .then((registration) => registration.update().catch(() => {}))  // offline: no new version to see
      .catch((error) => console.warn('mirukadora: the game cannot be kept for starts offline: ' + error));
  }
  if (window.mirukadoraReady) register();
  else window.addEventListener('mirukadora-ready', register, { once: true });
})();
