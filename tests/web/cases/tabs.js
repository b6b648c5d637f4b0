// One tab plays an account, on any origin: on 127.0.0.1 (a secure origin,
// with Web Locks) and on a plain-http host name (no Web Locks, no service
// worker: the lease). A refused tab downloads nothing of the game and takes
// over by itself once the tab that plays is closed.
'use strict';

const assert = require('node:assert/strict');
const d = require('../page_driver');

const plainHost = 'quillon-slots.test';  // mapped to 127.0.0.1, so not a secure origin
const refusal = /already open in another tab/;

// Tabs to watch: a tab plays once its game has a state.
async function playing(pages) {
  const states = await Promise.all(pages.map((page) => d.state(page).catch(() => null)));
  return states.filter((s) => s && s.page).length;
}

// Records every file of the game a tab asks for.
function gameRequests(page) {
  const asked = [];
  page.on('request', (request) => {
    if (/index\.[0-9a-f]{16}\.(js|wasm|data)$/.test(request.url())) asked.push(request.url());
  });
  return asked;
}

async function refusedTab(browser, url) {
  const page = await browser.newPage();
  const asked = gameRequests(page);
  page.consoleLines = [];
  page.on('console', (message) => page.consoleLines.push(message.type() + ': ' + message.text()));
  await page.goto(url);
  await page.waitForSelector('#status.message', {timeout: d.defaultTimeoutMs});
  const text = await page.$eval('#status', (element) => element.textContent);
  assert.match(text, refusal);
  return {page, asked};
}

// The first tab plays on while a second waits without downloading the game;
// the second plays by itself once the first is closed, and never both do.
async function secondTabWaitsItsTurn(browser, url, name) {
  const {page: first} = await d.openLobby(browser, url);
  const {page: second, asked} = await refusedTab(browser, url);
  await d.screenshot(second, 'second-tab-refused-' + name);
  await first.bringToFront();  // a tab out of sight gets no animation frames
  await d.openOndavira(first);
  await d.spin(first);
  assert.equal(await playing([first, second]), 1, 'both tabs play');
  assert.deepEqual(asked, [], 'the refused tab downloaded the game');
  await first.close();
  await second.bringToFront();
  await d.waitForState(second, 'the lobby in the tab left open', d.inLobby);
  assert.ok(asked.length > 0, 'the tab that took over did not load the game');
  const refusedNoMore = await second.$eval('#status', (element) => element.classList.contains('message'));
  assert.equal(refusedNoMore, false, 'the refusal stays over the game');
  return second;
}

module.exports = (scenario) => {
  scenario('on 127.0.0.1 a second tab waits without downloading the game and plays once the first is closed',
           async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url());
    assert.ok(await page.evaluate(() => !!navigator.locks), 'no Web Locks on a secure origin');
    await page.close();
    await secondTabWaitsItsTurn(browser, url(), 'locks');
  });

  scenario('on a plain-http host name, without Web Locks, two tabs never both play and the second takes over',
           async (browser, {url}) => {
    const address = url(plainHost);
    const {page} = await d.openLobby(browser, address);
    assert.deepEqual(await page.evaluate(() => [isSecureContext, !!navigator.locks]), [false, false]);
    await page.close();
    await (await secondTabWaitsItsTurn(browser, address, 'lease')).close();
    // Two tabs opened together: one plays, the other waits.
    const pages = await Promise.all([0, 1].map(() => browser.newPage()));
    await Promise.all(pages.map((page) => page.goto(address)));
    const holding = async () => (await Promise.all(pages.map((page) =>
      page.evaluate(() => window.Module && Module.qsHoldsAccount && Module.qsHoldsAccount()).catch(() => false))))
      .map((holds, index) => (holds ? index : -1)).filter((index) => index >= 0);
    const deadline = Date.now() + 8000;
    let holders = [];
    while (Date.now() < deadline) {
      holders = await holding();
      assert.ok(holders.length <= 1, 'two tabs hold the account at once');
      await d.sleep(200);
    }
    assert.equal(holders.length, 1, 'neither of two tabs opened together holds the account');
    await pages[holders[0]].bringToFront();
    await d.waitForState(pages[holders[0]], 'the lobby in the tab that holds the account', d.inLobby);
    assert.equal(await playing(pages), 1, 'both tabs play');
  }, {launch: {args: ['--host-resolver-rules=MAP ' + plainHost + ' 127.0.0.1']}});
};
