/*
 * Decides whether a win earns the big-win overlay, starts it with its fanfare, and lets the skip
 * input end it early.
 */
#include "slots/engine/page/present/celebration.h"

#include "client/game_client.h"
#include "client/input_interface.h"
#include "slots/engine/page/art/big_win_art.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

Celebration::Celebration(SlotScene& scene)
    : scene(scene), bigWin(std::make_unique<BigWinOverlay>(makeBigWinArt(scene.client().catalogue()))) {}

void Celebration::celebrate(Money win, std::int64_t durationMs) {
    const SlotGameProperties& game = scene.game();
    const BigWinLevel level = bigWinLevel(win, static_cast<Money>(game.lines) * game.betPerLine);
    if (!enabled || level == BigWinLevel::none) {
        return;
    }
    bigWin->show(level, win, durationMs);
    // Level none has returned above, so the lowest level, 1, picks entry 0.
    scene.playSound(bigWinSounds[static_cast<int>(level) - 1]);
    scene.client().inputInterface().setSkipHandler([this] { end(); });
}

void Celebration::end() {
    // Without a celebration on show, the skip handler is left untouched.
    if (!bigWin->isShown()) {
        return;
    }
    bigWin->hide();
    scene.client().inputInterface().setSkipHandler({});
}

}  // namespace qs
