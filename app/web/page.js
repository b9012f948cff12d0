// The page around the game: hands the game its flags from the address, shows a loading bar
// while the game and its content download, fits the game's 9:16 picture to the screen, and
// wakes the sound on the first touch. window.rougeParlor tells whoever watches (the browser
// test) how far the game is: state "loading", "running", "over" (with exitCode) or "failed".
(function () {
  'use strict';

  // ?autoplay=1&levels=1&seed=7 becomes --autoplay --levels 1 --seed 7.
  var SWITCHES = ['autoplay', 'realtime'];
  var VALUES = ['level', 'levels', 'seed', 'frames', 'size'];
  // The drawing keeps the game's portrait shape; its size follows the screen's pixels up to
  // the art's own 1080x1920.
  var ASPECT = 9 / 16;
  var LARGEST_WIDTH = 1080;

  var status = { state: 'loading', exitCode: null, error: null, startedAt: performance.now(), interactiveAt: null };
  window.rougeParlor = status;

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var barFill = document.getElementById('bar-fill');
  var statusText = document.getElementById('status');

  function gameArguments(query) {
    var args = [];
    SWITCHES.forEach(function (name) {
      var value = query.get(name);
      if (value !== null && value !== '0' && value !== 'false') args.push('--' + name);
    });
    VALUES.forEach(function (name) {
      var value = query.get(name);
      if (value) args.push('--' + name, value);
    });
    if (!query.get('size')) {
      var box = screenBox();
      var scale = Math.min(window.devicePixelRatio || 1, LARGEST_WIDTH / box.width);
      var width = Math.max(2, Math.round((box.width * scale) / 2) * 2);
      args.push('--size', width + 'x' + Math.round(width / ASPECT));
    }
    return args;
  }

  // The largest 9:16 box the window holds, in CSS pixels.
  function screenBox() {
    var w = window.innerWidth, h = window.innerHeight;
    return w / h > ASPECT ? { width: h * ASPECT, height: h } : { width: w, height: w / ASPECT };
  }

  // The game draws into a canvas of its own size; a transform fits it to the screen, so SDL
  // keeps that size (and the pointer positions it reports stay in the game's pixels).
  function fitCanvas() {
    if (!canvas.width) return;
    var box = screenBox();
    var scale = box.width / canvas.width;
    canvas.style.transform = 'scale(' + scale + ') translate(-50%, -50%)';
  }

  var progress = { wasm: 0, wasmTotal: 0, data: 0, dataTotal: 0 };
  function showProgress(text) {
    var total = progress.wasmTotal + progress.dataTotal;
    var share = total > 0 ? (progress.wasm + progress.data) / total : 0;
    var percent = Math.round(Math.min(1, share) * 100);
    barFill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    if (text) statusText.textContent = text;
  }

  function fail(message) {
    status.state = 'failed';
    status.error = String(message);
    statusText.textContent = 'The game could not start: ' + status.error;
    loading.classList.remove('done');
    console.error('page: ' + status.error);
  }

  // The game's wasm, fetched here so that the bar can count its bytes too.
  function fetchWasm(url) {
    return fetch(url, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      progress.wasmTotal = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) return new Blob(chunks).arrayBuffer();
          chunks.push(part.value);
          progress.wasm += part.value.length;
          showProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  function wakeSound() {
    var sdl = window.Module && window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, wakeSound, { capture: true, passive: true });
  });
  // The page never scrolls, zooms or opens a menu under the player's fingers.
  ['touchmove', 'contextmenu', 'gesturestart'].forEach(function (type) {
    canvas.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  window.addEventListener('resize', fitCanvas);

  var wasmBytes = fetchWasm('rouge-parlor.wasm');
  wasmBytes.catch(fail);

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(new URLSearchParams(window.location.search)),
    // The content package reports its download as "Downloading data... (got/total)".
    setStatus: function (text) {
      var counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (counts) {
        progress.data = Number(counts[1]);
        progress.dataTotal = Number(counts[2]);
      }
      showProgress(counts ? 'Loading the salon…' : null);
    },
    instantiateWasm: function (imports, done) {
      wasmBytes
        .then(function (bytes) {
          statusText.textContent = 'Opening the salon…';
          return WebAssembly.instantiate(bytes, imports);
        })
        .then(function (result) { done(result.instance, result.module); })
        .catch(fail);
      return {};
    },
    // main has returned: the game has its window and the browser runs its frames.
    postRun: [function () {
      status.state = 'running';
      status.interactiveAt = performance.now();
      fitCanvas();
      canvas.style.visibility = 'visible';
      loading.classList.add('done');
    }],
    onGameOver: function (code) {
      status.exitCode = code;
      status.state = 'over';
    },
    onAbort: fail,
  };

  var script = document.createElement('script');
  script.src = 'rouge-parlor.js';
  script.onerror = function () { fail('rouge-parlor.js did not load'); };
  document.body.appendChild(script);
})();
