/*
 * Builds a whole game client in memory for the lobby tests and gives them handles to drive and
 * inspect it. Constructing the world fills the asset catalogue and page registry; start() then
 * creates the client from them, and the lookup, touch and key helpers work on whichever page that
 * client has loaded. Time moves only through advance(), and time service replies come only when a
 * test answers or fails a request. What the client saves, buys and plays is recorded for the
 * assertions.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/common.h"
#include "art/panel_button.h"
#include "client/frame_art.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/page.h"
#include "client/page_loader.h"
#include "client/page_registry.h"
#include "lobby/art/lobby_art.h"
#include "lobby/cards_bonus.h"
#include "lobby/gamble_bonus.h"
#include "lobby/game_selector_mc.h"
#include "support/recording_audio.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/http.h"
#include "runtime/sound_data.h"
#include "runtime/text_field.h"
#include "support/plain_game_states.h"

namespace qs::test {

// The time service as the tests want it: requests wait until the test
// answers or fails them.
class ScriptedHttp : public HttpClient {
public:
    // Nothing is called back from here: the request is queued under a fresh id, the first being 1.
    // The address and the number after it are ignored.
    RequestId get(const std::string&, std::int64_t, std::function<void(const HttpResponse&)> onResponse,
                  std::function<void(const std::string&)> onError) override {
        pending.push_back({++lastId, std::move(onResponse), std::move(onError)});
        return lastId;
    }
    // A cancelled request leaves the queue, so neither of its callbacks runs; an unknown id
    // changes nothing.
    void cancel(RequestId id) override { std::erase_if(pending, [id](const Request& r) { return r.id == id; }); }

    // Answers the oldest waiting request with a body.
    void answer(const std::string& body) {
        // The request leaves the queue before its callback runs, so a callback that calls get()
        // can grow the vector without disturbing the request being answered.
        Request request = take();
        request.onResponse(HttpResponse{200, body});
    }
    // Fails the oldest waiting request, in the same order as answer().
    void fail() {
        Request request = take();
        request.onError("connection refused");
    }
    // Check this before answer() or fail() when a request may not be pending.
    bool waiting() const { return !pending.empty(); }

private:
    struct Request {
        RequestId id;
        std::function<void(const HttpResponse&)> onResponse;
        std::function<void(const std::string&)> onError;
    };
    // Needs a waiting request: front() on an empty vector is undefined behaviour.
    Request take() {
        Request request = std::move(pending.front());
        pending.erase(pending.begin());
        return request;
    }
    std::vector<Request> pending;
    RequestId lastId = 0;
};

// A page that only says what it was opened as.
class StandInPage : public Page {
public:
    StandInPage(GameClient& client, std::string kind, Money win = 0, int fromPage = 0)
        : Page(client), kind(std::move(kind)), win(win), fromPage(fromPage) {}
    int status() const override { return 0; }
    std::string kind;
    Money win;
    int fromPage;
};

// A client on a manual clock with the real lobby, cards bonus and gamble
// page (each can be swapped for a stand-in), stand-ins for the games, and
// display frames that step the page's timelines.
struct LobbyWorld {
    struct Real {
        bool lobby;
        bool cardsBonus;
        bool gamble;
    };

    LobbyWorld() : LobbyWorld(Real{true, true, true}) {}
    // The members declared further down are already constructed when this body runs, so the
    // catalogue, gameIds and the loop can be used here.
    explicit LobbyWorld(Real real) {
        for (const char* folder : {"ui", "lobby", "gamble", "cards", "cardsbonus"}) {
            for (const auto& entry : std::filesystem::directory_iterator(std::string(QS_SOURCE_DIR "/assets/") + folder)) {
                if (entry.path().extension() == ".svg") {
                    // The catalogue name is the folder plus the file name without its extension:
                    // ui/x.svg is registered as "ui/x".
                    auto name = std::string(folder) + "/" + entry.path().stem().string();
                    catalogue.registerImage(name, loadSvgFile(entry.path(), name));
                }
            }
        }
        registerFrameArt(catalogue);
        registerPanelButton(catalogue);
        registerLobbyArt(catalogue, gameIds);
        registerSilentSounds();
        registerPages(real);
        // The handler holds this world's address, so the world must stay where it was built. A
        // test may replace the handler, for instance to skip frames over hours of clock time.
        loop.setFrameHandler([this] { stage.runFrame(); });
    }

    // The sounds the three pages play, as a second of silence each.
    bool played(const std::string& sound) const {
        return std::any_of(audio.played.begin(), audio.played.end(),
                           [&](const PlayedSound& entry) { return entry.name == sound; });
    }
    void registerSilentSounds() {
        for (const char* sound : {"SoundTakeSlow", "SoundTakeFast", "SoundDrumroll", "SoundGambleWin1",
                                  "SoundChangeCard", "SoundWin1", "SoundClick", "SoundPackBought",
                                  "SoundTicketReady", "SoundLobbyMusic"}) {
            catalogue.registerSound(sound, [sound] {
                auto data = std::make_shared<SoundData>();
                data->name = sound;
                // One second is sampleRate frames of one sample per channel, all zero.
                data->samples.assign(SoundData::sampleRate * SoundData::channels, 0);
                return data;
            });
        }
    }

    void registerPages(const Real& real) {
        auto standIn = [](std::string kind) {
            return [kind](GameClient& client) { return std::make_shared<StandInPage>(client, kind); };
        };
        if (real.lobby) {
            pages.registerLobby([](GameClient& client) { return std::make_shared<GameSelectorMc>(client); });
        } else {
            pages.registerLobby(standIn("lobby"));
        }
        if (real.cardsBonus) {
            pages.registerCardsBonus([](GameClient& client) { return std::make_shared<CardsBonus>(client); });
        } else {
            pages.registerCardsBonus(standIn("cards"));
        }
        if (real.gamble) {
            pages.registerGambleBonus([](GameClient& client, Money win, int fromPage) {
                return std::make_shared<GambleBonus>(client, win, fromPage);
            });
        } else {
            pages.registerGambleBonus([](GameClient& client, Money win, int fromPage) {
                return std::make_shared<StandInPage>(client, "gamble", win, fromPage);
            });
        }
        pages.registerGame(1, standIn("game 1"));
        pages.registerGame(13, standIn("game 13"));
    }

    // Settings, device, product ids and the bonus interval are read here, so a test changes them
    // before calling this. For a second start, reset client first: the assignment would otherwise
    // build the new client while the old one still lives.
    GameClient& start(const std::optional<std::string>& record = std::nullopt) {
        ClientPlatform platform{stage,
                                catalogue,
                                audio,
                                http,
                                pages,
                                "127.0.0.1:9",
                                Common::randomSource(),
                                presentationRandom,
                                plainGameStates(gameIds),
                                PlayerSettingsHost{settings, {}, {}, false},
                                {},
                                device};
        client = std::make_unique<GameClient>(
            platform, 1280, 800, record, [this](const std::string& text) { saved.push_back(text); }, productIds,
            [this](const std::string& id) { bought.push_back(id); }, bonusInterval);
        stage.addChild(client->display());
        return *client;
    }

    // Null when the loaded page is of another type, which is how tests tell whether the lobby was
    // left. Needs start() first.
    template <class P>
    P* pageAs() const {
        return dynamic_cast<P*>(client->pageLoader().page());
    }
    StandInPage* standIn() const { return pageAs<StandInPage>(); }

    DeviceTraits device{};      // what start() gives the client
    PlayerSettings settings{};  // the player's choices as it starts

    // Throws with the path in the message, so a mistyped part name fails clearly instead of
    // dereferencing null.
    DisplayObject& part(const std::string& path) const {
        DisplayObject* found = client->pageLoader().page()->find(path);
        if (!found) {
            throw std::runtime_error("no part " + path);
        }
        return *found;
    }
    // Parts are looked up under the page's artwork clip.
    std::string text(const std::string& path) const {
        // A part that is not a text field makes the reference cast throw std::bad_cast.
        return dynamic_cast<TextField&>(part(artPath(path))).text();
    }
    int frame(const std::string& path) const { return dynamic_cast<MovieClip&>(part(artPath(path))).currentFrame(); }
    // Reads the part's own flag only; a hidden parent does not show here.
    bool visible(const std::string& path) const { return part(artPath(path)).visible; }
    void touch(const std::string& path) const {
        // The handler is copied before it runs, because a click can replace the page that owns the
        // part. Calling it directly skips hit testing, so a covered part still responds.
        auto handler = part(artPath(path)).onClick;
        if (!handler) {
            throw std::runtime_error("nothing to touch at " + path);
        }
        handler();
    }
    // Prefixes the name of the page's first child: with a child named "art", "balance_txt" becomes
    // "art.balance_txt".
    std::string artPath(const std::string& path) const {
        return client->pageLoader().page()->childAt(0)->name + "." + path;
    }

    void feed(int code) const { client->inputInterface().ctrlInput(code); }
    // A key pressed and let go, through the stage as the window sends it.
    void key(Key key) {
        stage.key({KeyEvent::Kind::down, key, false});
        stage.key({KeyEvent::Kind::up, key, false});
    }
    void advance(std::int64_t ms) { loop.advance(ms); }

    // The first eight follow the payments panel's buttons 0 to 7; button 2 buys vrx5000chips.
    std::vector<std::string> productIds{"vrx1000chips",    "vrx2500chips",    "vrx5000chips",
                                        "vrx10000chips",   "vrx20000chips",   "vrx50000chips",
                                        "vrx100000chips",  "vrx200000chips",  "vrxbronzeticket",
                                        "vrxsilverticket", "vrxgoldenticket"};
    // Declaration order matters from here: the loop is built on the clock, and the stage and audio
    // on the loop.
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 1280, 800};
    AssetCatalogue catalogue;
    RecordingAudio audio{loop};
    ScriptedHttp http;
    // A fixed seed makes each run draw the same sequence.
    RandomSource presentationRandom{7};
    std::vector<int> gameIds{1, 13, 18, 14, 17, 69};  // the games the lobby offers, in its order
    // 14400 s is four hours.
    double bonusInterval = 14400;  // s, handed to the client as start-up does
    PageRegistry pages;
    std::vector<std::string> saved;
    std::vector<std::string> bought;
    // Declared last, so it is destroyed first, while the stage, catalogue and other members handed
    // to it still exist.
    std::unique_ptr<GameClient> client;
};

}  // namespace qs::test
