// What the browser tests and the page's figures share: the timeserver serving
// a page folder, Chromium with a profile of its own, tabs on the game, the
// state its tester window (Module.qsState) shows, and a player's clicks,
// touches and keys on the canvas.
'use strict';

const assert = require('node:assert/strict');
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {PNG} = require('pngjs');
const puppeteer = require('puppeteer-core');

const lobbyPath = 'client_mc.screen_mc.page_frame_mc.GameSelectorMc.lobby_mc';
const desktop = {width: 1280, height: 800, deviceScaleFactor: 1};
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const phoneLandscape = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                        isLandscape: true};
const denomination = 10;  // money units per credit
const defaultTimeoutMs = 20000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- the server ---------------------------------------------------------------

// The timeserver serving `page` under /play/, on `port` (0: a free one). It
// can be stopped and started again on the same port, as a server that went
// away and came back, or that serves a new build.
class PageServer {
  constructor(timeserver, page, extra = []) {
    this.timeserver = timeserver;
    this.page = page;
    this.extra = extra;
    this.port = 0;
    this.process = null;
  }

  start(page = this.page) {
    this.page = page;
    return new Promise((resolve, reject) => {
      const server = spawn(this.timeserver, ['--port', String(this.port), '--bind', '127.0.0.1', '--web-root', page,
                                             ...this.extra], {stdio: ['ignore', 'pipe', 'inherit']});
      this.process = server;
      server.on('error', reject);
      server.on('exit', (code) => reject(new Error('the timeserver ended with status ' + code)));
      server.stdout.on('data', (data) => {
        const listening = /listening on [^:]+:(\d+)/.exec(String(data));
        if (listening) {
          this.port = Number(listening[1]);
          server.removeAllListeners('exit');
          resolve(this);
        }
      });
    });
  }

  stop() {
    const server = this.process;
    this.process = null;
    if (!server || server.exitCode !== null) return Promise.resolve();
    return new Promise((resolve) => {
      server.on('exit', () => resolve());
      server.kill();
    });
  }

  url(host = '127.0.0.1') { return 'http://' + host + ':' + this.port + '/play/'; }
}

// A loopback proxy in front of a server that counts the bytes that go
// through it both ways, headers included: what a visit costs on the wire.
class CountingProxy {
  constructor(targetPort) {
    this.targetPort = targetPort;
    this.bytes = 0;
    this.server = net.createServer((client) => {
      const upstream = net.connect(this.targetPort, '127.0.0.1');
      const count = (chunk) => { this.bytes += chunk.length; };
      client.on('data', count);
      upstream.on('data', count);
      client.pipe(upstream);
      upstream.pipe(client);
      const close = () => { client.destroy(); upstream.destroy(); };
      client.on('error', close);
      upstream.on('error', close);
      client.on('close', close);
      upstream.on('close', close);
    });
  }

  listen() {
    return new Promise((resolve) => this.server.listen(0, '127.0.0.1', () => {
      this.port = this.server.address().port;
      resolve(this);
    }));
  }

  close() { return new Promise((resolve) => this.server.close(() => resolve())); }

  url(host = '127.0.0.1') { return 'http://' + host + ':' + this.port + '/play/'; }
}

// A copy of a page folder, to change as a new build would.
function copyPage(page) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-page-'));
  for (const name of fs.readdirSync(page)) fs.copyFileSync(path.join(page, name), path.join(copy, name));
  return copy;
}

// --- the browser --------------------------------------------------------------

// Without a GPU, WebGL runs on the CPU.
const softwareGpu = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
// Chromium's own calls home find no network here; root cannot run its sandbox.
const quiet = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
const asRoot = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];

async function launchBrowser(chromium, {args = [], gpu = softwareGpu} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-browser-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [...asRoot, ...quiet, ...gpu, '--mute-audio', ...args],
  });
  browser.profile = profile;
  return browser;
}

async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(browser.profile, {recursive: true, force: true});
}

