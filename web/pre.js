// Page glue of the browser build: saved files in IndexedDB (with a copy in
// localStorage), sound unlocked by the first touch and silent while the page
// is hidden, and the game's report for the page and its tests.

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
  var hidden = false;
  function unlock() {
    if (hidden) return;
    contexts.forEach(function (c) { if (c.state === 'suspended') c.resume(); });
  }
  // A hidden page is silent, as an app in the background is; shown again,
  // the sound comes back if a touch had unlocked it.
  var unlocked = false;
  function visibility(nowHidden) {
    if (nowHidden === hidden) return;
    if (nowHidden) unlocked = contexts.some(function (c) { return c.state === 'running'; });
    hidden = nowHidden;
    // Either call waits for one still under way, so a quick hide and show ends running.
    contexts.forEach(function (c) {
      if (nowHidden) c.suspend();
      else if (unlocked) c.resume();
    });
  }
  document.addEventListener('visibilitychange', function () { visibility(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { visibility(true); });
  window.addEventListener('pageshow', function () { visibility(document.visibilityState === 'hidden'); });
  // For the page's tests: the state of the game's sound ("suspended", "running").
  window.skyhopAudioState = function () { return contexts.length ? contexts[0].state : 'none'; };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });
})();

// The data directory lives in IndexedDB: loaded before the game starts,
// written back after every save. IndexedDB writes are asynchronous, and one
// started while the page goes away (a reload, a closed tab) never lands; so
// the small files that hold what the player earned are also copied, at once,
// into localStorage, and the newer of the two copies wins at the next load.
(function () {
  var KEY = 'skyhop-saves';
  var STAMP = '.saved-at';
  var FILES = ['data.dat', 'data.dat.backup', 'prefs.json'];
  var dir = null, lastStamp = 0, warned = false;

  function path(name) { return dir + '/' + name; }
  function exists(name) { try { FS.stat(path(name)); return true; } catch (e) { return false; } }
  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }
  function stampOnDisk() {
    try { return parseInt(FS.readFile(path(STAMP), { encoding: 'utf8' }), 10) || 0; } catch (e) { return 0; }
  }

  // Copies the files into localStorage under a stamp that the IndexedDB copy carries too.
  function mirror() {
    if (!dir) return;
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    var files = {};
    FILES.forEach(function (name) { if (exists(name)) files[name] = toBase64(FS.readFile(path(name))); });
    try {
      FS.writeFile(path(STAMP), String(lastStamp));
      localStorage.setItem(KEY, JSON.stringify({ stamp: lastStamp, files: files }));
    } catch (e) {
      if (!warned) console.warn('skyhop: saved data could not be copied to localStorage: ' + e);
      warned = true;
    }
  }

  // After IndexedDB is read: the localStorage copy, when it is newer, replaces its files.
  function restoreNewer() {
    var copy = null;
    try { copy = JSON.parse(localStorage.getItem(KEY) || 'null'); } catch (e) { copy = null; }
    var onDisk = stampOnDisk();
    lastStamp = onDisk;
    if (!copy || typeof copy.stamp !== 'number' || !copy.files || copy.stamp <= onDisk) return false;
    FILES.forEach(function (name) {
      if (typeof copy.files[name] === 'string') FS.writeFile(path(name), fromBase64(copy.files[name]));
      else if (exists(name)) FS.unlink(path(name));
    });
    FS.writeFile(path(STAMP), String(copy.stamp));
    lastStamp = copy.stamp;
    return true;
  }

  var busy = false, again = false, waiting = [];
  function settle() {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }
  function writeIndexedDb() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('skyhop: saved data could not be written to IndexedDB: ' + err);
      busy = false;
      if (again) { again = false; writeIndexedDb(); } else settle();
    });
  }

  Module.skyhopMount = function (mountDir) {
    dir = mountDir;
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    FS.syncfs(true, function (err) {
      if (err) console.warn('skyhop: saved data could not be read from IndexedDB: ' + err);
      var restored = false;
      try { restored = restoreNewer(); } catch (e) { console.warn('skyhop: the saved copy in localStorage could not be read: ' + e); }
      if (restored) writeIndexedDb();
      Module.ccall('skyhop_start', null, [], []);
    });
  };
  Module.skyhopPersist = function () {
    mirror();
    writeIndexedDb();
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
