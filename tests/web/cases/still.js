// A page where nothing moves costs nothing: no animation frame is asked for
// and nothing is drawn; the next touch is answered at once.
'use strict';

const assert = require('node:assert/strict');
const d = require('../page_driver');

module.exports = (scenario) => {
  scenario('a still game page runs no animation-frame callbacks for 5 s, and answers the next key at once',
           async (browser, {url}) => {
    const {page} = await d.openLobby(browser, url());
    const opened = await d.openOndavira(page);
    // Its sounds are made a turn at a time, on timeouts; then nothing moves.
    const settled = Date.now() + 30000;
    while ((await d.activityDuring(page, 1000)).frames > 0) {
      assert.ok(Date.now() < settled, 'the game page never stands still');
    }
    const still = await d.activityDuring(page, 5000);
    assert.deepEqual(still, {draws: 0, frames: 0}, 'a still page works: ' + JSON.stringify(still));
    await d.press(page, 'Space');
    await d.waitForState(page, 'the spin', (s) => s.account.credits < opened.account.credits, 3000);
    assert.ok((await d.activityDuring(page, 300)).frames > 0, 'the reels turn without animation frames');
  });
};
