#include "slot_page_fixture.h"

#include "client/sound_manager.h"
#include "slots/engine/page/slot_scene.h"
#include "slots/games/pirrano/pirrano.h"
#include "slots/games/pirrano/page/pirrano_hooks.h"

#include <functional>

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;
constexpr int ship = PirranoMath::bonus;  // on reel 0; on reel 4 it is the island
constexpr int chest = PirranoMath::chest;

// Screens, cell = reel * 3 + row. With one line played (the middle row) none of them pays on a line.
// The ship and the island on the bottom row: the award; nothing else pays on any of the nine lines.
constexpr Screen shipAndIsland{1, 2, ship, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7, ship};
// A ship on the top row and nothing else.
constexpr Screen shipOnTop{ship, 1, 2, 3, 2, 4, 5, 3, 7, 0, 4, 1, 2, 5, 3};
// No ship, no chest: nothing for anybody.
constexpr Screen quietSea{1, 2, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7, 0, 1};
// A chest on the bottom row of reel 1, where the awarding ship's pirate lands.
constexpr Screen chestUnderPirate{1, 2, 3, 4, 5, chest, 0, 1, 2, 3, 4, 5, 7, 0, 1};
// Chests left of (reel 0, bottom) and up-right of (reel 2, middle) that pirate.
constexpr Screen chestsAround{1, 2, chest, 3, 4, 5, 0, chest, 1, 2, 3, 4, 5, 7, 0};
// A shark on the bottom row of reel 1, where the awarding ship's pirate lands.
constexpr Screen sharkUnderPirate{1, 2, 3, 4, 5, PirranoMath::shark, 0, 1, 2, 3, 4, 5, 7, 0, 1};
// Three 0s on the middle row and two on the top one: 5 + 2 times the bet.
constexpr Screen twoLinesOfZeros{0, 0, 1, 0, 0, 2, 3, 0, 4, 5, 7, 1, 2, 3, 4};

// What the page showed for each win entry, read as it was shown.
struct ShownEntry {
    PirranoWinEntry::Type type;
    std::string typeText;
    std::string amount;
    std::string message;
    int duration = 0;
    std::int64_t at = 0;
};

class RecordingPirranoHooks : public PirranoHooks {
public:
    RecordingPirranoHooks(EventLoop& loop, std::vector<ShownEntry>& shown) : clock(loop), log(shown) {}

    int showWinAction(int index) override {
        const int duration = PirranoHooks::showWinAction(index);
        auto read = [this](std::string_view path) {
            TextField* field = scene().findText(path);
            return field ? field->text() : std::string("<none>");
        };
        log.push_back({winEntries()[index].type, read("win_action_type_txt"), read("win_action_paid_txt"),
                       read("message_mc.message_txt"), duration, clock.now()});
        return duration;
    }

private:
    EventLoop& clock;
    std::vector<ShownEntry>& log;
};

class PirranoPageTest : public SlotPageTest {
protected:
    static void SetUpTestSuite() {
        SlotPageTest::SetUpTestSuite();
        Pirrano::registerArt(*catalogue);
    }

    void SetUp() override {
        SlotPageTest::SetUp();
        gameId = 17;
        registry.registerGame(17, [this](GameClient& owner) {
            return std::make_shared<SlotPage>(owner, pirranoMath(), Pirrano::presentation(),
                                              std::make_unique<RecordingPirranoHooks>(loop, shown));
        });
    }

    // Opens the game on the stage (the figures move with its display frames) at bet 1.
    void startGame(int lines) {
        stage.removeChildren();
        start();
        stage.addChild(client->display());
        page().controller().setBet(0);
        page().controller().setLines(lines);
    }

    // From the base game: the ship and the island on the bottom row award free
    // games; the pirate leaves the ship and the award waits for a key.
    void triggerFreeGames(int lines = 1) {
        startGame(lines);
        force(shipAndIsland);
        press(7);
        ASSERT_TRUE(advanceUntilStatus(2, 20000));
    }

