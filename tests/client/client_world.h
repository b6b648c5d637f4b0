/*
 * Gives client tests a whole client without a network or real pages. A test builds one world, asks
 * it for a client, then drives the manual clock and reads what was recorded. Pages are opened
 * through the world's registry, whose factories make recording pages labelled with the kind they
 * were opened as. Requests, saved records and purchases end up in plain vectors that the test can
 * inspect. The world must outlive its clients, because the callbacks it hands them write into its
 * own members.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/common.h"
#include "art/panel_button.h"
#include "client/frame_art.h"
#include "client/game_client.h"
#include "client/page.h"
#include "client/page_loader.h"
#include "client/page_registry.h"
#include "platform/headless/headless_audio.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/http.h"
#include "support/plain_game_states.h"

namespace qs::test {

// An HTTP client that keeps every request unanswered.
class SilentHttp : public HttpClient {
public:
    // Both callbacks are dropped at once, so neither success nor failure can ever be reported. Ids
    // count up from 1, which keeps each request distinct.
    RequestId get(const std::string& url, std::int64_t, std::function<void(const HttpResponse&)>,
                  std::function<void(const std::string&)>) override {
        urls.push_back(url);
        return ++lastId;
    }
    // Nothing to undo: no callback was kept, and the url stays in the list even after a cancel.
    void cancel(RequestId) override {}
    std::vector<std::string> urls;

private:
    RequestId lastId = 0;
};

// A page of the tests: it says what it was opened as and counts the hooks
// the client calls on it.
class TestPage : public Page {
public:
    TestPage(GameClient& client, std::string kind, Money win = 0, int fromPage = 0)
        : Page(client), kind(std::move(kind)), win(win), fromPage(fromPage) {
        name = "test_page_mc";
        // These replace the client's own hooks, so the page constructed last does the counting.
        // They hold a bare pointer to this page and may be called only while it lives.
        client.showCredits = [this] { ++creditsShown; };
        client.updateCardsBonus = [this] { ++cardsBonusUpdated; };
    }
    int status() const override { return 0; }
    bool handleKey(const KeyEvent& event) override {
        // The key is recorded whether or not the page claims it; takesKeys decides only the answer
        // the client gets.
        keys.push_back(event.key);
        return takesKeys;
    }
    void onCovered() override { ++covered; }
    bool canStartAutoPlay() const override { return autoPlayReady; }
    void startAutoPlay() override { ++autoPlaysStarted; }

    std::string kind;
    std::vector<Key> keys;  // the keys the client handed to the page
    bool takesKeys = false;
    int covered = 0;
    bool autoPlayReady = false;
    int autoPlaysStarted = 0;
    // Set by the gamble factory alone; pages of the other kinds keep 0 for both win and fromPage.
    Money win;
    int fromPage;
    int creditsShown = 0;
    int cardsBonusUpdated = 0;
};

// Everything a client needs, on a manual clock; the registry opens TestPages
// for the lobby, the two bonus pages and the games 1 and 13.
struct ClientWorld {
    ClientWorld() {
        // The frame needs only the ui/ pictures; the rest would slow every test.
        for (const auto& entry : std::filesystem::directory_iterator(QS_SOURCE_DIR "/assets/ui")) {
            if (!entry.is_regular_file()) {
                continue;
            }
            // The name is the folder plus the file name without its extension: a file frame.svg
            // would be registered as "ui/frame".
            auto name = "ui/" + entry.path().stem().string();
            catalogue.registerImage(name, loadSvgFile(entry.path(), name));
        }
        registerFrameArt(catalogue);
        registerPanelButton(catalogue);
        auto page = [](std::string kind) {
            // The kind is captured by value because the registry keeps the factory after this
            // constructor has returned. Each opening makes a fresh page, with its counters at
            // zero.
            return [kind](GameClient& client) { return std::make_shared<TestPage>(client, kind); };
        };
        pages.registerLobby(page("lobby"));
        pages.registerCardsBonus(page("cards"));
        pages.registerGame(1, page("game 1"));
        pages.registerGame(13, page("game 13"));
        pages.registerGambleBonus([](GameClient& client, Money win, int fromPage) {
            return std::make_shared<TestPage>(client, "gamble", win, fromPage);
        });
    }

    // Each client made here shares the world's stage, audio, page registry and recording vectors,
    // so results of two clients from one world are mixed.
    std::unique_ptr<GameClient> makeClient(const std::optional<std::string>& record = std::nullopt,
                                           int width = 1280, int height = 800,
                                           PlayerSettingsHost settings = {}, DeviceTraits device = {}) {
        ClientPlatform platform{stage,
                                catalogue,
                                audio,
                                http,
                                pages,
                                "127.0.0.1:9",
                                Common::randomSource(),
                                presentationRandom,
                                plainGameStates(),
                                std::move(settings),
                                {},
                                std::move(device)};
        // Saved texts are appended, never overwritten, so the newest record is saved.back() and
        // the size tells how often the client saved.
        return std::make_unique<GameClient>(
            platform, width, height, record, [this](const std::string& text) { saved.push_back(text); },
            productIds, [this](const std::string& id) { bought.push_back(id); }, 14400);
    }

    static TestPage* page(GameClient& client) {
        // Null when the loader has no page, or one that is not a TestPage, so a test should check
        // it before use.
        return dynamic_cast<TestPage*>(client.pageLoader().page());
    }

    std::vector<std::string> productIds{
        "vrx1000chips",   "vrx2500chips",   "vrx5000chips",    "vrx10000chips",
        "vrx20000chips",  "vrx50000chips",  "vrx100000chips",  "vrx200000chips",
        "vrxbronzeticket", "vrxsilverticket", "vrxgoldenticket"};
    // Declaration order matters: the loop is built on the clock, and the stage and audio on the
    // loop, so each must come after what it uses. Destruction then runs the other way round.
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 1280, 800};
    AssetCatalogue catalogue;
    HeadlessAudio audio{loop};
    SilentHttp http;
    RandomSource presentationRandom{7};
    PageRegistry pages;
    std::vector<std::string> saved;
    std::vector<std::string> bought;
};

}  // namespace qs::test
