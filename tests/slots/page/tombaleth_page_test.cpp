#include "slot_page_fixture.h"
#include "client/money_text.h"

#include "slots/games/tombaleth/tombaleth.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/page/tombaleth_hooks.h"

#include <algorithm>

namespace qs::test {
namespace {

constexpr int spinMs = 43 * 40;

// Symbol 0 on reels 0, 1 and 2 (rows 0, 2, 1), so that no line reads it:
// no line pays, and as the bonus symbol it pays anywhere from three reels.
// It holds symbol 2 on two reels only, so with bonus symbol 2 it pays nothing.
constexpr Screen zeroOnThreeReels{0, 1, 2, 3, 4, 0, 5, 0, 6, 1, 2, 3, 4, 5, 6};
// Books on reels 1, 3 and 4 where no line reads two of them: only the
// scatter pays, 2 x lines x bet per line.
constexpr Screen threeBooks{0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 9, 0, 9, 1, 2};

constexpr const char* frameParts[] = {"background_mc.top_mc",  "background_mc.bottom_mc", "background_mc.left_mc",
                                      "background_mc.right_mc", "background_mc.sep0_mc",   "background_mc.sep1_mc",
                                      "background_mc.sep2_mc",  "background_mc.sep3_mc"};

class TombalethPageTest : public SlotPageTest {
protected:
    static void SetUpTestSuite() {
        SlotPageTest::SetUpTestSuite();
        Tombaleth::registerArt(*catalogue);
    }

    void SetUp() override {
        SlotPageTest::SetUp();
        registry.registerGame(18, &Tombaleth::makePage);
    }

    void TearDown() override {
        if (client) {
            stage.removeChild(client->display().get());
        }
        SlotPageTest::TearDown();
    }

    TombalethProperties& tomb() const { return terminal().gameState<TombalethProperties>(Tombaleth::id); }

    // The book opens on display frames: the client's frame goes on the stage.
    void startOnStage() {
        start();
        stage.addChild(client->display());
    }

    // Opens the page at 9 lines and bet 1.
    void openTombaleth() {
        startOnStage();
        client->initGame(18);
        page().controller().setBet(0);
        ASSERT_EQ(tomb().betPerLine, 1);
    }

    // Opens the page in the wait for a key of a free-games round.
    void openDuringFreeGames(int bonusSymbol, int played) {
        startOnStage();
        tomb().freeGames = 10;
        tomb().freeGame = played;
        tomb().bonusSymbol = bonusSymbol;
        client->initGame(18);
        ASSERT_EQ(page().status(), 2);
    }

    // Free spins are paid at the bet of the round; these tests play it at 1.
    void betOne() {
        page().controller().setBet(0);
        ASSERT_EQ(tomb().betPerLine, 1);
    }

    std::int64_t now() const { return loop.now(); }

    MovieClip* pictureAt(int cell) const { return page().pictureAt(cell); }
    std::string pictureLabel(int cell) const { return pictureAt(cell)->currentLabel(); }
    int symbolShown(int cell) const {
        return page().reels().getSlotMc(cell / rowCount, cell % rowCount)->currentFrame() - 1;
    }

    std::int64_t playedAt(const std::string& name) const {
        for (const PlayedSound& sound : audio.played) {
            if (sound.name == name) {
                return sound.at;
            }
        }
        return -1;
    }