// Counts, in the page, what a still page must not do: animation-frame
// callbacks and draw calls on the canvas; and the page's requests to keep its
// storage for good. Headless Chromium lets sound start
// at once; a player's browser keeps a page's sound waiting for the first
// click or touch: the page is made to do as the latter does.
function watchThePage() {
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...settings) {
      super(...settings);
      this.suspend();
    }
  };
  window.qsAnimationFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    window.qsAnimationFrames++;
    callback(time);
  });
  window.qsPersistAsks = 0;
  if (navigator.storage && navigator.storage.persist) {
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => {
      window.qsPersistAsks++;
      return persist();
    };
  }
  window.qsCanvasDraws = 0;
  for (const name of ['drawArrays', 'drawElements']) {
    for (const Context of [WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean)) {
      const draw = Context.prototype[name];
      Context.prototype[name] = function (...settings) {
        window.qsCanvasDraws++;
        return draw.apply(this, settings);
      };
    }
  }
}

// A new tab on `url`, with what the page writes to its console kept for a failure's report.
async function openTab(browser, url, viewport = desktop) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(watchThePage);
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.type() + ': ' + message.text()));
  page.on('pageerror', (error) => page.consoleLines.push('page error: ' + error.message));
  await page.setViewport(viewport);
  const started = Date.now();
  await page.goto(url);
  page.navigatedAt = started;
  return page;
}

// --- what the game shows ------------------------------------------------------

async function state(page) {
  return page.evaluate(() => (window.Module && Module.qsState ? Module.qsState() : null));
}

async function waitForState(page, what, test, timeoutMs = defaultTimeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const now = await state(page);
    if (now && now.page && test(now)) return now;
    if (Date.now() > deadline) {
      throw new Error('waited ' + timeoutMs + ' ms for ' + what + '; the page said:\n  ' +
                      page.consoleLines.slice(-15).join('\n  '));
    }
    await sleep(50);
  }
}

const inLobby = (s) => s.page.class === 'GameSelectorMc' && s.page.status >= 0;

async function openLobby(browser, url, viewport) {
  const page = await openTab(browser, url, viewport);
  const shown = await waitForState(page, 'the lobby', inLobby);
  page.lobbyAfterMs = Date.now() - page.navigatedAt;
  return {page, shown};
}

// The shown node of that name (it and every parent visible), or null.
function findNode(node, name) {
  if (!node.visible) return null;
  if (node.name === name) return node;
  for (const child of node.children) {
    const found = findNode(child, name);
    if (found) return found;
  }
  return null;
}

// Every shown node of that name.
function findNodes(node, name, found = []) {
  if (!node.visible) return found;
  if (node.name === name) found.push(node);
  for (const child of node.children) findNodes(child, name, found);
  return found;
}

// The dotted path from the stage of the shown node of that name, or null.
function pathOf(stage, name) {
  const walk = (node, path) => {
    if (!node.visible) return null;
    const here = path === null ? '' : (path ? path + '.' : '') + node.name;
    if (node.name === name && path !== null) return here;
    for (const child of node.children) {
      const found = walk(child, here);
      if (found) return found;
    }
    return null;
  };
  return walk(stage, null);
}

// --- what the screen shows -----------------------------------------------------

let shotsFolder = null;  // where screenshots are kept, if anywhere
function keepShotsIn(folder) { shotsFolder = folder; }

async function screenshot(page, name) {
  const png = await page.screenshot({type: 'png'});
  if (shotsFolder) {
    fs.mkdirSync(shotsFolder, {recursive: true});
    fs.writeFileSync(path.join(shotsFolder, name + '.png'), png);
  }
  return PNG.sync.read(png);
}

function pixel(image, x, y) {
  const at = (image.width * Math.round(y) + Math.round(x)) * 4;
  return [image.data[at], image.data[at + 1], image.data[at + 2]];
}

