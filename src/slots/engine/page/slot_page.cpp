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

SlotPage::SlotPage(GameClient& client, const SlotMath& gameMath)
    : Page(client),
      owner(client),
      math(gameMath),
      tables(gameMath.tables()),
      game(*client.terminal().gameProperties(gameMath.tables().gameId)),
      account(client.terminal()),
      timerNames(gameMath.tables().gameWord) {
    name = tables.gameWord + "Game";
    className = name;
}

SlotPage::~SlotPage() = default;

std::shared_ptr<MovieClip> SlotPage::createArtwork() {
    return owner.catalogue().createAs<MovieClip>(tables.gameWord + "Page");
}

// --- Opening ------------------------------------------------------------------

void SlotPage::open() {
    removeAllSounds();
    Terminal& terminal = owner.terminal();
    game.betPerLine = Common::initQuillonBet(
        static_cast<double>(terminal.credits()) / terminal.denomination, game.lines);

    artwork = createArtwork();
    addChild(artwork);
    bigWin = std::make_unique<BigWinOverlay>(makeBigWinArt(owner.catalogue()));
    addChild(bigWin->clip());  // over everything the page shows
    buildReels();
    initBetLines(false);
    setText("win_action_type_txt", "");
    setText("win_action_paid_txt", "");
    setText("bet_line_txt", std::to_string(game.betPerLine));
    if (auto* bonusMessage = objectNamed("main_bonus_message_mc")) {
        bonusMessage->visible = false;
    }
    if (auto* autoMarker = objectNamed("auto_mc")) {
        autoMarker->visible = false;
    }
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
    auto* layer = dynamic_cast<Container*>(objectNamed("slots_mc.slots_layer"));
    if (!layer) {
        throw UnknownAssetError("reel layer slots_mc.slots_layer of", tables.gameWord + "Page");
    }
    slotReels = std::make_unique<SlotReels>(math, owner.catalogue(), *layer, owner.presentationRandom());
    slotReels->setSoundPlayer([this](const std::string& asset, int reel) { playReelSound(asset, reel); });
    // The hidden clip above each reel gets a base-game filler at opening.
    slotReels->initSlots(game.slots, SpinContext{});
}

void SlotPage::chooseOpeningState() {
    if (freeGameDue()) {
        gameStatus = freeGamesWonStatus;
        showMessageFrame(freeGamesPromptFrame);
        if (auto* prompt = clipNamed("message_mc.message_mc")) {
            prompt->gotoAndPlay("f1");
        }
        return;
    }
    if (game.paid() == 0 || game.isTaken) {
        gameStatus = idleStatus;
        const MessageFrame frame = owner.terminal().credits() == 0 ? noCreditsPromptFrame
                                   : game.gamble > 0               ? afterGamblePromptFrame
                                   : game.freeGames > 0            ? freeGamesIdlePromptFrame
                                                                   : idlePromptFrame;
        showMessageFrame(frame);
        return;
    }
    gameStatus = winPendingStatus;
    showMessageFrame(takeOrGamblePromptFrame);
    setText("message_mc.multi_txt", std::to_string(5 - game.gamble));
    loopWaitSound();
}

void SlotPage::installHooks() {
    owner.soundManager().setMusicDuckedBy(musicDuckingSounds());
    owner.showCredits = [this] { showCredits(); };
    owner.showDenomination = [this] { showDenomination(); };
    owner.showCurrency = [this] { showCurrency(); };
    showCredits();
    showDenomination();
    showCurrency();
    if (auto* button = objectNamed("denomination_btn")) {
        button->buttonMode = true;
        button->onClick = [this] { owner.inputInterface().ctrlInput(panel::denomination); };
    }
    owner.inputInterface().ctrlInputListener = [this](int code) { onInput(code); };
}

// --- Display hooks ------------------------------------------------------------

Money SlotPage::creditsShown() const {
    const Terminal& terminal = owner.terminal();
    return floorDiv(terminal.credits(), terminal.denomination);
}

void SlotPage::showCredits() {
    setText("credits_txt", std::to_string(creditsShown()));
    MovieClip* message = clipNamed("message_mc");
    if (owner.terminal().credits() > 0 && message && message->currentFrame() == noCreditsPromptFrame) {
        showMessageFrame(idlePromptFrame);
    }
}

void SlotPage::showDenomination() {
    setText("denomination_txt", formatReal(owner.terminal().denomination / 10.0));
    showCredits();
}

void SlotPage::showCurrency() {
    if (MovieClip* currency = clipNamed("currency_mc")) {
        currency->gotoAndStop(owner.terminal().currencyId);
    }
}

// --- Status and input ---------------------------------------------------------

// Every change of the round passes through here, so the music follows it too.
void SlotPage::setGameStatus(int value) {
    gameStatus = value;
    if (!autoPlay) {
        applyMask(statusMask(value));
    }
    owner.soundManager().music().play(musicTrack());
}

std::string SlotPage::musicTrack() const {
    const bool ownFreeGamesMusic = !tables.bonusMusicSound.empty() && game.freeGames > 0;
    return ownFreeGamesMusic ? "" : "Sound" + tables.gameWord + "Music";
}

