// Plays the browser build in headless Chromium as a player on a phone would:
// taps PLAY, taps then holds to fire, drags to turn, crashes, sees the
// game-over screens, reloads and finds what was saved, and hides the page
// to find the run paused and the sound stopped; then opens it on phones
// without a GPU to draw with. It reads the game's state from the same JSON
// report the desktop writes with --report.
//   node web/browser-test.mjs [site-dir]      (default: build/web/site)
// SKYHOP_SHOTS=dir also saves screenshots of the menu, a run and the game over.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '..', 'build', 'web', 'site'));
const shots = process.env.SKYHOP_SHOTS || '';
// CHROMIUM names the browser; otherwise the first chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH; set CHROMIUM to its path');
}
const chromium = findChromium();
const viewport = { width: 390, height: 844 };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
  if (!ok) failures++;
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function report(page) {
  return page.evaluate(() => window.skyhop && window.skyhop.firstFrameMs ? window.skyhop.skyhopReport() : null);
}
// Polls the report until `test` holds; returns the last report read.
async function waitFor(page, test, ms) {
  const end = Date.now() + ms;
  let r = null;
  while (Date.now() < end) {
    r = await report(page);
    if (r && test(r)) return r;
    await sleep(50);
  }
  return r;
}
async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, name) });
}

// Waits until the game has played `n` more frames: software rendering in a
// busy CI can be slow, a touch that begins and ends within one frame is not
// seen, and one held past 0.3 s is a hold, not a tap.
async function frames(page, n) {
  const start = (await report(page)).frames;
  await waitFor(page, (r) => r.frames >= start + n, 10000);
}

// One finger: down for a frame, up.
async function tap(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await frames(page, 1);
  await page.touchscreen.touchEnd();
  await frames(page, 1);
}

// Where the game shows the interface object `name`, in page pixels; null when it is not shown.
async function whereIs(page, name) {
  return page.evaluate((name) => {
    const at = window.skyhop.skyhopOnScreen(name);
    if (!at) return null;
    const c = document.getElementById('canvas').getBoundingClientRect();
    return { x: c.left + at.x * c.width, y: c.top + at.y * c.height, text: at.text };
  }, name);
}
// Waits until `name` is shown, then taps it; false when it never showed.
async function tapOn(page, name, ms = 5000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const at = await whereIs(page, name);
    if (at) {
      await tap(page, at.x, at.y);
      return true;
    }
    await sleep(50);
  }
  return false;
}

// Headless pages are never hidden; this stands in for the browser hiding it.
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function loadGame(page, url) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.skyhop && window.skyhop.firstFrameMs, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.skyhop.firstFrameMs);
  return { firstFrameMs: firstFrame, wallMs: Date.now() - started };
}

function launch(profile, extraArgs = []) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
}

