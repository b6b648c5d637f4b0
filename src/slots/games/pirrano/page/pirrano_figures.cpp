/*
 * Animates the pirates over the reels in two sequences that advance through frame scripts and a
 * timer. At a free spin startBoats sets the figures moving, and the first landing shifts their
 * places and lets the reels stop. In the win list a leaving ship adds a figure on reel 0, and a
 * chest entry runs through swimming out, opening, showing and swimming back, with chestStep
 * telling the callbacks which stage has ended. piratesMc holds the figures by reel, while
 * chestFigure merely points at one of them.
 */
#include "slots/games/pirrano/page/pirrano_game.h"

#include "client/game_client.h"
#include "runtime/asset_catalogue.h"
#include "slots/games/pirrano/page/pirrano_figure_timings.h"

namespace qs {

namespace {

constexpr int reelStep = 114;  // slotWidth + slotDeltaX
constexpr int rowStep = 100;   // slotHeight

MovieClip& chestOf(MovieClip& figure) { return ClientPage::partIn<MovieClip>(&figure, "chest_mc"); }

}  // namespace

Container& PirranoGame::piratesLayer() const { return partAs<Container>("pirates_mc.pirates_layer"); }

// --- Figures ---------------------------------------------------------------------

// A new figure at rest; its timeline reports the end of a move, of a swim
// and of its chest's opening back to the page.
MovieClipPtr PirranoGame::addFigure(int reel, int row) {
    // A reel has one place, so a figure already there goes first.
    removeFigure(reel);
    auto figure = client().catalogue().createAs<MovieClip>("PirranoPirate");
    figure->gotoAndStop(1);
    figure->x = reel * reelStep;
    figure->y = row * rowStep;
    // The scripts capture a raw pointer: an owning one, stored inside the figure's own script,
    // would keep the figure alive through itself.
    MovieClip* raw = figure.get();
    figure->addFrameScript(pirranoFigureTimings.boatMovingLastFrame, [this, raw] { onBoatMoved(*raw); });
    for (int direction = 0; direction < 9; ++direction) {
        for (const int last : {pirranoFigureTimings.pirateSwimsToChestLastFrame[direction],
                               pirranoFigureTimings.pirateSwimsToBoatLastFrame[direction]}) {
            // Direction 4, the pirate's own cell, has -1 for both ends and needs no script.
            if (last > 0) {
                figure->addFrameScript(last, [this, raw] { onSwimEnded(*raw); });
            }
        }
    }
    MovieClip& chest = chestOf(*figure);
    chest.addFrameScript(chest.totalFrames(), [this, raw] {
        // Only the chest now being opened may report; its clip reaching the last frame at another
        // time must not pay the win again.
        if (chestFigure == raw && chestStep == ChestStep::opening) {
            onChestOpened();
        }
    });
    piratesLayer().addChild(figure);
    piratesMc[reel] = figure;
    return figure;
}

void PirranoGame::removeFigure(int reel) {
    if (MovieClipPtr& figure = piratesMc[reel]) {
        if (Container* layer = figure->parent()) {
            layer->removeChild(figure.get());
        }
        figure.reset();
    }
}

void PirranoGame::removeAllFigures() {
    for (int reel = 0; reel < reelCount; ++reel) {
        removeFigure(reel);
    }
}

// --- Boats ------------------------------------------------------------------------

void PirranoGame::startBoats() {
    // With no figure boatsMoving stays false, as startSpinSounds set it, and holdReelStop does not
    // wait for a landing that would never come.
    for (const MovieClipPtr& figure : piratesMc) {
        if (figure) {
            figure->gotoAndPlay("f3");
            boatsMoving = true;
        }
    }
    if (boatsMoving) {
        boatSoundID = loopSound("SoundPRBoatMove");
    }
}

// Every figure lands one reel further; the first to land shifts the places,
// lets the last reel's figure go and starts the reels' stop.
void PirranoGame::onBoatMoved(MovieClip& figure) {
    // This comes before the early return because every figure must be moved by its own script, and
    // before the removal below because this figure may be the one on the last reel.
    figure.gotoAndStop(1);
    figure.x += reelStep;
    if (boatMovingEnded) {
        return;
    }
    boatMovingEnded = true;
    stopLoop(boatSoundID);
    removeFigure(reelCount - 1);
    // Runs from right to left so that no figure is overwritten before it has moved: figures on
    // reels 0 and 2 end on 1 and 3.
    for (int reel = reelCount - 1; reel > 0; --reel) {
        piratesMc[reel] = std::move(piratesMc[reel - 1]);
    }
    piratesMc[0].reset();
    startReelStop();
}

// --- The ship -------------------------------------------------------------------

void PirranoGame::startShipLeaving(int shipRow) {
    MovieClip* ship = symbolPicture(0, shipRow);
    if (!ship) {
        return;
    }
    ship->gotoAndPlay("f1");
    leavingShip = ship;
    leavingShipRow = shipRow;
}

// Once per display frame: at the ship's third-to-last frame its pirate is in the water.
void PirranoGame::watchShip() {
    // With 40 frames this acts from frame 38 on. Clearing leavingShip makes it happen once per
    // ship.
    if (!leavingShip || leavingShip->currentFrame() < leavingShip->totalFrames() - 2) {
        return;
    }
    leavingShip->gotoAndStop(leavingShip->totalFrames() - 2);
    leavingShip = nullptr;
    addFigure(0, leavingShipRow);
}

// --- Chests ------------------------------------------------------------------------

void PirranoGame::startChestChain(int index) {
    const PirranoWinEntry& entry = entries[index];
    chestEntryIndex = index;
    chestFigure = piratesMc[entry.pirateIndex].get();
    // The step is still set and the usual path taken, so the win is counted and the timer later
    // ends the chain.
    if (!chestFigure) {
        // Nobody to swim: the chest's win shows on its own.
        chestStep = ChestStep::opening;
        onChestOpened();
        return;
    }
    piratesLayer().bringToTop(chestFigure);
    const int first = pirranoFigureTimings.pirateSwimsToChestFirstFrame[entry.animationIndex];
    // The chest lies under the pirate himself, so it opens without a swim.
    if (first < 0) {
        openChest();
        return;
    }
    chestStep = ChestStep::swimmingOut;
    chestFigure->gotoAndPlay(first);
    swimSoundID = loopSound("SoundPRPirateSwim");
}

void PirranoGame::onSwimEnded(MovieClip& figure) {
    if (&figure != chestFigure) {
        return;
    }
    stopLoop(swimSoundID);
    // Both swims end here, and only the step tells them apart. For direction 8, one reel right and
    // one row down, frames 598 to 635 lead to the chest and 636 to 673 back.
    if (chestStep == ChestStep::swimmingOut) {
        openChest();
    } else if (chestStep == ChestStep::swimmingBack) {
        endChestChain();
    }
}

void PirranoGame::openChest() {
    const PirranoWinEntry& entry = entries[chestEntryIndex];
    chestStep = ChestStep::opening;
    chestFigure->gotoAndStop("f2");
    MovieClip& chest = chestOf(*chestFigure);
    chest.x = entry.chestX;
    chest.y = entry.chestY;
    chest.gotoAndPlay("f2");
    playSound("SoundPRChestWin");
}

void PirranoGame::onChestOpened() {
    const PirranoWinEntry& entry = entries[chestEntryIndex];
    chestStep = ChestStep::shown;
    const std::string amount = std::to_string(entry.win);
    if (chestFigure) {
        MovieClip& chest = chestOf(*chestFigure);
        chest.stop();
        ClientPage::partIn<TextField>(&chest, "chest_win_txt").setText(amount);
    }
    // Chest wins are added here, when the chest is open, because showWinAction leaves them out.
    winnerPaid += entry.win;
    setText("win_action_type_txt", "CHEST PAYS");
    setText("win_action_paid_txt", amount);
    showWinnerPaid();
    after(chestWinTimer, pirranoFigureTimings.chestWinTimeout, [this] { swimBack(); });
}

void PirranoGame::swimBack() {
    const int first = pirranoFigureTimings.pirateSwimsToBoatFirstFrame[entries[chestEntryIndex].animationIndex];
    // Without a swim out, or without a figure, there is no way back to play.
    if (first < 0 || !chestFigure) {
        endChestChain();
        return;
    }
    chestStep = ChestStep::swimmingBack;
    chestFigure->gotoAndPlay(first);
    swimSoundID = loopSound("SoundPRPirateSwim");
}

void PirranoGame::endChestChain() {
    if (chestFigure) {
        chestFigure->gotoAndStop(1);
    }
    // The chain is reset before the pass moves on, since the next entry may be a chest that sets
    // these fields anew. afterWinAction does nothing for chests, so without the call below the
    // pass would stop here.
    chestFigure = nullptr;
    chestStep = ChestStep::none;
    showWinAnimation();
}

}  // namespace qs
