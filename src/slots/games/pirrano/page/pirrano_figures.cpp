/*
 * Animates the pirate figures above the reels, mostly through callbacks from their own timelines.
 * When a ship's picture plays out, its pirate joins the first reel; at a free spin the boats carry
 * the figures one reel on, and the first landing lets the reels stop. A chest win runs as a chain:
 * swim out, open, show the win for a while, swim back, then hand over to the next win entry.
 * chestStep and chestFigure record where that chain stands, so callbacks of other figures or
 * stages are ignored.
 */
#include "slots/games/pirrano/page/pirrano_hooks.h"

#include "client/money_text.h"

#include "client/game_client.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/page/present/reels_presenter.h"
#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/reel_geometry.h"
#include "slots/engine/page/slot_scene.h"
#include "slots/games/pirrano/page/pirrano_figure_timings.h"

namespace qs {

namespace {

MovieClip& chestOf(MovieClip& figure) { return ClientPage::partIn<MovieClip>(&figure, "chest_mc"); }

}  // namespace

Container& PirranoHooks::piratesLayer() const { return scene().partAs<Container>("pirates_mc.pirates_layer"); }

// --- Figures ---------------------------------------------------------------------

// A new figure at rest; its timeline reports the end of a move, of a swim
// and of its chest's opening back to the page.
MovieClipPtr PirranoHooks::addFigure(int reel, int row) {
    // Clears the place first, so a reel holds at most one figure.
    removeFigure(reel);
    auto figure = scene().client().catalogue().createAs<MovieClip>("PirranoPirate");
    figure->gotoAndStop(1);
    figure->x = reel * reelGeometry.reelStep();
    figure->y = row * reelGeometry.slotHeight;
    // The scripts live in the figure itself, so they capture a plain pointer; an owning one would
    // keep the figure alive.
    MovieClip* raw = figure.get();
    figure->addFrameScript(pirranoFigureTimings.boatMovingLastFrame, [this, raw] { onBoatMoved(*raw); });
    for (int direction = 0; direction < 9; ++direction) {
        for (const int last : {pirranoFigureTimings.pirateSwimsToChestLastFrame[direction],
                               pirranoFigureTimings.pirateSwimsToBoatLastFrame[direction]}) {
            // Direction 4, the pirate's own cell, has -1 in both tables and gets no script.
            if (last > 0) {
                figure->addFrameScript(last, [this, raw] { onSwimEnded(*raw); });
            }
        }
    }
    MovieClip& chest = chestOf(*figure);
    chest.addFrameScript(chest.totalFrames(), [this, raw] {
        if (chestFigure == raw && chestStep == ChestStep::opening) {
            onChestOpened();
        }
    });
    piratesLayer().addChild(figure);
    piratesMc[reel] = figure;
    return figure;
}

void PirranoHooks::removeFigure(int reel) {
    ClientPage::discard(piratesMc[reel]);
}

void PirranoHooks::removeAllFigures() {
    for (int reel = 0; reel < reelCount; ++reel) {
        removeFigure(reel);
    }
}

// --- Boats ------------------------------------------------------------------------

void PirranoHooks::startBoats() {
    for (const MovieClipPtr& figure : piratesMc) {
        if (figure) {
            figure->gotoAndPlay("f3");
            boatsMoving = true;
        }
    }
    // Without a figure boatsMoving stays false, as startSpinSounds left it, and no sound loops.
    if (boatsMoving) {
        boatSoundID = scene().loopSound("SoundPRBoatMove");
    }
}

// Every figure lands one reel further; the first to land shifts the places,
// lets the last reel's figure go and starts the reels' stop.
void PirranoHooks::onBoatMoved(MovieClip& figure) {
    figure.gotoAndStop(1);
    figure.x += reelGeometry.reelStep();
    // Past this point the work is done once per spin, however many boats land; startSpinSounds
    // clears the flag before the boats start.
    if (boatMovingEnded) {
        return;
    }
    boatMovingEnded = true;
    scene().stopLoop(boatSoundID);
    removeFigure(reelCount - 1);
    // Runs from the last reel down so that no figure is overwritten before it has moved: figures
    // at 0 and 2 end at 1 and 3.
    for (int reel = reelCount - 1; reel > 0; --reel) {
        piratesMc[reel] = std::move(piratesMc[reel - 1]);
    }
    piratesMc[0].reset();
    parts().reels.startStop();
}

// --- The ship -------------------------------------------------------------------

void PirranoHooks::startShipLeaving(int shipRow) {
    MovieClip* ship = symbolPicture(0, shipRow);
    if (!ship) {
        return;
    }
    ship->gotoAndPlay("f1");
    leavingShip = ship;
    leavingShipRow = shipRow;
}

// Once per display frame: at the ship's third-to-last frame its pirate is in the water.
void PirranoHooks::watchShip() {
    // The test is a threshold, so a skipped frame does no harm: a picture of 30 frames is caught
    // from frame 28 on.
    if (!leavingShip || leavingShip->currentFrame() < leavingShip->totalFrames() - 2) {
        return;
    }
    leavingShip->gotoAndStop(leavingShip->totalFrames() - 2);
    // Cleared so that the following frames don't add the pirate again.
    leavingShip = nullptr;
    addFigure(0, leavingShipRow);
}

// --- Chests ------------------------------------------------------------------------

void PirranoHooks::startChestChain(int index) {
    const PirranoWinEntry& entry = entries[index];
    chestEntryIndex = index;
    chestFigure = piratesMc[entry.pirateIndex].get();
    if (!chestFigure) {
        // Nobody to swim: the chest's win shows on its own.
        chestStep = ChestStep::opening;
        onChestOpened();
        return;
    }
    piratesLayer().bringToTop(chestFigure);
    // A chest one row up and one reel to the left has direction 0: out on frames 66 to 103, back
    // on 104 to 141.
    const int first = pirranoFigureTimings.pirateSwimsToChestFirstFrame[entry.animationIndex];
    // The chest lies in the pirate's own cell, so it opens without a swim.
    if (first < 0) {
        openChest();
        return;
    }
    chestStep = ChestStep::swimmingOut;
    chestFigure->gotoAndPlay(first);
    swimSoundID = scene().loopSound("SoundPRPirateSwim");
}

void PirranoHooks::onSwimEnded(MovieClip& figure) {
    if (&figure != chestFigure) {
        return;
    }
    scene().stopLoop(swimSoundID);
    if (chestStep == ChestStep::swimmingOut) {
        openChest();
    } else if (chestStep == ChestStep::swimmingBack) {
        endChestChain();
    }
}

void PirranoHooks::openChest() {
    const PirranoWinEntry& entry = entries[chestEntryIndex];
    chestStep = ChestStep::opening;
    // Also halts the swim, whose next frame would begin the way back.
    chestFigure->gotoAndStop("f2");
    MovieClip& chest = chestOf(*chestFigure);
    chest.x = entry.chestX;
    chest.y = entry.chestY;
    chest.gotoAndPlay("f2");
    scene().playSound("SoundPRChestWin");
}

void PirranoHooks::onChestOpened() {
    const PirranoWinEntry& entry = entries[chestEntryIndex];
    // Leaving the opening step keeps the chest's last-frame script from counting the win twice.
    chestStep = ChestStep::shown;
    const std::string amount = creditsAmount(entry.win);
    if (chestFigure) {
        MovieClip& chest = chestOf(*chestFigure);
        chest.stop();
        ClientPage::partIn<TextField>(&chest, "chest_win_txt").setText(amount);
    }
    // showWinAction leaves chest wins out of the running total, so this one is added here, before
    // showWinnerPaid reads it.
    parts().wins.addWinnerPaid(entry.win);
    scene().setText("win_action_type_txt", "CHEST PAYS");
    scene().setText("win_action_paid_txt", amount);
    showWinnerPaid();
    scene().after(chestWinTimer, pirranoFigureTimings.chestWinTimeout, [this] { swimBack(); });
}

void PirranoHooks::swimBack() {
    const int first = pirranoFigureTimings.pirateSwimsToBoatFirstFrame[entries[chestEntryIndex].animationIndex];
    // With no swim out, or no figure at all, there is no way back to play.
    if (first < 0 || !chestFigure) {
        endChestChain();
        return;
    }
    chestStep = ChestStep::swimmingBack;
    chestFigure->gotoAndPlay(first);
    swimSoundID = scene().loopSound("SoundPRPirateSwim");
}

void PirranoHooks::endChestChain() {
    if (chestFigure) {
        chestFigure->gotoAndStop(1);
    }
    // Both fields are reset before showNext, since the next entry may be a chest that sets them
    // anew.
    chestFigure = nullptr;
    chestStep = ChestStep::none;
    parts().wins.showNext();
}

}  // namespace qs
