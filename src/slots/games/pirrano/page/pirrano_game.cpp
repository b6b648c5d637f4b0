#include "slots/games/pirrano/page/pirrano_game.h"

#include "client/game_client.h"
#include "slots/engine/math/win_actions.h"
#include "slots/engine/page/win_sound.h"
#include "slots/games/pirrano/page/pirrano_figure_timings.h"
#include "slots/games/pirrano/pirrano.h"

namespace qs {

std::shared_ptr<Page> Pirrano::makePage(GameClient& client) { return std::make_shared<PirranoGame>(client); }

namespace {

using Type = PirranoWinEntry::Type;

// The ship's picture shows the island's look on the last reel, every other
// symbol its still frame, whatever animation it stood in before.
void placePirranoSymbol(MovieClip& clip, int symbol, int reel) {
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

std::string entryTypeText(Type type) {
    switch (type) {
        case Type::line: return "LINE PAYS";
        case Type::scatter: return "SCATTER PAYS";
        case Type::bonus: return "BONUS PAYS";
        default: return "";
    }
}

}  // namespace

PirranoGame::PirranoGame(GameClient& client) : SlotPage(client, pirranoMath(), Pirrano::presentation()), pirrano(pirranoMath()) {
    open();
}

void PirranoGame::setUpGameArtwork() {
    SlotReels& reelSet = reels();
    reelSet.setSymbolPlacer(placePirranoSymbol);
    for (int index = 0; index < SlotReels::clipCount; ++index) {
        MovieClip& clip = *reelSet.clipAt(index);
        reelSet.showSymbol(clip, clip.currentFrame() - 1, index / SlotReels::clipsPerReel);
    }
    piratesLayer().onEnterFrame = [this] { watchShip(); };
}

MovieClip* PirranoGame::symbolPicture(int reel, int row) const {
    MovieClip* clip = slotReels->getSlotMc(reel, row);
    if (!clip || clip->numChildren() == 0) {
        return nullptr;
    }
    return dynamic_cast<MovieClip*>(clip->childAt(0));
}

// --- Spin ----------------------------------------------------------------------

// A free spin keeps what plays, starts the music if the last win list ended
// it, and sets the boats moving; the reels wait for them.
void PirranoGame::startSpinSounds(bool freeSpin) {
    boatsMoving = false;
    if (!freeSpin) {
        SlotPage::startSpinSounds(freeSpin);
        return;
    }
    if (bonusMusicID < 0) {
        bonusMusicID = loopSound("Sound" + presentation.bonusMusicSound);
    }
    boatMovingEnded = false;
    startBoats();
}

SpinContext PirranoGame::fillerContext() const {
    SpinContext filler;
    filler.freeGamesTotal = freeGamesStarted() ? game.freeGames : 0;
    return filler;
}

SpinContext PirranoGame::presentationContext() const {
    return freeGamesStarted() ? pirrano.spinContext(game) : SpinContext{};
}

// --- Win list --------------------------------------------------------------------

std::vector<WinAction> PirranoGame::buildWinActions(int) {
    PirranoWinList list = buildPirranoWinList(pirrano, state(), freeGamesStarted());
    entries = std::move(list.entries);
    animatedPirates = list.animatedPirates;
    linesShown = false;
    chestEntryIndex = -1;
    totalWin = list.totalWin;
    if (!entries.empty() || game.freeGames == 0) {
        // Free spins without a win keep their music.
        removeAllSounds();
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

int PirranoGame::showWinAction(int index) {
    const PirranoWinEntry& entry = entries[index];
    const bool chest = entry.type == Type::chest;
    if (!chest) {
        winnerPaid += entry.win;
    }
    setText("win_action_type_txt", entryTypeText(entry.type));
    setText("win_action_paid_txt", entry.win == 0 || chest ? "" : std::to_string(entry.win));
    if (entry.win != 0 && !chest) {
        showWinnerPaid();
    }
    switch (entry.type) {
        case Type::line:
            showLineEntry(entry);
            return playEntrySound(presentation.combsTimeoutIndexes[entry.slot][entry.slots - 1], entry.win);
        case Type::scatter:
            return playEntrySound(presentation.combsTimeoutIndexes[PirranoMath::scatter][entry.slots - 1], entry.win);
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
void PirranoGame::showLineEntry(const PirranoWinEntry& entry) {
    if (!linesShown) {
        linesShown = true;
        for (int reel = 0; reel < reelCount; ++reel) {
            if (animatedPirates[reel] && piratesMc[reel]) {
                piratesMc[reel]->gotoAndPlay("f1");
            }
        }
        animatedPirates.fill(false);
    }
    showLine(entry.line, entry.slots + 1);
}

// A chest moves the pass on itself when its chain ends.
void PirranoGame::afterWinAction(int index, int duration) {
    if (entries[index].type != Type::chest) {
        SlotPage::afterWinAction(index, duration);
    }
}

// Plays the entry's sound, after a ring for a big win; returns how long the entry stays (ms).
int PirranoGame::playEntrySound(int combination, int win) {
    // Row 10 pays no line, so it yields the ring alone.
    WinSound sound = winSound(presentation, PirranoMath::bonus, 1, win);
    sound.combination = combination;
    sound.duration += presentation.combsTimeouts[combination];
    const std::string combinationSound = "Sound" + presentation.combsSounds[combination];
    if (sound.ring < 0) {
        playSound(combinationSound);
    } else {
        playSound("Sound" + presentation.combsSounds[sound.ring], [this, combinationSound] { playSound(combinationSound); });
    }
    return sound.duration;
}

void PirranoGame::hideWinAction(int index) {
    setText("win_action_type_txt", "");
    setText("win_action_paid_txt", "");
    const PirranoWinEntry& entry = entries[index];
    if (entry.type == Type::line) {
        removeLine(entry.line);
    } else if (entry.type == Type::bonus) {
        if (MovieClip* island = symbolPicture(reelCount - 1, entry.islandIndex)) {
            island->gotoAndStop("f2");
        }
    }
}

// Always plural here: "21 CREDITS WON".
void PirranoGame::showWinnerPaid() {
    setMessageText(std::to_string(winnerPaid) + " CREDITS WON");
    setText("win_txt", "WIN " + std::to_string(game.paid() + winnerPaid - totalWin));
}

// --- Free games ------------------------------------------------------------------

// The award shows at once and waits for a key, with no hold time.
void PirranoGame::showBonusWin() {
    showAwardMessage();
    removeSimpleSounds();
    waitBonus();
}

void PirranoGame::endBonus() {
    bonusMusicID = -1;
    boatSoundID = -1;
    SlotPage::endBonus();
}

void PirranoGame::hideBonus() {
    removeAllFigures();
    SlotPage::hideBonus();
}

}  // namespace qs
