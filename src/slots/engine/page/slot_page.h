#pragma once

#include "client/client_page.h"
#include "client/sound_manager.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"
#include "slots/engine/math/double_up.h"
#include "slots/engine/math/slot_math.h"
#include "slots/engine/math/win_actions.h"
#include "slots/engine/page/big_win_overlay.h"
#include "slots/engine/page/slot_page_names.h"
#include "slots/engine/page/slot_presentation.h"
#include "slots/engine/page/slot_reels.h"
#include "slots/engine/page/terminal_slot_account.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qs {

class GameClient;

// The page every slot game shares: the round and its controls, the reel
// spin, the win presentation and take, the double-up, the free games and the
// info pages, all run on a game's tables. A game is a small subclass that
// names its math (tables and rule hooks) and overrides the presentation
// hooks below where its rules differ; its constructor calls open().
//
// Sections (one source file each):
//   slot_page.cpp         opening, status and masks, input, display hooks, artwork look-ups
//   slot_page_round.cpp   spin start and stop, lines and bets, autoplay
//   slot_page_win.cpp     win presentation and the take count-up
//   slot_page_gamble.cpp  double-up
//   slot_page_bonus.cpp   free games and info pages
class SlotPage : public ClientPage {
public:
    SlotPage(GameClient& client, const SlotMath& math, const SlotPresentation& presentation);
    ~SlotPage() override;

    int status() const override { return gameStatus; }
    // The game's music, except during free games of a game with music of its own for them.
    std::string musicTrack() const override;
    std::string forceNextScreen(const Screen& screen) override;
    // Escape on the info pages closes them (it means "lobby" only in the game).
    bool handleKey(const KeyEvent& event) override;
    // An autoplay, starting or running, ends as if STOP were pressed: it would
    // go on staking unseen. The spin in progress finishes as decided.
    void onCovered() override;

    // Setting the status installs its mask, unless autoplay holds the mask.
    void setGameStatus(int status);
    bool isAutoPlay() const { return autoPlay; }

    const SlotMath& gameMath() const { return math; }
    SlotGameProperties& gameState() const { return game; }
    // The state as the game's own class; std::bad_cast for another class.
    template <class State>
    State& gameStateAs() const {
        return dynamic_cast<State&>(game);
    }
    SlotReels& reels() { return *slotReels; }
    const SlotPageNames& names() const { return timerNames; }

    // The engine's operations, public so that scripted runs and tests reach them.
    void onInput(int code);
    void startScrolling();
    void setLines(int lines);
    void setBet(int betIndex);
    void setNextBet();
    void setMaxBet();
    void startAutoPlay();
    void beginAutoPlay();
    void endAutoPlay();
    void takeWin();
    void showGamble();
    void selectCard(int colour);  // 0 red, 1 black
    void takeGambleWin();
    void startBonus();
    void initInfoPage();
    void initNextInfoPage();
    void closeInfoPages();

    // The picture clip of the symbol in a screen cell (0..14), or null.
    MovieClip* pictureAt(int cell) const;
    // The pages on show in pay_table_layer_mc (null when none).
    MovieClip* currentInfoPageMc() const { return currentInfoPage.get(); }
    MovieClip* gamblePanel() const { return gambleMc.get(); }
    const std::vector<WinAction>& currentWinActions() const { return winActions; }
    // The big-win celebration over the page (shown or not).
    const BigWinOverlay& bigWinOverlay() const { return *bigWin; }
    // Off, a big win plays as any other win: the same round without its celebration.
    bool celebrateBigWins = true;
    int currentTotalWin() const { return totalWin; }

protected:
    // Builds the page from its tables; the subclass's constructor calls it last.
    void open();

