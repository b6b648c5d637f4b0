// Plays the browser build in Debian's Chromium, as a player would: real
// clicks, touches and keys on the canvas, real reloads and closed tabs, the
// page served with its clock by the timeserver. What the game shows is read
// from the screen's pixels and from the state the page's tester window
// (Module.qsState) shows.
//
//   node browser_test.js --timeserver PATH --page DIR [--chromium PATH] [--shots DIR] [--only TEXT]
//
// --only runs the cases whose name holds TEXT.
'use strict';

const assert = require('node:assert/strict');
const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {PNG} = require('pngjs');
const puppeteer = require('puppeteer-core');

const options = {chromium: '/usr/bin/chromium', shots: null, only: ''};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
assert.ok(options.timeserver && options.page,
          'usage: browser_test.js --timeserver PATH --page DIR [--chromium PATH] [--shots DIR] [--only TEXT]');
assert.ok(fs.existsSync(path.join(options.page, 'index.html')), 'no page in ' + options.page + ': make web builds it');

const lobbyPath = 'client_mc.screen_mc.page_frame_mc.GameSelectorMc.lobby_mc';
const desktop = {width: 1280, height: 800, deviceScaleFactor: 1};
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const denomination = 10;  // money units per credit
const defaultTimeoutMs = 20000;

// --- the server and the browser ------------------------------------------------

// The timeserver on a free loopback port, serving the page; resolves to its /play/ address.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(options.timeserver, ['--port', '0', '--bind', '127.0.0.1', '--web-root', options.page],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the timeserver ended with status ' + code)));
    server.stdout.on('data', (data) => {
      const listening = /listening on (\S+)/.exec(String(data));
      if (listening) resolve({server, url: 'http://' + listening[1] + '/play/'});
    });
  });
}

async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-browser-'));
  const browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    userDataDir: profile,
    // Root in a container needs --no-sandbox; WebGL runs on the CPU without a GPU.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
  });
  browser.profile = profile;
  return browser;
}

async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(browser.profile, {recursive: true, force: true});
}

// A new tab on the game, with what the page writes to its console kept for a failure's report.
async function openTab(browser, query = '', viewport = desktop) {
  const page = await browser.newPage();
  // Headless Chromium lets sound start at once; a player's browser keeps a
  // page's sound waiting for the first click or touch. Do as the latter does.
  await page.evaluateOnNewDocument(() => {
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...settings) {
        super(...settings);
        this.suspend();
      }
    };
    // The canvas's draw calls, counted to see that a still page draws nothing.
    window.qsCanvasDraws = 0;
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = WebGLRenderingContext.prototype[name];
      WebGLRenderingContext.prototype[name] = function (...settings) {
        window.qsCanvasDraws++;
        return draw.apply(this, settings);
      };
    }
  });
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.text()));
  page.on('pageerror', (error) => page.consoleLines.push('page error: ' + error.message));
  await page.setViewport(viewport);
  const started = Date.now();
  await page.goto(options.url + query);
  page.navigatedAt = started;
  return page;
}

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
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const inLobby = (s) => s.page.class === 'GameSelectorMc' && s.page.status >= 0;

async function openLobby(browser, query, viewport) {
  const page = await openTab(browser, query, viewport);
  const shown = await waitForState(page, 'the lobby', inLobby);
  page.lobbyAfterMs = Date.now() - page.navigatedAt;
  return {page, shown};
}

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
  await new Promise((resolve) => setTimeout(resolve, 80));
  await page.keyboard.up(key);
}

async function screenshot(page, name) {
  const png = await page.screenshot({type: 'png'});
  if (options.shots) {
    fs.mkdirSync(options.shots, {recursive: true});
    fs.writeFileSync(path.join(options.shots, name + '.png'), png);
  }
  return PNG.sync.read(png);
}

function pixel(image, x, y) {
  const at = (image.width * Math.round(y) + Math.round(x)) * 4;
  return [image.data[at], image.data[at + 1], image.data[at + 2]];
}

// Distinct colours in a grid of samples over the box (x, y, width, height).
function colourVariety(image, box) {
  const seen = new Set();
  for (let y = box.y; y < box.y + box.height; y += 8) {
    for (let x = box.x; x < box.x + box.width; x += 8) seen.add(pixel(image, x, y).join(','));
  }
  return seen.size;
}

