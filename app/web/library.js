// What the game calls in the page, linked into the game's script (emcc --js-library).
mergeInto(LibraryManager.library, {
  // The files under the saves folder are mirrored into the browser's IndexedDB. A copy runs
  // after each finished write; writes that land while one runs get one more copy after it.
  // The page asks Module.savesPending() before it lets a reload go.
  $RpSaves: { folder: '/libsdl/', running: false, again: false },
  $RpSaves__postset: "Module['savesPending'] = function () { return RpSaves.running; };",

  // From any thread; the copy itself runs on the page's thread, where the files are.
  rp_web_persist__proxy: 'sync',
  rp_web_persist__deps: ['$RpSaves'],
  rp_web_persist: function (pathPtr) {
    if (!UTF8ToString(pathPtr).startsWith(RpSaves.folder)) return;
    if (RpSaves.running) {
      RpSaves.again = true;
      return;
    }
    RpSaves.running = true;
    var tries = 0;
    var copy = function () {
      FS.syncfs(false, function (error) {
        // A file that went away during the copy (a save's temp file, renamed by a write on
        // another thread) fails it; the next copy sees the folder as it is by then.
        if (error && ++tries < 4) {
          setTimeout(copy, 50 * tries);
          return;
        }
        if (error) err('saves: the browser storage refused the copy: ' + error);
        tries = 0;
        if (RpSaves.again) {
          RpSaves.again = false;
          copy();
          return;
        }
        RpSaves.running = false;
      });
    };
    copy();
  },

  // The game is over (the built-in player is done, or the game quit): the page hears how.
  rp_web_game_over__proxy: 'async',
  rp_web_game_over: function (code) {
    if (Module['onGameOver']) Module['onGameOver'](code);
  },
});
