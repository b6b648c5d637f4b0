#include "slot_page_fixture.h"

#include "slots/engine/page/slot_scene.h"
#include "slots/games/nautaro/nautaro.h"
#include "slots/games/nautaro/page/nautaro_hooks.h"

#include <algorithm>

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;

// What the page showed for each win entry, read as it was shown: the scatter
// entry takes no time, so it is gone before the clock can be stopped on it.
struct ShownEntry {
    std::string type;
    std::string amount;
    std::string message;
    std::string win;
    int duration = 0;
};

class RecordingNautaroHooks : public NautaroHooks {
public:
    explicit RecordingNautaroHooks(std::vector<ShownEntry>& shown) : log(shown) {}

    int showWinAction(int index) override {
        const int duration = NautaroHooks::showWinAction(index);
        auto read = [this](std::string_view path) {
            TextField* field = scene().findText(path);
            return field ? field->text() : std::string("<none>");
        };
        log.push_back({read("win_action_type_txt"), read("win_action_paid_txt"), read("message_mc.message_txt"),
                       read("win_txt"), duration});  // the amount: the plaque's label says WIN
        return duration;
    }

private:
    std::vector<ShownEntry>& log;
};

class NautaroPageTest : public SlotPageTest {
protected:
    static void SetUpTestSuite() {
        SlotPageTest::SetUpTestSuite();
        Nautaro::registerArt(*catalogue);
    }

    void SetUp() override {
        SlotPageTest::SetUp();
        gameId = 13;
        registry.registerGame(13, [this](GameClient& owner) {
            return std::make_shared<SlotPage>(owner, nautaroMath(), Nautaro::presentation(),
                                              std::make_unique<RecordingNautaroHooks>(shown));
        });
    }

    // Opens the game at 9 lines and bet 1 (a fresh account would start at bet 5).
    void startAtBetOne() {
        start();
        page().controller().setBet(0);
    }

    // The still or win label of the scatter picture at a reel and row.
    std::string scatterLabel(int reel, int row) const {
        auto* picture = dynamic_cast<MovieClip*>(page().reels().getSlotMc(reel, row)->childAt(0));
        return picture->currentLabel();
    }

    // Triggers the free games from the base game and waits for the key.
    void triggerFreeGames() {
        startAtBetOne();
        force(threeScatters);
        press(7);
        ASSERT_TRUE(advanceUntilStatus(2));
    }

    std::vector<ShownEntry> shown;

    // One scatter on each of reels 0, 2 and 4 and no line win in the base game.
    // In free games the scatters are wilds and line 8 (wild, 3, wild) pays 10.
    static constexpr Screen threeScatters{9, 1, 2, 3, 4, 0, 1, 9, 3, 4, 0, 2, 0, 3, 9};
};

// No line pays on it in either mode.
constexpr Screen nautaroNull{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7};

TEST_F(NautaroPageTest, ThreeScattersWithoutALineWinShowOnlyTheBonusEntryAndAwardTenFreeGames) {
    startAtBetOne();
    force(threeScatters);
    const std::int64_t spun = loop.now();
    press(7);
    advance(spinMs);
    EXPECT_EQ(game().paid(), 0);
    EXPECT_EQ(game().freeGames, 10);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, "BONUS PAYS");
    EXPECT_EQ(shown[0].amount, "");
    EXPECT_EQ(shown[0].message, "0 CREDITS WON");
    EXPECT_EQ(shown[0].win, "0");
    EXPECT_EQ(shown[0].duration, 0);
    ASSERT_EQ(page().currentWinActions().size(), 1u);
    EXPECT_EQ(page().currentWinActions()[0].cells, (std::vector<int>{0, 7, 14}));

    // The rising scatter sound on each scatter reel, the ordinary stop on the others;
    // then straight to the award, without a sound for the entry.
    const std::vector<std::string> sounds = soundsSince(spun);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SoundNTBonusSlot"), 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SoundNTBonusSlotLast"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SoundStopSpin"), 2);
    EXPECT_EQ(audio.played.back().name, "SoundNTBonusStart");
    EXPECT_EQ(page().status(), -1);
    EXPECT_TRUE(isVisible("main_bonus_message_mc"));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 1);

    // The award is held 4700 ms, then the game waits for a key.
    advance(4700 - 10);
    EXPECT_EQ(page().status(), -1);
    advance(10);
    EXPECT_EQ(page().status(), 2);
}

