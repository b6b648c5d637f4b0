#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/terminal.h"
#include "client/player_settings.h"
#include "client/settings_rows.h"
#include "runtime/container.h"
#include "runtime/event_loop.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {

class AssetCatalogue;
class AudioDevice;
class HttpClient;
class InputInterface;
class IntervalsHolder;
class PageLoader;
class PageRegistry;
class SettingsPage;
class SoundManager;
class SyncTimer;

// What the machine the game runs on offers the player.
struct DeviceTraits {
    bool keyboard = true;  // false on a device that only takes touches
    bool store = true;     // false where no store sells anything
    std::function<std::string()> storageNote{};  // how the saved game is kept, for the settings page
};

// What the client needs from the platform; all of it outlives the client.
struct ClientPlatform {
    Stage& stage;                // the client's frame goes on it; its loop runs every timer
    AssetCatalogue& catalogue;   // artwork and sounds by name
    AudioDevice& audio;          // for the SoundManager
    HttpClient& http;            // for the server clock
    const PageRegistry& pages;   // the page of each routing step
    std::string timeEndpoint;    // "host:port" of the time service
    RandomSource& random;        // the outcomes and the account's own draws
    // What only the display draws (reel fillers, animation starts), apart so
    // that a change in the presentation never changes an outcome.
    RandomSource& presentationRandom;
    std::vector<Terminal::GameState> games;  // how each slot game makes its state, in the lobby's order
    PlayerSettingsHost settings;  // the player's choices and where they are kept
    std::function<std::int64_t()> wallClockMs{};  // UTC ms of the device clock; unset: the system's
    DeviceTraits device{};
};

// The frame of the whole game: a 4:3 screen between two columns of five panel
// buttons, one page on show inside the screen, and the objects every page
// shares. Made once by start-up; lives as long as the program.
//
// Pages reach everything through it: the account (terminal()), the control
// panel (inputInterface()), named timers (intervalsHolder()), sounds
// (soundManager()), the server clock (syncTimer()), artwork (catalogue()), and
// the routing operations to move to another page. All of it runs on the event
// thread.
class GameClient {
public:
    using SaveFunction = std::function<void(const std::string& record)>;
    using BuyFunction = std::function<void(const std::string& productId)>;
    using Hook = std::function<void()>;

    static constexpr double screenAspectRatio = 0.75;          // height / width
    static constexpr std::int64_t hideMessageTimeoutDelay = 3000;  // ms
    static constexpr int buttonsCount = 10;
    static constexpr const char* purchaseSound = "SoundPackBought";  // a pack or a ticket bought
    static constexpr std::int64_t buttonHoldTime = 2000;  // ms
    static constexpr double buttonSpacing = 96;           // design units between button tops
    static constexpr Key settingsKey = Key::s;  // opens and closes the settings page
    static constexpr Key fullscreenKey = Key::f11;
    // What an offer to buy says where no store sells anything.
    static inline const Message noStoreMessage = tr("PURCHASES ARE NOT AVAILABLE HERE");

    // Builds the frame for the display (landscape pixels), the account from
    // the record (none on a first start), and opens the lobby.
    GameClient(ClientPlatform platform, int displayWidth, int displayHeight,
               const std::optional<std::string>& record, SaveFunction save,
               std::vector<std::string> purchaseIDs, BuyFunction buy, double bonusInterval);
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;
    ~GameClient();

    // The frame's display object; start-up puts it on the stage.
    const ContainerPtr& display() const { return frame; }

    // Routing: each unloads the page on show (timers, mask, blockings, sounds
    // and hooks reset) and opens a fresh page. Call them from a page's input
    // listener or timer, never from a page constructor.
    void initGame(int id);  // an id without a page of its own opens game 1
    void initGameSelector();
    void initGambleBonus(Money win, int fromPage = 0);  // win in credits
    void initCardsBonus();

    // Shows a text for 3000 ms (a new one restarts the time); "" hides the box.
    void showMessage(const Message& text);  // none: the box closes
    void showMessage(const std::string& text);
    // Adds a notification bonus of `chips` credits; 0 or less does nothing.
    void showNotificationResult(int chips);
    // Buys the product at `index` of the product-id list (0..7 packs, 8..10 tickets).
    void initPurchase(int index);
    // Applies a store answer: "" is success, anything else is shown as is.
    void finishPurchase(const Message& failure, const std::string& productId);

    // Display hooks of the page on show: whoever changes what they show calls
    // them. Each is a no-op until a page installs it and again after every
    // page change; a page may assign them in its constructor.
    Hook showCredits;
    Hook showCurrency;
    Hook showDenomination;
    Hook updateCardsBonus;
    Hook showPrices;

    // The display hooks, the account's firstDepositChanged and the clock's
    // onTick back to no-ops; the page loader does it on every page change.
    void resetPageHooks();

    // True until the lobby has been shown once in this run; the lobby clears it.
    bool gameFirstStart = true;

    Terminal& terminal() { return *account; }
    // The ids of the slot games that can be opened, in the lobby's order.
    const std::vector<int>& gamesIds() const { return account->gameIds(); }
    RandomSource& random() { return platform.random; }
    RandomSource& presentationRandom() { return platform.presentationRandom; }
    // Seconds between two free cards-bonus tickets, as start-up gave it.
    double bonusInterval() const { return ticketInterval; }
    InputInterface& inputInterface() { return *input; }
    IntervalsHolder& intervalsHolder() { return *intervals; }
    PageLoader& pageLoader() { return *loader; }
    SyncTimer& syncTimer() { return *clock; }
    SoundManager& soundManager() { return *sounds; }
    AssetCatalogue& catalogue() { return platform.catalogue; }
    Stage& stage() { return platform.stage; }
    EventLoop& eventLoop() { return platform.stage.loop(); }
    // UTC seconds of the device clock.
    std::int64_t wallClockSeconds() const;

