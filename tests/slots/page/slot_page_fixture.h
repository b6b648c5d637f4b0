#pragma once

#include "account/common.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/page_loader.h"
#include "client/page_registry.h"
#include "support/recording_audio.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "runtime/http.h"
#include "runtime/stage.h"
#include "slots/engine/page/slot_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qs::test {

// The time service never answers: slot pages do not use the clock.
class SilentHttp : public HttpClient {
public:
    RequestId get(const std::string&, std::int64_t, std::function<void(const HttpResponse&)>,
                  std::function<void(const std::string&)>) override {
        return ++requests;
    }
    void cancel(RequestId) override {}

private:
    RequestId requests = 0;
};

// The lobby of these tests: an empty page with status 0.
class LobbyStandIn : public Page {
public:
    using Page::Page;
    int status() const override { return 0; }
};

// A whole client on the manual clock with Ondavira's page open: real
// account, control panel, timers, sounds (headless) and artwork.
class SlotPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds the client from a record (none: a fresh account) and opens the game.
    void start(const std::optional<std::string>& record = std::nullopt);
    void reopenGame();

    SlotPage& page() const;
    SlotGameProperties& game() const { return *client->terminal().gameProperties(gameId); }
    Terminal& terminal() const { return client->terminal(); }
    // The bank brought to a value, as an outcome from outside would.
    void setBank(double units) const { terminal().apply({.money = {.bank = units - terminal().bank().units()}}); }
    InputInterface& input() const { return client->inputInterface(); }

    void advance(std::int64_t ms) { loop.advance(ms); }
    // Steps the clock in 10 ms steps until the page reaches a status; false after limitMs.
    bool advanceUntilStatus(int status, std::int64_t limitMs = 60000);
    void press(int code) { input().ctrlInput(code); }
    void force(const Screen& screen) { EXPECT_EQ(page().forceNextScreen(screen), ""); }

    std::string text(std::string_view path) const;
    // The win plaque as it reads: "WIN 1,000" (label and amount), "WINNER PAID 40", "".
    std::string winPlaque() const;
    int frameOf(std::string_view path) const;
    bool isVisible(std::string_view path) const;
    // Names of the sounds started at or after a time, in order.
    std::vector<std::string> soundsSince(std::int64_t at) const;
    bool played(const std::string& name) const;

    static std::unique_ptr<AssetCatalogue> catalogue;
    int gameId = 1;  // the game the tests open; a game's tests register its page and art
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 1280, 800};
    RecordingAudio audio{loop};
    SilentHttp http;
    RandomSource presentationRandom{7};  // the reels' filler symbols
    PageRegistry registry;
    std::vector<std::string> saved;
    std::unique_ptr<GameClient> client;
};

// Screens used across the tests (cell = reel * 3 + row).
inline constexpr Screen nullScreen{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7};
// Three 0s on line 1 only: 5 x bet per line.
inline constexpr Screen threeZerosOnLine1{1, 0, 3, 4, 0, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
// Five wilds on line 1 only: 9000 x bet per line.
inline constexpr Screen fiveWildsOnLine1{1, 11, 2, 4, 11, 5, 6, 11, 7, 3, 11, 8, 2, 11, 1};
// Three scatters and no line win: 5 x lines x bet per line, 15 free games.
inline constexpr Screen threeScatters{12, 2, 3, 4, 5, 6, 7, 12, 1, 2, 3, 4, 5, 6, 12};

}  // namespace qs::test
