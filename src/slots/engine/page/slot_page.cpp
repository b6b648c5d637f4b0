#include "slots/engine/page/slot_page.h"

#include "account/common.h"
#include "account/number_text.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/panel_codes.h"
#include "client/sound_manager.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/slot_round.h"
#include "slots/engine/page/art/big_win_art.h"


namespace qs {

SlotPage::SlotPage(GameClient& client, const SlotMath& gameMath, const SlotPresentation& look)
    : ClientPage(client),
      math(gameMath),
      tables(gameMath.tables()),
      presentation(look),
      game(*client.terminal().gameProperties(gameMath.tables().gameId)),
      account(client.terminal()),
      timerNames(gameMath.tables().gameWord) {
    name = tables.gameWord + "Game";
    className = name;
}

SlotPage::~SlotPage() = default;

std::shared_ptr<MovieClip> SlotPage::createArtwork() {
    return client().catalogue().createAs<MovieClip>(tables.gameWord + "Page");
}

// --- Opening ------------------------------------------------------------------

void SlotPage::open() {
    removeAllSounds();
    Terminal& terminal = client().terminal();
    game.betPerLine = Common::initQuillonBet(
        static_cast<double>(terminal.credits()) / terminal.denomination, game.lines);

    setArtwork(createArtwork());
    bigWin = std::make_unique<BigWinOverlay>(makeBigWinArt(client().catalogue()));
    addChild(bigWin->clip());  // over everything the page shows
    buildReels();
    initBetLines(false);
    setText("win_action_type_txt", "");
    setText("win_action_paid_txt", "");
    setText("bet_line_txt", std::to_string(game.betPerLine));
    show("main_bonus_message_mc", false);
    show("auto_mc", false);
    showFreeGamesBanner(game.freeGames > 0 && game.freeGames != game.freeGame);
    setUpGameArtwork();

    const Money paid = game.paid();
    setText("win_txt", paid == 0 ? "" : (game.isTaken ? "WINNER PAID " : "WIN ") + std::to_string(paid));
    chooseOpeningState();
    if (freeGamesOver()) {
        SlotRound(math, game, account).endFreeGames();
    }
    installHooks();
    setGameStatus(gameStatus);
}

void SlotPage::buildReels() {
    auto& layer = partAs<Container>("slots_mc.slots_layer");
    slotReels = std::make_unique<SlotReels>(math, presentation, client().catalogue(), layer, client().presentationRandom());
    slotReels->setSoundPlayer([this](const std::string& asset, int reel) { playReelSound(asset, reel); });
    // The hidden clip above each reel gets a base-game filler at opening.
    slotReels->initSlots(game.slots, SpinContext{});
}

void SlotPage::chooseOpeningState() {
    if (freeGameDue()) {
        gameStatus = freeGamesWonStatus;
        showMessageFrame(freeGamesPromptFrame);
        clip("message_mc.message_mc").gotoAndPlay("f1");
        return;
    }
    if (game.paid() == 0 || game.isTaken) {
        gameStatus = idleStatus;
        const MessageFrame frame = client().terminal().credits() == 0 ? noCreditsPromptFrame
                                   : game.gamble > 0               ? afterGamblePromptFrame
                                   : game.freeGames > 0            ? freeGamesIdlePromptFrame
                                                                   : idlePromptFrame;
        showMessageFrame(frame);
        return;
    }
    gameStatus = winPendingStatus;
    showMessageFrame(takeOrGamblePromptFrame);
    setText("message_mc.multi_txt", std::to_string(doublingsLeft(game)));
    loopWaitSound();
}

void SlotPage::installHooks() {
    client().soundManager().setMusicDuckedBy(musicDuckingSounds());
    client().showCredits = [this] { showCredits(); };
    client().showDenomination = [this] { showDenomination(); };
    client().showCurrency = [this] { showCurrency(); };
    showCredits();
    showDenomination();
    showCurrency();
    DisplayObject& button = part("denomination_btn");
    button.buttonMode = true;
    button.onClick = [this] { client().inputInterface().ctrlInput(panel::denomination); };
    client().inputInterface().ctrlInputListener = [this](int code) { onInput(code); };
}

// --- Display hooks ------------------------------------------------------------

Money SlotPage::creditsShown() const {
    const Terminal& terminal = client().terminal();
    return floorDiv(terminal.credits(), terminal.denomination);
}

void SlotPage::showCredits() {
    setText("credits_txt", std::to_string(creditsShown()));
    if (client().terminal().credits() > 0 && clip("message_mc").currentFrame() == noCreditsPromptFrame) {
        showMessageFrame(idlePromptFrame);
    }
}

void SlotPage::showDenomination() {
    setText("denomination_txt", formatReal(client().terminal().denomination / 10.0));
    showCredits();
}

void SlotPage::showCurrency() {
    clip("currency_mc").gotoAndStop(client().terminal().currencyId);
}

// --- Status and input ---------------------------------------------------------

// Every change of the round passes through here, so the music follows it too.
void SlotPage::setGameStatus(int value) {
    gameStatus = value;
    if (!autoPlay) {
        applyMask(statusMask(value));
    }
    client().soundManager().music().play(musicTrack());
}

std::string SlotPage::musicTrack() const {
    const bool ownFreeGamesMusic = !presentation.bonusMusicSound.empty() && game.freeGames > 0;
    return ownFreeGamesMusic ? "" : "Sound" + tables.gameWord + "Music";
}

std::set<std::string> SlotPage::musicDuckingSounds() const {
    std::set<std::string> sounds{"SoundWait", "SoundTakeSlow", "SoundTakeFast", "SoundShowGamble"};
    for (const std::string& stem : presentation.combsSounds) {
        sounds.insert("Sound" + stem);
    }
    for (int step = 1; step <= maxDoublings; ++step) {
        sounds.insert("SoundGambleWin" + std::to_string(step));
    }
    for (const char* fanfare : bigWinSounds) {
        sounds.insert(fanfare);
    }
    for (const std::string& stem : {presentation.bonusStartSound, presentation.bonusEndSound}) {
        if (!stem.empty()) {
            sounds.insert("Sound" + stem);
        }
    }
    return sounds;
}

void SlotPage::onInput(int code) {
    block(SlotPageNames::click, true);
    if (gameStatus == idleStatus && code == panel::lobby && !autoPlay) {
        block(SlotPageNames::click, false);
        // Routing discards this page; it runs after the listener has returned.
        // Until then the page takes nothing more: a spin begun in between
        // would be cut off by the lobby it was leaving for.
        setGameStatus(busyStatus);
        GameClient& host = client();
        host.eventLoop().post([&host] { host.initGameSelector(); });
        return;
    }
    handleInput(code);
    block(SlotPageNames::click, false);
}

void SlotPage::handleInput(int code) {
    if (autoPlay) {
        if (code == panel::start) {
            endAutoPlay();
        }
        return;
    }
    switch (gameStatus) {
        case idleStatus:
            handleIdleInput(code);
            break;
        case winPendingStatus:
            if (code == panel::start) {
                takeWin();
            } else if (code == panel::bet) {
                showGamble();
            }
            break;
        case freeGamesWonStatus:
            startBonus();
            break;
        case gambleStatus:
            if (code == panel::red) {
                selectCard(0);
            } else if (code == panel::black) {
                selectCard(1);
            } else if (code == panel::start) {
                takeGambleWin();
            }
            break;
        case infoPageStatus:
            if (code == panel::info) {
                initNextInfoPage();
            }
            break;
        default:
            break;
    }
}

void SlotPage::handleIdleInput(int code) {
    static constexpr std::array<int, 5> lineChoices{1, 3, 5, 7, 9};
    switch (code) {
        case panel::info: initInfoPage(); break;
        case panel::lines1: case panel::lines3: case panel::lines5: case panel::lines7: case panel::lines9:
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

bool SlotPage::handleKey(const KeyEvent& event) {
    InputInterface& panel = client().inputInterface();
    if (event.key != Key::escape || gameStatus != infoPageStatus || panel.isCtrlBlocked() || panel.isSuspended()) {
        return false;
    }
    closeInfoPages();
    return true;
}

void SlotPage::onCovered() {
    if (client().intervalsHolder().hasTimeout(timerNames.beginAutoPlay)) {
        cancelTimeout(timerNames.beginAutoPlay);
        endAutoPlay();
        setGameStatus(idleStatus);
    } else if (autoPlay) {
        endAutoPlay();
    }
}

std::string SlotPage::forceNextScreen(const Screen& screen) {
    for (std::size_t cell = 0; cell < screen.size(); ++cell) {
        if (screen[cell] < 0 || screen[cell] >= tables.symbolCount) {
            return "S" + std::to_string(cell) + " is " + std::to_string(screen[cell]) + ", not a symbol of " +
                   tables.gameWord + " (0 to " + std::to_string(tables.symbolCount - 1) + ")";
        }
    }
    forcedScreens.push_back(screen);
    return "";
}

// --- Artwork look-ups -----------------------------------------------------------

void SlotPage::showMessageFrame(MessageFrame frame) {
    clip("message_mc").gotoAndStop(frame);
}

void SlotPage::showAwardMessageFrame(AwardMessageFrame frame) {
    clip("main_bonus_message_mc.message_mc").gotoAndStop(frame);
}

void SlotPage::setMessageText(const std::string& text) {
    showMessageFrame(messageLineFrame);
    setText("message_mc.message_txt", text);
}

// --- Services ----------------------------------------------------------------

// The captions follow the page's state at the time the mask goes in.
void SlotPage::applyMask(const InputMask& mask) {
    const bool lastInfoPage = infoPageNum == infoPageCount();
    client().inputInterface().setCaptions(autoPlay ? autoPlayCaptions() : statusCaptions(gameStatus, lastInfoPage));
    setMask(mask);
}

// Each reel's sounds come from its own place, left to right across the reels.
void SlotPage::playReelSound(const std::string& asset, int reel) {
    constexpr float reelPanStep = 0.3f;
    playSound(asset, {}, ChannelMix{1, reelPanStep * static_cast<float>(reel - reelCount / 2)});
}

void SlotPage::loopWaitSound() {
    constexpr int passesAtFullLevel = 3;
    client().soundManager().stepDownAfter(loopSound("SoundWait"), passesAtFullLevel);
}

}  // namespace qs
