// Plays the browser build in Debian's Chromium, as a player and a web
// engineer would: real clicks, touches and keys on the canvas, reloads,
// closed tabs, a second tab, the server stopped and a new build served, the
// page's headers and its touch targets. What the game shows is read from the
// screen's pixels and from the state the page's tester window
// (Module.qsState) shows. The cases are in cases/; each runs in a browser
// of its own, a few at a time.
//
//   node browser_test.js --timeserver PATH --page DIR [--chromium PATH] [--shots DIR] [--only TEXT] [--jobs N]
//
// --only runs the cases whose name holds TEXT.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const d = require('./page_driver');

const options = {chromium: '/usr/bin/chromium', shots: null, only: '', jobs: '3'};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
assert.ok(options.timeserver && options.page,
          'usage: browser_test.js --timeserver PATH --page DIR [--chromium PATH] [--shots DIR] [--only TEXT] [--jobs N]');
assert.ok(fs.existsSync(path.join(options.page, 'index.html')), 'no page in ' + options.page + ': make web builds it');
d.keepShotsIn(options.shots);

const cases = [];
const scenario = (name, body, {launch = {}} = {}) => cases.push({name, body, launch});
for (const file of fs.readdirSync(path.join(__dirname, 'cases')).sort()) {
  require(path.join(__dirname, 'cases', file))(scenario);
}

// A case gets its browser and what it may use: the shared server's address
// (url(host)), a server of its own (ownServer(page)) and the options.
async function runCase({name, body, launch}, shared) {
  const started = Date.now();
  const servers = [];
  let browser = null;
  try {
    browser = await d.launchBrowser(options.chromium, launch);
    const context = {
      options,
      url: (host) => shared.url(host),
      ownServer: async (page = options.page, extra = []) => {
        const server = new d.PageServer(options.timeserver, page, extra);
        servers.push(server);
        return server.start();
      },
    };
    await body(browser, context);
    return 'ok   ' + name + ' (' + (Date.now() - started) + ' ms)';
  } catch (error) {
    return 'FAIL ' + name + '\n     ' + (error.stack || error);
  } finally {
    if (browser) await d.closeBrowser(browser);
    for (const server of servers) await server.stop();
  }
}

(async () => {
  const shared = await new d.PageServer(options.timeserver, options.page).start();
  process.on('exit', () => shared.process && shared.process.kill());
  const chosen = cases.filter(({name}) => name.includes(options.only));
  assert.ok(chosen.length > 0, 'no case is named with "' + options.only + '"');
  let failed = 0;
  let next = 0;
  const worker = async () => {
    while (next < chosen.length) {
      const line = await runCase(chosen[next++], shared);
      if (line.startsWith('FAIL')) failed++;
      console.log(line);
    }
  };
  await Promise.all(Array.from({length: Math.max(1, Number(options.jobs))}, worker));
  console.log(failed ? failed + ' of ' + chosen.length + ' failed' : 'all ' + chosen.length + ' passed');
  await shared.stop();
  process.exit(failed ? 1 : 0);
})().catch((error) => {
  console.log('FAIL ' + (error.stack || error));
  process.exit(1);
});
