// The page as a web app: it plays once visited with its server gone, a new
// build replaces the kept one, it can be installed, and a later visit costs
// only a revalidation.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const d = require('../page_driver');

const buildPrefix = 'quillon-slots-';

// The page folder as the next build would make it: another page and another
// worker (the files it names are the same).
function nextBuild(page) {
  const copy = d.copyPage(page);
  for (const name of ['index.html', 'sw.js']) {
    for (const twin of ['.br', '.gz']) fs.rmSync(path.join(copy, name + twin), {force: true});
  }
  const html = path.join(copy, 'index.html');
  fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('</body>', '<!-- the next build -->\n</body>'));
  const worker = path.join(copy, 'sw.js');
  const old = /var quillonBuild = "([0-9a-f]+)"/.exec(fs.readFileSync(worker, 'utf8'));
  assert.ok(old, 'the worker names no build');
  const next = old[1].split('').reverse().join('');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(old[0], 'var quillonBuild = "' + next + '"'));
  return {folder: copy, build: old[1], next};
}

const pageSource = (page) => page.evaluate(() => document.documentElement.outerHTML);

module.exports = (scenario) => {
  scenario('once visited the game plays with its server gone, its ticket OFFLINE, and recovers when it is back',
           async (browser, {ownServer}) => {
    const server = await ownServer();
    const {page} = await d.openLobby(browser, server.url());
    const kept = await d.keptForOffline(page);
    assert.equal(kept.length, 1, 'not one build kept: ' + kept);
    await server.stop();
    await page.reload();
    const offline = await d.waitForState(page, 'the lobby without its server', (s) =>
      d.inLobby(s) && d.findNode(s.stage, 'offline_txt') !== null);
    const image = await d.screenshot(page, 'lobby-offline');
    assert.ok(d.colourVariety(image) > 200, 'the lobby is not drawn');
    await d.openOndavira(page);
    await d.spin(page);
    assert.ok(offline.account.credits > 0);
    await server.start();
    // Back to the lobby once the round is over (a win taken first), which asks the time again within 20 s.
    const over = await d.waitForState(page, 'the round to end', (s) => s.page.status >= 0 &&
                                      (s.panel.lit.includes(0) || s.panel.lit.includes(7)));
    if (!over.panel.lit.includes(0)) {
      await d.press(page, 'Space');
      await d.waitForState(page, 'the lobby button', (s) => s.page.status === 0 && s.panel.lit.includes(0));
    }
    await d.press(page, 'Escape');
    await d.waitForState(page, 'the ticket to find its server again', (s) =>
      d.inLobby(s) && d.findNode(s.stage, 'offline_txt') === null, 30000);
  });

  scenario('a new build served to the same browser replaces the kept one on the next visit, the old one deleted',
           async (browser, {options, ownServer}) => {
    const server = await ownServer();
    const {page} = await d.openLobby(browser, server.url());
    const {folder, build, next} = nextBuild(options.page);
    try {
      assert.deepEqual(await d.keptForOffline(page), [buildPrefix + build]);
      await server.stop();
      await server.start(folder);
      await page.reload();  // still the kept build; its worker finds the new one and fetches it whole
      await d.waitForState(page, 'the lobby', d.inLobby);
      assert.ok(!(await pageSource(page)).includes('the next build'), 'a visit changed builds half-way');
      await page.waitForFunction((name) => caches.keys().then((keys) => keys.length === 1 && keys[0] === name),
                                 {timeout: d.defaultTimeoutMs, polling: 200}, buildPrefix + next);
      await page.reload();
      await d.waitForState(page, 'the lobby of the new build', d.inLobby);
      assert.ok((await pageSource(page)).includes('the next build'), 'the next visit did not open the new build');
    } finally {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });

  scenario('the page can be installed: no installability errors, and the manifest\'s icons load at their sizes',
           async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url());
    await d.keptForOffline(page);
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], JSON.stringify(installabilityErrors));
    const {url: manifestUrl, data} = await cdp.send('Page.getAppManifest');
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Quillon Slots');
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
    assert.equal(manifest.orientation, 'landscape');
    const purposes = manifest.icons.map((icon) => icon.sizes + ' ' + icon.purpose).sort();
    assert.deepEqual(purposes, ['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
      const size = await page.evaluate(async (src) => {
        const answer = await fetch(src);
        const picture = await createImageBitmap(await answer.blob());
        return {type: answer.headers.get('content-type'), width: picture.width, height: picture.height};
      }, new URL(icon.src, manifestUrl).href);
      const side = Number(icon.sizes.split('x')[0]);
      assert.deepEqual(size, {type: 'image/png', width: side, height: side}, icon.src);
    }
  });

  scenario('a later visit transfers under 50 KB: the page and the game come from what the browser keeps',
           async (browser, {url}) => {
    const proxy = await new d.CountingProxy(Number(new URL(url()).port)).listen();
    try {
      const {page} = await d.openLobby(browser, proxy.url());
      await d.keptForOffline(page);
      await d.sleep(500);
      const firstVisit = proxy.bytes;
      proxy.bytes = 0;
      await page.reload();
      await d.waitForState(page, 'the lobby after the reload', d.inLobby);
      await d.sleep(1000);  // the worker's own check for a new build
      console.log('    bytes on the wire: first visit ' + firstVisit + ', reload ' + proxy.bytes);
      assert.ok(firstVisit < 2.5e6, 'the first visit transferred ' + firstVisit + ' bytes');
      assert.ok(proxy.bytes < 50000, 'the reload transferred ' + proxy.bytes + ' bytes');
    } finally {
      await proxy.close();
    }
  });
};