    MovieClip& book() const { return *page().findClip("bonus_book_mc"); }
    bool timeoutArmed(const std::string& name) const { return client->intervalsHolder().hasTimeout(name); }
};

TEST_F(TombalethPageTest, TheBonusSymbolSpreadsOverItsReelsThenPaysEveryLine) {
    openDuringFreeGames(0, 0);
    betOne();
    force(zeroOnThreeReels);
    press(7);
    EXPECT_EQ(playedAt("SoundReeling"), -1);  // a free spin has no reel loop
    advance(spinMs);
    const std::int64_t start = now();
    EXPECT_EQ(tomb().paid(), 5 * 9);
    ASSERT_EQ(page().currentWinActions().size(), 1u);
    EXPECT_EQ(page().currentWinActions()[0].type, WinActionType::bonus);
    EXPECT_EQ(page().currentWinActions()[0].win, 5);  // one line's pay

    // The bonus symbol landed marked; everything else stands dimmed while it pays.
    for (const int cell : {0, 5, 7}) {
        EXPECT_EQ(pictureLabel(cell), "f3") << cell;
    }
    for (const int cell : {9, 10, 11, 12, 13, 14}) {
        EXPECT_EQ(pictureLabel(cell), "f2") << cell;
    }
    // Six positions turn, reel by reel and top to bottom: the first at once.
    EXPECT_TRUE(timeoutArmed("TombalethBonusWinAction"));
    EXPECT_EQ(symbolShown(1), 0);
    EXPECT_EQ(symbolShown(2), 2);
    advance(400);
    EXPECT_EQ(symbolShown(2), 0);
    EXPECT_EQ(symbolShown(3), 3);
    advance(4 * 400);
    EXPECT_EQ(symbolShown(8), 0);
    advance(399);
    EXPECT_EQ(text("win_action_type_txt"), "");

    // Then one played line every 300 ms, each adding one line's pay.
    advance(1);
    EXPECT_EQ(pictureLabel(4), "f4");
    EXPECT_TRUE(pictureAt(4)->isPlaying());
    EXPECT_EQ(pictureLabel(13), "f2");
    for (int line = 1; line <= 9; ++line) {
        EXPECT_EQ(text("win_action_type_txt"), "LINE PAYS");
        EXPECT_EQ(text("win_action_paid_txt"), "5");
        EXPECT_EQ(text("message_mc.message_txt"), std::to_string(5 * line) + " CREDITS WON");
        EXPECT_EQ(winPlaque(), "WIN " + std::to_string(5 * line));
        EXPECT_EQ(dynamic_cast<Container*>(page().findPart("lines_win_mc"))->numChildren(), 1u);
        advance(300);
    }
    // 300 ms after the last line: texts cleared, the music again; the pass
    // goes on 300 ms later, with the next free spin.
    EXPECT_EQ(text("win_action_type_txt"), "");
    EXPECT_EQ(text("win_action_paid_txt"), "");
    EXPECT_EQ(tomb().freeGame, 1);
    advance(299);
    EXPECT_EQ(tomb().freeGame, 1);
    advance(1);
    EXPECT_EQ(now() - start, 6 * 400 + 10 * 300);
    EXPECT_EQ(tomb().freeGame, 2);

    std::vector<std::string> expected(6, "SoundTBLBonusTransformSlot");
    expected.insert(expected.end(), 9, "SoundTBLBonusLineWin");
    expected.push_back("SoundTBLBonusBackground");
    EXPECT_EQ(soundsSince(start), expected);  // the next spin keeps the music and adds nothing
}

TEST_F(TombalethPageTest, TheBonusSymbolPaysNothingOnTooFewReelsAndTheRoundEndsAfter6400Ms) {
    openDuringFreeGames(2, 9);
    // Opening during the round: the frame in its free-games look, the book at rest.
    for (const char* part : frameParts) {
        MovieClip* clip = page().findClip(part);
        ASSERT_NE(clip, nullptr) << part;
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames()) << part;
    }
    EXPECT_TRUE(book().visible);
    EXPECT_EQ(book().currentFrame(), book().totalFrames());
    EXPECT_EQ(text("bonus_book_mc.book_mc.book_txt"), getBonusSymbolPaymentsText(2, tomb().betPerLine));
    EXPECT_EQ(frameOf("bonus_book_mc.book_mc.symbol_mc"), 1 + 3 * 2);

    tomb().setPaid(40);
    force(zeroOnThreeReels);
    press(7);
    advance(spinMs);
    EXPECT_EQ(tomb().paid(), 40);  // symbol 2 on two reels pays nothing
    EXPECT_EQ(tomb().bonusSymbol, -1);
    EXPECT_EQ(tomb().freeGames, 0);
    EXPECT_EQ(tomb().freeGame, 0);
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 2);
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.win_txt"), "40");
    EXPECT_EQ(audio.played.back().name, "SoundTBLBonusEnd");
    advance(6400 - 1);
    EXPECT_EQ(page().status(), -1);
    EXPECT_TRUE(book().visible);
    advance(1);
    EXPECT_EQ(page().status(), 1);
    for (const char* part : frameParts) {
        EXPECT_EQ(frameOf(part), 1) << part;
    }
    EXPECT_FALSE(book().visible);
    EXPECT_FALSE(isVisible("main_bonus_message_mc"));
}

