#include "slots/games/pirrano/page/pirrano_hooks.h"

#include "client/money_text.h"

#include "client/game_client.h"
#include "slots/engine/page/present/bet_lines.h"
#include "slots/engine/page/present/free_games_messages.h"
#include "slots/engine/page/present/reels_presenter.h"
#include "slots/engine/page/present/win_list.h"
#include "slots/engine/math/win_actions.h"
#include "slots/engine/page/slot_page.h"
#include "slots/engine/page/win_sound.h"
#include "slots/games/pirrano/page/pirrano_figure_timings.h"
#include "slots/games/pirrano/pirrano.h"

namespace qs {

std::shared_ptr<Page> Pirrano::makePage(GameClient& client) {
    return std::make_shared<SlotPage>(client, pirranoMath(), presentation(), std::make_unique<PirranoHooks>());
}

// The ship's picture shows the island's look on the last reel, every other
// symbol its still frame, whatever animation it stood in before.
void PirranoHooks::placeSymbol(MovieClip& clip, int symbol, int reel) const {
    clip.gotoAndStop(symbol + 1);
    if (clip.numChildren() == 0) {
        return;
    }
    if (auto* picture = dynamic_cast<MovieClip*>(clip.childAt(0))) {
        if (symbol == PirranoMath::bonus && reel == reelCount - 1) {
            picture->gotoAndStop("f2");
        } else {
            picture->gotoAndStop(1);
        }
    }
}

namespace {

using Type = PirranoWinEntry::Type;

std::string entryTypeText(Type type) {
    switch (type) {
        case Type::line: return "LINE PAYS";
        case Type::scatter: return "SCATTER PAYS";
        case Type::bonus: return "BONUS PAYS";
        default: return "";
    }
}

}  // namespace

const PirranoMath& PirranoHooks::pirrano() const { return pirranoMath(); }

bool PirranoHooks::freeGamesStarted() const { return scene().game().freeGame > 0; }

PirranoProperties& PirranoHooks::state() const { return scene().gameAs<PirranoProperties>(); }

void PirranoHooks::setUpArtwork() { piratesLayer().onEnterFrame = [this] { watchShip(); }; }

MovieClip* PirranoHooks::symbolPicture(int reel, int row) const { return parts().reels.pictureAt(cellOf(reel, row)); }

// --- Spin ----------------------------------------------------------------------

// A free spin keeps what plays, starts the music if the last win list ended
// it, and sets the boats moving; the reels wait for them.
void PirranoHooks::startSpinSounds(bool freeSpin) {
    boatsMoving = false;
    if (!freeSpin) {
        SlotGameHooks::startSpinSounds(freeSpin);
        return;
    }
    if (bonusMusicID < 0) {
        bonusMusicID = scene().loopSound("Sound" + scene().presentation().bonusMusicSound);
    }
    boatMovingEnded = false;
    startBoats();
}

SpinContext PirranoHooks::fillerContext() const {
    SpinContext filler;
    filler.freeGamesTotal = freeGamesStarted() ? scene().game().freeGames : 0;
    return filler;
}

SpinContext PirranoHooks::presentationContext() const {
    return freeGamesStarted() ? pirrano().spinContext(scene().game()) : SpinContext{};
}

// --- Win list --------------------------------------------------------------------

std::vector<WinAction> PirranoHooks::buildWinActions(int) {
    PirranoWinList list = buildPirranoWinList(pirrano(), state(), freeGamesStarted());
    entries = std::move(list.entries);
    animatedPirates = list.animatedPirates;
    linesShown = false;
    chestEntryIndex = -1;
    parts().wins.setTotalWin(list.totalWin);
    if (!entries.empty() || scene().game().freeGames == 0) {
        // Free spins without a win keep their music.
        scene().removeAllSounds();
        bonusMusicID = -1;
        boatSoundID = -1;
        swimSoundID = -1;
    }
    // The engine steps through one action per entry and animates the marked cells.
    std::vector<WinAction> actions(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        actions[index].win = entries[index].win;
    }
    if (!actions.empty()) {
        actions.front().cells = std::move(list.markedCells);
    }
    return actions;
}

int PirranoHooks::showWinAction(int index) {
    const PirranoWinEntry& entry = entries[index];
    const bool chest = entry.type == Type::chest;
    if (!chest) {
        parts().wins.addWinnerPaid(entry.win);
    }
    scene().setText("win_action_type_txt", entryTypeText(entry.type));
    scene().setText("win_action_paid_txt", entry.win == 0 || chest ? "" : creditsAmount(entry.win));
    if (entry.win != 0 && !chest) {
        showWinnerPaid();
    }
    switch (entry.type) {
        case Type::line:
            showLineEntry(entry);
            return playEntrySound(scene().presentation().combsTimeoutIndexes[entry.slot][entry.slots - 1], entry.win);
        case Type::scatter:
            return playEntrySound(scene().presentation().combsTimeoutIndexes[PirranoMath::scatter][entry.slots - 1],
                                  entry.win);
        case Type::bonus:
            if (MovieClip* island = symbolPicture(reelCount - 1, entry.islandIndex)) {
                island->gotoAndPlay("f3");
            }
            startShipLeaving(entry.shipIndex);
            return playEntrySound(pirranoFigureTimings.pirateSoundIndex, entry.win);
        case Type::pirate:
            startShipLeaving(entry.shipIndex);
            return playEntrySound(pirranoFigureTimings.pirateSoundIndex, entry.win);
        case Type::shark:
            if (MovieClip* shark = symbolPicture(entry.pirateIndex, entry.sharkIndex)) {
                shark->gotoAndPlay("f1");
            }
            removeFigure(entry.pirateIndex);
            return playEntrySound(pirranoFigureTimings.sharkSoundIndex, entry.win);
        case Type::chest:
            startChestChain(index);
            return 0;
    }
    return 0;
}

// The figures that stand on a paying line cheer from the first line shown.
void PirranoHooks::showLineEntry(const PirranoWinEntry& entry) {
    if (!linesShown) {
        linesShown = true;
        for (int reel = 0; reel < reelCount; ++reel) {
            if (animatedPirates[reel] && piratesMc[reel]) {
                piratesMc[reel]->gotoAndPlay("f1");
            }
        }
        animatedPirates.fill(false);
    }
    parts().lines.showLine(entry.line, entry.slots + 1);
}

// A chest moves the pass on itself when its chain ends.
void PirranoHooks::afterWinAction(int index, int duration) {
    if (entries[index].type != Type::chest) {
        SlotGameHooks::afterWinAction(index, duration);
    }
}

// Plays the entry's sound, after a ring for a big win; returns how long the entry stays (ms).
int PirranoHooks::playEntrySound(int combination, int win) {
    // Row 10 pays no line, so it yields the ring alone.
    const SlotPresentation& presentation = scene().presentation();
    WinSound sound = winSound(presentation, PirranoMath::bonus, 1, win);
    sound.combination = combination;
    sound.duration += presentation.combsTimeouts[combination];
    const std::string combinationSound = "Sound" + presentation.combsSounds[combination];
    if (sound.ring < 0) {
        scene().playSound(combinationSound);
    } else {
        scene().playSound("Sound" + presentation.combsSounds[sound.ring],
                          [this, combinationSound] { scene().playSound(combinationSound); });
    }
    return sound.duration;
}

void PirranoHooks::hideWinAction(int index) {
    scene().setText("win_action_type_txt", "");
    scene().setText("win_action_paid_txt", "");
    const PirranoWinEntry& entry = entries[index];
    if (entry.type == Type::line) {
        parts().lines.removeLine(entry.line);
    } else if (entry.type == Type::bonus) {
        if (MovieClip* island = symbolPicture(reelCount - 1, entry.islandIndex)) {
            island->gotoAndStop("f2");
        }
    }
}

// Always plural here: "21 CREDITS WON".
void PirranoHooks::showWinnerPaid() {
    const WinList& wins = parts().wins;
    scene().setMessageText(std::to_string(wins.winnerPaid()) + " CREDITS WON");
    scene().showWin(WinPlaque::win, wins.winShown());
}

// --- Free games ------------------------------------------------------------------

// The award shows at once and waits for a key, with no hold time.
void PirranoHooks::presentAward(std::function<void()> done) {
    parts().freeGames.showAwardMessage();
    scene().removeSimpleSounds();
    done();
}

void PirranoHooks::freeGamesEnding() {
    bonusMusicID = -1;
    boatSoundID = -1;
}

}  // namespace qs
