/*
 * Runs the round as a state machine: gameStatus decides which input counts, and roundPhase names
 * the step in more detail. A spin's outcome is decided as it starts and handed to the view;
 * reelsStopped() and winPassEnded() then carry the round on to an award, another free spin, the
 * offer to take or gamble, or idle. setGameStatus() keeps controls, captions and music in step.
 * Autoplay takes the same path under its own mask and checks its limits before each further base
 * spin.
 */
#include "slots/engine/page/round/slot_round_controller.h"

#include "account/common.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/panel_codes.h"
#include "client/sound_manager.h"

#include <optional>

namespace qs {

SlotRoundController::SlotRoundController(GameClient& owner, const SlotMath& gameMath, const SlotPresentation& look,
                                         SlotGameProperties& state, const SlotPageNames& timerNames,
                                         SlotRoundView& roundView)
    : client(owner),
      math(gameMath),
      presentation(look),
      game(state),
      names(timerNames),
      view(roundView),
      account(owner.terminal()) {}

// --- Status and services -----------------------------------------------------------

const char* slotPhaseName(SlotPhase phase) {
    switch (phase) {
        case SlotPhase::idle: return "idle";
        case SlotPhase::leaving: return "leaving";
        case SlotPhase::autoPlayStart: return "autoplay-start";
        case SlotPhase::spin: return "spin";
        case SlotPhase::wins: return "wins";
        case SlotPhase::winPending: return "take-or-gamble";
        case SlotPhase::take: return "take";
        case SlotPhase::doubleUp: return "double-up";
        case SlotPhase::doubleUpCard: return "double-up-card";
        case SlotPhase::award: return "free-games-award";
        case SlotPhase::awardWait: return "free-games-wait";
        case SlotPhase::freeSpin: return "free-spin";
        case SlotPhase::freeGamesTotal: return "free-games-total";
        case SlotPhase::infoPage: return "info-page";
    }
    return "?";
}

namespace {

// The phase of each waiting status; a busy one is what setBusy says.
SlotPhase waitingPhase(int status) {
    switch (status) {
        case winPendingStatus: return SlotPhase::winPending;
        case freeGamesWonStatus: return SlotPhase::awardWait;
        case gambleStatus: return SlotPhase::doubleUp;
        case infoPageStatus: return SlotPhase::infoPage;
        default: return SlotPhase::idle;
    }
}

}  // namespace

// Every change of the round passes through here, so the music follows it too.
void SlotRoundController::setGameStatus(int value) {
    gameStatus = value;
    // Busy covers several phases, so it leaves the one setBusy() stored; endAutoPlay() relies on
    // this when it sets the same status again in the middle of a spin.
    if (value != busyStatus) {
        roundPhase = waitingPhase(value);
    }
    // Under autoplay the mask put in by beginAutoPlay() stays through status changes.
    if (!autoPlay) {
        applyMask(statusMask(value));
    }
    client.soundManager().music().play(musicTrack());
}

std::string SlotRoundController::musicTrack() const {
    // The game's usual track gives way while free games are left, but only when the presentation
    // has music for them.
    const bool ownFreeGamesMusic = !presentation.bonusMusicSound.empty() && game.freeGames > 0;
    return ownFreeGamesMusic ? "" : "Sound" + math.tables().gameWord + "Music";
}

// The captions follow the round's state at the time the mask goes in.
void SlotRoundController::setBusy(SlotPhase phase) {
    roundPhase = phase;
    setGameStatus(busyStatus);
}

void SlotRoundController::applyMask(const InputInterface::Mask& mask) {
    const bool lastInfoPage = infoPageNum == view.infoPageCount();
    client.inputInterface().setCaptions(autoPlay ? autoPlayCaptions() : statusCaptions(gameStatus, lastInfoPage));
    client.inputInterface().setCtrlBtnsEnabled(mask);
}

void SlotRoundController::block(const std::string& name, bool blocked) {
    client.inputInterface().setCtrlBlocking(name, blocked);
}

void SlotRoundController::after(const std::string& name, std::int64_t ms, std::function<void()> handler) {
    client.intervalsHolder().addTimeout(name, ms, std::move(handler));
}

// --- Opening -------------------------------------------------------------------------

void SlotRoundController::chooseOpeningBet() {
    // Works on a copy, handed back whole by changeSettings(). The kept bet must still fit the
    // account; otherwise the bet is worked out from the balance in credits, such as 1250 units at
    // a denomination of 5 giving 250.
    PlayerSettings settings = client.playerSettings();
    const int gameId = math.tables().gameId;
    const auto kept = settings.keptBets.find(gameId);
    if (settings.keepBet && kept != settings.keptBets.end() &&
        SlotRound::stakeFits(kept->second.betPerLine, kept->second.lines, account)) {
        game.lines = kept->second.lines;
        game.betPerLine = kept->second.betPerLine;
    } else {
        const Terminal& terminal = client.terminal();
        game.betPerLine =
            Common::initQuillonBet(static_cast<double>(terminal.credits()) / terminal.denomination, game.lines);
    }
    settings.lastGame = gameId;
    client.changeSettings(settings);
}

void SlotRoundController::keepBetChoice() {
    PlayerSettings settings = client.playerSettings();
    const KeptBet now{game.lines, game.betPerLine};
    const auto kept = settings.keptBets.find(math.tables().gameId);
    // Nothing is saved when the bet is unchanged, as this runs at the start of spins as well as on
    // a change of lines or bet.
    if (!settings.keepBet || (kept != settings.keptBets.end() && kept->second == now)) {
        return;
    }
    settings.keptBets[math.tables().gameId] = now;
    client.changeSettings(settings);
}

void SlotRoundController::open() {
    chooseOpeningState();
    // Closed only after the opening state is chosen, which therefore reads the round as it was
    // left.
    if (round().freeGamesOver()) {
        round().endFreeGames();
    }
}

void SlotRoundController::chooseOpeningState() {
    // A due free game comes before an untaken win. The status is written directly here, so this
    // step puts in no mask and starts no music.
    if (round().freeGameDue()) {
        gameStatus = freeGamesWonStatus;
        view.showPrompt(freeGamesPromptFrame);
        view.promptFreeGamesKey();
        return;
    }
    if (game.paid() == 0 || game.isTaken) {
        gameStatus = idleStatus;
        view.showPrompt(client.terminal().credits() == 0 ? noCreditsPromptFrame
                        : game.gamble > 0                ? afterGamblePromptFrame
                        : game.freeGames > 0             ? freeGamesIdlePromptFrame
                                                         : idlePromptFrame);
        return;
    }
    gameStatus = winPendingStatus;
    view.showPrompt(takeOrGamblePromptFrame);
    view.showDoublingsLeft(doublingsLeft(game));
    view.loopWaitSound();
}

std::string SlotRoundController::forceNextScreen(const Screen& screen) {
    const SlotTables& tables = math.tables();
    // The first cell out of range refuses the whole screen and nothing is queued: with 11 symbols,
    // 10 is the highest allowed and an 11 in cell 4 is reported as S4. An empty text means
    // accepted.
    for (std::size_t cell = 0; cell < screen.size(); ++cell) {
        if (screen[cell] < 0 || screen[cell] >= tables.symbolCount) {
            return "S" + std::to_string(cell) + " is " + std::to_string(screen[cell]) + ", not a symbol of " +
                   tables.gameWord + " (0 to " + std::to_string(tables.symbolCount - 1) + ")";
        }
    }
    forcedScreens.push_back(screen);
    return "";
}

std::string SlotRoundController::forceNextDoubleUp(bool won) {
    forcedDoubleUps.push_back(won);
    return "";
}

void SlotRoundController::onCovered() {
    // During the start delay autoPlay is still false, so the waiting timer is what tells of it.
    // That case must also return to idle, since startAutoPlay() made the round busy; a running
    // autoplay just ends, and the spin under way goes on to its own end.
    if (client.intervalsHolder().hasTimeout(names.beginAutoPlay)) {
        client.intervalsHolder().removeTimeout(names.beginAutoPlay);
        endAutoPlay();
        setGameStatus(idleStatus);
    } else if (autoPlay) {
        endAutoPlay();
    }
}

// --- Input ---------------------------------------------------------------------------

void SlotRoundController::onInput(int code) {
    // Further clicks stay blocked while this one is handled; both ways out lift the block.
    block(SlotPageNames::click, true);
    if (gameStatus == idleStatus && code == panel::lobby && !autoPlay) {
        block(SlotPageNames::click, false);
        // Routing discards this page; it runs after the listener has returned.
        // Until then the page takes nothing more: a spin begun in between
        // would be cut off by the lobby it was leaving for.
        setBusy(SlotPhase::leaving);
        // The client is captured on its own, because the routing discards the page while the
        // posted call is still running.
        GameClient& host = client;
        host.eventLoop().post([&host] { host.initGameSelector(); });
        return;
    }
    handleInput(code);
    block(SlotPageNames::click, false);
}

void SlotRoundController::handleInput(int code) {
    if (autoPlay) {
        // Start ends the autoplay and nothing more: a spin under way plays out, and its win is
        // then offered as usual.
        if (code == panel::start) {
            endAutoPlay();
        }
        return;
    }
    switch (gameStatus) {
        case idleStatus: handleIdleInput(code); break;
        case winPendingStatus:
            if (code == panel::start) {
                takeWin();
            } else if (code == panel::bet) {
                showGamble();
            }
            break;
        case freeGamesWonStatus: startBonus(); break;
        case gambleStatus:
            if (code == panel::red || code == panel::black) {
                selectCard(code == panel::red ? 0 : 1);
            } else if (code == panel::start) {
                takeGambleWin();
            }
            break;
        case infoPageStatus:
            if (code == panel::info) {
                initNextInfoPage();
            }
            break;
        default: break;
    }
}

void SlotRoundController::handleIdleInput(int code) {
    static constexpr std::array<int, 5> lineChoices{1, 3, 5, 7, 9};
    switch (code) {
        case panel::info: initInfoPage(); break;
        case panel::lines1: case panel::lines3: case panel::lines5: case panel::lines7: case panel::lines9:
            // Relies on the five line codes following one another: lines5 is two past lines1 and
            // picks index 2, which is 5.
            setLines(lineChoices[code - panel::lines1]);
            break;
        case panel::start: startScrolling(); break;
        case panel::bet: setNextBet(); break;
        case panel::maxBet: setMaxBet(); break;
        case panel::autoPlay: startAutoPlay(); break;
        // panel::denomination would change the denomination, which a game page never does.
        default: break;
    }
}

// --- Spin ----------------------------------------------------------------------------

void SlotRoundController::startScrolling() {
    if (!round().canSpin()) {
        return;
    }
    view.endCelebration();
    keepBetChoice();  // the switch may have been turned on since the bet was chosen
    // Only base spins are counted. This and the phase below come before spin(), because
    // freeGameDue() must describe the round as it stands before the spin is played.
    if (autoPlay && autoPlayUnderWay && !round().freeGameDue()) {
        autoPlayUnderWay->spinStarted();
        view.showAutoPlay(true, autoPlayUnderWay->spinsLeft());
    }
    setBusy(round().freeGameDue() ? SlotPhase::freeSpin : SlotPhase::spin);
    block(names.scrolling, true);
    view.prepareSpin();
    std::optional<Screen> forced;
    // One forced screen is used up per spin, oldest first, free spins included.
    if (!forcedScreens.empty()) {
        forced = forcedScreens.front();
        forcedScreens.pop_front();
    }
    // The result is fixed here, before the view is told to start the spin.
    const SpinOutcome outcome = round().spin(client.random(), forced ? &*forced : nullptr, client.wallClockSeconds());
    view.showSpinStart(outcome);
}

void SlotRoundController::reelsStopped() {
    block(names.scrolling, false);
    view.showSpinEnd();
    if (roundPhase == SlotPhase::spin) {
        roundPhase = SlotPhase::wins;
    }
    if (!view.presentWins()) {
        continueAfterNoWin();
    }
}

void SlotRoundController::winPassEnded() {
    // Read from the screen that was spun. An award comes first, then the rest of a free-games
    // round; take or gamble is offered only when neither applies.
    const bool awarded = math.awards(game.slots);
    view.endWinPass(awarded);
    if (awarded) {
        awardFreeGames();
    } else if (!continueFreeGames()) {
        offerTakeOrGamble();
    }
}

void SlotRoundController::continueAfterNoWin() {
    if (continueFreeGames()) {
        return;
    }
    view.showWin(WinPlaque::none, 0);
    view.showPrompt(client.terminal().credits() == 0 ? noCreditsPromptFrame : idlePromptFrame);
    continueRoundIdle();
}

// During free games the round goes on by itself: the end of the free games
// once all are played, else the next free spin. False in the base game.
bool SlotRoundController::continueFreeGames() {
    if (round().freeGamesOver()) {
        endBonus();
        return true;
    }
    if (game.freeGames > 0) {
        startScrolling();
        return true;
    }
    return false;
}

// --- Take ------------------------------------------------------------------------------

// The win waits to be taken or gambled; under autoplay it is taken at once.
// A free-games round that won nothing has nothing to take or double: it ends
// as a spin without a win does.
void SlotRoundController::offerTakeOrGamble() {
    view.endCelebration();
    if (game.paid() == 0) {
        continueAfterNoWin();
        return;
    }
    view.showPrompt(takeOrGamblePromptFrame);
    view.showDoublingsLeft(doublingsLeft(game));
    if (autoPlay) {
        // Goes straight on, so the round does not stop at the waiting status and the wait sound is
        // not started.
        takeWin();
        return;
    }
    view.removeAllSounds();
    view.loopWaitSound();
    setGameStatus(winPendingStatus);
}

void SlotRoundController::takeWin() {
    // Busy before anything else, so a second press cannot take the same win again while it is
    // counted.
    setBusy(SlotPhase::take);
    round().takeWin();
    view.stopWinAnimations();
    view.showMessage("");
    view.removeAllSounds();
    view.countTake([this] { finishTake(); });
}

void SlotRoundController::finishTake() {
    view.showPrompt(game.gamble > 0       ? afterGamblePromptFrame
                    : game.freeGames > 0 ? freeGamesIdlePromptFrame
                                         : idlePromptFrame);
    view.showWin(WinPlaque::paid, game.paid());
    view.showCredits();
    // The amount goes on as the last win, in credits, for the autoplay's win limit.
    continueRoundIdle(game.paid());
}

// After a spin without a win or after a take: the next autoplay spin unless
// something ends the autoplay first, or idle.
void SlotRoundController::continueRoundIdle(Money lastWinCredits) {
    if (autoPlay && autoPlayUnderWay) {
        // endBefore() compares the stake with the balance, so it is turned from credits into
        // units: 45 credits at 10 units make 450. The last win stays in credits, as its limit
        // does.
        const Money stake = SlotRound::stakeOf(game) * client.terminal().denomination;
        const std::optional<AutoPlayEnd> end =
            autoPlayUnderWay->endBefore(client.terminal().credits(), stake, lastWinCredits);
        if (!end) {
            startScrolling();
            return;
        }
        // Autoplay must end before idle is set, as setGameStatus() leaves the mask alone while it
        // runs.
        endAutoPlay(end);
    }
    setGameStatus(idleStatus);
}

// --- Lines and bets --------------------------------------------------------------------

void SlotRoundController::setLines(int lines) {
    if (!SlotRound::stakeFits(game.betPerLine, lines, account)) {
        return;
    }
    view.removeAllSounds();
    view.playSound("SoundBet");
    game.lines = lines;
    view.showLines();
    keepBetChoice();
}

// Makes no check of its own: the index must lie in the table, and the callers judge what fits.
void SlotRoundController::setBet(int betIndex) {
    view.removeAllSounds();
    view.playSound("SoundBet");
    game.betPerLine = Common::quillonBets[betIndex];
    view.showBet();
    keepBetChoice();
}

void SlotRoundController::setNextBet() {
    const auto& bets = Common::quillonBets;
    const int last = static_cast<int>(bets.size()) - 1;
    int index = 0;
    for (int i = 1; i <= last; ++i) {
        if (bets[i] == game.betPerLine) {
            index = i;
            break;
        }
    }
    // Goes back to the first bet after the last, or when the next one does not fit. With bets of
    // 1, 2 and 5, a bet of 2 goes to 5 if that fits and to 1 if not; a bet missing from the table
    // counts as the first.
    const bool stepUp = index < last && SlotRound::stakeFits(bets[index + 1], game.lines, account);
    setBet(stepUp ? index + 1 : 0);
}

void SlotRoundController::setMaxBet() {
    const auto& bets = Common::quillonBets;
    const int last = static_cast<int>(bets.size()) - 1;
    int index = 0;
    // Stops at the first step that does not fit, so the result is the highest bet that fits only
    // if the table rises. The first bet is set even when nothing fits.
    while (index < last && SlotRound::stakeFits(bets[index + 1], game.lines, account)) {
        ++index;
    }
    setBet(index);
}

// --- Autoplay ----------------------------------------------------------------------------

bool SlotRoundController::canStartAutoPlay() const {
    return gameStatus == idleStatus && !autoPlay && stakeFits() &&
           !client.intervalsHolder().hasTimeout(names.beginAutoPlay);
}

void SlotRoundController::startAutoPlay() {
    if (!stakeFits()) {
        return;
    }
    // Busy keeps other input out during the delay; autoPlay itself stays false until
    // beginAutoPlay().
    setBusy(SlotPhase::autoPlayStart);
    const int spins = client.playerSettings().autoPlay.spins;
    view.showAutoPlay(true, spins > 0 ? spins : AutoPlayRun::untilStopped);
    view.playSound("SoundAutoStart");
    after(names.beginAutoPlay, presentation.autoPlayDelay, [this] { beginAutoPlay(); });
}

// The options are read as it begins: a change on the settings page counts from the next one.
void SlotRoundController::beginAutoPlay() {
    // Removed because onCovered() and canStartAutoPlay() read its presence as a start still
    // pending.
    client.intervalsHolder().removeTimeout(names.beginAutoPlay);
    client.inputInterface().setStopCtrlBlocking(true);
    // Set before applyMask(), which picks the captions by it, and before startScrolling(), which
    // counts the spin.
    autoPlay = true;
    autoPlayUnderWay.emplace(client.playerSettings().autoPlay, client.terminal().credits(),
                             client.terminal().denomination);
    applyMask(autoPlayMask());
    startScrolling();
}

void SlotRoundController::endAutoPlay(std::optional<AutoPlayEnd> reason) {
    client.inputInterface().setStopCtrlBlocking(false);
    view.playSound("SoundAutoStop");
    autoPlay = false;
    autoPlayUnderWay.reset();
    view.showAutoPlay(false, AutoPlayRun::untilStopped);
    // Stopping by the start key or by the page being covered gives no reason, so nothing is told
    // then.
    if (reason) {
        view.tellAutoPlayEnd(*reason);
    }
    // The same status again, now with autoPlay off, brings back its own mask and captions; during
    // a spin that is the busy one.
    setGameStatus(gameStatus);
}

}  // namespace qs
