/*
 * Connects one slot round to what the player sees and hears. Calls from outside, such as a status
 * query or a request for autoplay, are passed to the round controller. The controller answers
 * through the private SlotRoundView overrides, which pass each step on to a presenter, the game's
 * hooks or the scene. Steps that take time carry a callback, handed on to the presenter or hooks
 * that play the step. The presenters share one scene built on the page itself, so the order of the
 * data members is part of the design.
 */
#pragma once

#include "client/client_page.h"
#include "slots/engine/math/slot_math.h"
#include "slots/engine/page/present/bet_lines.h"
#include "slots/engine/page/present/celebration.h"
#include "slots/engine/page/present/credits_display.h"
#include "slots/engine/page/present/double_up_panel.h"
#include "slots/engine/page/present/free_games_messages.h"
#include "slots/engine/page/present/info_pages.h"
#include "slots/engine/page/present/reels_presenter.h"
#include "slots/engine/page/present/win_list.h"
#include "slots/engine/page/round/slot_round_controller.h"
#include "slots/engine/page/round/slot_round_view.h"
#include "slots/engine/page/slot_game_hooks.h"
#include "slots/engine/page/slot_page_names.h"
#include "slots/engine/page/slot_presentation.h"
#include "slots/engine/page/slot_scene.h"

#include <memory>
#include <set>
#include <string>

namespace qs {

// The constructor takes the client by reference, so a declaration is enough here; sources that
// call it include client/game_client.h.
class GameClient;

// The page every slot game shares: a round controller (status, input,
// sequence, money through SlotRound) and the presenters of the page's
// artwork that it drives: reels, lines and bet, win list, double-up panel,
// free-games messages, info pages, credits and the big-win celebration. A
// game is its math, its SlotPresentation (data) and its SlotGameHooks.
class SlotPage final : public ClientPage, private SlotRoundView {
public:
    // The math and the presentation are kept as references, so both must outlive the page. The
    // hooks are handed over and live as long as the page does.
    SlotPage(GameClient& client, const SlotMath& math, const SlotPresentation& presentation,
             std::unique_ptr<SlotGameHooks> hooks);
    ~SlotPage() override;

    // Status, state name and music are read from the controller on each call, so the page has no
    // copy that could fall out of step with the round.
    int status() const override { return round.status(); }
    std::string stateName() const override { return slotPhaseName(round.phase()); }
    std::string musicTrack() const override { return round.musicTrack(); }
    std::string forceNextScreen(const Screen& screen) override { return round.forceNextScreen(screen); }
    std::string forceNextDoubleUp(bool won) override { return round.forceNextDoubleUp(won); }
    // Escape on the info pages closes them (it means "lobby" only in the game).
    bool handleKey(const KeyEvent& event) override;
    void onCovered() override { round.onCovered(); }
    bool canStartAutoPlay() const override { return round.canStartAutoPlay(); }
    void startAutoPlay() override { round.startAutoPlay(); }

    SlotRoundController& controller() { return round; }
    bool isAutoPlay() const { return round.isAutoPlay(); }
    const SlotMath& gameMath() const { return math; }
    // A const method that still gives write access: game is a reference member, so constness of
    // the page does not reach the state behind it.
    SlotGameProperties& gameState() const { return game; }
    const SlotPageNames& names() const { return timerNames; }
    // The game's hooks as the game's own class; std::bad_cast for another class.
    template <class Hooks>
    Hooks& hooksAs() const {
        // The cast is to a reference, so a mismatch throws instead of giving null. The unique_ptr
        // does not pass on the page's constness, which lets a const method return hooks that can
        // be changed.
        return dynamic_cast<Hooks&>(*gameHooks);
    }

    // The presenters, for scripted runs and tests to read.
    SlotReels& reels() { return reelsPresenter.reels(); }
    MovieClip* pictureAt(int cell) const { return reelsPresenter.pictureAt(cell); }
    MovieClip* currentInfoPageMc() const { return infoPages.current(); }
    MovieClip* gamblePanel() const { return doubleUpPanel.panel(); }
    const std::vector<WinAction>& currentWinActions() const { return wins.actions(); }
    int currentTotalWin() const { return wins.totalWin(); }
    const BigWinOverlay& bigWinOverlay() const { return celebration.overlay(); }
    // Off, a big win plays as any other win: the same round without its celebration.
    void setCelebratesBigWins(bool on) { celebration.enabled = on; }

private:
    // The scene is built from the page and may use its private members.
    friend class SlotScene;

