// The game played as a player plays it: clicks, touches, keys, reloads, a
// closed tab, a sandbox purchase, a phone held upright, a window resized.
'use strict';

const assert = require('node:assert/strict');
const d = require('../page_driver');

// Spins with the Space key until a spin wins (within `spins`), then takes the
// win with Space; returns the balance before the take and the win.
async function spinUntilWin(page, spins) {
  for (let spin = 0; spin < spins; ++spin) {
    const before = await d.state(page);
    await d.press(page, 'Space');
    const after = await d.waitForState(page, 'the spin to end', (s) =>
      s.page.status >= 0 && (s.account.credits !== before.account.credits || s.games['1'].paid > 0) &&
      (s.games['1'].paid > 0 ? !s.games['1'].isTaken : true));
    const win = after.games['1'].paid;
    if (win > 0 && !after.games['1'].isTaken) {
      await d.waitForState(page, 'the take to be offered', (s) => s.page.status > 0 || s.panel.lit.includes(7));
      return {credits: after.account.credits, win};
    }
  }
  throw new Error('no win in ' + spins + ' spins');
}

// BUY in the lobby, then the first pack of the payments panel.
async function chooseFirstPack(page) {
  await d.closeFirstDepositOffer(page);
  await d.click(page, d.lobbyPath + '.button_buy_mc');
  await d.waitForState(page, 'the payments panel', (s) => d.findNode(s.stage, 'payments_mc') !== null);
  await d.click(page, d.lobbyPath + '.payments_mc.button0_mc');
}