    PirranoHooks& pirrano() const { return page().hooksAs<PirranoHooks>(); }
    PirranoProperties& state() const { return terminal().gameState<PirranoProperties>(Pirrano::id); }

    // Steps the clock in 10 ms steps until done() holds; false after limitMs.
    bool advanceUntil(const std::function<bool()>& done, std::int64_t limitMs = 30000) {
        for (std::int64_t waited = 0; waited < limitMs; waited += 10) {
            if (done()) {
                return true;
            }
            advance(10);
        }
        return done();
    }

    // The last reel's final bounce tick: the spin ends at the next one.
    bool reelsLanding() const {
        return page().reels().stopCounter(4) == SlotReels::landedCounter && page().reels().bounceStep(4) == 6;
    }
    int figureCount() const {
        int count = 0;
        for (int reel = 0; reel < 5; ++reel) {
            count += pirrano().pirateFigure(reel) != nullptr;
        }
        return count;
    }
    bool musicPlays() const { return client->soundManager().backgroundSoundCount() > 0; }
    int timesPlayed(const std::string& name) const {
        return static_cast<int>(std::count_if(audio.played.begin(), audio.played.end(),
                                              [&](const PlayedSound& sound) { return sound.name == name; }));
    }

    std::vector<ShownEntry> shown;
};

TEST_F(PirranoPageTest, ABonusEntryRingsFirstAndTheAwardWaitsForAKeyAtOnce) {
    startGame(9);
    page().controller().setBet(3);  // bet 4
    force(shipAndIsland);
    press(7);
    advance(spinMs);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, PirranoWinEntry::Type::bonus);
    EXPECT_EQ(shown[0].typeText, "BONUS PAYS");
    EXPECT_EQ(shown[0].amount, "180");
    EXPECT_EQ(shown[0].message, "180 CREDITS WON");
    EXPECT_EQ(shown[0].duration, 1136 + 6600);
    EXPECT_EQ(soundsSince(shown[0].at), (std::vector<std::string>{"SoundRing0"}));
    auto* island = dynamic_cast<MovieClip*>(page().reels().getSlotMc(4, 2)->childAt(0));
    EXPECT_EQ(island->currentLabel(), "f3");
    advance(1136);
    EXPECT_EQ(soundsSince(shown[0].at), (std::vector<std::string>{"SoundRing0", "SoundPRPirateLeavesShip"}));
    // The pirate rows out of the ship onto reel 0 while the entry lasts.
    advance(6600 - 10);
    EXPECT_EQ(page().status(), -1);
    ASSERT_NE(pirrano().pirateFigure(0), nullptr);
    EXPECT_EQ(pirrano().pirateFigure(0)->x, 0);
    EXPECT_EQ(pirrano().pirateFigure(0)->y, 200);
    advance(10);
    EXPECT_EQ(island->currentLabel(), "f2");
    EXPECT_EQ(page().status(), 2);
    EXPECT_TRUE(isVisible("main_bonus_message_mc"));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 1);
    EXPECT_EQ(frameOf("message_mc"), 7);
    EXPECT_EQ(game().freeGames, 10);
}

