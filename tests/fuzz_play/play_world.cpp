/*
 * Runs the game client in this process on a simulated clock, with the saved record kept in memory
 * and purchase requests in a queue. start seeds the random streams and opens a client; restart
 * opens another from the stored record and carries the elapsed time over. Both go through
 * openClient, which replaces the session, while art and pages are built once and shared by the
 * process. start has to come before restart, page and advance, which use the session.
 */
#include "fuzz_play/play_world.h"

#include "account/common.h"
#include "app/page_catalogue.h"
#include "art/panel_button.h"
#include "art/sounds/register_sounds.h"
#include "client/frame_art.h"
#include "client/page_loader.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/registry/page/slot_game_pages.h"

namespace qs::play {

namespace {

constexpr std::int64_t serverTimeAtStart = 1797811200;  // Monday 2026-12-21 00:00 UTC

const std::vector<std::string>& productIds() {
    static const std::vector<std::string> ids{
        "vrx1000chips",   "vrx2500chips",   "vrx5000chips",    "vrx10000chips",
        "vrx20000chips",  "vrx50000chips",  "vrx100000chips",  "vrx200000chips",
        "vrxbronzeticket", "vrxsilverticket", "vrxgoldenticket"};
    return ids;
}

// What every world of the process shares; made on first use.
struct SharedArt {
    SharedArt() {
        catalogue.loadImages(std::string(QS_SOURCE_DIR) + "/assets");
        registerFrameArt(catalogue);
        registerPanelButton(catalogue);
        // Look-ups wait for each sound, so that every run keeps the same time.
        registerSounds(catalogue, allSoundRecipes(), 4, false);
        registerPages(pages, catalogue);
    }
    // Declared ahead of pages, so it is built first and destroyed last.
    AssetCatalogue catalogue;
    PageRegistry pages;
};

SharedArt& shared() {
    static SharedArt art;
    return art;
}

}  // namespace

RequestId SteadyTimeService::get(const std::string&, std::int64_t,
                                 std::function<void(const HttpResponse&)> onResponse,
                                 std::function<void(const std::string&)>) {
    const RequestId id = ++last;
    // The answer is posted to the loop, not given inside the call, so the caller can have the id
    // and cancel by it; the list is therefore checked when the task runs. The error callback is
    // not used.
    loop.post([this, id, onResponse = std::move(onResponse)] {
        if (std::find(cancelled.begin(), cancelled.end(), id) == cancelled.end()) {
            onResponse(HttpResponse{200, std::to_string(seconds())});
        }
    });
    return id;
}

PlayWorld::Session::Session(PlayWorld& world)
    : time(loop, [this, &world] { return serverTimeAtStart + (world.earlierSessionsMs + loop.now()) / 1000; }) {
    loop.setFrameHandler([this] { stage.runFrame(); });
}

PlayWorld::PlayWorld() { shared(); }

PlayWorld::~PlayWorld() = default;

void PlayWorld::start(const std::optional<std::string>& record, std::uint64_t seed) {
    Common::seed(seed);
    // A stream of its own, so that draws for presentation do not shift those taken from Common.
    presentationRandom = RandomSource(seed + 1);
    stored = record;
    earlierSessionsMs = 0;
    purchases.clear();
    openClient();
}

void PlayWorld::restart() {
    // Read before openClient destroys the session and its loop. The random streams are not seeded
    // again and run on.
    earlierSessionsMs += session->loop.now();
    purchases.clear();  // a purchase asked for and never answered is lost with the run
    openClient();
}

void PlayWorld::openClient() {
    // Assignment alone would build the new session while the old one still existed.
    session.reset();  // one client at a time: the server clock is a single instance
    session = std::make_unique<Session>(*this);
    SharedArt& art = shared();
    ClientPlatform platform{session->stage,
                            art.catalogue,
                            session->audio,
                            session->time,
                            art.pages,
                            "127.0.0.1:1",
                            Common::randomSource(),
                            presentationRandom,
                            slotGameStates(),
                            {},
                            [this] { return (serverTimeAtStart * 1000) + earlierSessionsMs + session->loop.now(); }};
    session->client = std::make_unique<GameClient>(
        std::move(platform), 1280, 800, stored,
        [this](const std::string& record) {
            // Stored before onSave is called, so the handler already finds the new record in the
            // world.
            stored = record;
            if (onSave) {
                onSave(record);
            }
        },
        productIds(), [this](const std::string& id) { purchases.push_back(id); }, 14400);
    session->stage.addChild(session->client->display());
    session->loop.advance(0);
}

Page* PlayWorld::page() const { return session->client->pageLoader().page(); }

void PlayWorld::advance(std::int64_t ms) { session->loop.advance(ms); }

}  // namespace qs::play
