/*
 * Keeps the bet texts, the line markers and the lines over the reels in step with the game's line
 * count and bet per line. Two arrays hold one clip per pay line, at index line - 1, and an empty
 * entry means that nothing is drawn. Clips are made on first need and reused after that.
 */
#include "slots/engine/page/present/bet_lines.h"

#include "client/money_text.h"

#include "client/game_client.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/page/slot_scene.h"

namespace qs {

void BetLines::show(bool withLines) {
    const SlotGameProperties& game = scene.game();
    scene.setText("lines_bet_txt", std::to_string(game.lines));
    scene.setText("total_bet_txt", creditsAmount(Money{game.lines} * game.betPerLine));
    for (int line = 1; line <= payLineCount; ++line) {
        const bool active = line <= game.lines;
        if (!active || !withLines) {
            removeLine(line);
        }
        // A line already drawn is left alone, so it keeps the marked frame an earlier showLine()
        // gave it.
        if (withLines && active && !lineClips[line - 1]) {
            showLine(line, 1);
        }
        showMarker(line, active);
    }
}

void BetLines::showMarker(int line, bool active) {
    auto& markers = scene.partAs<Container>("lines_bet_mc");
    std::shared_ptr<MovieClip>& marker = betMarkers[line - 1];
    if (!active && marker) {
        markers.removeChild(marker.get());
        marker.reset();
    }
    if (!active) {
        return;
    }
    if (!marker) {
        marker = scene.client().catalogue().createAs<MovieClip>("CommonGameLinesBet");
        marker->gotoAndStop(line);
        markers.addChild(marker);
    }
    // The price is written to existing markers as well, since the bet can change while the line
    // stays active.
    for (const char* side : {"left_txt", "right_txt"}) {
        ClientPage::partIn<TextField>(marker.get(), side).setText(creditsAmount(scene.game().betPerLine));
    }
}

void BetLines::showBet() {
    const SlotGameProperties& game = scene.game();
    scene.setText("bet_line_txt", creditsAmount(game.betPerLine));
    scene.setText("total_bet_txt", creditsAmount(Money{game.betPerLine} * game.lines));
    show(true);
}

void BetLines::showLine(int line, int markedFrame) {
    std::shared_ptr<MovieClip>& lineClip = lineClips[line - 1];
    if (!lineClip) {
        lineClip = scene.client().catalogue().createAs<MovieClip>("CommonGameLines");
        lineClip->gotoAndStop(line);
        scene.partAs<Container>("lines_win_mc").addChild(lineClip);
    }
    // Set on every call, so a drawn line can change its mark without being rebuilt.
    ClientPage::partIn<MovieClip>(lineClip.get(), "line_mc").gotoAndStop(markedFrame);
}

void BetLines::removeLine(int line) { ClientPage::discard(lineClips[line - 1]); }

}  // namespace qs
