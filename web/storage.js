// The slots live in the browser's storage: /saves is read back from IndexedDB before the game
// starts, and written back whenever the game has stored a file durably. The reading begins as the
// loader has its file system, while the program is still on its way and compiling, rather than
// after it (the runtime waits for it all the same).
Module.preInit = [].concat(Module.preInit || []);
Module.preInit.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('mirukadora: the saves cannot be read back', error);
    removeRunDependency('saves');
  });
});

// One store at a time, each after the one before: the game waits for its own.
var savesStored = Promise.resolve();
Module.storeSaves = function () {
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
