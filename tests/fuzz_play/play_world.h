#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/random_source.h"
#include "client/game_client.h"
#include "client/page_registry.h"
#include "platform/headless/headless_audio.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "runtime/http.h"
#include "runtime/stage.h"

namespace qs::play {

// A time service that answers every request at once with the time the
// world's clock has reached: the same answers on every run.
class SteadyTimeService : public HttpClient {
public:
    SteadyTimeService(EventLoop& loop, std::function<std::int64_t()> seconds) : loop(loop), seconds(std::move(seconds)) {}
    RequestId get(const std::string&, std::int64_t, std::function<void(const HttpResponse&)> onResponse,
                  std::function<void(const std::string&)>) override;
    void cancel(RequestId id) override { cancelled.push_back(id); }

private:
    EventLoop& loop;
    std::function<std::int64_t()> seconds;
    std::vector<RequestId> cancelled;
    RequestId last = 0;
};

// The whole game in this process with every real page (the lobby, every
// slot game of the table, the cards bonus and the gamble page) on a manual clock. The
// saved record is kept in memory as the store would keep it: each save
// replaces it at once, so after any step the record on "disk" is the last
// one handed over. A restart drops the client at whatever moment and builds
// a new one from that record, as a start after a kill would.
class PlayWorld {
public:
    // Called inside every save, after the record is kept.
    using SaveObserver = std::function<void(const std::string& record)>;

    // Artwork, sounds and pages are made once per process and shared.
    PlayWorld();
    ~PlayWorld();
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    // A first start on a record (none: a new player); the seed fixes every
    // draw of the run (outcomes and presentation alike).
    void start(const std::optional<std::string>& record, std::uint64_t seed);
    // Ends the run at once and starts again on the record kept.
    void restart();

    GameClient& client() const { return *session->client; }
    Page* page() const;
    Stage& stage() const { return session->stage; }
    EventLoop& loop() const { return session->loop; }
    void advance(std::int64_t ms);

    const std::optional<std::string>& storedRecord() const { return stored; }
    SaveObserver onSave;

    // Product ids the game asked the store for, oldest first.
    std::deque<std::string> purchases;

private:
    struct Session {
        explicit Session(PlayWorld& world);
        ManualClock clock;
        EventLoop loop{clock};
        Stage stage{loop, 1280, 800};
        HeadlessAudio audio{loop};
        SteadyTimeService time;
        std::unique_ptr<GameClient> client;
    };

    void openClient();

    std::optional<std::string> stored;
    RandomSource presentationRandom{1};
    std::int64_t earlierSessionsMs = 0;  // time played before the present session
    std::unique_ptr<Session> session;
};

}  // namespace qs::play