// A phone without a GPU to draw with: its browser has no WebGL (blocked, an
// old GPU), or a WebGL that rasterises on the CPU. The game draws at the
// page's own size there: the picture must fill the screen and take its
// touches where it shows its buttons, at three device pixels to the CSS pixel.
const phonesWithoutGpu = [
  { what: 'without WebGL', args: ['--disable-webgl', '--disable-3d-apis'], renderer: /Renderer: software/ },
  { what: 'with WebGL on the CPU', args: [], renderer: /Renderer: opengles/ },
];
async function phoneWithoutGpu(url, logs, phone) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skyhop-chromium-'));
  const browser = await launch(profile, phone.args);
  try {
    const page = await browser.newPage();
    const seen = [];
    page.on('console', (m) => seen.push(m.text()));
    page.on('pageerror', (e) => logs.push('page error: ' + e.message));
    await page.setViewport({ ...viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await loadGame(page, url);
    await waitFor(page, (r) => r.frames > 30, 10000);
    check(seen.some((l) => phone.renderer.test(l)), `${phone.what} the game picks its renderer`,
      seen.filter((l) => /Renderer/.test(l)).join(' '));
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height };
    });
    check(canvas.w === viewport.width && canvas.h === viewport.height,
      `${phone.what} the picture fills the canvas at the page's size`, JSON.stringify(canvas));
    await shot(page, `menu ${phone.what}.png`.replaceAll(' ', '-'));
    check(await tapOn(page, 'Play Button'), `${phone.what} the menu shows PLAY`);
    const r = await waitFor(page, (r) => r.scene === 'Game', 5000);
    check(r && r.scene === 'Game', `${phone.what} a touch on PLAY opens a run`, r && r.scene);
    logs.push(...seen);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skyhop-chromium-'));
  const browser = await launch(profile);
  const logs = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => logs.push(m.text()));
    page.on('pageerror', (e) => logs.push('page error: ' + e.message));
    await page.setViewport({ ...viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    // A phone's browser starts sound suspended until a touch; headless Chromium
    // does not, so every audio context starts suspended here.
    await page.evaluateOnNewDocument(() => {
      const Original = window.AudioContext;
      if (!Original) return;
      window.AudioContext = function (options) {
        const context = new Original(options);
        context.suspend();
        return context;
      };
      window.AudioContext.prototype = Original.prototype;
    });

    const load = await loadGame(page, url);
    console.log(`first frame ${load.firstFrameMs.toFixed(0)} ms after navigation`);
    let r = await waitFor(page, (r) => r.frames > 30, 10000);
    check(r && r.scene === 'Menu', 'the page opens on the menu', r && r.scene);
    const layout = await page.evaluate(() => {
      const c = document.getElementById('canvas').getBoundingClientRect();
      return { w: c.width, h: c.height, scrollH: document.documentElement.scrollHeight, innerH: innerHeight,
        viewport: document.querySelector('meta[name=viewport]').content };
    });
    check(layout.w === viewport.width && layout.h === viewport.height && layout.scrollH <= layout.innerH,
      'the game fills the phone screen without scrolling', JSON.stringify(layout));
    check(/user-scalable=no/.test(layout.viewport), 'the page does not zoom');
    const audioBefore = await page.evaluate(() => window.skyhopAudioState && window.skyhopAudioState());
    await shot(page, 'menu.png');

    const bestShown = await whereIs(page, 'Best Value');
    check(bestShown && bestShown.text === '0', 'a new player\'s menu shows a best score of 0', JSON.stringify(bestShown));

    check(await tapOn(page, 'Play Button'), 'the menu shows PLAY');
    r = await waitFor(page, (r) => r.scene === 'Game' && r.game.rocket && r.game.run, 5000);
    if (!check(r && r.scene === 'Game', 'PLAY opens a run', r && r.scene)) throw new Error('no run to play');
    const audioAfter = await page.evaluate(() => window.skyhopAudioState && window.skyhopAudioState());
    check(audioBefore === 'suspended' && audioAfter === 'running', 'the first touch unlocks the sound',
      `${audioBefore} -> ${audioAfter}`);
    // A new player is first shown how to fly; the run waits until it is closed.
    check(await tapOn(page, 'Tutorial Close Button'), 'a new player is shown how to fly and closes it');
    await sleep(800);
    r = await report(page);
    const restY = r.game.rocket.position[1];
    const score = await whereIs(page, 'Score');
    check(score && score.text === String(r.game.run.score) && score.y < viewport.height * 0.3,
      'the HUD shows the score at the top', JSON.stringify(score));

    // Tap, then press and hold: the engine fires and the rocket rises.
    const cx = viewport.width / 2, cy = viewport.height * 0.6;
    await tap(page, cx, cy);
    await page.touchscreen.touchStart(cx, cy);
    r = await waitFor(page, (r) => r.game.rocket.fireActive, 2000);
    check(r && r.game.rocket.fireActive, 'a tap then a held touch fires the engine');
    r = await waitFor(page, (r) => r.game.rocket.position[1] > restY + 0.3, 3000);
    check(r && r.game.rocket.position[1] > restY + 0.3, 'the rocket rises', `from ${restY.toFixed(2)} to ${r && r.game.rocket.position[1].toFixed(2)}`);

    // Still holding, a drag sideways turns it. Quickly: every moment of
    // thrust sends it higher, and a rocket that flies off does not come back.
    const angleBefore = r.game.rocket.angle;
    for (let i = 1; i <= 2; i++) await page.touchscreen.touchMove(cx + i * 10, cy);
    r = await waitFor(page, (r) => Math.abs(r.game.rocket.angle - angleBefore) > 0.1, 2000);
    check(r && Math.abs(r.game.rocket.angle - angleBefore) > 0.1, 'a drag turns the rocket',
      `angle ${angleBefore.toFixed(3)} -> ${r && r.game.rocket.angle.toFixed(3)}`);
    // The turn follows the drag: back where it started, the rocket is upright
    // again, so that it comes down on the pad rather than drifting away.
    for (let i = 1; i >= 0; i--) await page.touchscreen.touchMove(cx + i * 10, cy);
    const upright = (r) => Math.abs(((r.game.rocket.angle - angleBefore + 540) % 360) - 180) < 2;
    r = await waitFor(page, upright, 2000);
    check(r && upright(r), 'dragging back turns it back', `angle ${r && r.game.rocket.angle.toFixed(3)}`);
    await page.touchscreen.touchEnd();
    await shot(page, 'run.png');

    // Let go: it falls back hard and crashes; the game-over screens come up, and the
    // player taps through them, declining the continue offer.
    r = await waitFor(page, (r) => r.game.run.isGameOver, 20000);
    check(r && r.game.run.isGameOver && /^over/.test(r.game.run.state), 'a crash ends the run', r && r.game.run.state);
    check(await tapOn(page, 'Tap To Continue', 8000), 'the game-over screen asks for a tap');
    // A run that scored is offered a continue first (declined here); one that did not goes to the final screen.
    if (r && r.game.run.state === 'over with continue offered')
      check(await tapOn(page, 'Continue Reset Button', 8000), 'the continue offer can be declined');
    r = await waitFor(page, (r) => r.game.run.state === 'over final', 5000);
    check(r && r.game.run.state === 'over final', 'the final screen comes up', r && r.game.run.state);
    let final = null;
    for (let end = Date.now() + 3000; !final && Date.now() < end; await sleep(50)) final = await whereIs(page, 'Final Score');
    check(final && final.text === String(r.game.run.score) && !!(await whereIs(page, 'Restart Button')),
      'the final screen shows the score and offers a restart', JSON.stringify(final));
    await sleep(800);
    await shot(page, 'game-over.png');
    const before = await report(page);
    const kept = { best: before.game.run.bestScore, cubes: before.game.run.cubes, stats: before.game.statistics };
    const deaths = (s) => s.total_deaths_platform + s.total_deaths_asteroids + s.total_deaths_moon + s.total_run_out_of_fuel;
    check(deaths(kept.stats) >= 1, 'the crash is counted', JSON.stringify(kept.stats));

    // The player reloads at once. The crash is counted after the game-over
    // save, so only the save made as the page goes away keeps it: IndexedDB
    // cannot finish a write then, the localStorage copy can.
    await loadGame(page, url);
    r = await waitFor(page, (r) => r.frames > 10, 10000);
    check(r && r.scene === 'Menu', 'the reloaded page opens on the menu');
    check(r && deaths(r.game.statistics) === deaths(kept.stats), 'the statistics are kept across a reload',
      JSON.stringify(r && r.game.statistics));
    const bestAgain = await whereIs(page, 'Best Value');
    check(bestAgain && bestAgain.text === String(kept.best), 'the menu shows the kept best score',
      JSON.stringify(bestAgain));
    await tapOn(page, 'Play Button');
    r = await waitFor(page, (r) => r.scene === 'Game' && r.game.run, 5000);
    check(r && r.game.run.bestScore === kept.best && r.game.run.cubes === kept.cubes,
      'the best score and the cubes are kept across a reload',
      `best ${kept.best} cubes ${kept.cubes} -> best ${r && r.game.run.bestScore} cubes ${r && r.game.run.cubes}`);
    await sleep(500);
    check(!(await whereIs(page, 'Tutorial Close Button')), 'the tutorial, once closed, does not come back');

    // The player switches to another app: the page is hidden, the run
    // pauses, the sound stops; back again, the sound comes back.
    const audioState = () => page.evaluate(() => window.skyhopAudioState());
    const audioPlaying = await audioState();
    await setHidden(page, true);
    await sleep(300);
    const audioHidden = await audioState();
    r = await report(page);
    await setHidden(page, false);
    await sleep(300);
    check(audioPlaying === 'running' && audioHidden === 'suspended' && (await audioState()) === 'running',
      'a hidden page is silent and its sound comes back when it is shown', `${audioPlaying} -> ${audioHidden}`);
    check(r && r.game.run.state === 'paused', 'a hidden page pauses the run', r && r.game.run.state);

    for (const phone of phonesWithoutGpu) await phoneWithoutGpu(url, logs, phone);

    const errors = logs.filter((l) => /page error|abort|exception|RuntimeError/i.test(l));
    check(errors.length === 0, 'no script errors', errors.join(' | '));
    const sizes = ['index.wasm', 'index.js', 'index.data', 'index.html'].map((f) => {
      const bytes = fs.readFileSync(path.join(site, f));
      return `${f} ${(bytes.length / 1024).toFixed(0)} KiB (${(zlib.gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KiB gzipped)`;
    });
    console.log('sizes: ' + sizes.join(', '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures) {
    console.log('page log:\n  ' + logs.slice(-40).join('\n  '));
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('browser test passed');
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