// Distinct colours in a grid of samples over the box (x, y, width, height), the whole image by default.
function colourVariety(image, box = {x: 0, y: 0, width: image.width, height: image.height}) {
  const seen = new Set();
  for (let y = box.y; y < box.y + box.height; y += 8) {
    for (let x = box.x; x < box.x + box.width; x += 8) seen.add(pixel(image, x, y).join(','));
  }
  return seen.size;
}

const isBlack = ([r, g, b]) => r + g + b < 24;

// How many times the page drew on its canvas, and how many animation frames
// it ran, in the next `ms`.
async function activityDuring(page, ms) {
  const count = () => page.evaluate(() => ({draws: window.qsCanvasDraws, frames: window.qsAnimationFrames}));
  const before = await count();
  await sleep(ms);
  const after = await count();
  return {draws: after.draws - before.draws, frames: after.frames - before.frames};
}

// --- what a player does -------------------------------------------------------

// The middle of what the object at `objectPath` shows, in CSS pixels.
async function centreOf(page, objectPath) {
  const area = await page.evaluate((p) => Module.qsScreenArea(p), objectPath);
  assert.ok(area && area.width > 0, objectPath + ' is not on the screen');
  return {x: area.x + area.width / 2, y: area.y + area.height / 2};
}

async function click(page, objectPath) {
  const {x, y} = await centreOf(page, objectPath);
  await page.mouse.click(x, y, {delay: 60});
}

async function tap(page, objectPath) {
  const {x, y} = await centreOf(page, objectPath);
  await page.touchscreen.tap(x, y);
}

// A real key press, held as long as a player's brief press.
async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(80);
  await page.keyboard.up(key);
}

async function closeFirstDepositOffer(page, touch = false) {
  const offer = lobbyPath + '.first_deposit_mc.close_mc';
  if (await page.evaluate((p) => Module.qsScreenArea(p) !== null, offer)) {
    await (touch ? tap(page, offer) : click(page, offer));
    await waitForState(page, 'the offer to close', (s) => !findNode(s.stage, 'first_deposit_mc'));
  }
}

async function openOndavira(page, touch = false) {
  await closeFirstDepositOffer(page, touch);
  const tile = lobbyPath + '.buttons_frame_mc.tile0_mc';
  await (touch ? tap(page, tile) : click(page, tile));
  return waitForState(page, 'Ondavira', (s) => s.page.class.startsWith('Ondavira') && s.page.status === 0);
}

// One spin with the Space key: resolves once its stake is taken.
async function spin(page) {
  const before = await state(page);
  await press(page, 'Space');
  return waitForState(page, 'the spin\'s stake to be taken', (s) => s.account.credits < before.account.credits);
}

async function openSettings(page, touch = false) {
  const shown = await state(page);
  await (touch ? tap : click)(page, pathOf(shown.stage, 'settings_btn'));
  return waitForState(page, 'the settings page', (s) => pathOf(s.stage, 'sound_btn') !== null);
}

// The files the browser keeps for the game (IndexedDB), by name.
async function keptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('quillon-slots');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const files = {};
      const cursor = opening.result.transaction('files').objectStore('files').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) return resolve(files);
        files[cursor.result.key] = new TextDecoder().decode(cursor.result.value);
        cursor.result.continue();
      };
    };
  }));
}

// Resolves once the page's service worker holds the build and serves the page.
async function keptForOffline(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
                             {timeout: defaultTimeoutMs});
  return page.evaluate(() => caches.keys());
}

module.exports = {
  lobbyPath, desktop, phone, phoneLandscape, denomination, defaultTimeoutMs, sleep,
  PageServer, CountingProxy, copyPage, softwareGpu, launchBrowser, closeBrowser, openTab,
  state, waitForState, inLobby, openLobby, findNode, findNodes, pathOf,
  keepShotsIn, screenshot, pixel, colourVariety, isBlack, activityDuring,
  centreOf, click, tap, press, closeFirstDepositOffer, openOndavira, spin, openSettings, keptFiles, keptForOffline,
};
