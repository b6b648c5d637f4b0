#include "app/application.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>

#include "account/common.h"
#include "app/artwork_check.h"
#include "app/away_notices.h"
#include "app/host.h"
#include "app/page_catalogue.h"
#include "app/player_settings_file.h"
#include "app/quillon_slots_android.h"
#include "app/script_driver.h"
#include "app/services/sandbox_billing.h"
#include "app/services/stored_notifications.h"
#include "app/state_dump.h"
#include "app/store_products.h"
#include "art/panel_button.h"
#include "art/sounds/register_sounds.h"
#include "art/sounds/sound_recipes.h"
#include "client/frame_art.h"
#include "client/page_loader.h"
#include "client/page_registry.h"
#include "lobby/free_ticket.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_surface.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services/data_directory_lock.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/language.h"
#include "runtime/log.h"
#include "runtime/text_layout.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/registry/page/slot_game_pages.h"

namespace qs {

namespace {

constexpr std::int64_t settleLimitMs = 10000;  // wall time a worker may take to answer
constexpr int scriptErrorStatus = 2;
constexpr std::int64_t firstSoundDelayMs = 1000;  // the latest start of the sound threads in the window
constexpr int checkFaultStatus = 1;
constexpr int settingsProblemStatus = 2;
constexpr int artworkProblemStatus = 2;
// Below this the window's texts would no longer be readable.
constexpr int minimumWindowWidth = 800;
constexpr int minimumWindowHeight = 500;
constexpr const char* iconPicture = "icon/quillon-slots";
constexpr int alreadyRunningStatus = 3;
constexpr int damagedSaveStatus = 4;
constexpr int unusableSaveStatus = 5;
constexpr int fullDiskStatus = 6;

// The exit status of a start refused for what is wrong with the save.
int refusedSaveStatus(PropertiesFault fault) {
    switch (fault) {
    case PropertiesFault::inUse: return alreadyRunningStatus;
    case PropertiesFault::damaged: return damagedSaveStatus;
    case PropertiesFault::diskFull: return fullDiskStatus;
    case PropertiesFault::unusable: break;
    }
    return unusableSaveStatus;
}

std::int64_t systemNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The display's draws come from a stream of their own, which a seeded run
// fixes as well: the seed moved by a constant keeps it apart from the outcomes.
RandomSource presentationSource(const std::optional<std::uint64_t>& seed) {
    constexpr std::uint64_t presentationStream = 0x5851F42D4C957F2DULL;
    return RandomSource(seed ? *seed ^ presentationStream : randomSeed());
}

std::unique_ptr<Clock> makeClock(bool headless) {
    if (headless) {
        return std::make_unique<ManualClock>();
    }
    return std::make_unique<RealClock>();
}

}  // namespace

struct Application::Parts {
    explicit Parts(Settings chosen)
        : settings(std::move(chosen)),
          clock(makeClock(settings.headless)),
          loop(*clock),
          host(loop),
          stage(loop, settings.width, settings.height),
          http(host.openHttpClient()),
          wallStartMs(settings.startTime ? *settings.startTime * 1000 : systemNowMs()),
          presentationRandom(presentationSource(settings.seed)) {}

    std::int64_t wallClockMs() const {
        return settings.headless ? wallStartMs + loop.now() : systemNowMs();
    }

    // Why the game does not start, and the exit status that says so.
    struct Refusal {
        Message reason;  // shown in the player's language, logged in English
        int status = 0;
    };

