// Figures of the browser build as a player meets it, in Debian's Chromium
// (headless; without a GPU its WebGL rasterises on the CPU, in the GPU
// process): what the page downloads, raw and compressed; the time from
// navigation to the lobby on loopback; and the CPU the browser uses (all its
// processes, its GPU process, and the page's main thread) while the lobby
// idles, while Ondavira stands still and while it spins. `make bench-web` runs it.
//
//   node page_figures.js --timeserver PATH --page DIR [--chromium PATH] [--runs N] [--seconds S] [--settle S]
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const options = {chromium: '/usr/bin/chromium', runs: '5', seconds: '10', settle: '15'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const lobby = (s) => s && s.page && s.page.class === 'GameSelectorMc' && s.page.status >= 0;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function downloads() {
  const rows = [];
  for (const name of fs.readdirSync(options.page).sort()) {
    const bytes = fs.readFileSync(path.join(options.page, name));
    rows.push({name, raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length,
               brotli: zlib.brotliCompressSync(bytes).length});
  }
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  rows.push({name: 'total', raw: total('raw'), gzip: total('gzip'), brotli: total('brotli')});
  return rows;
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(options.timeserver, ['--port', '0', '--bind', '127.0.0.1', '--web-root', options.page],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.stdout.on('data', (data) => {
      const listening = /listening on (\S+)/.exec(String(data));
      if (listening) resolve({server, url: 'http://' + listening[1] + '/play/'});
    });
  });
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-figures-'));
  const browser = await puppeteer.launch({executablePath: options.chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio']});
  browser.profile = profile;
  return browser;
}

async function close(browser) {
  await browser.close();
  fs.rmSync(browser.profile, {recursive: true, force: true});
}

// Resolves to the page's own clock when the lobby first shows: milliseconds
// since the browser began the navigation.
async function waitForLobby(page) {
  const shown = await page.waitForFunction(() => {
    const s = window.Module && Module.qsState && Module.qsState();
    return s && s.page && s.page.class === 'GameSelectorMc' && s.page.status >= 0 && Math.round(performance.now());
  }, {polling: 5, timeout: 30000});
  return shown.jsonValue();
}

// Milliseconds from the start of the navigation to the lobby's first state.
async function timeToLobby(page, navigate) {
  await navigate();
  return waitForLobby(page);
}

function reportTimes(what, times) {
  console.log(`navigation to the lobby, ${what} (ms, the page's clock): median ${median(times)} of [${times.join(', ')}]`);
}

// CPU seconds of every process of the browser, from /proc, in all and in its
// GPU process (where, without a GPU, SwiftShader composites the page on the CPU).
function browserCpuSeconds(browser) {
  const ticks = 100;  // clock ticks a second (Linux's USER_HZ)
  const seconds = {all: 0, gpu: 0};
  const children = new Map();
  for (const entry of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const parent = Number(fs.readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      children.set(parent, [...(children.get(parent) || []), Number(entry)]);
    } catch (error) { /* gone */ }
  }
  const walk = (pid) => {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      const used = (Number(stat[11]) + Number(stat[12])) / ticks;
      seconds.all += used;
      if (fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=gpu-process')) seconds.gpu += used;
    } catch (error) {
      return;
    }
    for (const child of children.get(pid) || []) walk(child);
  };
  walk(browser.process().pid);
  return seconds;
}

// The browser's CPU (percent of one core: all its processes, and the GPU
// process among them) and the page's main thread busy share over `seconds`,
// while `activity` runs.
async function cpuWhile(browser, page, seconds, activity) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const cpu0 = browserCpuSeconds(browser);
  const busy0 = await busy();
  const wall0 = Date.now();
  const stop = Date.now() + seconds * 1000;
  await activity(stop);
  const wall = (Date.now() - wall0) / 1000;
  const cpu1 = browserCpuSeconds(browser);
  return {browser: 100 * (cpu1.all - cpu0.all) / wall, gpu: 100 * (cpu1.gpu - cpu0.gpu) / wall,
          mainThread: 100 * (await busy() - busy0) / wall};
}

function report(what, cpu) {
  console.log(`${what} ${options.seconds} s: browser ${cpu.browser.toFixed(1)} % of a core ` +
              `(GPU process ${cpu.gpu.toFixed(1)} %), page main thread busy ${cpu.mainThread.toFixed(1)} %`);
}

async function spinFor(page, stop) {
  while (Date.now() < stop) {
    await page.keyboard.down('Space');
    await sleep(80);
    await page.keyboard.up('Space');
    await sleep(400);
  }
}

(async () => {
  const {server, url} = await startServer();
  process.on('exit', () => server.kill());
  console.log('page files (bytes):');
  for (const row of downloads()) {
    console.log(`  ${row.name.padEnd(12)} raw ${String(row.raw).padStart(9)}  gzip -9 ${String(row.gzip).padStart(9)}` +
                `  brotli ${String(row.brotli).padStart(9)}`);
  }

  const first = [], reload = [];
  for (let run = 0; run < Number(options.runs); ++run) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    first.push(await timeToLobby(page, () => page.goto(url)));
    reload.push(await timeToLobby(page, () => page.reload()));
    await close(browser);
  }
  reportTimes('first visit', first);
  reportTimes('reload', reload);

  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 800});
  await timeToLobby(page, () => page.goto(url));
  await sleep(Number(options.settle) * 1000);  // start-up's work, the sounds' synthesis among it, is over
  // The lobby is never still: the chosen tile's glow breathes.
  report('lobby idle (its glow breathing)', await cpuWhile(browser, page, Number(options.seconds),
                                                            (stop) => sleep(stop - Date.now())));
  const tile = await page.evaluate(() => {
    const lobbyPath = 'client_mc.screen_mc.page_frame_mc.GameSelectorMc.lobby_mc';
    const offer = Module.qsScreenArea(lobbyPath + '.first_deposit_mc.close_mc');
    return {offer, tile: Module.qsScreenArea(lobbyPath + '.buttons_frame_mc.tile0_mc')};
  });
  if (tile.offer) await page.mouse.click(tile.offer.x + tile.offer.width / 2, tile.offer.y + tile.offer.height / 2);
  await sleep(500);
  await page.mouse.click(tile.tile.x + tile.tile.width / 2, tile.tile.y + tile.tile.height / 2);
  await page.waitForFunction(() => Module.qsState().page.class.startsWith('Ondavira'), {timeout: 20000});
  await sleep(Number(options.settle) * 1000);  // the game's own sounds are made
  report('Ondavira still', await cpuWhile(browser, page, Number(options.seconds), (stop) => sleep(stop - Date.now())));
  report('Ondavira spinning', await cpuWhile(browser, page, Number(options.seconds), (stop) => spinFor(page, stop)));
  await close(browser);
  process.exit(0);
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
