#include "client/game_client.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/page/tombaleth_game.h"
#include "slots/games/tombaleth/page/tombaleth_timings.h"

#include <array>

namespace qs {

namespace {

constexpr std::array<const char*, 4> framePlayedParts{"background_mc.top_mc", "background_mc.bottom_mc",
                                                      "background_mc.left_mc", "background_mc.right_mc"};
constexpr std::array<const char*, 4> frameSeparators{"background_mc.sep0_mc", "background_mc.sep1_mc",
                                                     "background_mc.sep2_mc", "background_mc.sep3_mc"};

// The award's line once the book has made its choice, while the page waits for a key.
constexpr const char* symbolChosenText = "THE BONUS SYMBOL IS CHOSEN";

}  // namespace

// --- Award sequence ----------------------------------------------------------------------

void TombalethGame::showBonusWin() {
    setGameStatus(busyStatus);
    block(timerNames.bonus, true);
    removeAllSounds();
    showMessageFrame(freeGamesPromptFrame);
    clip("message_mc.message_mc").gotoAndStop(1);
    if (game.freeGames <= tables.freeGames) {
        startFirstAward();
        return;
    }
    // More free games during free games: the book stays at rest, the symbol stays.
    show("main_bonus_message_mc", true);
    showAwardMessageFrame(moreFreeGamesMessage);
    playSound("SoundTBLBonusStart");
    after(timerNames.waitBonus, tombalethTimings.waitBonusTimeout, [this] { waitBonus(); });
}

// The books on the screen light up and the frame round the reels turns to its
// free-games look; the book opens once that has run its course.
void TombalethGame::startFirstAward() {
    playSound("SoundTBLBonusInit");
    for (const int cell : cellsHolding(game.slots, TombalethMath::book)) {
        if (MovieClip* picture = pictureAt(cell)) {
            picture->gotoAndPlay("f3");
        }
    }
    for (const char* part : framePlayedParts) {
        clip(part).gotoAndPlay("f1");
    }
    for (const char* part : frameSeparators) {
        clip(part).gotoAndStop("f1");
    }
    after(openBookTimer, tombalethTimings.bookAnimationTimeout, [this] { openBook(); });
}

void TombalethGame::openBook() {
    playSound("SoundTBLBonusBookOpen");
    show("main_bonus_message_mc", true);
    showAwardMessageFrame(freeGamesWonMessage);
    clip("background_mc.top_mc").gotoAndPlay("f0");
    MovieClip& bonusBook = book();
    bonusBook.visible = true;
    bonusBook.gotoAndPlay(1);
    bonusBook.onEnterFrame = [this] { openBookAnimation(); };
}

// Display-frame notice of the opening book; replacing the notice here is
// safe, as the runtime calls a copy of it.
void TombalethGame::openBookAnimation() {
    MovieClip& bonusBook = book();
    if (bonusBook.currentFrame() < tombalethTimings.bookOpenedFrame) {
        return;
    }
    bonusBook.gotoAndStop(tombalethTimings.bookOpenedFrame);
    bonusBook.onEnterFrame = nullptr;
    MovieClip& symbols = clip("bonus_book_mc.bonus_sym_mc");
    symbols.gotoAndPlay(client().presentationRandom().randRange(1, symbols.totalFrames()));
    loopSound("SoundTBLBonusSymbolChange");
    after(selectSymbolTimer, tombalethTimings.symbolAnimationTimeout, [this] { selectSymbol(); });
}

void TombalethGame::selectSymbol() {
    removeAllSounds();
    clip("bonus_book_mc.bonus_sym_mc").gotoAndStop(1 + state.bonusSymbol);
    clip("background_mc.top_mc").gotoAndPlay("f2");
    MovieClip& bonusBook = book();
    bonusBook.gotoAndPlay(tombalethTimings.bookOpenedFrame + 1);
    bonusBook.onEnterFrame = [this] { moveBookAnimation(); };
    // The award no longer says the book is still choosing.
    setText("main_bonus_message_mc.message_mc.award_txt", symbolChosenText);
    playSound("SoundTBLBonusStart");
    after(timerNames.waitBonus, tombalethTimings.waitBonusTimeout, [this] { waitBonus(); });
}

// Display-frame notice of the book on its way to rest: it carries the bonus
// symbol's picture and pays, and stops at its last frame.
void TombalethGame::moveBookAnimation() {
    MovieClip& bonusBook = book();
    clip("bonus_book_mc.book_mc.symbol_mc").gotoAndStop(1 + 3 * state.bonusSymbol);
    setText("bonus_book_mc.book_mc.book_txt", getBonusSymbolPaymentsText(state.bonusSymbol, game.betPerLine));
    if (bonusBook.currentFrame() >= bonusBook.totalFrames()) {
        bonusBook.gotoAndStop(bonusBook.totalFrames());
        bonusBook.onEnterFrame = nullptr;
    }
}

// --- Wait, start and end ------------------------------------------------------------------

void TombalethGame::waitBonus() {
    cancelTimeout(timerNames.waitBonus);
    removeAllSounds();
    showFreeGamesBanner(true);
    musicDue = true;  // the key that starts the free spins starts their music
    SlotPage::waitBonus();
}

void TombalethGame::hideBonus() {
    resetFrameParts();
    MovieClip& bonusBook = book();
    bonusBook.onEnterFrame = nullptr;
    bonusBook.gotoAndStop(1);
    bonusBook.visible = false;
    SlotPage::hideBonus();
}

// --- The book and the frame at rest ---------------------------------------------------------

void TombalethGame::showRestingBook() {
    MovieClip& bonusBook = book();
    bonusBook.visible = true;
    bonusBook.gotoAndStop(bonusBook.totalFrames());
    clip("bonus_book_mc.book_mc.symbol_mc").gotoAndStop(1 + 3 * state.bonusSymbol);
    setText("bonus_book_mc.book_mc.book_txt", getBonusSymbolPaymentsText(state.bonusSymbol, game.betPerLine));
}

void TombalethGame::showFramePartsAtRest() {
    for (const auto& parts : {framePlayedParts, frameSeparators}) {
        for (const char* part : parts) {
            MovieClip& framePart = clip(part);
            framePart.gotoAndStop(framePart.totalFrames());
        }
    }
}

void TombalethGame::resetFrameParts() {
    for (const auto& parts : {framePlayedParts, frameSeparators}) {
        for (const char* part : parts) {
            clip(part).gotoAndStop(1);
        }
    }
}

}  // namespace qs
