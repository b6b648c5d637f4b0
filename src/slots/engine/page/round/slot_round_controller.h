#pragma once

#include "slots/engine/math/slot_math.h"
#include "slots/engine/math/slot_round.h"
#include "slots/engine/page/round/auto_play_run.h"
#include "slots/engine/page/round/slot_round_view.h"
#include "slots/engine/page/slot_page_names.h"
#include "slots/engine/page/slot_presentation.h"
#include "slots/engine/page/terminal_slot_account.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace qs {

class GameClient;

// What the round is doing, finer than its status: the busy status covers a
// spin, its wins, a take, the free games' award and total and more.
enum class SlotPhase {
    idle,
    leaving,        // for the lobby
    autoPlayStart,  // the autoplay marker up, its first spin due
    spin,
    wins,           // the base spin's wins shown one by one
    winPending,     // take or gamble
    take,           // the win counted into the balance
    doubleUp,       // the panel up (or sliding in): pick a colour or take
    doubleUpCard,   // the card a pick drew, and what it decided
    award,          // free games won, announced
    awardWait,      // waiting for a key to start them
    freeSpin,       // a free spin and its wins
    freeGamesTotal, // free games over: their total
    infoPage,
};
const char* slotPhaseName(SlotPhase phase);

// The round of a slot page, without its artwork: the page's status and the
// mask and captions that go with it, what each input means in each status,
// autoplay, and the sequence of a round (spin, reels, wins, take, double-up,
// free games, info pages) with its money moved by SlotRound. What the
// player sees it asks of a SlotRoundView; its waits and blockings are the
// client's named timers, so a test drives it on the manual clock.
//
// Sections: slot_round_controller.cpp (status, input, spin, take, autoplay,
// lines and bets), slot_round_controller_bonus.cpp (double-up, free games,
// info pages).
class SlotRoundController {
public:
    SlotRoundController(GameClient& client, const SlotMath& math, const SlotPresentation& presentation,
                        SlotGameProperties& game, const SlotPageNames& names, SlotRoundView& view);

    int status() const { return gameStatus; }
    SlotPhase phase() const { return roundPhase; }
    bool isAutoPlay() const { return autoPlay; }
    // At rest, no autoplay under way, and the stake covered.
    bool canStartAutoPlay() const;
    // Setting the status installs its mask, unless autoplay holds the mask,
    // and plays the music that goes with it.
    void setGameStatus(int status);
    // The busy status, doing `phase`.
    void setBusy(SlotPhase phase);
    // The music of the round: the game's, except during free games of a
    // game with music of its own for them.
    std::string musicTrack() const;

    // Before the page is built: the lines and bet kept for the game where
    // the player keeps them and the balance covers them, else the initial
    // bet for the balance; the game is noted as the one last played.
    void chooseOpeningBet();
    // The page has been built: the opening status and prompt, a finished
    // free-games round closed.
    void open();
    // Queues a screen for the next spin to decide; "" or why not.
    std::string forceNextScreen(const Screen& screen);
    // Queues the result of the next doubling; "" (always taken).
    std::string forceNextDoubleUp(bool won);
    // Escape on the info pages closes them; true when it did.
    bool closeInfoPagesByKey();
    // An autoplay, starting or running, ends as if STOP were pressed: it would
    // go on staking unseen. The spin in progress finishes as decided.
    void onCovered();

    // An input code of the control panel.
    void onInput(int code);

    // What each input does, public so that scripted runs and tests reach them.
    void startScrolling();
    void setLines(int lines);
    void setBet(int betIndex);
    void setNextBet();
    void setMaxBet();
    void startAutoPlay();
    void beginAutoPlay();
    // Ends the autoplay: by START (no reason), or by itself, which the player is told.
    void endAutoPlay(std::optional<AutoPlayEnd> reason = std::nullopt);
    // The autoplay under way, if any.
    const std::optional<AutoPlayRun>& autoPlayRun() const { return autoPlayUnderWay; }
    void takeWin();
    void showGamble();
    void selectCard(int colour);  // 0 red, 1 black
    void takeGambleWin();
    void startBonus();
    void initInfoPage();
    void initNextInfoPage();
    void closeInfoPages();

    // What the presenters report.
    void reelsStopped();
    void winPassEnded();

private:
    SlotRound round() { return SlotRound(math, game, account); }
    bool stakeFits() const { return SlotRound::stakeFits(game, account); }
    void applyMask(const InputInterface::Mask& mask);
    void block(const std::string& name, bool blocked);
    void after(const std::string& name, std::int64_t ms, std::function<void()> handler);
    void handleInput(int code);
    void handleIdleInput(int code);
    // Keeps the lines and bet for the game's next opening, where the player keeps them.
    void keepBetChoice();
    void chooseOpeningState();

    void continueAfterNoWin();
    bool continueFreeGames();
    void offerTakeOrGamble();
    void finishTake();
    void continueRoundIdle(Money lastWinCredits = 0);

    void gambleOpened();
    void continueGambleResult();
    void awardFreeGames();
    void waitBonus();
    void endBonus();
    void hideBonus();
    void infoPageShown();

    GameClient& client;
    const SlotMath& math;
    const SlotPresentation& presentation;
    SlotGameProperties& game;
    const SlotPageNames& names;
    SlotRoundView& view;
    TerminalSlotAccount account;

    int gameStatus = busyStatus;
    SlotPhase roundPhase = SlotPhase::idle;
    bool autoPlay = false;
    bool tmpAutoPlay = false;      // autoplay set aside while the free games wait for a key
    std::optional<AutoPlayRun> autoPlayUnderWay;  // its spins left and limits, from its start
    std::deque<Screen> forcedScreens;  // decided in turn by the next spins
    std::deque<bool> forcedDoubleUps;  // won or lost, in turn by the next doublings
    DoubleUpOutcome lastDoubleUp;  // the doubling whose card is on show
    int infoPageNum = 0;           // info pages opened so far, 0 when none is
};

}  // namespace qs