TEST_F(PirranoPageTest, APirateLeavesTheShipAndTheReelsWaitForHisBoat) {
    triggerFreeGames();
    shown.clear();
    force(shipOnTop);
    press(7);
    const std::int64_t spinStart = loop.now();
    EXPECT_EQ(text("message_mc.message_txt"), "1 OF 10 FREE GAMES");
    EXPECT_EQ(soundsSince(spinStart), (std::vector<std::string>{"SoundPRBonus", "SoundPRBoatMove"}));
    // The awarding ship's pirate rows to reel 1; until he is there the reels run free.
    ASSERT_TRUE(advanceUntil([&] { return pirrano().pirateFigure(1) != nullptr; }));
    const std::int64_t movedAt = loop.now();
    EXPECT_GE(movedAt - spinStart, 61 * 1000 / 30);
    EXPECT_EQ(page().reels().stopCounter(0), 1);
    EXPECT_EQ(pirrano().pirateFigure(0), nullptr);
    EXPECT_EQ(pirrano().pirateFigure(1)->x, 114);
    EXPECT_EQ(pirrano().pirateFigure(1)->currentFrame(), 1);
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(advanceUntil([&] { return !shown.empty(); }));
    EXPECT_GE(loop.now() - movedAt, 40 * 40);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, PirranoWinEntry::Type::pirate);
    EXPECT_EQ(shown[0].typeText, "");
    EXPECT_EQ(shown[0].amount, "");
    EXPECT_EQ(shown[0].message, "1 OF 10 FREE GAMES");
    EXPECT_EQ(shown[0].duration, 6600);
    EXPECT_EQ(soundsSince(shown[0].at), (std::vector<std::string>{"SoundPRPirateLeavesShip"}));
    EXPECT_FALSE(musicPlays());
    // The new pirate is in the water at the ship's third-to-last frame.
    auto* shipPicture = dynamic_cast<MovieClip*>(page().reels().getSlotMc(0, 0)->childAt(0));
    ASSERT_TRUE(advanceUntil([&] { return pirrano().pirateFigure(0) != nullptr; }, 6600));
    EXPECT_EQ(shipPicture->currentFrame(), shipPicture->totalFrames() - 2);
    EXPECT_FALSE(shipPicture->isPlaying());
    EXPECT_EQ(pirrano().pirateFigure(0)->y, 0);
    // The next free spin starts when the entry has lasted its 6600 ms.
    force(quietSea);
    advance(shown[0].at + 6600 - 10 - loop.now());
    EXPECT_EQ(game().freeGame, 1);
    advance(10);
    EXPECT_EQ(game().freeGame, 2);
    EXPECT_TRUE(musicPlays());
    ASSERT_TRUE(advanceUntil([&] { return pirrano().pirateFigure(2) != nullptr; }));
    EXPECT_EQ(pirrano().pirateFigure(1)->y, 0);
    EXPECT_EQ(pirrano().pirateFigure(2)->y, 200);
    EXPECT_EQ(state().pirates, (std::array<int, 4>{0, 2, -1, -1}));
}

TEST_F(PirranoPageTest, AFreeGameWithoutAWinKeepsTheMusicAndSpinsTheNextAtOnce) {
    triggerFreeGames();
    force(quietSea);
    force(quietSea);
    shown.clear();
    press(7);
    const std::int64_t spinStart = loop.now();
    ASSERT_TRUE(advanceUntil([&] { return game().freeGame == 2; }));
    // Only the boat's move and the reels' stop: no presentation time between the spins.
    EXPECT_TRUE(shown.empty());
    EXPECT_LE(loop.now() - spinStart, 2100 + spinMs);
    EXPECT_EQ(timesPlayed("SoundPRBonus"), 1);
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(text("message_mc.message_txt"), "2 OF 10 FREE GAMES");
    EXPECT_EQ(page().status(), -1);
}

TEST_F(PirranoPageTest, AChestUnderThePirateOpensWhereHeStands) {
    triggerFreeGames();
    shown.clear();
    force(chestUnderPirate);
    force(quietSea);
    press(7);
    ASSERT_TRUE(advanceUntil([&] { return !shown.empty(); }));
    ASSERT_EQ(state().chests.size(), 1u);
    const ChestEntry opened = state().chests[0];
    EXPECT_EQ(opened, (ChestEntry{1, 0, 0, opened.multiplier}));
    MovieClip* figure = pirrano().pirateFigure(1);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->currentLabel(), "f2");
    auto* chestMc = figure->findAs<MovieClip>("chest_mc");
    EXPECT_EQ(chestMc->currentLabel(), "f2");
    EXPECT_EQ(chestMc->x, 0);
    EXPECT_EQ(shown[0].typeText, "");
    EXPECT_EQ(shown[0].amount, "");
    EXPECT_EQ(soundsSince(shown[0].at), (std::vector<std::string>{"SoundPRChestWin"}));
    // The chest shows its win at its last frame, for 2000 ms.
    ASSERT_TRUE(advanceUntil([&] { return chestMc->currentFrame() == chestMc->totalFrames(); }, 3000));
    const std::string amount = std::to_string(opened.multiplier);
    EXPECT_EQ(chestMc->findAs<TextField>("chest_win_txt")->text(), amount);
    EXPECT_EQ(text("win_action_type_txt"), "CHEST PAYS");
    EXPECT_EQ(text("win_action_paid_txt"), amount);
    EXPECT_EQ(text("message_mc.message_txt"), amount + " CREDITS WON");
    EXPECT_EQ(winPlaque(), "WIN " + std::to_string(5 + opened.multiplier));
    advance(2000 - 10);
    EXPECT_EQ(game().freeGame, 1);
    advance(10);
    EXPECT_EQ(game().freeGame, 2);
    EXPECT_FALSE(played("SoundPRPirateSwim"));
}