const isBlack = ([r, g, b]) => r + g + b < 24;

// How many times the page drew on its canvas in the next `ms`.
async function drawsDuring(page, ms) {
  const before = await page.evaluate(() => window.qsCanvasDraws);
  await new Promise((resolve) => setTimeout(resolve, ms));
  return (await page.evaluate(() => window.qsCanvasDraws)) - before;
}

// --- what a player does -------------------------------------------------------

async function closeFirstDepositOffer(page, touch = false) {
  const offer = lobbyPath + '.first_deposit_mc.close_mc';
  if (await page.evaluate((p) => Module.qsScreenArea(p) !== null, offer)) {
    await (touch ? tap(page, offer) : click(page, offer));
    await waitForState(page, 'the offer to close', (s) => !findNode(s.stage, 'first_deposit_mc'));
  }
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

// BUY in the lobby, then the first pack of the payments panel.
async function chooseFirstPack(page) {
  await closeFirstDepositOffer(page);
  await click(page, lobbyPath + '.button_buy_mc');
  await waitForState(page, 'the payments panel', (s) => findNode(s.stage, 'payments_mc') !== null);
  await click(page, lobbyPath + '.payments_mc.button0_mc');
}

async function openOndavira(page, touch = false) {
  await closeFirstDepositOffer(page, touch);
  const tile = lobbyPath + '.buttons_frame_mc.tile0_mc';
  await (touch ? tap(page, tile) : click(page, tile));
  return waitForState(page, 'Ondavira', (s) => s.page.class.startsWith('Ondavira') && s.page.status === 0);
}

// Spins with the Space key until a spin wins (within `spins`), then takes the
// win with Space; returns the balance before the take and the win.
async function spinUntilWin(page, spins) {
  for (let spin = 0; spin < spins; ++spin) {
    const before = await state(page);
    await press(page, 'Space');
    const after = await waitForState(page, 'the spin to end', (s) =>
      s.page.status >= 0 && (s.account.credits !== before.account.credits || s.games['1'].paid > 0) &&
      (s.games['1'].paid > 0 ? !s.games['1'].isTaken : true));
    const win = after.games['1'].paid;
    if (win > 0 && !after.games['1'].isTaken) {
      await waitForState(page, 'the take to be offered', (s) => s.page.status > 0 || s.panel.lit.includes(7));
      return {credits: after.account.credits, win};
    }
  }
  throw new Error('no win in ' + spins + ' spins');
}

// --- the cases ------------------------------------------------------------------

const cases = [];
function scenario(name, body) { cases.push({name, body}); }

scenario('the lobby draws, sound waits for the first click, Ondavira opens from its tile and, still, draws nothing',
         async (browser) => {
  const {page} = await openLobby(browser, '');
  await new Promise((resolve) => setTimeout(resolve, 500));  // the lobby's first frames
  const image = await screenshot(page, 'lobby-1280x800');
  const plaque = await page.evaluate((p) => Module.qsScreenArea(p), lobbyPath + '.balance_plaque_mc');
  assert.ok(colourVariety(image, {x: 0, y: 0, width: image.width, height: image.height}) > 200,
            'the lobby is not drawn: the screen has few colours');
  assert.ok(!isBlack(pixel(image, plaque.x + 10, plaque.y + plaque.height / 2)), 'the balance plaque is not drawn');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended',
               'sound started before any click');
  // The sounds are made a turn at a time (no threads here); the lobby's music is among the first.
  await waitForState(page, 'the lobby music', (s) => s.sounds.includes('SoundLobbyMusic'));
  assert.ok(await drawsDuring(page, 500) > 0, 'the lobby\'s glow does not breathe');
  await openOndavira(page);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 5000});
  assert.equal(await drawsDuring(page, 1000), 0, 'a still game page is drawn again');
  console.log('    lobby shown ' + page.lobbyAfterMs + ' ms after navigation');
});

scenario('a spin is played and its win taken; a reload keeps the balance', async (browser) => {
  const {page} = await openLobby(browser, '?seed=7');  // its first spin wins
  await openOndavira(page);
  const {credits, win} = await spinUntilWin(page, 25);
  await press(page, 'Space');
  const taken = await waitForState(page, 'the win to be taken', (s) => s.games['1'].isTaken && s.page.status === 0);
  assert.equal(taken.account.credits, credits + win * denomination, 'the win taken is not the win shown');
  await screenshot(page, 'ondavira-after-take');
  await page.reload();
  const reloaded = await waitForState(page, 'the lobby after the reload', inLobby);
  assert.equal(reloaded.account.credits, taken.account.credits, 'the reload lost the balance');
});

