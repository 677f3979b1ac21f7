// The slots live in the browser's storage: /saves is read back from IndexedDB before the game
// starts, and written back whenever the game has stored a file durably.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('mirukadora: the saves cannot be read back', error);
    removeRunDependency('saves');
  });
});