std::set<std::string> SlotPage::musicDuckingSounds() const {
    std::set<std::string> sounds{"SoundWait", "SoundTakeSlow", "SoundTakeFast", "SoundShowGamble"};
    for (const std::string& stem : tables.combsSounds) {
        sounds.insert("Sound" + stem);
    }
    for (int step = 1; step <= 5; ++step) {
        sounds.insert("SoundGambleWin" + std::to_string(step));
    }
    for (const char* fanfare : bigWinSounds) {
        sounds.insert(fanfare);
    }
    for (const std::string& stem : {tables.bonusStartSound, tables.bonusEndSound}) {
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
        GameClient& client = owner;
        owner.eventLoop().post([&client] { client.initGameSelector(); });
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
    InputInterface& panel = owner.inputInterface();
    if (event.key != "Escape" || gameStatus != infoPageStatus || panel.isCtrlBlocked() || panel.isSuspended()) {
        return false;
    }
    closeInfoPages();
    return true;
}

void SlotPage::onCovered() {
    if (owner.intervalsHolder().hasTimeout(timerNames.beginAutoPlay)) {
        cancelTimeout(timerNames.beginAutoPlay);
        endAutoPlay();
        setGameStatus(idleStatus);
    } else if (autoPlay) {
        endAutoPlay();
    }
}

bool SlotPage::forceNextScreen(const Screen& screen) {
    forcedScreens.push_back(screen);
    return true;
}

// --- Artwork look-ups -----------------------------------------------------------

DisplayObject* SlotPage::objectNamed(std::string_view path) const {
    return artwork ? artwork->find(path) : nullptr;
}

TextField* SlotPage::textNamed(std::string_view path) const {
    return dynamic_cast<TextField*>(objectNamed(path));
}

MovieClip* SlotPage::clipNamed(std::string_view path) const {
    return dynamic_cast<MovieClip*>(objectNamed(path));
}

void SlotPage::setText(std::string_view path, const std::string& text) {
    if (TextField* field = textNamed(path)) {
        field->setText(text);
    }
}

void SlotPage::showMessageFrame(MessageFrame frame) {
    if (MovieClip* message = clipNamed("message_mc")) {
        message->gotoAndStop(frame);
    }
}

void SlotPage::showAwardMessageFrame(AwardMessageFrame frame) {
    if (MovieClip* inner = clipNamed("main_bonus_message_mc.message_mc")) {
        inner->gotoAndStop(frame);
    }
}

void SlotPage::setMessageText(const std::string& text) {
    showMessageFrame(messageLineFrame);
    setText("message_mc.message_txt", text);
}

// --- Services ----------------------------------------------------------------

void SlotPage::block(const std::string& blockName, bool blocked) {
    owner.inputInterface().setCtrlBlocking(blockName, blocked);
}

// The captions follow the page's state at the time the mask goes in.
void SlotPage::applyMask(const InputMask& mask) {
    InputInterface::Mask flags{};
    for (std::size_t code = 0; code < flags.size(); ++code) {
        flags[code] = mask[code] != 0;
    }
    const bool lastInfoPage = infoPageNum == infoPageCount();
    owner.inputInterface().setCaptions(autoPlay ? autoPlayCaptions() : statusCaptions(gameStatus, lastInfoPage));
    owner.inputInterface().setCtrlBtnsEnabled(flags);
}

void SlotPage::every(const std::string& timer, int ms, std::function<void()> handler) {
    owner.intervalsHolder().addInterval(timer, ms, std::move(handler));
}

void SlotPage::after(const std::string& timer, int ms, std::function<void()> handler) {
    owner.intervalsHolder().addTimeout(timer, ms, std::move(handler));
}

void SlotPage::cancelInterval(const std::string& timer) { owner.intervalsHolder().removeInterval(timer); }

void SlotPage::cancelTimeout(const std::string& timer) { owner.intervalsHolder().removeTimeout(timer); }

void SlotPage::playSound(const std::string& asset, std::function<void()> onComplete, ChannelMix mix) {
    owner.soundManager().initSimpleSound(asset, 0, std::move(onComplete), mix);
}

// Each reel's sounds come from its own place, left to right across the reels.
void SlotPage::playReelSound(const std::string& asset, int reel) {
    constexpr float reelPanStep = 0.3f;
    playSound(asset, {}, ChannelMix{1, reelPanStep * static_cast<float>(reel - reelCount / 2)});
}

SoundManager::Handle SlotPage::loopSound(const std::string& asset) {
    return owner.soundManager().initBackgroundSound(asset);
}

void SlotPage::loopWaitSound() {
    constexpr int passesAtFullLevel = 3;
    owner.soundManager().stepDownAfter(loopSound("SoundWait"), passesAtFullLevel);
}

void SlotPage::removeAllSounds() { owner.soundManager().removeAllSounds(); }

void SlotPage::removeSimpleSounds() { owner.soundManager().removeSimpleSounds(); }

}  // namespace qs
