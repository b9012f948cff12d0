// Runs before the game starts (emcc --pre-js): the saves folder SDL gives the game (its
// "pref path", /libsdl/<org>/<app>/) is mounted on the browser's IndexedDB and read back
// from it, so a reload finds the preferences, the progress and the album where they were.
if (!ENVIRONMENT_IS_PTHREAD) {
  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('rp-saves');
    FS.syncfs(true, function (error) {
      // Without the browser storage (a private window, say) the game still plays; its
      // saves then last as long as the page.
      if (error) err('saves: cannot read the browser storage: ' + error);
      removeRunDependency('rp-saves');
    });
  });
}
