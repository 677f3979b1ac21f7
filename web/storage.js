// The slots live in the browser's storage: /saves is read back from IndexedDB before the game
// starts, and written back whenever the game has stored a file durably. The database is opened as
// the loader has its file system, while the program is still on its way and compiling, rather than
// after it (the runtime waits for the reading all the same). The files read back are written into
// the program's memory, which exists once the program is instantiated: a quick storage and a slow
// compile (WebKit's) wait for each other.
Module.preInit = [].concat(Module.preInit || []);
Module.preInit.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  IDBFS.getDB('/saves', function () {});  // kept open for the reading; its errors are the reading's
  whenMemoryExists(function () {
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('mirukadora: the saves cannot be read back', error);
        savesUnreadable();
      } else {
        savesReadBack = true;
      }
      removeRunDependency('saves');
    });
  });
});

// Runs then once the program's memory exists: at once, or as the instantiated program leaves the
// runtime's list of what it waits for.
function whenMemoryExists(then) {
  if (typeof HEAP8 !== 'undefined') return then();
  const monitor = Module.monitorRunDependencies;
  Module.monitorRunDependencies = function watch(left) {
    if (monitor) monitor(left);
    if (typeof HEAP8 === 'undefined' || Module.monitorRunDependencies !== watch) return;
    Module.monitorRunDependencies = monitor;
    then();
  };
}

// Until the saves are read back the folder is empty, and storing it would wipe them from the
// browser's storage: a page left at once, or one whose reading failed, stores nothing.
var savesReadBack = false;

// The game plays on, but nothing it saves would be kept: the player is told so at once.
function savesUnreadable() {
  const notice = document.getElementById('storage-notice');
  if (!notice) return;
  notice.textContent = 'このブラウザに残した記録を読み出せませんでした。今の冒険は保存されません。' +
    'ページを読み込み直してください。';
  notice.dataset.unreadable = 'true';
  notice.hidden = false;
}

// One store at a time, each after the one before: the game waits for its own.
var savesStored = Promise.resolve();
Module.storeSaves = function () {
  if (!savesReadBack) return savesStored;
  savesStored = savesStored.then(function () {
    return new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) console.error('mirukadora: the saves could not be stored', error);
        resolve();
      });
    });
  });
  return savesStored;
};

// What the game wrote without flushing its folder (the rows of the learning log) is stored when the
// page is left or hidden.
addEventListener('pagehide', function () { Module.storeSaves(); });
addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module.storeSaves();
});