TEST_F(TombalethPageTest, BooksDuringFreeGamesAddTenMoreAndKeepTheSymbolWithoutTheBook) {
    openDuringFreeGames(3, 0);
    betOne();
    force(threeBooks);
    press(7);
    advance(spinMs);
    EXPECT_EQ(tomb().freeGames, 20);
    EXPECT_EQ(tomb().paid(), 2 * 9);
    advance(743);  // the scatter entry, SoundWin1
    const std::int64_t award = now();
    EXPECT_EQ(page().status(), -1);
    EXPECT_TRUE(isVisible("main_bonus_message_mc"));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 3);
    EXPECT_EQ(frameOf("message_mc"), 7);
    EXPECT_EQ(soundsSince(award), std::vector<std::string>{"SoundTBLBonusStart"});
    advance(2500 - 1);
    EXPECT_EQ(page().status(), -1);
    advance(1);
    EXPECT_EQ(page().status(), 2);
    EXPECT_EQ(tomb().bonusSymbol, 3);
    EXPECT_EQ(book().currentFrame(), book().totalFrames());  // still at rest
    EXPECT_EQ(playedAt("SoundTBLBonusInit"), -1);
    EXPECT_EQ(playedAt("SoundTBLBonusBookOpen"), -1);
    EXPECT_TRUE(isVisible("red_bonus_message_mc"));

    const std::int64_t key = now();
    press(5);
    EXPECT_EQ(soundsSince(key), std::vector<std::string>{"SoundTBLBonusBackground"});
    EXPECT_EQ(text("message_mc.message_txt"), "2 OF 20 FREE GAMES");
}

TEST_F(TombalethPageTest, TheFirstAwardOpensTheBookAndSettlesOnTheBonusSymbol) {
    openTombaleth();
    force(threeBooks);
    press(7);
    advance(spinMs);
    EXPECT_EQ(tomb().paid(), 18);
    EXPECT_EQ(tomb().freeGames, 10);
    const int symbol = tomb().bonusSymbol;
    ASSERT_GE(symbol, 0);
    ASSERT_LE(symbol, 8);
    advance(743);
    const std::int64_t award = now();
    EXPECT_EQ(page().status(), -1);
    EXPECT_EQ(frameOf("message_mc"), 7);
    EXPECT_EQ(frameOf("message_mc.message_mc"), 1);
    EXPECT_EQ(soundsSince(award), std::vector<std::string>{"SoundTBLBonusInit"});
    for (const int cell : {3, 10, 12}) {
        EXPECT_EQ(pictureLabel(cell), "f3") << cell;
        EXPECT_TRUE(pictureAt(cell)->isPlaying()) << cell;
    }
    EXPECT_TRUE(page().findClip("background_mc.top_mc")->isPlaying());
    EXPECT_EQ(page().findClip("background_mc.sep0_mc")->currentLabel(), "f1");
    EXPECT_FALSE(page().findClip("background_mc.sep0_mc")->isPlaying());
    EXPECT_FALSE(book().visible);
    EXPECT_TRUE(timeoutArmed("TombalethOpenBook"));

    advance(10500 - 1);
    EXPECT_FALSE(book().visible);
    advance(1);
    const std::int64_t opened = now();
    EXPECT_EQ(playedAt("SoundTBLBonusBookOpen"), opened);
    EXPECT_TRUE(book().visible);
    EXPECT_TRUE(isVisible("main_bonus_message_mc"));
    EXPECT_EQ(frameOf("main_bonus_message_mc.message_mc"), 1);
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.award_txt"), "THE BOOK PICKS A SYMBOL");

    // The book opens frame by frame and stops at frame 50, where the symbols cycle.
    while (playedAt("SoundTBLBonusSymbolChange") < 0 && now() - opened < 3000) {
        EXPECT_LT(book().currentFrame(), 50);
        advance(10);
    }
    const std::int64_t cycling = playedAt("SoundTBLBonusSymbolChange");
    EXPECT_NEAR(static_cast<double>(cycling - opened), 49 * 1000.0 / 30, 40);
    EXPECT_EQ(book().currentFrame(), 50);
    EXPECT_FALSE(book().isPlaying());
    EXPECT_TRUE(page().findClip("bonus_book_mc.bonus_sym_mc")->isPlaying());
    EXPECT_TRUE(timeoutArmed("TombalethSelectSymbol"));

    advance(cycling + 4000 - 1 - now());
    EXPECT_EQ(playedAt("SoundTBLBonusStart"), -1);
    advance(1);
    EXPECT_EQ(playedAt("SoundTBLBonusStart"), cycling + 4000);
    EXPECT_EQ(frameOf("bonus_book_mc.bonus_sym_mc"), 1 + symbol);
    EXPECT_FALSE(page().findClip("bonus_book_mc.bonus_sym_mc")->isPlaying());
    // The award no longer says the book is choosing once it has chosen.
    EXPECT_EQ(text("main_bonus_message_mc.message_mc.award_txt"), "THE BONUS SYMBOL IS CHOSEN");

    // On its way to rest the book carries the symbol's picture and pays.
    advance(1500);
    EXPECT_EQ(book().currentFrame(), book().totalFrames());
    EXPECT_FALSE(book().isPlaying());
    EXPECT_EQ(text("bonus_book_mc.book_mc.book_txt"), getBonusSymbolPaymentsText(symbol, tomb().betPerLine));
    EXPECT_EQ(frameOf("bonus_book_mc.book_mc.symbol_mc"), 1 + 3 * symbol);
    EXPECT_TRUE(timeoutArmed("TombalethWaitBonus"));

    advance(cycling + 4000 + 2500 - 1 - now());
    EXPECT_EQ(page().status(), -1);
    advance(1);
    EXPECT_EQ(page().status(), 2);
    EXPECT_TRUE(isVisible("red_bonus_message_mc"));
    EXPECT_EQ(tomb().bonusSymbol, symbol);
}