TEST_F(PirranoPageTest, APirateSwimsToEachOfHisChestsAndBack) {
    triggerFreeGames();
    shown.clear();
    force(chestsAround);
    force(quietSea);
    press(7);
    ASSERT_TRUE(advanceUntil([&] { return !shown.empty(); }));
    ASSERT_EQ(state().chests.size(), 2u);
    const int first = state().chests[0].multiplier;
    const int second = state().chests[1].multiplier;
    EXPECT_EQ(state().chests[0], (ChestEntry{1, -1, 0, first}));
    EXPECT_EQ(state().chests[1], (ChestEntry{1, 1, -1, second}));
    MovieClip* figure = pirrano().pirateFigure(1);
    ASSERT_NE(figure, nullptr);
    // Phases of the figure as they follow each other, with the message shown in each.
    std::vector<std::pair<std::string, std::string>> phases;
    auto phaseOf = [&] {
        const int frame = figure->currentFrame();
        if (frame >= 294 && frame <= 331) return std::string("to the left chest");
        if (frame >= 332 && frame <= 369) return std::string("back from the left");
        if (frame >= 218 && frame <= 255) return std::string("to the up-right chest");
        if (frame >= 256 && frame <= 293) return std::string("back from up-right");
        if (frame == 2) return std::string("with the chest");
        return std::string("in the boat");
    };
    ASSERT_TRUE(advanceUntil([&] {
        const std::string phase = phaseOf();
        if (phases.empty() || phases.back().first != phase) {
            phases.emplace_back(phase, "");
        }
        phases.back().second = text("message_mc.message_txt");
        return game().freeGame == 2;
    }));
    const std::string none = "1 OF 10 FREE GAMES";
    const std::string one = std::to_string(first) + " CREDITS WON";
    const std::string both = std::to_string(first + second) + " CREDITS WON";
    EXPECT_EQ(phases, (std::vector<std::pair<std::string, std::string>>{{"to the left chest", none},
                                                                         {"with the chest", one},
                                                                         {"back from the left", one},
                                                                         {"to the up-right chest", one},
                                                                         {"with the chest", both},
                                                                         {"back from up-right", both},
                                                                         {"in the boat", "2 OF 10 FREE GAMES"}}));
    EXPECT_EQ(timesPlayed("SoundPRChestWin"), 2);
    EXPECT_EQ(game().paid(), 5 + first + second);
}

TEST_F(PirranoPageTest, ASharkEatsThePirateWhereHeStands) {
    triggerFreeGames();
    shown.clear();
    force(sharkUnderPirate);
    force(quietSea);
    press(7);
    ASSERT_TRUE(advanceUntil([&] { return !shown.empty(); }));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, PirranoWinEntry::Type::shark);
    EXPECT_EQ(shown[0].typeText, "");
    EXPECT_EQ(shown[0].amount, "");
    EXPECT_EQ(shown[0].duration, 6900);
    EXPECT_EQ(soundsSince(shown[0].at), (std::vector<std::string>{"SoundPRShark"}));
    EXPECT_EQ(pirrano().pirateFigure(1), nullptr);
    EXPECT_EQ(figureCount(), 0);
    auto* shark = dynamic_cast<MovieClip*>(page().reels().getSlotMc(1, 2)->childAt(0));
    EXPECT_TRUE(shark->isPlaying());
    // At the next free game his entry is gone before the move, and nothing holds the reels.
    advance(6900);
    EXPECT_EQ(game().freeGame, 2);
    EXPECT_EQ(state().pirates, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(timesPlayed("SoundPRBoatMove"), 1);
    advance(spinMs);
    EXPECT_EQ(game().freeGame, 3);
}

