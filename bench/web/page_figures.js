// Figures of the browser build as a player meets it, in Debian's Chromium
// (headless; without a GPU its WebGL rasterises on the CPU, in the GPU
// process), for one page or for two side by side (--compare-page, served by
// its own --compare-timeserver: an older build with the server of its day):
//
// - what the page's files weigh, raw and as sent;
// - the time from navigation to the lobby on loopback and at 9 Mbit/s with
//   60 ms of latency (Chromium's network emulation), on a first visit (a new
//   profile) and a later one (a reload, once the page is kept);
// - the bytes on the wire of each, headers included (a counting proxy);
// - the CPU the browser uses (all its processes, its GPU process among them)
//   and the animation frames the page runs, on a still game page and in the
//   lobby at rest (30 s after the last input its glow stops breathing).
//
//   node page_figures.js --timeserver PATH --page DIR [--compare-timeserver PATH --compare-page DIR]
//                        [--chromium PATH] [--runs N] [--seconds S] [--settle S]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const d = require('../../tests/web/page_driver');

const options = {chromium: '/usr/bin/chromium', runs: '5', seconds: '10', settle: '15'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const throttled = {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8};
const restMs = 30000;  // the lobby's glow rests this long after the last input

// --- the files --------------------------------------------------------------

// A page's own files (not the compressed twins), raw and compressed.
function files(page) {
  const rows = fs.readdirSync(page).filter((name) => !/\.(br|gz)$/.test(name)).sort().map((name) => {
    const bytes = fs.readFileSync(path.join(page, name));
    return {name, raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length,
            brotli: zlib.brotliCompressSync(bytes).length};
  });
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  rows.push({name: 'total', raw: total('raw'), gzip: total('gzip'), brotli: total('brotli')});
  return rows;
}

function printFiles(title, page) {
  console.log(title + ' (bytes):');
  for (const row of files(page)) {
    console.log(`  ${row.name.padEnd(36)} raw ${String(row.raw).padStart(9)}  gzip -9 ${String(row.gzip).padStart(9)}` +
                `  brotli ${String(row.brotli).padStart(9)}`);
  }
}

// --- visits -----------------------------------------------------------------

// Resolves to the page's own clock when the lobby first shows: milliseconds
// since the browser began the navigation.
async function lobbyAfter(page) {
  const shown = await page.waitForFunction(() => {
    const s = window.Module && Module.qsState && Module.qsState();
    return s && s.page && s.page.class === 'GameSelectorMc' && s.page.status >= 0 && Math.round(performance.now());
  }, {polling: 5, timeout: 60000});
  return shown.jsonValue();
}

// One first visit and one later visit in a new profile, through a counting
// proxy, optionally throttled: the times to the lobby and the bytes of each.
async function visit(server, network) {
  const proxy = await new d.CountingProxy(server.port).listen();
  const browser = await d.launchBrowser(options.chromium);
  try {
    const page = await browser.newPage();
    await page.setViewport(d.desktop);
    if (network) {
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', network);
    }
    await page.goto(proxy.url());
    const first = await lobbyAfter(page);
    // What the page keeps for later (its worker, where it has one) is kept before it is visited again.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.getRegistration()
      .then((registration) => registration && navigator.serviceWorker.ready)).catch(() => null);
    await d.sleep(1500);
    const firstBytes = proxy.bytes;
    proxy.bytes = 0;
    await page.reload();
    const later = await lobbyAfter(page);
    await d.sleep(1500);
    return {first, later, firstBytes, laterBytes: proxy.bytes};
  } finally {
    await d.closeBrowser(browser);
    await proxy.close();
  }
}

// The visits of every page, one of each in turn, so that a busy moment of
// the machine falls on them all alike.
async function visits(servers, network) {
  const runs = servers.map(() => []);
  for (let run = 0; run < Number(options.runs); ++run) {
    for (let index = 0; index < servers.length; ++index) runs[index].push(await visit(servers[index], network));
  }
  return runs.map((own) => {
    const column = (key) => own.map((run) => run[key]);
    return {first: column('first'), later: column('later'), firstBytes: median(column('firstBytes')),
            laterBytes: median(column('laterBytes'))};
  });
}

