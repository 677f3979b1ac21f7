// A file's flush in the page. Emscripten's own flush stores the whole save folder in the browser's
// storage at every fsync, a file's or a folder's. The game renames every file it keeps into place
// and then syncs its folder, and that sync stores the folder (Module.storeSaves, web/storage.js):
// a flush before it would only store the folder once more, with an unrenamed temporary in it. So a
// flush here checks its descriptor and stores nothing.
mergeInto(LibraryManager.library, {
  fd_sync__deps: ['$FS'],
  fd_sync: function (fd) {
    // 8: the descriptor names no open file (WASI's EBADF).
    return FS.getStream(fd) ? 0 : 8;
  },
});
