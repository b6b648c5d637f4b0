#pragma once

#include "slots/engine/page/round/slot_round_controller.h"

#include "client/panel_codes.h"
#include "slot_page_fixture.h"
#include "slots/games/ondavira/math/ondavira_math.h"
#include "slots/games/ondavira/ondavira.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// A view with no artwork: it notes what the round asks to see and keeps the
// ends it is handed, for the test to call when the presentation would.
class RecordingView : public SlotRoundView {
public:
    std::vector<std::string> seen;
    bool hasWins = false;
    std::function<void()> pending;  // the end of the presentation under way
    int shownSpinsLeft = AutoPlayRun::untilStopped;
    std::vector<AutoPlayEnd> ended;  // why each autoplay ended by itself

    void showPrompt(MessageFrame frame) override { note("prompt " + std::to_string(frame)); }
    void showMessage(const std::string& text) override { note("message " + text); }
    void showDoublingsLeft(int doublings) override { note("doublings " + std::to_string(doublings)); }
    void showWin(WinPlaque kind, Money credits) override {
        note(kind == WinPlaque::none ? "no win" : (kind == WinPlaque::paid ? "paid " : "win ") + std::to_string(credits));
    }
    void showCredits() override { note("credits"); }
    void showLines() override { note("lines"); }
    void showBet() override { note("bet"); }
    void showAutoPlay(bool on, int spinsLeft) override {
        note(on ? "autoplay on" : "autoplay off");
        shownSpinsLeft = spinsLeft;
    }
    void tellAutoPlayEnd(AutoPlayEnd reason) override { ended.push_back(reason); }
    void playSound(const std::string& asset) override { note("sound " + asset); }
    void removeAllSounds() override {}
    void loopWaitSound() override { note("wait sound"); }
    void endCelebration() override {}
    void prepareSpin() override { note("prepare spin"); }
    void showSpinStart(const SpinOutcome& outcome) override {
        note(outcome.start.freeSpin ? "free spin " + std::to_string(outcome.start.freeGame) : "spin");
    }
    void showSpinEnd() override {}
    bool presentWins() override {
        note(hasWins ? "wins" : "no wins");
        return hasWins;
    }
    void endWinPass(bool awarded) override { note(awarded ? "pass ends: award" : "pass ends"); }
    void stopWinAnimations() override {}
    void countTake(std::function<void()> done) override { keep("count take", std::move(done)); }
    void openDoubleUp(std::function<void()> opened) override { keep("double-up opens", std::move(opened)); }
    void showDoubleUpChoice(int colour) override { note("colour " + std::to_string(colour)); }
    void showDoubleUp(const DoubleUpOutcome& outcome) override { note(outcome.won ? "doubled" : "lost"); }
    void readyDoubleUp() override { note("double-up ready"); }
    void closeDoubleUp() override { note("double-up closes"); }
    void presentAward(std::function<void()> done) override { keep("award", std::move(done)); }
    void awardShown() override {}
    void promptFreeGamesKey() override { note("press a key"); }
    void hideAward() override {}
    void freeGamesEnding() override {}
    void showFreeGamesTotal() override { note("total"); }
    void hideFreeGamesTotal() override {}
    int infoPageCount() const override { return 3; }
    void openInfoPage(int index, std::function<void()> shown) override {
        keep("info page " + std::to_string(index), std::move(shown));
    }
    void closeInfoPages() override { note("info pages close"); }

    // The end of the presentation under way, as its artwork would report it.
    void finish() { std::exchange(pending, {})(); }
    bool saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }

private:
    void note(std::string what) { seen.push_back(std::move(what)); }
    void keep(std::string what, std::function<void()> end) {
        note(std::move(what));
        pending = std::move(end);
    }
};

// Ondavira's round on the real account, timers and control panel, with the
// lobby on show: the controller alone, on the manual clock, no game artwork.
class SlotRoundControllerTest : public SlotPageTest {
protected:
    void SetUp() override {
        SlotPageTest::SetUp();
        start("100000#20000#0,0,0,-1#0#-1");
        client->initGameSelector();
        game().slots = nullScreen;
        controller = std::make_unique<SlotRoundController>(*client, ondaviraMath(), Ondavira::presentation(), game(),
                                                           names, view);
        round().open();
        round().setGameStatus(round().status());
    }

    SlotRoundController& round() const { return *controller; }

    // A base spin on a screen, up to the reels' stop.
    void spinOn(const Screen& screen, bool wins) {
        ASSERT_EQ(round().forceNextScreen(screen), "");
        view.hasWins = wins;
        round().onInput(panel::start);
        round().reelsStopped();
    }

    RecordingView view;
    SlotPageNames names{"Ondavira"};
    std::unique_ptr<SlotRoundController> controller;
};

}  // namespace qs::test