// --- CPU ----------------------------------------------------------------------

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

// The browser's CPU (percent of one core, the GPU process apart) and the
// page's animation frames a second over the next `seconds`.
async function cpuFor(browser, page, seconds) {
  const cpu0 = browserCpuSeconds(browser);
  const frames0 = await page.evaluate(() => window.qsAnimationFrames);
  const wall0 = Date.now();
  await d.sleep(seconds * 1000);
  const wall = (Date.now() - wall0) / 1000;
  const cpu1 = browserCpuSeconds(browser);
  const frames = (await page.evaluate(() => window.qsAnimationFrames)) - frames0;
  return {browser: 100 * (cpu1.all - cpu0.all) / wall, gpu: 100 * (cpu1.gpu - cpu0.gpu) / wall, frames: frames / wall};
}

async function restingCpu(server, gpu) {
  const browser = await d.launchBrowser(options.chromium, {gpu});
  try {
    const {page} = await d.openLobby(browser, server.url());
    const lastInput = Date.now();
    await d.sleep(Math.max(Number(options.settle) * 1000, restMs + 2000) - (Date.now() - lastInput));
    const lobby = await cpuFor(browser, page, Number(options.seconds));
    await d.openOndavira(page);
    await d.sleep(Number(options.settle) * 1000);  // the game's own sounds are made
    const still = await cpuFor(browser, page, Number(options.seconds));
    return {lobby, still};
  } finally {
    await d.closeBrowser(browser);
  }
}

// --- the report ---------------------------------------------------------------

const cell = (text) => String(text).padStart(28);
function row(label, values) { console.log(label.padEnd(44) + values.map(cell).join('')); }
const times = (values) => median(values) + ' ms [' + values.join(' ') + ']';
const kb = (bytes) => (bytes / 1000).toFixed(1) + ' kB';
const cpu = (figure) => figure.browser.toFixed(1) + ' % (GPU ' + figure.gpu.toFixed(1) + ' %), ' +
                        figure.frames.toFixed(0) + ' f/s';

(async () => {
  const pages = [];
  if (options['compare-page']) {
    pages.push({name: 'before', timeserver: options['compare-timeserver'] || options.timeserver,
                page: options['compare-page']});
  }
  pages.push({name: options['compare-page'] ? 'after' : 'this page', timeserver: options.timeserver,
              page: options.page});
  for (const entry of pages) printFiles('files of ' + entry.name + ': ' + entry.page, entry.page);
  const servers = [];
  for (const entry of pages) servers.push(await new d.PageServer(entry.timeserver, entry.page).start());
  const loopback = await visits(servers, null);
  const slow = await visits(servers, throttled);
  const results = [];
  for (let index = 0; index < servers.length; ++index) {
    results.push({loopback: loopback[index], throttled: slow[index],
                  software: await restingCpu(servers[index], d.softwareGpu),
                  noGpu: await restingCpu(servers[index], ['--disable-gpu'])});
  }
  for (const server of servers) await server.stop();
  console.log('\nmedians of ' + options.runs + ' runs; CPU over ' + options.seconds + ' s, percent of one core');
  row('', pages.map((entry) => entry.name));
  row('lobby, first visit, loopback', results.map((r) => times(r.loopback.first)));
  row('lobby, later visit, loopback', results.map((r) => times(r.loopback.later)));
  row('lobby, first visit, 9 Mbit/s 60 ms', results.map((r) => times(r.throttled.first)));
  row('lobby, later visit, 9 Mbit/s 60 ms', results.map((r) => times(r.throttled.later)));
  row('bytes on the wire, first visit', results.map((r) => kb(r.loopback.firstBytes)));
  row('bytes on the wire, later visit', results.map((r) => kb(r.loopback.laterBytes)));
  row('still game page, SwiftShader WebGL', results.map((r) => cpu(r.software.still)));
  row('lobby at rest, SwiftShader WebGL', results.map((r) => cpu(r.software.lobby)));
  row('still game page, --disable-gpu', results.map((r) => cpu(r.noGpu.still)));
  row('lobby at rest, --disable-gpu', results.map((r) => cpu(r.noGpu.lobby)));
  process.exit(0);
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