    const std::vector<std::string>& purchaseIDs() const { return productIds; }
    // Credits of each credit pack by product id (positions 0..7 of the list).
    const std::map<std::string, int>& purchaseCredits() const { return packCredits; }
    // The store's price of each product it described, by product id, as the
    // store writes it ("$0.99"); then the page's showPrices hook.
    void setPrices(std::map<std::string, std::string> prices);
    // The price of the product at `index` of the list; "" while the store has given none.
    std::string price(int index) const;

    // The player's choices (sound, music, volume, full screen). A change
    // applies at once and is kept through the platform; a volume outside
    // 0..100 is brought to the nearest end.
    const PlayerSettings& playerSettings() const { return chosenSettings; }
    void changeSettings(const PlayerSettings& settings);
    void toggleFullscreen();
    // The window entered or left full screen by other means (the window
    // manager's key, the browser's Escape): the choice follows and is kept.
    void followFullscreen(bool fullscreen);

    // The settings page over the whole frame (the gear `settings_btn`, the S
    // key), on a tab. While it is open the control panel is suspended and the
    // page beneath gets no key and no touch (its onCovered runs once as it
    // opens); whatever runs beneath (a spin, a count-up) goes on.
    void openSettings(SettingsTab tab = SettingsTab::sound);
    void closeSettings();
    bool isSettingsOpen() const;
    SettingsPage& settingsPage() { return *settingsOverlay; }
    // Whether the page beneath could start an autoplay now (a game at rest
    // whose stake the balance covers), and starting it, the settings page
    // closed: the settings page's START of the autoplay.
    bool canStartAutoPlay() const;
    void startAutoPlay();

    // Starts over: the page closes, the account is replaced by a new one
    // (saved at once) and the lobby opens as at a first start.
    void startNewGame();
    // Whether the platform can end the program (the settings page's QUIT), and doing it.
    bool canQuit() const { return static_cast<bool>(platform.settings.quit); }
    // Whether key hints mean anything here (not on a touch-only device).
    bool hasKeyboard() const { return platform.device.keyboard; }
    // Whether a store sells here: without one nothing offers to buy.
    bool hasStore() const { return platform.device.store; }
    // Whether the platform says how the saved game is kept (a browser), and what.
    bool tellsStorage() const { return static_cast<bool>(platform.device.storageNote); }
    std::string storageNote() const { return tellsStorage() ? platform.device.storageNote() : ""; }
    void quit();
    // Whether the platform tells the player through the desktop's notifications.
    bool notifies() const { return platform.settings.notifies; }

    // A key from the stage: F11, then the settings page while it is open
    // (nothing passes it), S, Escape on a message, the page's own keys, the
    // control panel.
    bool handleKey(const KeyEvent& event);

    // The message box as the player sees it.
    bool isMessageShown() const;
    std::string messageText() const;

    // Lays the frame out for a display size (also run on every stage resize).
    void recalculateSizes(int displayWidth, int displayHeight);
    // The screen rectangle in the frame's design units, after the last layout.
    RectF screenRect() const { return screen; }

private:
    void buildFrame();
    void placeSettingsButton();
    void createButtons();
    void placeColumns();
    void hideMessage();
    void callHook(const Hook& hook) const;
    template <class MakePage>
    void route(bool slotPage, const std::vector<std::string>& ownSounds, MakePage makePage);
    void useSounds(const std::vector<std::string>& wanted);

    ClientPlatform platform;
    double ticketInterval;
    PlayerSettings chosenSettings;
    std::vector<std::string> productIds;
    std::map<std::string, int> packCredits;
    std::map<std::string, std::string> prices;
    BuyFunction buyProduct;
    SaveFunction saveRecord;

    ContainerPtr frame;
    DisplayObject* leftBackground = nullptr;
    DisplayObject* rightBackground = nullptr;
    Container* centreBackground = nullptr;
    Container* leftColumn = nullptr;
    Container* rightColumn = nullptr;
    Container* screenClip = nullptr;
    Container* pageFrame = nullptr;
    Container* messageBox = nullptr;
    DisplayObject* settingsButton = nullptr;
    TextField* messageField = nullptr;
    RectF screen;
    double columnWidthLeft = 0;
    double columnWidthRight = 0;
    TimerId hideMessageTimer = 0;
    Stage::ListenerId resizeListener = 0;
    Stage::ListenerId activateListener = 0;
    Stage::ListenerId keyListener = 0;

    std::unique_ptr<IntervalsHolder> intervals;
    std::vector<std::shared_ptr<MovieClip>> buttons;
    std::unique_ptr<InputInterface> input;
    std::unique_ptr<Terminal> account;
    std::unique_ptr<SoundManager> sounds;
    std::unique_ptr<SyncTimer> clock;
    std::unique_ptr<PageLoader> loader;
    std::vector<std::string> pageSounds;  // the page's own sounds, kept while it is on show
    std::unique_ptr<SettingsPage> settingsOverlay;
};

}  // namespace qs