    // --- Hooks for the games whose presentation differs --------------------
    // The page's artwork (default: the catalogue clip "<GameWord>Page").
    virtual std::shared_ptr<MovieClip> createArtwork();
    // Extra set-up of a game's own elements at opening (backgrounds, badges).
    virtual void setUpGameArtwork() {}
    // The sounds at the start of a spin, free or base (default: all removed,
    // the reel loop started).
    virtual void startSpinSounds(bool freeSpin);
    // The sounds when the last reel has settled (default: all removed).
    virtual void stopSpinSounds();
    // True to let the reels run freely after the decision; the game starts
    // the stop itself with startReelStop().
    virtual bool holdReelStop() { return false; }
    // What the filler symbols of the spinning reels are drawn with.
    virtual SpinContext fillerContext() const;
    // What the presentation evaluates the screen with.
    virtual SpinContext presentationContext() const;
    // The multiplier of the shown wins.
    virtual int presentationMultiplier() const;
    // The spin's win list; the default is the engine's (lines, then scatter).
    virtual std::vector<WinAction> buildWinActions(int multiplier);
    // The label from which a winning cell's symbol plays its win animation.
    virtual std::string winAnimationLabel(int cell) const;
    // Shows one action; returns how long it stays, in ms.
    virtual int showWinAction(int index);
    // What follows a shown action: by default the next one after its time (ms).
    virtual void afterWinAction(int index, int duration);
    virtual void hideWinAction(int index);
    virtual void showWinnerPaid();
    // Whether the presented screen leads to the free-games announcement.
    virtual bool awardsFreeGames() const;
    virtual void showBonusWin();
    virtual void waitBonus();
    virtual void endBonus();
    virtual void hideBonus();
    virtual void initPayTable(MovieClip& page);
    // The banner of free games shown or hidden (games with more banners follow it).
    virtual void showFreeGamesBanner(bool shown);
    // The sounds under which the music is lowered: the engine's win, wait,
    // take, double-up and free-games sounds; a game adds its own.
    virtual std::set<std::string> musicDuckingSounds() const;

    // --- Helpers the games use ---------------------------------------------
    void showAwardMessage();
    void startReelStop();
    void showWin();
    void showWinAnimation();
    void playWinSound(int row, int count, int win, int& duration);
    void showMessageFrame(MessageFrame frame);
    void showAwardMessageFrame(AwardMessageFrame frame);
    void setMessageText(const std::string& text);
    void showLine(int line, int markedFrame);
    void removeLine(int line);
    void initBetLines(bool withLines);
    bool stakeFits() const;
    bool freeGameDue() const { return game.freeGames > game.freeGame; }
    bool freeGamesOver() const { return game.freeGames > 0 && game.freeGames == game.freeGame; }
    Money creditsShown() const;
    int scatterCount() const;

    // The mask of the page's state, with the captions that go with it.
    void applyMask(const InputMask& mask);
    // The waiting win's loop: three passes at its level, then on, quieter.
    void loopWaitSound();

    const SlotMath& math;
    const SlotTables& tables;
    const SlotPresentation& presentation;
    SlotGameProperties& game;
    TerminalSlotAccount account;
    SlotPageNames timerNames;

    std::unique_ptr<SlotReels> slotReels;
    std::unique_ptr<BigWinOverlay> bigWin;

    int gameStatus = busyStatus;
    bool autoPlay = false;
    bool tmpAutoPlay = false;

    // Win presentation.
    std::vector<WinAction> winActions;
    int winActionIndex = 0;
    int winnerPaid = 0;  // credits shown so far in this pass
    int totalWin = 0;    // the spin's whole win, credits
    bool showWinStarted = false;
    bool animationEnded = false;

private:
    void handleInput(int code);
    void handleIdleInput(int code);
    void installHooks();
    void showCredits();
    void showDenomination();
    void showCurrency();
    void chooseOpeningState();
    void playReelSound(const std::string& asset, int reel);
    void celebrate(Money win, std::int64_t durationMs);
    void endCelebration();
    std::int64_t passDuration() const;
    void buildReels();
    void showSpinStart(const SpinStart& start);
    std::optional<Screen> nextForcedScreen();
    void runScrolling();
    void endScrolling();
    void stopScrolling();
    void continueAfterNoWin();
    void continueAfterPass();
    bool continueFreeGames();
    void offerTakeOrGamble();
    void startWinAnimations();
    void stopWinAnimations();
    std::set<int> winningCells() const;
    void finishTake();
    void continueRoundIdle();
    void showGambleAnimation();
    void showGambleIcons();
    void removeGamblePanel();
    void showCardBack();
    void continueGambleResult();
    void infoPageAppearanceAnimation();
    void removeInfoPages();
    std::shared_ptr<MovieClip> makeInfoPage(int index);
    int infoPageCount() const;

    std::deque<Screen> forcedScreens;  // decided in turn by the next spins
    std::array<std::shared_ptr<MovieClip>, payLineCount> lineClips{};
    std::array<std::shared_ptr<MovieClip>, payLineCount> betMarkers{};

    // Double-up.
    std::shared_ptr<MovieClip> gambleMc;
    DoubleUpOutcome lastDoubleUp;  // the doubling whose card is on show
    int gambleAnnimationCurrentFrame = 0;
    double gamblePanelWidth = 0;

    // Info pages.
    int infoPageNum = 0;
    std::shared_ptr<MovieClip> prevInfoPage;
    std::shared_ptr<MovieClip> currentInfoPage;
    int infoPageAnimationCurrentFrame = 0;
};

}  // namespace qs
