// The page's server as an attacker and the browser meet it: hostile paths
// find nothing, every answer carries the headers that keep the page from
// being sniffed, framed or fed from elsewhere, and a load leaves the console
// without an error or a missing file.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const d = require('../page_driver');

function get(port, target) {
  return new Promise((resolve, reject) => {
    // The path goes as it is written: no client tidies it first.
    const request = http.request({host: '127.0.0.1', port, path: target, method: 'GET'}, (answer) => {
      let body = '';
      answer.on('data', (chunk) => { body += chunk; });
      answer.on('end', () => resolve({status: answer.statusCode, headers: answer.headers, body}));
    });
    request.on('error', reject);
    request.end();
  });
}

// A page on another origin that frames the game.
function framingPage(gameUrl) {
  const server = http.createServer((request, answer) => {
    answer.writeHead(200, {'Content-Type': 'text/html'});
    answer.end('<!doctype html><iframe src="' + gameUrl + '" width="800" height="600"></iframe>');
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = (scenario) => {
  scenario('hostile paths get 404, every answer has its headers, the page is never framed, the console stays clean',
           async (browser, {options, ownServer}) => {
    const folder = d.copyPage(options.page);
    const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-outside-'));
    fs.writeFileSync(path.join(outside, 'secret.txt'), 'the secret');
    fs.writeFileSync(path.join(folder, '.env'), 'SECRET=the secret');
    fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(folder, 'leaving.txt'));
    const dataFile = fs.readdirSync(folder).find((name) => name.endsWith('.data'));
    try {
      const server = await ownServer(folder);
      for (const hostile of ['/play/' + dataFile + '%00.html', '/play/index.html%0a', '/play/.env', '/play/%2eenv',
                             '/play/leaving.txt', '/play/../play/.env', '/play/%2e%2e/%2e%2e/etc/passwd']) {
        const answer = await get(server.port, hostile);
        assert.equal(answer.status, 404, hostile + ' answered ' + answer.status);
        assert.ok(!answer.body.includes('secret'), hostile + ' gave the secret away');
      }
      const page = await get(server.port, '/play/');
      assert.equal(page.status, 200);
      assert.equal(page.headers['x-content-type-options'], 'nosniff');
      assert.equal(page.headers['referrer-policy'], 'no-referrer');
      assert.match(page.headers['content-security-policy'], /frame-ancestors 'none'/);
      assert.match(page.headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/);
      const icon = await get(server.port, '/favicon.ico');
      assert.deepEqual([icon.status, icon.headers['content-type']], [200, 'image/x-icon']);

      const {page: tab} = await d.openLobby(browser, server.url());
      await d.sleep(1000);
      // (The browser's own notice that SDL's audio node is deprecated is none of the page's.)
      const noise = tab.consoleLines.filter((line) => (/^(error|warn)/.test(line) || /404|Failed to load/.test(line)) &&
                                                      !/ScriptProcessorNode is deprecated/.test(line));
      assert.deepEqual(noise, [], 'the console is not clean');

      const framer = await framingPage(server.url());
      try {
        const framed = await browser.newPage();
        const refusals = [];
        framed.on('console', (message) => refusals.push(message.text()));
        await framed.goto('http://127.0.0.1:' + framer.address().port + '/');
        await d.sleep(1500);
        const inFrame = framed.frames().find((frame) => frame.url().includes('/play/'));
        const ran = inFrame ? await inFrame.evaluate(() => typeof Module !== 'undefined').catch(() => false) : false;
        assert.equal(ran, false, 'the game ran in another site\'s frame');
        assert.ok(refusals.some((text) => /frame-ancestors/.test(text)), 'no refusal to be framed: ' + refusals);
      } finally {
        framer.close();
      }
    } finally {
      fs.rmSync(folder, {recursive: true, force: true});
      fs.rmSync(outside, {recursive: true, force: true});
    }
  });
};
