// Page glue of the browser build: saved files in IndexedDB, sound unlocked
// by the first touch, and the game's report for the page and its tests.

// Browsers start audio suspended until a user gesture; the first touch,
// click or key resumes every audio context the game made. Emscripten's OpenAL
// resumes on touchstart too, but Safari on iOS counts only the end of a touch.
(function () {
  var contexts = [];
  var Original = window.AudioContext || window.webkitAudioContext;
  if (!Original) return;
  function Tracked(options) {
    var context = new Original(options);
    contexts.push(context);
    return context;
  }
  Tracked.prototype = Original.prototype;
  window.AudioContext = Tracked;
  if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  function unlock() {
    contexts.forEach(function (c) { if (c.state === 'suspended') c.resume(); });
  }
  // For the page's tests: the state of the game's sound ("suspended", "running").
  window.skyhopAudioState = function () { return contexts.length ? contexts[0].state : 'none'; };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });
})();

// The data directory lives in IndexedDB: loaded before the game starts,
// written back after every save.
Module.skyhopMount = function (dir) {
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  FS.syncfs(true, function (err) {
    if (err) console.warn('skyhop: saved data could not be read from IndexedDB: ' + err);
    Module.ccall('skyhop_start', null, [], []);
  });
};

(function () {
  var busy = false, again = false, waiting = [];
  function settle() {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }
  Module.skyhopPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('skyhop: saved data could not be written to IndexedDB: ' + err);
      busy = false;
      if (again) { again = false; Module.skyhopPersist(); } else settle();
    });
  };
  // Resolves once every save so far is in IndexedDB.
  Module.skyhopSaved = function () {
    return new Promise(function (resolve) {
      if (!busy) resolve(); else waiting.push(resolve);
    });
  };
})();

// Hidden is the last moment a page is sure to run: the game saves there.
(function () {
  var hidden = false;
  function changed(nowHidden) {
    if (nowHidden === hidden || !Module.skyhopFirstFrameSeen) return;
    hidden = nowHidden;
    Module.ccall('skyhop_visibility', null, ['number'], [hidden ? 1 : 0]);
  }
  document.addEventListener('visibilitychange', function () { changed(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { changed(true); });
  window.addEventListener('pageshow', function () { changed(document.visibilityState === 'hidden'); });
})();

Module.skyhopFirstFrame = function () {
  Module.skyhopFirstFrameSeen = true;
  Module.firstFrameMs = performance.now();
  var s = document.getElementById('status');
  if (s) s.remove();
};

// The same JSON summary the desktop writes with --report.
Module.skyhopReport = function () {
  return JSON.parse(Module.ccall('skyhop_report', 'string', [], []));
};
// Where an interface object is shown: {x, y} as fractions of the canvas, and
// its text when it is a label; null when it is not shown.
Module.skyhopOnScreen = function (name) {
  return JSON.parse(Module.ccall('skyhop_on_screen', 'string', ['string'], [name]));
};
window.skyhop = Module;