TEST_F(TombalethPageTest, ALineOfBooksOnlySoundsAsThePharaohRow) {
    openTombaleth();
    // Line 1 reads book, book, 2, 3, 4: two books pay 10 from row 8, sound Win0.
    force({0, 9, 1, 3, 9, 4, 5, 2, 6, 7, 3, 8, 5, 4, 6});
    press(7);
    EXPECT_TRUE(played("SoundReeling"));  // a base spin has its reel loop
    advance(spinMs);
    ASSERT_EQ(page().currentWinActions().size(), 1u);
    EXPECT_EQ(page().currentWinActions()[0].win, 10);
    EXPECT_EQ(audio.played.back().name, "SoundWin0");
    advance(579 - 1);
    EXPECT_EQ(page().status(), -1);
    advance(1);
    EXPECT_EQ(page().status(), 1);
}

TEST_F(TombalethPageTest, ThePayTableShowsLinePaysAtTheBetAndTheBookTimesTheLines) {
    openTombaleth();
    page().controller().setBet(1);
    const int bet = tomb().betPerLine;
    press(1);
    MovieClip* table = page().currentInfoPageMc();
    ASSERT_NE(table, nullptr);
    const auto field = [&](const std::string& name) {
        auto* text = dynamic_cast<TextField*>(table->find(name));
        return text ? text->text() : "<no " + name + ">";
    };
    EXPECT_EQ(field("slot_8_5_txt"), creditsAmount(5000 * bet));
    EXPECT_EQ(field("slot_8_2_txt"), std::to_string(10 * bet));
    EXPECT_EQ(field("slot_0_3_txt"), std::to_string(5 * bet));
    EXPECT_EQ(field("slot_9_3_txt"), std::to_string(2 * bet * 9));
    EXPECT_EQ(field("slot_9_5_txt"), creditsAmount(200 * bet * 9));
    EXPECT_EQ(table->find("slot_0_2_txt"), nullptr);  // symbol 0 pays nothing for two
    EXPECT_EQ(table->find("slot_8_5_double_txt"), nullptr);
}

}  // namespace
}  // namespace qs::test
