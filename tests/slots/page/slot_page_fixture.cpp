/*
 * Builds a real client on a manual clock and gives the tests their means to drive and read it. The
 * artwork is shared by all suites, while each test has its own seed, registry and client. start()
 * makes the client and opens gameId; after that, look-ups by path read the page on show. A missing
 * part gives a value that fails a comparison, but a missing slot page throws.
 */
#include "slot_page_fixture.h"

#include "art/panel_button.h"
#include "art/sounds/register_sounds.h"
#include "client/frame_art.h"
#include "slots/games/ondavira/ondavira.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/registry/page/slot_game_pages.h"

#include <algorithm>

namespace qs::test {

std::unique_ptr<AssetCatalogue> SlotPageTest::catalogue;

// Pictures, artwork and the synthesised sounds are made once for all tests.
void SlotPageTest::SetUpTestSuite() {
    // Each derived suite calls this again before adding its own art, so later calls must keep the
    // catalogue already made.
    if (catalogue) {
        return;
    }
    catalogue = std::make_unique<AssetCatalogue>();
    catalogue->loadImages(std::string(QS_SOURCE_DIR) + "/assets");
    registerFrameArt(*catalogue);
    registerPanelButton(*catalogue);
    Ondavira::registerArt(*catalogue);
    registerSounds(*catalogue, allSoundRecipes(), 4, false);  // look-ups wait, so the music starts at the same moment every run
}

void SlotPageTest::SetUp() {
    // A fixed seed for every test keeps the draws the same whatever ran before.
    Common::seed(20261223);
    registry.registerLobby([](GameClient& owner) { return std::make_shared<LobbyStandIn>(owner); });
    registry.registerGame(1, &Ondavira::makePage);
}

void SlotPageTest::TearDown() { client.reset(); }

void SlotPageTest::start(const std::optional<std::string>& record) {
    client.reset();  // one client at a time: the server clock is a single instance
    std::vector<Terminal::GameState> games;
    for (const int id : slotGameIds) {
        // Every game opens on nullScreen instead of a random one, so the opening screen draws
        // nothing from the source. The id is captured by value because the loop variable is gone
        // when the function runs later.
        games.push_back({id, [id](RandomSource&) {
                             std::unique_ptr<SlotGameProperties> state = findSlotMath(id)->newProperties();
                             state->slots = nullScreen;
                             return state;
                         }});
    }
    ClientPlatform platform{stage,       *catalogue, audio, http, registry, "127.0.0.1:1", Common::randomSource(),
                            presentationRandom, games,      {}};
    // Each saved record is appended to saved, which start() does not clear.
    client = std::make_unique<GameClient>(
        platform, 1280, 800, record, [this](const std::string& text) { saved.push_back(text); },
        std::vector<std::string>(11, "product"), [](const std::string&) {}, 14400);
    client->initGame(gameId);
}

void SlotPageTest::reopenGame() {
    // Going through the lobby keeps the same client, so account and settings survive, unlike with
    // start().
    client->initGameSelector();
    client->initGame(gameId);
}

SlotPage& SlotPageTest::page() const {
    auto* shown = dynamic_cast<SlotPage*>(client->pageLoader().page());
    if (!shown) {
        throw std::logic_error("no slot page on show");
    }
    return *shown;
}

bool SlotPageTest::advanceUntilStatus(int status, std::int64_t limitMs) {
    for (std::int64_t waited = 0; waited < limitMs; waited += 10) {
        // The status is tested before the clock moves, so a status already reached returns at once
        // with no time passed.
        if (page().status() == status) {
            return true;
        }
        advance(10);
    }
    return page().status() == status;
}

std::string SlotPageTest::text(std::string_view path) const {
    TextField* field = page().findText(path);
    // The marker names the missing path in the failure output.
    return field ? field->text() : "<no " + std::string(path) + ">";
}

std::string SlotPageTest::winPlaque() const {
    const std::string amount = text("win_txt");
    if (amount.empty()) {
        return "";
    }
    return (frameOf("win_label_mc") == 2 ? "WINNER PAID " : "WIN ") + amount;
}

int SlotPageTest::frameOf(std::string_view path) const {
    MovieClip* clip = page().findClip(path);
    return clip ? clip->currentFrame() : -1;
}

bool SlotPageTest::isVisible(std::string_view path) const {
    DisplayObject* object = page().findPart(path);
    // Reads the part's own flag only; a hidden parent is not noticed.
    return object && object->visible;
}

std::vector<std::string> SlotPageTest::soundsSince(std::int64_t at) const {
    std::vector<std::string> names;
    for (const PlayedSound& sound : audio.played) {
        // Sounds started at the very time given count too, such as one set off by a key press.
        if (sound.at >= at) {
            names.push_back(sound.name);
        }
    }
    return names;
}

bool SlotPageTest::played(const std::string& name) const {
    return std::any_of(audio.played.begin(), audio.played.end(),
                       [&](const PlayedSound& sound) { return sound.name == name; });
}

}  // namespace qs::test