    Settings settings;
    std::optional<Refusal> refusal;
    std::unique_ptr<DataDirectoryLock> lock;  // held until the program ends
    std::unique_ptr<Clock> clock;
    EventLoop loop;
    Host host;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<HeadlessSurface> surface;
    Stage stage;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<HttpClient> http;
    AssetCatalogue catalogue;
    PageRegistry pages;
    std::int64_t wallStartMs;
    RandomSource presentationRandom;
    std::unique_ptr<PlayerSettingsFile> settingsFile;
    std::unique_ptr<PropertiesHolder> properties;
    std::unique_ptr<StoredNotifications> notifications;
    std::unique_ptr<DesktopNotifier> desktop;       // null where the host has no notifications
    std::unique_ptr<AwayNotices> awayNotices;
    bool headlessWindowSeen = true;                 // headless: as the script's `window` says
    std::unique_ptr<QuillonSlotsAndroid> app;
    std::function<bool()> soundsToMake;  // without background threads: made once the first page shows
    std::function<void()> startSounds;   // with them: lets them begin
};

namespace {

void openDisplayAndSound(Application::Parts& p) {
    if (p.settings.headless) {
        p.surface = std::make_unique<HeadlessSurface>(p.settings.width, p.settings.height);
        p.stage.textMeasure = &p.surface->textMeasure();
        p.audio = std::make_unique<HeadlessAudio>(p.loop, p.settings.captureAudio);
    } else {
        WindowSettings wanted;
        wanted.width = p.settings.width;
        wanted.height = p.settings.height;
        wanted.fullscreen = p.settings.fullscreen;
        wanted.minimumWidth = minimumWindowWidth;
        wanted.minimumHeight = minimumWindowHeight;
        // The same picture as the desktop menu's icon.
        wanted.icon = p.catalogue.hasImage(iconPicture) ? p.catalogue.image(iconPicture) : nullptr;
        wanted.pictureThreads = p.host.backgroundThreads() > 0;
        const WindowSettings shown = p.host.window(wanted);
        p.settings.fullscreen = shown.fullscreen;  // the settings page shows the window as it is
        p.window = std::make_unique<SdlWindow>(shown);
        if (!p.window->iconProblem().empty()) {
            Log::write("No window icon: " + p.window->iconProblem());
        }
        p.stage.minimumTarget = p.host.touchTarget();
        p.host.followFullscreen(*p.window, [&p](bool fullscreen) {
            if (GameClient* client = p.app ? p.app->gameClient() : nullptr) {
                client->followFullscreen(fullscreen);
            }
        });
        p.stage.resize(p.window->width(), p.window->height());
        p.stage.textMeasure = &p.window->textMeasure();
        p.audio = openAudio(p.loop);
    }
}

// The player's choice of language, else the first one the system asks for
// that the game speaks; what is chosen is what the settings page shows.
void chooseStartLanguage(Application::Parts& p) {
    const Language* chosen = findLanguage(p.settings.language);
    setLanguage(chosen ? *chosen : chooseLanguage(p.host.preferredLanguages()));
    p.settings.language = currentLanguage().code;
}

// Keeps each change in the settings file; the full screen also goes to the
// window (a refusal comes back through followFullscreen, or is only
// reported). The game offers to quit where the host lets it.
PlayerSettingsHost settingsHost(Application::Parts& p) {
    return {playerSettingsOf(p.settings, p.host.prefersReducedMotion()),
            [&p](const PlayerSettings& chosen) {
                p.settingsFile->keep(chosen);
                if (const auto changed = p.host.dataFileChanged()) {
                    changed();
                }
                if (p.window) {
                    p.host.setFullscreen(*p.window, chosen.fullscreen);
                }
            },
            p.host.canQuit() ? std::function<void()>([&p] { p.loop.quit(); }) : std::function<void()>(),
            p.desktop != nullptr};
}

// Without background threads the sounds are made on the event thread, one a
// turn; a sound needed sooner is made when it is looked up.
void makeSoundsInTurns(EventLoop& loop, std::function<bool()> makeNext) {
    loop.setTimeout(1, [&loop, makeNext = std::move(makeNext)]() mutable {
        if (makeNext()) {
            makeSoundsInTurns(loop, std::move(makeNext));
        }
    });
}

// Why the artwork cannot be used ("" when it can). What can be read is
// loaded all the same, so that the splash that says so shows what it can.
std::string loadArtwork(Application::Parts& p) {
    std::string problem = artworkProblem(p.settings.assetsDir);
    try {
        p.catalogue.loadImages(p.settings.assetsDir);
    } catch (const std::exception& error) {
        if (problem.empty()) {
            problem = error.what();
        }
    }
    return problem;
}

void registerArtAndPages(Application::Parts& p) {
    registerFrameArt(p.catalogue);
    registerPanelButton(p.catalogue);
    // In the window the sound threads wait for the first page to show (see
    // makeSoundsOnceShown), or a second.
    const bool window = !p.settings.headless;
    SoundMaking making = registerSounds(p.catalogue, allSoundRecipes(), p.host.backgroundThreads(), window, window);
    p.startSounds = std::move(making.start);
    if (window && !making.makeNext) {
        p.loop.setTimeout(firstSoundDelayMs, [&p] { p.startSounds(); });
    }
    // The lobby's sounds first, then those every page shares; a game's own
    // are made when its page opens.
    std::vector<std::string> resident = soundNames(lobbySoundRecipes());
    for (std::string& name : soundNames(sharedSoundRecipes())) {
        resident.push_back(std::move(name));
    }
    p.catalogue.prepareSounds(resident);
    p.soundsToMake = std::move(making.makeNext);
    registerPages(p.pages, p.catalogue);
}

// The sandbox is the one store outside Android.
bool hasStore(const Application::Parts& p) { return p.settings.store == "sandbox"; }

QuillonSlotsAndroid::BillingFactory billingFactory(Application::Parts& p) {
    if (!hasStore(p)) {
        return {};  // no billing on this platform
    }
    return [&p] {
        return std::make_unique<SandboxBilling>(
            p.stage, storeItemDetails(QuillonSlotsAndroid::productIDs()),
            SandboxBilling::Options{p.settings.storeFailCode, p.settings.storeFailDetails});
    };
}

QuillonSlotsAndroid::ClientFactory clientFactory(Application::Parts& p) {
    return [&p](int width, int height, const std::optional<std::string>& record,
                GameClient::SaveFunction save, std::vector<std::string> productIds,
                GameClient::BuyFunction buy, double bonusInterval) {
        ClientPlatform platform{p.stage,
                                p.catalogue,
                                *p.audio,
                                *p.http,
                                p.pages,
                                p.settings.timeEndpoint,
                                Common::randomSource(),
                                p.presentationRandom,
                                slotGameStates(),
                                settingsHost(p),
                                [&p] { return p.wallClockMs(); },
                                DeviceTraits{p.host.hasKeyboard(), hasStore(p), [&p] { return p.host.storageNote(); }}};
        return std::make_unique<GameClient>(std::move(platform), width, height, record, std::move(save),
                                            std::move(productIds), std::move(buy), bonusInterval);
    };
}

// Nothing is read or written in the data directory before this.
std::optional<Application::Parts::Refusal> lockDataDirectory(Application::Parts& p) {
    try {
        p.lock = std::make_unique<DataDirectoryLock>(p.settings.dataDir);
        return std::nullopt;
    } catch (const DataDirectoryInUse&) {
        return Application::Parts::Refusal{tr("Quillon Slots is already running on the data directory %s. Only one "
                                              "game at a time may keep its save there: close the other one first.",
                                              p.settings.dataDir.string()),
                                           alreadyRunningStatus};
    }
}

// The desktop's notifications, where the host has them; a failure is
// logged once, and the game tells its news on its own screen as ever.
std::unique_ptr<DesktopNotifier> openDesktopNotices(Application::Parts& p) {
    std::unique_ptr<DesktopNotifier> desktop = p.host.openDesktopNotifier();
    if (desktop) {
        desktop->onFailure = [logged = false](const std::string& reason) mutable {
            if (!logged) {
                logged = true;
                Log::write("Desktop notifications cannot be shown (" + reason + "); the game shows its news itself");
            }
        };
    }
    return desktop;
}

}  // namespace

Application::Application(Settings settings, std::string settingsFileProblem)
    : parts(std::make_unique<Parts>(std::move(settings))) {
    auto& p = *parts;
    Log::showFrom(p.settings.verbose ? LogLevel::debug : LogLevel::warning);
    chooseStartLanguage(p);
    if (p.settings.seed) {
        Common::seed(*p.settings.seed);
    }
    const std::string artwork = loadArtwork(p);  // before the window, which wears its icon
    openDisplayAndSound(p);
    registerArtAndPages(p);
    if (!artwork.empty()) {
        p.refusal = Parts::Refusal{tr("The game cannot start: %s. Install the game again, or give its artwork folder "
                                      "with --assets-dir.",
                                      artwork),
                                   artworkProblemStatus};
    } else if (!settingsFileProblem.empty()) {
        p.refusal = Parts::Refusal{tr("The game cannot start: %s. Correct the file or move it away, then start the "
                                      "game again.",
                                      settingsFileProblem),
                                   settingsProblemStatus};
    } else {
        p.refusal = lockDataDirectory(p);
    }
    p.settingsFile = std::make_unique<PlayerSettingsFile>(p.settings.dataDir / "settings.json",
                                                          playerSettingsOf(p.settings, p.host.prefersReducedMotion()));
    p.properties = std::make_unique<PropertiesHolder>(
        p.settings.dataDir, [&loop = p.loop](std::function<void()> task) { loop.post(std::move(task)); },
        p.host.propertiesWorkers());
    if (!p.refusal) {
        // Reading the schedule may set a damaged one aside: not before the lock is held.
        p.notifications = std::make_unique<StoredNotifications>(
            p.loop, p.settings.dataDir / "notifications.json", [&p] { return p.wallClockMs(); },
            p.host.dataFileChanged(), QuillonSlotsAndroid::isScheduledBonus);
    }
    if (!p.refusal) {
        p.desktop = openDesktopNotices(p);
    }
    // The schedule is written only once the save was found sound: a refused
    // start leaves the data directory as it found it.
    p.app = std::make_unique<QuillonSlotsAndroid>(QuillonSlotsAndroid::Services{
        p.stage, p.catalogue, *p.properties, p.notifications.get(), billingFactory(p), p.settings.publicKey,
        [&p] { return p.wallClockMs(); }, clientFactory(p), [&p] { p.notifications->deliverMissed(); }});
}

Application::~Application() = default;

namespace {

// Lets the store's and the time service's answers arrive, so that a script
// sees the same state whatever the speed of the machine.
// A worker that answers nothing for 10 s is taken to be stuck. Only the time
// spent waiting counts, and each answer of the store starts it again: what
// the game does meanwhile (a page opened, its sounds made) and a long run of
// saves, slow under the sanitizers on a loaded disk, are no answer missing.
void settle(EventLoop& loop, const QuillonSlotsAndroid& app) {
    using Clock = std::chrono::steady_clock;
    Clock::duration waited{};
    int lastInFlight = app.storeRequestsInFlight();
    for (;;) {
        loop.runDue();
        const int inFlight = app.storeRequestsInFlight();
        if (inFlight <= 0 && !loop.pollersBusy()) {
            return;
        }
        if (inFlight != lastInFlight) {
            waited = {};
        }
        lastInFlight = inFlight;
        if (waited > std::chrono::milliseconds(settleLimitMs)) {
            throw std::runtime_error("the store or the time service did not answer within 10 s");
        }
        const Clock::time_point start = Clock::now();
        loop.waitForPosted(2);
        waited += Clock::now() - start;
    }
}

int runScript(Application::Parts& p) {
    ScriptDriver::Target target{p.loop, p.stage, *p.app,
                                [&p](const DrawList& list, const std::string& file) {
                                    p.surface->paint(list);
                                    p.surface->savePng(file);
                                },
                                [&p] { settle(p.loop, *p.app); },
                                [&p](bool seen) { p.headlessWindowSeen = seen; }};
    ScriptDriver driver(std::move(target));
    try {
        if (p.settings.script == "-") {
            driver.run(std::cin, "<stdin>");
        } else {
            std::ifstream in(p.settings.script);
            if (!in) {
                Log::error("quillon-slots: cannot read the script " + p.settings.script);
                return scriptErrorStatus;
            }
            driver.run(in, p.settings.script);
        }
    } catch (const ScriptError& error) {
        Log::error(std::string("quillon-slots: script error at ") + error.what());
        return scriptErrorStatus;
    }
    return driver.checkFaults() > 0 ? checkFaultStatus : 0;
}

// For measuring start-up and page changes from outside: one line per page,
// when its first picture has been shown.
std::function<void()> pageReporter(Application::Parts& p) {
    return [&p, shown = std::string()]() mutable {
        GameClient* client = p.app->gameClient();
        const Page* page = client ? client->pageLoader().page() : nullptr;
        if (page && page->className != shown) {
            shown = page->className;
            std::cout << "shown " << shown << " after " << p.loop.now() << " ms" << std::endl;
        }
    };
}

// Start-up does not wait for the sounds (the lobby's music among them),
// which would take the processor from the first page's pictures: they begin
// once that page has been shown, on the event thread or on their threads.
void makeSoundsOnceShown(Application::Parts& p) {
    GameClient* client = p.app->gameClient();
    if (!client || !client->pageLoader().page()) {
        return;
    }
    p.startSounds();
    if (p.soundsToMake) {
        makeSoundsInTurns(p.loop, std::exchange(p.soundsToMake, {}));
    }
}

// A file's address as the desktop's notifications take an icon: file://
// and the absolute path, each byte outside the unreserved ones escaped.
std::string fileAddress(const std::filesystem::path& file) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (unsigned char c : std::filesystem::absolute(file).lexically_normal().string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address += static_cast<char>(c);
        } else {
            address += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    return address;
}

// The player is at the game: its window is seen and has the keyboard.
bool playerLooks(const Application::Parts& p) {
    return p.window ? p.window->isSeen() && p.window->hasFocus() : p.headlessWindowSeen;
}

std::int64_t freeTicketCountdown(Application::Parts& p) {
    GameClient* client = p.app->gameClient();
    if (!client) {
        return FreeTicketState::notYet;
    }
    return freeTicketState(client->syncTimer().time(), client->terminal().cardsBonusProperties.lastFreeTicketTime(),
                           client->bonusInterval())
        .countdown;
}

// After start(), which installs the application's own handler for a
// notification fired while the game runs: the bonus is credited as before,
// then told to a player who is away.
void startAwayNotices(Application::Parts& p) {
    if (!p.desktop) {
        return;
    }
    AwayNotices::Watch watch{[&p] { return playerLooks(p); },
                             [&p] {
                                 GameClient* client = p.app->gameClient();
                                 return client ? client->playerSettings().notifications : p.settings.notifications;
                             },
                             [&p] { return freeTicketCountdown(p); }};
    p.awayNotices = std::make_unique<AwayNotices>(p.loop, *p.desktop,
                                                  fileAddress(p.settings.assetsDir / (std::string(iconPicture) + ".svg")),
                                                  std::move(watch));
    p.notifications->onReceived = [&p, received = std::move(p.notifications->onReceived)](const nlohmann::json& payload) {
        if (received) {
            received(payload);
        }
        p.awayNotices->bonusArrived(QuillonSlotsAndroid::bonusChips(payload));
    };
}

// True once the player closed the window; false when the host runs it on.
bool runWindow(Application::Parts& p) {
    auto& window = *p.window;
    window.onPointer = [&p](const PointerEvent& event) { p.stage.pointer(event); };
    window.onKey = [&p](const KeyEvent& event) { p.stage.key(event); };
    window.onResize = [&p](int width, int height) { p.stage.resize(width, height); };
    window.onActivate = [&p] { p.stage.activate(); };
    window.onQuit = [&p] { p.loop.quit(); };
    auto presented = [&p, report = p.settings.reportPages ? pageReporter(p) : std::function<void()>()] {
        if (report) {
            report();
        }
        makeSoundsOnceShown(p);
    };
    return p.host.runWindow(window, [&p, &window](DrawList& list) {
        p.stage.buildDrawList(list);
        window.setHandCursor(p.stage.wantsHandCursor());
    }, std::move(presented));
}

// The splash says why the game does not start until the window is closed (a
// script may still look at it); the status is the refusal's whatever follows.
int runRefused(Application::Parts& p) {
    p.app->refuse(p.refusal->reason);
    Log::error("quillon-slots: " + p.refusal->reason.english());
    if (p.settings.headless) {
        runScript(p);
    } else {
        runWindow(p);
    }
    return p.refusal->status;
}

}  // namespace

std::string Application::stateJson() const {
    return stateDump(*parts->app, parts->stage, false).dump();
}

std::optional<RectF> Application::screenArea(const std::string& path) const {
    const DisplayObject* object = parts->stage.find(path);
    if (!object || !object->stage()) {
        return std::nullopt;
    }
    for (const DisplayObject* shown = object; shown; shown = shown->parent()) {
        if (!shown->visible) {
            return std::nullopt;
        }
    }
    const RectF area = object->globalTransform().apply(object->bounds());
    return parts->window ? parts->window->toWindow(area) : area;
}

std::vector<TouchTarget> Application::touchTargets() const {
    std::vector<TouchTarget> targets = qs::touchTargets(parts->stage);
    if (parts->window) {
        for (TouchTarget& target : targets) {
            target.area = parts->window->toWindow(target.area);
        }
    }
    return targets;
}

std::string Application::targetAt(double windowX, double windowY) const {
    double x = windowX;
    double y = windowY;
    if (parts->window) {
        parts->window->toGame(x, y);
    }
    const DisplayObject* target = parts->stage.targetAt(x, y);
    std::string path;
    for (const DisplayObject* node = target; node && node != &parts->stage; node = node->parent()) {
        path = path.empty() ? node->name : node->name + "." + path;
    }
    return path;
}

std::vector<Application::ShownText> Application::shownTexts() const {
    std::vector<ShownText> texts;
    if (!parts->stage.textMeasure) {
        return texts;
    }
    DrawList list;
    parts->stage.buildDrawList(list);
    for (const DrawCommand& command : list.commands) {
        if (command.kind == DrawCommand::Kind::text && command.text && !command.text->text.empty()) {
            texts.push_back({command.text->text, layoutTextCommand(command, *parts->stage.textMeasure).pixelSize});
        }
    }
    return texts;
}

int Application::run() {
    auto& p = *parts;
    if (p.refusal) {
        return runRefused(p);
    }
    p.app->start();
    startAwayNotices(p);
    int status = 0;
    if (p.settings.headless) {
        status = runScript(p);
    } else if (!runWindow(p)) {
        return status;  // the host runs the game on; a closed page ends it like a kill
    }
    // Every save made so far reaches the file before the program ends.
    p.properties->finish();
    p.loop.drainPosted();
    if (const std::optional<PropertiesFault>& fault = p.app->startupFault()) {
        return refusedSaveStatus(*fault);
    }
    return status;
}

}  // namespace qs