scenario('a tab closed mid-round keeps the last confirmed record', async (browser) => {
  const {page} = await openLobby(browser, '?seed=11');
  await openOndavira(page);
  const before = await state(page);
  const persisted = await page.evaluate(() => Module.qsStorage.completed);
  await press(page, 'Space');
  const spinning = await waitForState(page, 'the stake to be taken', (s) => s.account.credits < before.account.credits);
  // The stake and the decided win are saved at once; close the tab (no
  // unload handlers: a kill) as soon as those saves are confirmed.
  await page.waitForFunction((count) => Module.qsStorage.completed > count && Module.qsStorage.pending === 0,
                             {}, persisted);
  await page.close({runBeforeUnload: false});
  const {page: again, shown} = await openLobby(browser, '');
  assert.equal(shown.account.credits, spinning.account.credits + spinning.games['1'].paid * denomination,
               'the reopened game is not the one last saved');
  await again.close();
});

scenario('the settings, the schedule and the saved game are kept in the browser across a reload', async (browser) => {
  const {page, shown} = await openLobby(browser, '');
  assert.equal(shown.settings.sound, true);
  await closeFirstDepositOffer(page);
  await click(page, pathOf(shown.stage, 'settings_btn'));
  const settings = await waitForState(page, 'the settings page', (s) => pathOf(s.stage, 'sound_btn') !== null);
  await click(page, pathOf(settings.stage, 'sound_btn'));
  await waitForState(page, 'the sound to go off', (s) => s.settings.sound === false);
  await click(page, pathOf(settings.stage, 'close_btn'));
  await page.waitForFunction(() => Module.qsStorage.pending === 0);
  await page.reload();
  const reloaded = await waitForState(page, 'the lobby after the reload', inLobby);
  assert.equal(reloaded.settings.sound, false, 'the sound setting was not kept');
  const files = await keptFiles(page);
  // The database in one file: its rollback journal is gone after each commit.
  assert.deepEqual(Object.keys(files).sort(), ['notifications.json', 'properties.db', 'settings.json']);
  assert.match(files["settings.json"], /"mute": *true/);
  const schedule = JSON.parse(files['notifications.json']).notifications.map((n) => n.id).sort();
  assert.deepEqual(schedule, [1101, 1102], 'the weekly bonuses are not scheduled');
  assert.ok(files['properties.db'].startsWith('SQLite format 3'), 'the saved game is not an SQLite file');
});

scenario('a second tab of the game is refused while the first plays on, and plays once the first is closed',
         async (browser) => {
  const {page: first} = await openLobby(browser, '');
  const second = await openTab(browser, '');
  await second.waitForSelector('#status.message', {timeout: defaultTimeoutMs});
  const text = await second.$eval('#status', (element) => element.textContent);
  assert.match(text, /already open in another tab/);
  await screenshot(second, 'second-tab-refused');
  assert.equal(await state(second), null, 'the second tab started the game');
  assert.ok(inLobby(await state(first)), 'the first tab stopped');
  await first.close({runBeforeUnload: false});
  await second.reload();
  await waitForState(second, 'the lobby in the tab left open', inLobby);
});

scenario('a sandbox purchase is credited exactly once', async (browser) => {
  const {page, shown} = await openLobby(browser, '?store=sandbox');
  await chooseFirstPack(page);
  await waitForState(page, 'the store dialog', (s) => findNode(s.stage, 'store_dialog_mc') !== null);
  await click(page, 'store_dialog_mc.buy_btn');
  const bought = await waitForState(page, 'the purchase message', (s) => s.message.includes('CREDITS ADDED'));
  assert.equal(bought.message, '1000 + 1000 BONUS CREDITS ADDED');
  assert.equal(bought.account.credits, shown.account.credits + 2000 * denomination, 'the pack was not credited once');
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.reload();
  const reloaded = await waitForState(page, 'the lobby after the reload', inLobby);
  assert.equal(reloaded.account.credits, bought.account.credits, 'the purchase was credited again or lost');
});

