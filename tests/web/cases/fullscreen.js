// The full-screen switch and the browser agree: full screen starts on the
// switch's own click, and the switch (and the setting kept) follows the
// browser leaving it.
'use strict';

const assert = require('node:assert/strict');
const d = require('../page_driver');

const fullscreenNow = (page) => page.evaluate(() => document.fullscreenElement !== null);

module.exports = (scenario) => {
  scenario('full screen starts on the switch\'s own click, and the switch follows document.exitFullscreen()',
           async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url());
    const settings = await d.openSettings(page);
    await d.click(page, d.pathOf(settings.stage, 'tab_game_btn'));
    const gameTab = await d.waitForState(page, 'the game\'s tab', (s) => d.pathOf(s.stage, 'fullscreen_btn') !== null);
    assert.equal(await fullscreenNow(page), false);
    await d.click(page, d.pathOf(gameTab.stage, 'fullscreen_btn'));
    // No other click: the request ran inside that one's user gesture.
    await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 3000});
    await d.waitForState(page, 'the switch on', (s) => s.settings.fullscreen === true);
    await page.evaluate(() => document.exitFullscreen());
    const left = await d.waitForState(page, 'the switch to follow', (s) => s.settings.fullscreen === false);
    const switchNode = d.findNode(left.stage, 'fullscreen_btn');
    assert.equal(switchNode.frame, 1, 'the switch still shows ON');
    await page.waitForFunction(() => Module.qsStorage.pending === 0);
    const files = await d.keptFiles(page);
    assert.match(files['settings.json'], /"fullscreen": *false/, 'the kept setting is still on');
    // A reload starts out of full screen, the switch with it.
    await page.reload();
    const reloaded = await d.waitForState(page, 'the lobby after the reload', d.inLobby);
    assert.equal(reloaded.settings.fullscreen, false);
    assert.equal(await fullscreenNow(page), false);
  });
};
