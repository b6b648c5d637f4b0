#include "client/game_client.h"
#include "slots/engine/page/present/reels_presenter.h"
#include "slots/engine/page/slot_scene.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/page/tombaleth_hooks.h"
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

void TombalethHooks::presentAward(std::function<void()> done) {
    awardDone = std::move(done);
    SlotScene& page = scene();
    page.removeAllSounds();
    page.showMessageFrame(freeGamesPromptFrame);
    page.clip("message_mc.message_mc").gotoAndStop(1);
    if (page.game().freeGames <= page.tables().freeGames) {
        startFirstAward();
        return;
    }
    // More free games during free games: the book stays at rest, the symbol stays.
    page.show("main_bonus_message_mc", true);
    page.showAwardMessageFrame(moreFreeGamesMessage);
    page.playSound("SoundTBLBonusStart");
    page.after(page.names().waitBonus, tombalethTimings.waitBonusTimeout, awardDone);
}

// The books on the screen light up and the frame round the reels turns to its
// free-games look; the book opens once that has run its course.
void TombalethHooks::startFirstAward() {
    scene().playSound("SoundTBLBonusInit");
    for (const int cell : cellsHolding(scene().game().slots, TombalethMath::book)) {
        if (MovieClip* picture = parts().reels.pictureAt(cell)) {
            picture->gotoAndPlay("f3");
        }
    }
    for (const char* part : framePlayedParts) {
        scene().clip(part).gotoAndPlay("f1");
    }
    for (const char* part : frameSeparators) {
        scene().clip(part).gotoAndStop("f1");
    }
    scene().after(openBookTimer, tombalethTimings.bookAnimationTimeout, [this] { openBook(); });
}

void TombalethHooks::openBook() {
    scene().playSound("SoundTBLBonusBookOpen");
    scene().show("main_bonus_message_mc", true);
    scene().showAwardMessageFrame(freeGamesWonMessage);
    scene().clip("background_mc.top_mc").gotoAndPlay("f0");
    MovieClip& bonusBook = book();
    bonusBook.visible = true;
    bonusBook.gotoAndPlay(1);
    bonusBook.onEnterFrame = [this] { openBookAnimation(); };
}

// Display-frame notice of the opening book; replacing the notice here is
// safe, as the runtime calls a copy of it.
void TombalethHooks::openBookAnimation() {
    MovieClip& bonusBook = book();
    if (bonusBook.currentFrame() < tombalethTimings.bookOpenedFrame) {
        return;
    }
    bonusBook.gotoAndStop(tombalethTimings.bookOpenedFrame);
    bonusBook.onEnterFrame = nullptr;
    MovieClip& symbols = scene().clip("bonus_book_mc.bonus_sym_mc");
    symbols.gotoAndPlay(scene().client().presentationRandom().randRange(1, symbols.totalFrames()));
    scene().loopSound("SoundTBLBonusSymbolChange");
    scene().after(selectSymbolTimer, tombalethTimings.symbolAnimationTimeout, [this] { selectSymbol(); });
}

void TombalethHooks::selectSymbol() {
    scene().removeAllSounds();
    scene().clip("bonus_book_mc.bonus_sym_mc").gotoAndStop(1 + state().bonusSymbol);
    scene().clip("background_mc.top_mc").gotoAndPlay("f2");
    MovieClip& bonusBook = book();
    bonusBook.gotoAndPlay(tombalethTimings.bookOpenedFrame + 1);
    bonusBook.onEnterFrame = [this] { moveBookAnimation(); };
    // The award no longer says the book is still choosing.
    scene().setText("main_bonus_message_mc.message_mc.award_txt", symbolChosenText);
    scene().playSound("SoundTBLBonusStart");
    scene().after(scene().names().waitBonus, tombalethTimings.waitBonusTimeout, awardDone);
}

// Display-frame notice of the book on its way to rest: it carries the bonus
// symbol's picture and pays, and stops at its last frame.
void TombalethHooks::moveBookAnimation() {
    MovieClip& bonusBook = book();
    scene().clip("bonus_book_mc.book_mc.symbol_mc").gotoAndStop(1 + 3 * state().bonusSymbol);
    scene().setText("bonus_book_mc.book_mc.book_txt",
                    getBonusSymbolPaymentsText(state().bonusSymbol, scene().game().betPerLine));
    if (bonusBook.currentFrame() >= bonusBook.totalFrames()) {
        bonusBook.gotoAndStop(bonusBook.totalFrames());
        bonusBook.onEnterFrame = nullptr;
    }
}

// --- Wait, start and end ------------------------------------------------------------------

void TombalethHooks::awardShown() {
    scene().cancelTimeout(scene().names().waitBonus);
    scene().removeAllSounds();
    showFreeGamesBanner(true);
    musicDue = true;  // the key that starts the free spins starts their music
}

void TombalethHooks::hidingFreeGamesTotal() {
    resetFrameParts();
    MovieClip& bonusBook = book();
    bonusBook.onEnterFrame = nullptr;
    bonusBook.gotoAndStop(1);
    bonusBook.visible = false;
}

// --- The book and the frame at rest ---------------------------------------------------------

void TombalethHooks::showRestingBook() {
    MovieClip& bonusBook = book();
    bonusBook.visible = true;
    bonusBook.gotoAndStop(bonusBook.totalFrames());
    scene().clip("bonus_book_mc.book_mc.symbol_mc").gotoAndStop(1 + 3 * state().bonusSymbol);
    scene().setText("bonus_book_mc.book_mc.book_txt",
                    getBonusSymbolPaymentsText(state().bonusSymbol, scene().game().betPerLine));
}

void TombalethHooks::showFramePartsAtRest() {
    for (const auto& parts : {framePlayedParts, frameSeparators}) {
        for (const char* part : parts) {
            MovieClip& framePart = scene().clip(part);
            framePart.gotoAndStop(framePart.totalFrames());
        }
    }
}

void TombalethHooks::resetFrameParts() {
    for (const auto& parts : {framePlayedParts, frameSeparators}) {
        for (const char* part : parts) {
            scene().clip(part).gotoAndStop(1);
        }
    }
}

}  // namespace qs