scenario('without a store a pack is refused as on the desktop and nothing is credited', async (browser) => {
  const {page, shown} = await openLobby(browser, '?store=none');
  await chooseFirstPack(page);
  const refused = await waitForState(page, 'the refusal', (s) => s.message !== '');
  assert.equal(refused.message, 'Current platform is not Android');
  assert.equal(findNode(refused.stage, 'store_dialog_mc'), null, 'a store dialog opened without a store');
  assert.equal(refused.account.credits, shown.account.credits);
});

scenario('on a phone held upright the game shows turned over the whole screen, and a touch starts the sound, ' +
         'opens a game and spins it', async (browser) => {
  const {page} = await openLobby(browser, '', phone);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const image = await screenshot(page, 'lobby-phone-390x844');
  const canvas = await page.$eval('#canvas', (c) => ({width: c.width, height: c.height}));
  assert.deepEqual(canvas, {width: 390 * 3, height: 844 * 3}, 'the canvas is not drawn at the screen\'s density');
  // Turned a quarter to the right: the lobby's balance (top right of the
  // game) shows at the bottom right of the upright screen.
  const plaque = await page.evaluate((p) => Module.qsScreenArea(p), lobbyPath + '.balance_plaque_mc');
  assert.ok(plaque.x > 390 / 2 && plaque.y > 844 / 2, 'the game is not turned: ' + JSON.stringify(plaque));
  assert.ok(plaque.height > plaque.width, 'the balance plaque is not turned');
  assert.ok(colourVariety(image, {x: 0, y: 0, width: image.width, height: image.height}) > 200, 'the game is not drawn');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended', 'sound started before any touch');
  const opened = await openOndavira(page, true);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 5000});
  await screenshot(page, 'ondavira-phone-390x844');
  // START sits at the screen's edge once turned, where a wrongly turned touch would miss it.
  await tap(page, pathOf(opened.stage, 'button7_mc'));
  await waitForState(page, 'the spin\'s stake to be taken', (s) => s.account.credits < opened.account.credits);
});

scenario('the canvas follows the window, and the game its size', async (browser) => {
  const {page} = await openLobby(browser, '');
  const before = await page.evaluate((p) => Module.qsScreenArea(p), 'client_mc');
  await page.setViewport({width: 1000, height: 640, deviceScaleFactor: 1});
  await page.waitForFunction(() => document.getElementById('canvas').width === 1000);
  const canvas = await page.$eval('#canvas', (c) => ({width: c.width, height: c.height}));
  assert.deepEqual(canvas, {width: 1000, height: 640});
  await new Promise((resolve) => setTimeout(resolve, 300));
  const after = await page.evaluate((p) => Module.qsScreenArea(p), 'client_mc');
  assert.ok(Math.abs(after.height - 640) < 1 && Math.abs(before.height - 800) < 1,
            'the game does not fill the window\'s height: ' + JSON.stringify([before, after]));
  const image = await screenshot(page, 'lobby-1000x640');
  assert.ok(colourVariety(image, {x: 0, y: 0, width: image.width, height: image.height}) > 200, 'the game is not drawn');
});

// --- running them -----------------------------------------------------------------

(async () => {
  const {server, url} = await startServer();
  // However this ends, the server goes with it.
  server.removeAllListeners('exit');
  process.on('exit', () => server.kill());
  options.url = url;
  let failed = 0;
  const chosen = cases.filter(({name}) => name.includes(options.only));
  assert.ok(chosen.length > 0, 'no case is named with "' + options.only + '"');
  for (const {name, body} of chosen) {
    const started = Date.now();
    let browser = null;
    try {
      browser = await launchBrowser();
      await body(browser);
      console.log('ok   ' + name + ' (' + (Date.now() - started) + ' ms)');
    } catch (error) {
      failed++;
      console.log('FAIL ' + name + '\n     ' + (error.stack || error));
    } finally {
      if (browser) await closeBrowser(browser);
    }
  }
  console.log(failed ? failed + ' of ' + chosen.length + ' failed' : 'all ' + chosen.length + ' passed');
  process.exit(failed ? 1 : 0);
})().catch((error) => {
  console.log('FAIL ' + (error.stack || error));
  process.exit(1);
});