    void open();
    void installHooks();
    std::set<std::string> musicDuckingSounds() const;

    // SlotRoundView.
    void showPrompt(MessageFrame frame) override { scene.showMessageFrame(frame); }
    void showMessage(const std::string& text) override { scene.setMessageText(text); }
    void showDoublingsLeft(int doublings) override;
    void showWin(WinPlaque kind, Money credits) override { scene.showWin(kind, credits); }
    void showCredits() override { credits.showCredits(); }
    void showLines() override { lines.show(true); }
    void showBet() override { lines.showBet(); }
    void showAutoPlay(bool on, int spinsLeft) override;
    void tellAutoPlayEnd(AutoPlayEnd reason) override;
    // The qualified name is needed: a plain playSound here would find this override again and call
    // itself without end. The same holds for removeAllSounds below.
    void playSound(const std::string& asset) override { ClientPage::playSound(asset); }
    void removeAllSounds() override { ClientPage::removeAllSounds(); }
    void loopWaitSound() override;
    void endCelebration() override { celebration.end(); }
    void prepareSpin() override;
    void showSpinStart(const SpinOutcome& outcome) override;
    void showSpinEnd() override { gameHooks->stopSpinSounds(); }
    bool presentWins() override { return wins.present(); }
    void endWinPass(bool awarded) override { wins.endPass(awarded); }
    void stopWinAnimations() override { wins.stopAnimations(); }
    // The callback is moved on to the presenter, not called here, so the controller's next step
    // waits on the count and not on this call's return.
    void countTake(std::function<void()> done) override { credits.countTake(std::move(done)); }
    void openDoubleUp(std::function<void()> opened) override { doubleUpPanel.open(std::move(opened)); }
    void showDoubleUpChoice(int colour) override { doubleUpPanel.showChoice(colour); }
    void showDoubleUp(const DoubleUpOutcome& outcome) override { doubleUpPanel.showOutcome(outcome); }
    void readyDoubleUp() override { doubleUpPanel.ready(); }
    void closeDoubleUp() override { doubleUpPanel.close(); }
    // Presenting the award is left to the game's hooks, so a game can stage its own, while the key
    // prompt and the hiding of the message go to the shared free-games presenter.
    void presentAward(std::function<void()> done) override { gameHooks->presentAward(std::move(done)); }
    void awardShown() override { gameHooks->awardShown(); }
    void promptFreeGamesKey() override { freeGames.promptForKey(); }
    void hideAward() override { freeGames.hideAwardMessage(); }
    void freeGamesEnding() override { gameHooks->freeGamesEnding(); }
    void showFreeGamesTotal() override;
    void hideFreeGamesTotal() override;
    int infoPageCount() const override { return infoPages.count(); }
    void openInfoPage(int index, std::function<void()> shown) override { infoPages.open(index, std::move(shown)); }
    void closeInfoPages() override { infoPages.close(); }

    const SlotMath& math;
    const SlotPresentation& presentation;
    // Not owned by the page: the same object that gameState() hands out, so a change made through
    // either is seen by both.
    SlotGameProperties& game;
    SlotPageNames timerNames;
    // Must stay above the presenters, because three of them are given *gameHooks in their
    // initializers and the pointer has to be set by then.
    std::unique_ptr<SlotGameHooks> gameHooks;
    // Receives the page while the page is still being constructed. The members below do not exist
    // yet at this point, so the scene's constructor must not reach for them.
    SlotScene scene{*this};
    Celebration celebration{scene};
    BetLines lines{scene};
    ReelsPresenter reelsPresenter{scene, *gameHooks};
    // Members are constructed in the order they are declared, whatever a constructor's list says.
    // The win list takes the lines, reels and celebration by name, so it has to follow all three.
    WinList wins{scene, *gameHooks, lines, reelsPresenter, celebration};
    FreeGamesMessages freeGames{scene, *gameHooks, celebration};
    DoubleUpPanel doubleUpPanel{scene, wins};
    InfoPages infoPages{scene};
    CreditsDisplay credits{scene};
    SlotPageParts parts{scene, reelsPresenter, lines, wins, freeGames, celebration};
    // Declared last, so it is destroyed first, while the presenters it drives still exist.
    SlotRoundController round;
};

}  // namespace qs
