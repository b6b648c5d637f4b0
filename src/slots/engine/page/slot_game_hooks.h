#pragma once

#include "runtime/movie_clip.h"
#include "slots/engine/math/slot_types.h"
#include "slots/engine/math/win_actions.h"

#include <functional>
#include <string>
#include <vector>

namespace qs {

class BetLines;
class Celebration;
class FreeGamesMessages;
class ReelsPresenter;
class SlotScene;
class WinList;

// What a game's hooks reach: the page (artwork, timers, sounds, state) and
// its presenters.
struct SlotPageParts {
    SlotScene& scene;
    ReelsPresenter& reels;
    BetLines& lines;
    WinList& wins;
    FreeGamesMessages& freeGames;
    Celebration& celebration;
};

// What a game changes of the page every slot game shares, beyond its data
// (SlotPresentation). Each hook's default is the engine's own behaviour; a
// game derives its hooks in its folder and overrides only where its rules
// differ. The page calls them at the moments named; they act on the page
// through parts(), never on its fields.
class SlotGameHooks {
public:
    virtual ~SlotGameHooks() = default;

    // Given by the page once its presenters exist, before anything is built.
    void attach(const SlotPageParts& page) { partsOf = &page; }

    // --- Opening ---------------------------------------------------------------
    // The game's own artwork set up, once the page is built (backgrounds, badges).
    virtual void setUpArtwork() {}
    // Shows a symbol on a reel's clip (default: frame symbol + 1, its picture at rest).
    virtual void placeSymbol(MovieClip& clip, int symbol, int reel) const;

    // --- Reading the screen ----------------------------------------------------
    // What the spinning reels' fillers are drawn with.
    virtual SpinContext fillerContext() const;
    // What the win list evaluates the screen with.
    virtual SpinContext presentationContext() const;
    // The multiplier of the shown wins (the awarding spin was paid without it).
    virtual int presentationMultiplier() const;

    // --- The spin --------------------------------------------------------------
    // The sounds at a spin's start (default: all removed, the reel loop started).
    virtual void startSpinSounds(bool freeSpin);
    // The sounds when the last reel has settled (default: all removed).
    virtual void stopSpinSounds();
    // True to let the reels run on after the decision: the game starts their
    // stop itself (ReelsPresenter::startStop).
    virtual bool holdsReelStop() const { return false; }

    // --- The win list (WinList steps through it) -------------------------------
    virtual std::vector<WinAction> buildWinActions(int multiplier);
    // The label from which a winning cell's symbol plays its win animation.
    virtual std::string winAnimationLabel(int cell) const;
    // Shows one action; returns how long it stays, in ms.
    virtual int showWinAction(int index);
    // What follows a shown action: by default the next one after its time (ms).
    virtual void afterWinAction(int index, int duration);
    virtual void hideWinAction(int index);
    virtual void showWinnerPaid();

    // --- Free games ------------------------------------------------------------
    // The award's message and sounds; `done` once the game is to wait for the key.
    virtual void presentAward(std::function<void()> done);
    // The wait for the key that starts the free games has begun.
    virtual void awardShown() {}
    // The free-games banner shown or hidden (games with more banners follow it).
    virtual void showFreeGamesBanner(bool shown);
    // The round's free games are about to be closed.
    virtual void freeGamesEnding() {}
    // Their total is on show, and about to be hidden.
    virtual void freeGamesTotalShown() {}
    virtual void hidingFreeGamesTotal() {}

protected:
    const SlotPageParts& parts() const { return *partsOf; }
    SlotScene& scene() const { return partsOf->scene; }

private:
    const SlotPageParts* partsOf = nullptr;
};

}  // namespace qs
