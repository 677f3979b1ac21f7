// The slots live in the browser's storage, which a browser may clear when the device runs short of
// room or the page has not been opened for a while, unless it agrees to keep it. The page asks it to;
// where it does not agree (or cannot be asked), the title screen says so and names the remedy, the
// slot's export.
'use strict';

(function () {
  const notice = document.getElementById('storage-notice');
  if (!notice) return;

  async function storageKept() {
    const storage = navigator.storage;
    if (!storage || !storage.persist) return false;
    try {
      return (storage.persisted && (await storage.persisted())) || (await storage.persist());
    } catch (error) {
      return false;
    }
  }

  // The title screen is the main window while it shows the slots.
  function onTitle() {
    const slots = document.querySelector('#stage > .form:first-child [data-name="List1"]');
    return !!slots && slots.offsetParent !== null;
  }

  storageKept().then((kept) => {
    notice.dataset.storageKept = String(kept);
    if (kept) return;
    const show = () => { notice.hidden = notice.dataset.unreadable !== 'true' && !onTitle(); };
    new MutationObserver(show).observe(document.getElementById('stage'),
      { subtree: true, childList: true, attributes: true, attributeFilter: ['style'] });
    show();
  });
})();