TEST_F(PirranoPageTest, RunningTotalsAreAlwaysPlural) {
    startGame(3);
    page().controller().setBet(2);  // bet 3
    force(twoLinesOfZeros);
    press(7);
    advance(spinMs);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "15 CREDITS WON");
    advance(743);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].message, "21 CREDITS WON");
    EXPECT_EQ(winPlaque(), "WIN 21");
}

TEST_F(PirranoPageTest, FiguresMoveOnTillTheyLeaveAndGoWhenTheRoundEnds) {
    triggerFreeGames();
    force(shipOnTop);
    for (int spin = 2; spin <= 10; ++spin) {
        force(quietSea);
    }
    press(7);
    // The pirates of the awarding ship (bottom row) and of the first free game's ship (top row).
    ASSERT_TRUE(advanceUntil([&] { return game().freeGame == 4 && reelsLanding(); }, 60000));
    ASSERT_NE(pirrano().pirateFigure(4), nullptr);
    ASSERT_NE(pirrano().pirateFigure(3), nullptr);
    EXPECT_EQ(pirrano().pirateFigure(4)->y, 200);
    EXPECT_EQ(figureCount(), 2);
    MovieClip* leaving = pirrano().pirateFigure(4);
    ASSERT_TRUE(advanceUntil([&] { return game().freeGame == 5 && reelsLanding(); }));
    EXPECT_EQ(figureCount(), 1);
    ASSERT_NE(pirrano().pirateFigure(4), nullptr);
    EXPECT_NE(pirrano().pirateFigure(4), leaving);
    EXPECT_EQ(pirrano().pirateFigure(4)->y, 0);
    EXPECT_EQ(pirrano().pirateFigure(4)->x, 4 * 114);
    // The round's total holds for 9300 ms, then the figures are gone.
    ASSERT_TRUE(advanceUntil([&] { return played("SoundPRBonusEnd"); }, 60000));
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(game().freeGames, 0);
    EXPECT_EQ(state().pirates, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 2);
    advance(9300 - 10);
    EXPECT_EQ(page().status(), -1);
    advance(10);
    EXPECT_EQ(page().status(), 1);
    EXPECT_EQ(figureCount(), 0);
    EXPECT_EQ(dynamic_cast<Container*>(page().findPart("pirates_mc.pirates_layer"))->numChildren(), 0u);
}

TEST_F(PirranoPageTest, ThePayTableTimesTheLinesForScatterAndShipOnly) {
    startGame(9);
    page().controller().setBet(2);  // bet 3
    press(1);
    advance(13 * 20);
    MovieClip* table = page().currentInfoPageMc();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->findAs<TextField>("slot_7_5_txt")->text(), "3,000");
    EXPECT_EQ(table->findAs<TextField>("slot_8_1_txt")->text(), "6");
    EXPECT_EQ(table->findAs<TextField>("slot_9_3_txt")->text(), std::to_string(5 * 3 * 9));
    EXPECT_EQ(table->findAs<TextField>("slot_10_2_txt")->text(), std::to_string(5 * 3 * 9));
    EXPECT_EQ(table->find("slot_0_5_double_txt"), nullptr);
    press(1);
    advance(13 * 20);
    EXPECT_EQ(page().currentInfoPageMc()->className, "PirranoInfo");
    // Pirrano's own tables return less than 95 %, and its rules say so.
    EXPECT_EQ(page().currentInfoPageMc()->findAs<TextField>("return_txt")->text(), "THEORETICAL RETURN 92.66 %");
}

}  // namespace
}  // namespace qs::test