TEST_F(NautaroPageTest, ScattersShowThePictureOfTheirReelAndMode) {
    startAtBetOne();
    force(threeScatters);
    press(7);
    advance(spinMs);
    // Base game, winning: the even labels of reels 0, 2 and 4.
    EXPECT_EQ(scatterLabel(0, 0), "f2");
    EXPECT_EQ(scatterLabel(2, 1), "f6");
    EXPECT_EQ(scatterLabel(4, 2), "f10");
    ASSERT_TRUE(advanceUntilStatus(2));

    // In free games scatters count as wilds: line 8 reads wild, 3, wild and pays 10, undoubled.
    force(threeScatters);
    press(4);
    advance(spinMs);
    EXPECT_EQ(game().paid(), 10);
    EXPECT_EQ(scatterLabel(0, 0), "f4");
    EXPECT_EQ(scatterLabel(2, 1), "f8");
    EXPECT_EQ(scatterLabel(4, 2), "f12");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].type, "LINE PAYS");
    EXPECT_EQ(shown[1].amount, "10");
    EXPECT_EQ(shown[1].duration, 743);
    advance(743);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].type, "BONUS PAYS");

    // Three scatters during free games add ten more: the award shows frame 3.
    ASSERT_TRUE(advanceUntilStatus(2));
    EXPECT_EQ(game().freeGames, 20);
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 3);
    EXPECT_EQ(audio.played.back().name, "SoundNTBonusStart");
}

TEST_F(NautaroPageTest, TheBackgroundTurnsFromTheAwardUntilTheTotalHides) {
    startAtBetOne();
    EXPECT_EQ(frameOf("background_mc"), 1);
    force(threeScatters);
    press(7);
    advance(spinMs);
    EXPECT_EQ(frameOf("background_mc"), 2);
    ASSERT_TRUE(advanceUntilStatus(2));
    for (int spin = 1; spin <= 10; ++spin) {
        force(nautaroNull);
    }
    press(4);
    advance(10 * spinMs);
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 2);
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.win_txt"), "0");
    EXPECT_EQ(audio.played.back().name, "SoundNTBonusEnd");
    EXPECT_EQ(frameOf("background_mc"), 2);
    advance(9100 - 10);
    EXPECT_EQ(page().status(), -1);
    EXPECT_EQ(frameOf("background_mc"), 2);
    advance(10);
    // A round that won nothing has nothing to take or double: it ends idle.
    EXPECT_EQ(page().status(), 0);
    EXPECT_EQ(frameOf("message_mc"), 2);
    EXPECT_EQ(winPlaque(), "");
    EXPECT_EQ(frameOf("background_mc"), 1);
}

TEST_F(NautaroPageTest, ThePayTableShowsPlainLinePaysAtTheBet) {
    startAtBetOne();
    page().controller().setBet(1);  // bet 2
    press(1);
    ASSERT_TRUE(advanceUntilStatus(4));
    MovieClip* payTable = page().currentInfoPageMc();
    ASSERT_NE(payTable, nullptr);
    auto field = [payTable](const std::string& name) {
        auto* text = payTable->findAs<TextField>(name);
        return text ? text->text() : "<none>";
    };
    EXPECT_EQ(field("slot_0_3_txt"), "10");
    EXPECT_EQ(field("slot_7_5_txt"), "2,000");
    EXPECT_EQ(field("slot_8_5_txt"), "10,000");  // the wild's own row
    EXPECT_EQ(field("slot_5_2_txt"), "10");
    EXPECT_EQ(field("slot_0_3_double_txt"), "<none>");
    EXPECT_EQ(field("slot_9_3_txt"), "<none>");
}

}  // namespace
}  // namespace qs::test
