// A phone in the hand: every touch target takes a thumb (44 CSS pixels about
// its middle are its own) and no key is hinted on a device without keys.
// Measured from the page's own layout, on every screen a player meets first.
'use strict';

const assert = require('node:assert/strict');
const d = require('../page_driver');

const thumb = 44;  // CSS pixels

// Targets whose thumb-wide square, about their middle, goes elsewhere: each
// with where the touch went instead. Points off the screen are not touched.
async function crowdedTargets(page, viewport) {
  return page.evaluate((half, width, height) => {
    const crowded = [];
    for (const target of Module.qsTouchTargets()) {
      const middleX = target.x + target.width / 2;
      const middleY = target.y + target.height / 2;
      for (const dx of [-half, 0, half]) {
        for (const dy of [-half, 0, half]) {
          const x = middleX + dx;
          const y = middleY + dy;
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          const reached = Module.qsTargetAt(x, y);
          if (reached !== target.path) {
            crowded.push(target.path + ' at ' + Math.round(x) + ',' + Math.round(y) + ' reaches ' + (reached || 'nothing'));
          }
        }
      }
    }
    return crowded;
  }, thumb / 2 - 0.5, viewport.width, viewport.height);
}

async function everyTargetTakesAThumb(page, viewport, where) {
  assert.ok((await page.evaluate(() => Module.qsTouchTargets())).length > 0, 'no touch target on ' + where);
  assert.deepEqual(await crowdedTargets(page, viewport), [], 'targets too small or too close on ' + where);
}

module.exports = (scenario) => {
  for (const viewport of [d.phone, d.phoneLandscape]) {
    const name = viewport.width + 'x' + viewport.height;
    scenario('on a ' + name + ' phone every target takes a thumb and no key is hinted',
             async (browser, {url}) => {
      const {page} = await d.openLobby(browser, url(), viewport);
      await everyTargetTakesAThumb(page, viewport, 'the lobby');
      const settings = await d.openSettings(page, true);
      await everyTargetTakesAThumb(page, viewport, 'the settings page');
      for (const hint of ['keys_txt', 'keys2_txt']) {
        assert.equal(d.findNode(settings.stage, hint), null, hint + ' hints at keys on a phone');
      }
      await d.tap(page, d.pathOf(settings.stage, 'close_btn'));
      const game = await d.openOndavira(page, true);
      await everyTargetTakesAThumb(page, viewport, 'Ondavira');
      for (let info = 0; info < 3; ++info) {
        await d.tap(page, d.pathOf(game.stage, 'button1_mc'));
        await d.sleep(800);  // the page slides in before INFO means anything again
      }
      // The page slid out may still be under the history page.
      const prompts = (s) => d.findNodes(s.stage, 'next_txt').map((node) => node.text);
      const history = await d.waitForState(page, 'the history page', (s) =>
        prompts(s).some((text) => /RETURN TO THE GAME/.test(text)));
      assert.ok(prompts(history).includes('PRESS INFO TO RETURN TO THE GAME'), prompts(history).join(', '));
    });
  }
};
