/*
 * Builds the game's frame, fits it to the display, owns the objects that pages share and swaps the
 * page on show. The init methods go through route(), which sets the panel, unloads the old page,
 * exchanges the sounds, then builds and loads the new page. Keys from the stage enter at
 * handleKey() and pass down a fixed chain until something takes them. A purchase goes out through
 * initPurchase() and comes back through finishPurchase(), which changes the account and calls a
 * display hook. The order of steps in the constructor matters, since later ones use what earlier
 * ones made.
 */
#include "client/game_client.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "client/money_text.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/page_loader.h"
#include "client/page_registry.h"
#include "client/purchase_outcome.h"
#include "client/settings_page.h"
#include "client/sound_manager.h"
#include "client/sync_timer.h"
#include "runtime/asset_catalogue.h"
#include "runtime/language.h"

namespace qs {

namespace {

// Matched to the product ids by position, so the order here must follow the order of the id list.
constexpr std::array<int, 8> packCreditsByIndex{1000, 2500, 5000, 10000, 20000, 50000, 100000, 200000};
// Slot (top to bottom) of each button in its column.
constexpr std::array<int, GameClient::buttonsCount> buttonSlots{0, 1, 0, 1, 2, 3, 4, 4, 3, 2};

// Buttons 2 to 6 fill the left column downwards; the right one reads 0, 1, 9, 8, 7 from the top,
// by the slots above.
bool inLeftColumn(int button) { return button >= 2 && button <= 6; }

// Halves go up, also below zero: 13.5 gives 14 and -2.5 gives -2.
long roundHalfUp(double value) { return static_cast<long>(std::floor(value + 0.5)); }

}  // namespace

GameClient::GameClient(ClientPlatform given, int displayWidth, int displayHeight,
                       const std::optional<std::string>& record, SaveFunction save,
                       std::vector<std::string> ids, BuyFunction buy, double bonusInterval)
    : platform(std::move(given)),
      ticketInterval(bonusInterval),
      chosenSettings(platform.settings.initial),
      productIds(std::move(ids)),
      buyProduct(std::move(buy)) {
    // The clock is made near the end of the constructor, so the listener tests for it.
    activateListener = platform.stage.addActivateListener([this] {
        if (clock) {
            clock->onActivate();
        }
    });
    // The frame comes first: the settings page is built on it, and recalculateSizes() needs both
    // the column widths measured here and the settings page to lay out.
    buildFrame();
    settingsOverlay = std::make_unique<SettingsPage>(*this, *frame);
    recalculateSizes(displayWidth, displayHeight);
    resizeListener = platform.stage.addResizeListener(
        [this](int width, int height) { recalculateSizes(width, height); });
    // Stops at the shorter of the two lists, so ids past the eighth get no credits entry and a
    // short id list is accepted.
    for (std::size_t i = 0; i < packCreditsByIndex.size() && i < productIds.size(); ++i) {
        packCredits[productIds[i]] = packCreditsByIndex[i];
    }
    resetPageHooks();
    showMessage("");
    messageBox->onClick = [this] { showMessage(""); };
    intervals = std::make_unique<IntervalsHolder>(eventLoop());
    createButtons();
    // Takes the list of buttons, so createButtons() must have filled it.
    input = std::make_unique<InputInterface>(eventLoop(), buttons, buttonHoldTime);
    keyListener = platform.stage.addKeyListener([this](const KeyEvent& event) { return handleKey(event); });
    saveRecord = std::move(save);
    // The save function is kept as a member as well, because startNewGame() hands it to the next
    // account.
    account = std::make_unique<Terminal>(record, saveRecord, platform.random, platform.games);
    sounds = std::make_unique<SoundManager>(platform.audio, platform.catalogue, eventLoop());
    sounds->applySettings(chosenSettings.soundSettings());
    platform.stage.reducedMotion = chosenSettings.reducedMotion;
    // The volumes are read back so that the stored choice agrees with what the sound manager
    // reports after applying it.
    chosenSettings.effectsVolume = sounds->settings().effectsVolume;
    chosenSettings.musicVolume = sounds->settings().musicVolume;
    clock = std::make_unique<SyncTimer>(eventLoop(), platform.http, platform.timeEndpoint);
    loader = std::make_unique<PageLoader>(*this, *pageFrame);
    // Comes last because route() uses the panel, the loader and the sounds, and the lobby may
    // reach for the account or the clock.
    initGameSelector();
}

GameClient::~GameClient() {
    // The listeners and the message timer hold this, so they must not outlive the client.
    platform.stage.removeListener(activateListener);
    platform.stage.removeListener(resizeListener);
    platform.stage.removeListener(keyListener);
    eventLoop().cancel(hideMessageTimer);
    // The page goes first, while everything it may touch still exists.
    pageFrame->removeChildren();
    // Reset by hand because members are destroyed in reverse order of declaration, which would
    // take the settings page away before the loader.
    loader.reset();
    if (auto* parent = frame->parent()) {
        parent->removeChild(frame.get());
    }
}

std::int64_t GameClient::wallClockSeconds() const {
    if (platform.wallClockMs) {
        // Whole seconds, the rest dropped: 1999 ms gives 1.
        return platform.wallClockMs() / 1000;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void GameClient::buildFrame() {
    frame = platform.catalogue.createAs<Container>("GameClientFrame");
    frame->name = "client_mc";
    leftBackground = frame->find("bgleft_mc");
    rightBackground = frame->find("bgright_mc");
    centreBackground = frame->findAs<Container>("bgcenter_mc");
    leftColumn = frame->findAs<Container>("buttons_left_mc");
    rightColumn = frame->findAs<Container>("buttons_right_mc");
    screenClip = frame->findAs<Container>("screen_mc");
    pageFrame = frame->findAs<Container>("screen_mc.page_frame_mc");
    messageBox = frame->findAs<Container>("screen_mc.message_box_mc");
    messageField = frame->findAs<TextField>("screen_mc.message_box_mc.message_txt");
    settingsButton = frame->find("settings_btn");
    // Each part is checked once here, since the rest of the class uses these pointers without
    // testing them. They point into the frame and are valid as long as it keeps those children.
    if (!leftBackground || !rightBackground || !centreBackground || !leftColumn || !rightColumn || !screenClip ||
        !pageFrame || !messageBox || !messageField || !settingsButton) {
        throw UnknownAssetError("part of GameClientFrame", "bgleft_mc .. settings_btn");
    }
    settingsButton->onClick = [this] { openSettings(); };
    // Measured before createButtons() adds the buttons, so the widths are those of the column art
    // as built.
    columnWidthLeft = leftColumn->bounds().width;
    columnWidthRight = rightColumn->bounds().width;
}

// Works in design units, with the height fixed and the width following the display's shape, and
// scales the whole frame at the end. With a design height of 600 and columns of 120, a 1920x1080
// display is 1067 units wide and leaves 827 between the columns.
void GameClient::recalculateSizes(int displayWidth, int displayHeight) {
    const double h = Page::designHeight;
    double designWidth = roundHalfUp(h * displayWidth / displayHeight);
    double space = designWidth - columnWidthRight - columnWidthLeft;
    // Too narrow for a full-height screen: the width is the limit and the screen is centred
    // vertically. At 1024x768, with columns of 120, the space is 560, so the screen is 560x420 at
    // y 90.
    if (h / space >= screenAspectRatio) {
        screen.width = space;
        screen.height = roundHalfUp(space * screenAspectRatio);
        screen.x = columnWidthLeft;
        screen.y = roundHalfUp((h - screen.height) / 2);
    } else {
        // Height is the limit: a space of 827 holds an 800x600 screen, and half of the spare 27
        // units, rounded up to 14, goes to its left, so x is 134.
        screen.height = h;
        screen.width = roundHalfUp(h / screenAspectRatio);
        screen.x = columnWidthLeft + roundHalfUp((space - screen.width) / 2);
        screen.y = 0;
    }
    screenClip->x = screen.x;
    screenClip->y = screen.y;
    screenClip->scaleX = screen.width / Page::designWidth;
    screenClip->scaleY = screen.height / Page::designHeight;
    // Needs the new screen rectangle, as does the settings page's layout after it.
    placeColumns();
    settingsOverlay->layout(designWidth, screen);
    double scale = displayHeight / h;
    frame->scaleX = scale;
    frame->scaleY = scale;
}

// Each column touches the screen, each background touches its column.
void GameClient::placeColumns() {
    leftColumn->x = screen.x - columnWidthLeft;
    rightColumn->x = screen.x + screen.width;
    leftBackground->x = leftColumn->x;
    rightBackground->x = rightColumn->x + columnWidthRight;
    centreBackground->x = screen.x;
    // The middle background is cut to the screen's width rather than stretched, so it does not
    // show behind the columns.
    centreBackground->clipRect = RectF{0, 0, screen.width, Page::designHeight};
    // Last, because the gear is placed from the right column's new x.
    placeSettingsButton();
}

// On the right column's top cap, where every page leaves it in sight.
void GameClient::placeSettingsButton() {
    const RectF gear = settingsButton->bounds();
    settingsButton->x = rightColumn->x + (columnWidthRight - gear.width) / 2;
    settingsButton->y = 2;
}

void GameClient::createButtons() {
    auto* leftFrame = leftColumn->findAs<Container>("buttons_frame_mc");
    auto* rightFrame = rightColumn->findAs<Container>("buttons_frame_mc");
    for (int i = 0; i < buttonsCount; ++i) {
        auto button = platform.catalogue.createAs<MovieClip>("MainCtrlBtn");
        button->name = "button" + std::to_string(i) + "_mc";
        // Button 7 has slot 4, so it sits at 4 * 96 = 384 units.
        button->y = buttonSpacing * buttonSlots[i];
        (inLeftColumn(i) ? leftFrame : rightFrame)->addChild(button);
        buttons.push_back(std::move(button));
    }
}

// The new page's own sounds start being made before it is built; the old
// one's, unless the new page has them too, are let go (what still plays
// finishes first).
void GameClient::useSounds(const std::vector<std::string>& wanted) {
    std::vector<std::string> unwanted;
    for (const std::string& name : pageSounds) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
            unwanted.push_back(name);
        }
    }
    // Names that both pages use are left out of this list, so a shared sound is not released and
    // prepared again.
    platform.catalogue.releaseSounds(unwanted);
    platform.catalogue.prepareSounds(wanted);
    pageSounds = wanted;
}

// Takes a function that makes the page, not a finished page, so that the constructor runs after
// the old page is unloaded. A page may install its display hooks while it is constructed, and
// unloading afterwards would wipe them.
template <class MakePage>
void GameClient::route(bool slotPage, const std::vector<std::string>& ownSounds, MakePage makePage) {
    if (slotPage) {
        input->enableButtons();
    } else {
        input->disableButtons();
    }
    loader->unloadPage();
    useSounds(ownSounds);
    PagePtr page = makePage();
    // The same track as the last page's plays on without a break.
    sounds->music().play(page->musicTrack());
    loader->loadPage(std::move(page));
}

void GameClient::initGame(int id) {
    route(true, platform.pages.gameSounds(id), [this, id] { return platform.pages.makeGame(*this, id); });
}

void GameClient::initGameSelector() {
    route(false, {}, [this] { return platform.pages.makeLobby(*this); });
}

void GameClient::initGambleBonus(Money win, int fromPage) {
    route(false, {}, [this, win, fromPage] { return platform.pages.makeGambleBonus(*this, win, fromPage); });
}

void GameClient::initCardsBonus() {
    route(false, {}, [this] { return platform.pages.makeCardsBonus(*this); });
}

// Limits the volumes before comparing, so asking for 130 when the volume is already 100 changes
// nothing and saves nothing.
void GameClient::changeSettings(const PlayerSettings& settings) {
    PlayerSettings next = settings;
    next.effectsVolume = std::clamp(next.effectsVolume, 0, 100);
    next.musicVolume = std::clamp(next.musicVolume, 0, 100);
    if (next == chosenSettings) {
        return;
    }
    chosenSettings = next;
    sounds->applySettings(chosenSettings.soundSettings());
    platform.stage.reducedMotion = chosenSettings.reducedMotion;
    // Every text on show is shown again in the new language at the next frame.
    if (const Language* language = findLanguage(chosenSettings.language)) {
        setLanguage(*language);
    }
    if (platform.settings.keep) {
        platform.settings.keep(chosenSettings);
    }
}

void GameClient::toggleFullscreen() {
    PlayerSettings next = chosenSettings;
    next.fullscreen = !next.fullscreen;
    changeSettings(next);
    settingsOverlay->refresh();
}

void GameClient::followFullscreen(bool fullscreen) {
    // Ends here when the choice already agrees, so a report of a change made by toggleFullscreen()
    // is not applied or saved twice.
    if (chosenSettings.fullscreen == fullscreen) {
        return;
    }
    PlayerSettings next = chosenSettings;
    next.fullscreen = fullscreen;
    changeSettings(next);
    settingsOverlay->refresh();
}

void GameClient::openSettings(SettingsTab tab) {
    // A second call leaves the open tab as it is and does not run the page's onCovered() again.
    if (settingsOverlay->isOpen()) {
        return;
    }
    settingsOverlay->open(tab);
    input->setSuspended(true);
    if (Page* page = loader->page()) {
        page->onCovered();
    }
}

void GameClient::closeSettings() {
    settingsOverlay->close();
    input->setSuspended(false);
}

bool GameClient::isSettingsOpen() const { return settingsOverlay->isOpen(); }

bool GameClient::canStartAutoPlay() const {
    // The settings page exists before the loader does, so the loader is tested too.
    const Page* page = loader ? loader->page() : nullptr;
    return page && page->canStartAutoPlay();
}

void GameClient::startAutoPlay() {
    // Closes the settings first so that the panel is no longer suspended when the page starts,
    // then asks the page again before starting.
    closeSettings();
    if (Page* page = loader->page(); page && page->canStartAutoPlay()) {
        page->startAutoPlay();
    }
}

void GameClient::quit() {
    if (platform.settings.quit) {
        platform.settings.quit();
    }
}

// The account is replaced between the old page's unloading and the lobby's
// making. The old account goes on a later turn of the loop, after the page
// that may still hold parts of it.
void GameClient::startNewGame() {
    closeSettings();
    route(false, {}, [this] {
        // Held by a shared_ptr so that the lambda can be copied. It has no work of its own; the
        // account dies with its last reference. Until the next account is made, terminal() must
        // not be called.
        std::shared_ptr<Terminal> old = std::move(account);
        eventLoop().post([old] {});
        account = std::make_unique<Terminal>(std::nullopt, saveRecord, platform.random, platform.games);
        account->onSave();
        // Set before the lobby is made, because the lobby reads it as a first start and clears it.
        gameFirstStart = true;
        return platform.pages.makeLobby(*this);
    });
}

bool GameClient::handleKey(const KeyEvent& event) {
    // Auto-repeat is left out, so holding F11 or S acts once.
    const bool press = event.kind == KeyEvent::Kind::down && !event.repeat;
    if (press && event.key == fullscreenKey) {
        toggleFullscreen();
        return true;
    }
    // While the settings page is open its answer is final; the page beneath and the panel get no
    // key presses.
    if (settingsOverlay->isOpen()) {
        if (event.kind == KeyEvent::Kind::up) {
            input->handleKey(event);  // a panel key that went down before the page opened is let go
        }
        return settingsOverlay->handleKey(event);
    }
    if (press && event.key == settingsKey) {
        openSettings();
        return true;
    }
    if (press && event.key == Key::escape && isMessageShown()) {
        showMessage("");  // the message closes before Escape means anything to the page
        return true;
    }
    Page* page = loader->page();
    // The page is offered key downs, repeats included; key ups go straight to the panel, which
    // needs them to end a press.
    if (event.kind == KeyEvent::Kind::down && page && page->handleKey(event)) {
        return true;
    }
    return input->handleKey(event);
}

// Also runs in the constructor before the account and the clock exist, hence the two tests.
void GameClient::resetPageHooks() {
    showCredits = [] {};
    showCurrency = [] {};
    showDenomination = [] {};
    updateCardsBonus = [] {};
    showPrices = [] {};
    if (account) {
        account->firstDepositChanged = [] {};
    }
    if (clock) {
        clock->onTick = [] {};
        clock->onOfflineChange = [] {};
    }
}

void GameClient::callHook(const Hook& hook) const {
    // A page may leave a hook empty, and calling an empty std::function throws.
    if (hook) {
        hook();
    }
}

void GameClient::showMessage(const std::string& text) { showMessage(Message::verbatim(text)); }

void GameClient::showMessage(const Message& text) {
    // The old timer must go first, or it would close the new text early: texts shown at 0 and 2000
    // ms close at 5000, not 3000.
    eventLoop().cancel(hideMessageTimer);
    hideMessageTimer = 0;
    messageBox->visible = !text.empty();
    messageField->setText(text);
    if (!text.empty()) {
        hideMessageTimer = eventLoop().setTimeout(hideMessageTimeoutDelay, [this] {
            // This timer has fired, so its id is forgotten before showMessage() cancels whatever
            // id is stored.
            hideMessageTimer = 0;
            showMessage("");
        });
    }
}

bool GameClient::isMessageShown() const { return messageBox->visible; }

std::string GameClient::messageText() const { return messageField->text(); }

void GameClient::showNotificationResult(int chips) {
    if (chips <= 0) {
        return;
    }
    account->apply(notificationBonus(chips, account->denomination));
    callHook(showCredits);
    showMessage(tr("%s BONUS CREDITS ADDED", creditsAmount(chips)));
}

// Nothing is credited here; the store's answer arrives through finishPurchase().
void GameClient::initPurchase(int index) {
    if (!hasStore()) {
        showMessage(noStoreMessage);
        return;
    }
    if (index < 0 || index >= static_cast<int>(productIds.size())) {
        showMessage(tr("UNDEFINED PURCHASE ID"));
        return;
    }
    if (buyProduct) {
        buyProduct(productIds[index]);
    }
}

void GameClient::setPrices(std::map<std::string, std::string> given) {
    // Replaces the whole map, so a product missing from the new list has no price afterwards.
    prices = std::move(given);
    callHook(showPrices);
}

std::string GameClient::price(int index) const {
    if (index < 0 || index >= static_cast<int>(productIds.size())) {
        return "";
    }
    const auto found = prices.find(productIds[static_cast<std::size_t>(index)]);
    return found == prices.end() ? "" : found->second;
}

void GameClient::finishPurchase(const Message& failure, const std::string& productId) {
    if (!failure.empty()) {
        showMessage(failure);
        return;
    }
    // Decided before the account changes, since the result depends on its first-deposit state and
    // denomination as they stand now.
    const PurchaseOutcome outcome =
        decidePurchase(productId, productIds, packCredits, account->firstDeposit(), account->denomination);
    if (outcome.kind == PurchaseOutcome::Kind::unknown) {
        showMessage(outcome.message);
        return;
    }
    account->apply(outcome.change);
    showMessage(outcome.message);
    sounds->initSimpleSound(purchaseSound);
    // Called after apply() so that the page redraws the new amounts; a ticket refreshes the cards
    // bonus, a pack the credits.
    callHook(outcome.kind == PurchaseOutcome::Kind::ticket ? updateCardsBonus : showCredits);
}

}  // namespace qs
