/*
 * Builds the page of a slot game and joins the round controller, the presenters and the game's
 * hooks. The constructor wires them and then opens the page. From there input codes go to the
 * round, the round calls back into this page as its view, and the reels and the win list report
 * their ends to the round through callbacks. The round and the page work on the same game
 * properties, so what one changes the other shows.
 */
#include "slots/engine/page/slot_page.h"

#include "client/money_text.h"

#include "account/common.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/panel_codes.h"
#include "client/settings_rows.h"
#include "client/sound_manager.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/page/slot_page_texts.h"

namespace qs {

SlotPage::SlotPage(GameClient& client, const SlotMath& gameMath, const SlotPresentation& look,
                   std::unique_ptr<SlotGameHooks> hooks)
    : ClientPage(client),
      math(gameMath),
      presentation(look),
      game(*client.terminal().gameProperties(gameMath.tables().gameId)),
      timerNames(gameMath.tables().gameWord),
      gameHooks(std::move(hooks)),
      round(client, gameMath, look, game, timerNames, *this) {
    name = gameMath.tables().gameWord + "Game";
    className = name;
    // Attached before open, whose building steps already call the hooks.
    gameHooks->attach(parts);
    reelsPresenter.onSettled = [this] { round.reelsStopped(); };
    wins.onPassEnded = [this] { round.winPassEnded(); };
    open();
}

SlotPage::~SlotPage() = default;

// --- Opening ------------------------------------------------------------------

void SlotPage::open() {
    ClientPage::removeAllSounds();
    // Runs before the texts are filled, since the bet per line shown below is the one chosen here.
    round.chooseOpeningBet();

    setArtwork(client().catalogue().createAs<MovieClip>(math.tables().gameWord + "Page"));
    addChild(celebration.overlay().clip());  // over everything the page shows
    reelsPresenter.build();
    lines.show(false);
    setText("win_action_type_txt", "");
    setText("win_action_paid_txt", "");
    setText("bet_line_txt", creditsAmount(game.betPerLine));
    show("main_bonus_message_mc", false);
    showAutoPlay(false, AutoPlayRun::untilStopped);
    // Shown only part-way through a run: freeGames 10 with freeGame 4 shows it, while 10 with 10,
    // or no free games at all, does not.
    gameHooks->showFreeGamesBanner(game.freeGames > 0 && game.freeGames != game.freeGame);
    gameHooks->setUpArtwork();

    const Money paid = game.paid();
    // A page opened on an earlier win shows it again, as paid once taken and as a win while it
    // still waits.
    scene.showWin(paid == 0 ? WinPlaque::none : game.isTaken ? WinPlaque::paid : WinPlaque::win, paid);
    round.open();
    installHooks();
    // The status keeps its value; setting it again applies its mask and music now that the input
    // listener and the ducking sounds are in place.
    round.setGameStatus(round.status());
}

void SlotPage::installHooks() {
    client().soundManager().setMusicDuckedBy(musicDuckingSounds());
    client().showCredits = [this] { credits.showCredits(); };
    client().showDenomination = [this] { credits.showDenomination(); };
    client().showCurrency = [this] { credits.showCurrency(); };
    // Called once directly, so the figures are filled in without waiting for the client to use the
    // callbacks just set.
    credits.showCredits();
    credits.showDenomination();
    credits.showCurrency();
    DisplayObject& button = part("denomination_btn");
    button.buttonMode = true;
    // The click enters as a panel code, so it takes the same path through the input interface as
    // other panel input.
    button.onClick = [this] { client().inputInterface().ctrlInput(panel::denomination); };
    // The autoplay's choices, and its START, on the settings page.
    part("autoplay_btn").onClick = [this] { client().openSettings(SettingsTab::autoPlay); };
    client().inputInterface().ctrlInputListener = [this](int code) { round.onInput(code); };
}

// The sounds under which the music is lowered: the engine's win, wait,
// take, double-up and free-games sounds.
std::set<std::string> SlotPage::musicDuckingSounds() const {
    // Being a set, it holds a sound once even when two of the sources below name it.
    std::set<std::string> sounds{"SoundWait", "SoundTakeSlow", "SoundTakeFast", "SoundShowGamble"};
    for (const std::string& stem : presentation.combsSounds) {
        sounds.insert("Sound" + stem);
    }
    // Doublings count from 1 and maxDoublings is included, one sound for each step.
    for (int step = 1; step <= maxDoublings; ++step) {
        sounds.insert("SoundGambleWin" + std::to_string(step));
    }
    for (const char* fanfare : bigWinSounds) {
        sounds.insert(fanfare);
    }
    for (const std::string& stem : {presentation.bonusStartSound, presentation.bonusEndSound}) {
        // An empty stem means there is no such sound; without the test the bare name "Sound" would
        // be added.
        if (!stem.empty()) {
            sounds.insert("Sound" + stem);
        }
    }
    return sounds;
}

// Reports the key as handled only when Escape really closed the info pages; any other key leaves
// the round untouched.
bool SlotPage::handleKey(const KeyEvent& event) { return event.key == Key::escape && round.closeInfoPagesByKey(); }

// --- What the round asks for ----------------------------------------------------

void SlotPage::showDoublingsLeft(int doublings) { setText("message_mc.multi_txt", std::to_string(doublings)); }

// The running marker stands where the button that opens the autoplay's choices was.
void SlotPage::showAutoPlay(bool on, int spinsLeft) {
    show("auto_mc", on);
    show("autoplay_btn", !on);
    setText("auto_mc.left_txt", autoPlaySpinsLeftText(spinsLeft));
}

void SlotPage::tellAutoPlayEnd(AutoPlayEnd reason) { client().showMessage(autoPlayEndMessage(reason)); }

// The waiting win's loop: three passes at its level, then on, quieter.
void SlotPage::loopWaitSound() {
    constexpr int passesAtFullLevel = 3;
    client().soundManager().stepDownAfter(loopSound("SoundWait"), passesAtFullLevel);
}

void SlotPage::prepareSpin() {
    lines.show(false);
    scene.showMessageFrame(messageLineFrame);
}

// The stake is taken (or the free spin counted) and the outcome decided; the
// start shows the spin as it began, before any award the decision made.
void SlotPage::showSpinStart(const SpinOutcome& outcome) {
    const SpinStart& start = outcome.start;
    // A free spin takes no stake, so the balance and the win plaque stay as they are; a paid spin
    // refreshes the balance and clears the last win.
    if (start.freeSpin) {
        setText("message_mc.message_txt", freeGamesMessage(start.freeGame, start.freeGames));
    } else {
        credits.showCredits();
        setText("message_mc.message_txt", "");
        scene.showWin(WinPlaque::none, 0);
    }
    reelsPresenter.startRunning();
    gameHooks->startSpinSounds(start.freeSpin);
    // The stop is prepared with the outcome in every case, so a game that holds the reels only has
    // to call startStop later.
    reelsPresenter.prepareStop(outcome);
    if (!gameHooks->holdsReelStop()) {
        reelsPresenter.startStop();
    }
}

void SlotPage::showFreeGamesTotal() {
    freeGames.showTotal();
    gameHooks->freeGamesTotalShown();
}

void SlotPage::hideFreeGamesTotal() {
    // The hook runs first, while the total is still on show; in showFreeGamesTotal it runs after
    // the total appears.
    gameHooks->hidingFreeGamesTotal();
    freeGames.hideAwardMessage();
}

}  // namespace qs