module.exports = (scenario) => {
  scenario('the lobby draws, sound waits for the first click, Ondavira opens from its tile and, still, draws nothing',
           async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url());
    await d.sleep(500);  // the lobby's first frames
    const image = await d.screenshot(page, 'lobby-1280x800');
    const plaque = await page.evaluate((p) => Module.qsScreenArea(p), d.lobbyPath + '.balance_plaque_mc');
    assert.ok(d.colourVariety(image) > 200, 'the lobby is not drawn: the screen has few colours');
    assert.ok(!d.isBlack(d.pixel(image, plaque.x + 10, plaque.y + plaque.height / 2)), 'the balance plaque is not drawn');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended',
                 'sound started before any click');
    // The sounds are made a turn at a time (no threads here); the lobby's music is among the first.
    await d.waitForState(page, 'the lobby music', (s) => s.sounds.includes('SoundLobbyMusic'));
    assert.ok((await d.activityDuring(page, 500)).draws > 0, 'the lobby\'s glow does not breathe');
    await d.openOndavira(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 5000});
    assert.equal((await d.activityDuring(page, 1000)).draws, 0, 'a still game page is drawn again');
    console.log('    lobby shown ' + page.lobbyAfterMs + ' ms after navigation');
  });

  scenario('a spin is played and its win taken; a reload keeps the balance', async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url('127.0.0.1') + '?seed=7');  // its first spin wins
    await d.openOndavira(page);
    const {credits, win} = await spinUntilWin(page, 25);
    await d.press(page, 'Space');
    const taken = await d.waitForState(page, 'the win to be taken', (s) => s.games['1'].isTaken && s.page.status === 0);
    assert.equal(taken.account.credits, credits + win * d.denomination, 'the win taken is not the win shown');
    await d.screenshot(page, 'ondavira-after-take');
    await page.reload();
    const reloaded = await d.waitForState(page, 'the lobby after the reload', d.inLobby);
    assert.equal(reloaded.account.credits, taken.account.credits, 'the reload lost the balance');
  });

  scenario('a tab closed mid-round keeps the last confirmed record', async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url() + '?seed=11');
    await d.openOndavira(page);
    const before = await d.state(page);
    const persisted = await page.evaluate(() => Module.qsStorage.completed);
    await d.press(page, 'Space');
    const spinning = await d.waitForState(page, 'the stake to be taken', (s) => s.account.credits < before.account.credits);
    // The stake and the decided win are saved at once; close the tab (no
    // unload handlers: a kill) as soon as those saves are confirmed.
    await page.waitForFunction((count) => Module.qsStorage.completed > count && Module.qsStorage.pending === 0,
                               {}, persisted);
    await page.close({runBeforeUnload: false});
    const {page: again, shown} = await d.openLobby(browser, url());
    assert.equal(shown.account.credits, spinning.account.credits + spinning.games['1'].paid * d.denomination,
                 'the reopened game is not the one last saved');
    await again.close();
  });

  scenario('the settings, the schedule and the saved game are kept in the browser across a reload, which is ' +
           'asked to keep them for good after the first save that follows a click', async (browser, {url}) => {
    const {page, shown} = await d.openLobby(browser, url());
    assert.equal(shown.settings.sound, true);
    await page.waitForFunction(() => Module.qsStorage.completed > 0 && Module.qsStorage.pending === 0);
    assert.equal(await page.evaluate(() => window.qsPersistAsks), 0, 'asked while the page opened');
    const settings = await d.openSettings(page);
    await d.click(page, d.pathOf(settings.stage, 'sound_btn'));
    await d.waitForState(page, 'the sound to go off', (s) => s.settings.sound === false);
    await page.waitForFunction(() => window.qsPersistAsks === 1, {timeout: 5000});
    await d.click(page, d.pathOf(settings.stage, 'close_btn'));
    const reopened = await d.openSettings(page);
    await d.click(page, d.pathOf(reopened.stage, 'tab_game_btn'));
    const gameTab = await d.waitForState(page, 'the game\'s tab', (s) => d.findNode(s.stage, 'storage_txt') !== null);
    assert.ok(['KEPT FOR GOOD', 'MAY BE CLEARED'].includes(d.findNode(gameTab.stage, 'storage_txt').text),
              'the settings page does not say whether the browser keeps the game');
    await d.click(page, d.pathOf(settings.stage, 'close_btn'));
    await page.waitForFunction(() => Module.qsStorage.pending === 0);
    await page.reload();
    const reloaded = await d.waitForState(page, 'the lobby after the reload', d.inLobby);
    assert.equal(reloaded.settings.sound, false, 'the sound setting was not kept');
    const files = await d.keptFiles(page);
    // The database in one file: its rollback journal is gone after each commit.
    assert.deepEqual(Object.keys(files).sort(), ['notifications.json', 'properties.db', 'settings.json']);
    assert.match(files['settings.json'], /"mute": *true/);
    const schedule = JSON.parse(files['notifications.json']).notifications.map((n) => n.id).sort();
    assert.deepEqual(schedule, [1101, 1102], 'the weekly bonuses are not scheduled');
    assert.ok(files['properties.db'].startsWith('SQLite format 3'), 'the saved game is not an SQLite file');
  });

  scenario('a sandbox purchase is credited exactly once', async (browser, {url}) => {
    const {page, shown} = await d.openLobby(browser, url() + '?store=sandbox');
    await chooseFirstPack(page);
    await d.waitForState(page, 'the store dialog', (s) => d.findNode(s.stage, 'store_dialog_mc') !== null);
    await d.click(page, 'store_dialog_mc.buy_btn');
    const bought = await d.waitForState(page, 'the purchase message', (s) => s.message.includes('CREDITS ADDED'));
    assert.equal(bought.message, '1,000 + 1,000 BONUS CREDITS ADDED');
    assert.equal(bought.account.credits, shown.account.credits + 2000 * d.denomination, 'the pack was not credited once');
    await d.sleep(500);
    await page.reload();
    const reloaded = await d.waitForState(page, 'the lobby after the reload', d.inLobby);
    assert.equal(reloaded.account.credits, bought.account.credits, 'the purchase was credited again or lost');
  });

  scenario('without a store nothing offers to buy: BUY and a missing ticket say so plainly', async (browser, {url}) => {
    const {page, shown} = await d.openLobby(browser, url() + '?store=none');
    assert.equal(d.findNode(shown.stage, 'first_deposit_mc'), null, 'the first-purchase offer shows without a store');
    await d.click(page, d.lobbyPath + '.button_buy_mc');
    const refused = await d.waitForState(page, 'the refusal', (s) => s.message !== '');
    assert.equal(refused.message, 'PURCHASES ARE NOT AVAILABLE HERE');
    assert.equal(d.findNode(refused.stage, 'payments_mc'), null, 'packs were offered without a store');
    await d.press(page, 'c');
    await d.waitForState(page, 'the cards bonus', (s) => s.page.class === 'CardsBonus' && s.page.status >= 0);
    await d.press(page, '4');  // the gold ticket, which is not held
    const ticket = await d.waitForState(page, 'the refusal of the ticket', (s) => s.message !== '');
    assert.equal(ticket.message, 'PURCHASES ARE NOT AVAILABLE HERE');
    assert.equal(d.findNode(ticket.stage, 'store_dialog_mc'), null, 'a store dialog opened without a store');
    assert.equal(ticket.account.credits, shown.account.credits);
  });

  scenario('on a phone held upright the game shows turned over the whole screen, and a touch starts the sound, ' +
           'opens a game and spins it', async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url(), d.phone);
    await d.sleep(500);
    const image = await d.screenshot(page, 'lobby-phone-390x844');
    const canvas = await page.$eval('#canvas', (c) => ({width: c.width, height: c.height}));
    assert.deepEqual(canvas, {width: 390 * 3, height: 844 * 3}, 'the canvas is not drawn at the screen\'s density');
    // Turned a quarter to the right: the lobby's balance (top right of the
    // game) shows at the bottom right of the upright screen.
    const plaque = await page.evaluate((p) => Module.qsScreenArea(p), d.lobbyPath + '.balance_plaque_mc');
    assert.ok(plaque.x > 390 / 2 && plaque.y > 844 / 2, 'the game is not turned: ' + JSON.stringify(plaque));
    assert.ok(plaque.height > plaque.width, 'the balance plaque is not turned');
    assert.ok(d.colourVariety(image) > 200, 'the game is not drawn');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended', 'sound started before any touch');
    const opened = await d.openOndavira(page, true);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', {timeout: 5000});
    await d.screenshot(page, 'ondavira-phone-390x844');
    // START sits at the screen's edge once turned, where a wrongly turned touch would miss it.
    await d.tap(page, d.pathOf(opened.stage, 'button7_mc'));
    await d.waitForState(page, 'the spin\'s stake to be taken', (s) => s.account.credits < opened.account.credits);
  });

  scenario('the canvas follows the window, and the game its size', async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url());
    const before = await page.evaluate((p) => Module.qsScreenArea(p), 'client_mc');
    await page.setViewport({width: 1000, height: 640, deviceScaleFactor: 1});
    await page.waitForFunction(() => document.getElementById('canvas').width === 1000);
    const canvas = await page.$eval('#canvas', (c) => ({width: c.width, height: c.height}));
    assert.deepEqual(canvas, {width: 1000, height: 640});
    await d.sleep(300);
    const after = await page.evaluate((p) => Module.qsScreenArea(p), 'client_mc');
    assert.ok(Math.abs(after.height - 640) < 1 && Math.abs(before.height - 800) < 1,
              'the game does not fill the window\'s height: ' + JSON.stringify([before, after]));
    const image = await d.screenshot(page, 'lobby-1000x640');
    assert.ok(d.colourVariety(image) > 200, 'the game is not drawn');
  });
};
