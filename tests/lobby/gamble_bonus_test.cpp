/*
 * Plays the gamble page in a test world: a record is loaded, the page opened with a stake, buttons
 * or keys pressed and time moved on by hand. From the main page the stake is first counted out of
 * the balance, and bets wait until status is 0; from the cards bonus it is offered at once. A bet
 * settles the account when the card shows, and the timers after it decide when the next offer
 * comes or the opener returns. Stakes and screen amounts are in credits, the account's credits and
 * bank in money units, ten to a credit.
 */
#include "lobby/gamble_bonus.h"

#include "client/money_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "account/common.h"
#include "client/sound_manager.h"
#include "lobby_world.h"

namespace qs {
namespace {

using test::LobbyWorld;

// The gamble page with stand-ins for the lobby and the cards bonus.
struct GambleTest : ::testing::Test {
    LobbyWorld world{LobbyWorld::Real{false, false, true}};

    // Runs before each test, so that it starts from the same seed whichever tests ran earlier.
    void SetUp() override { Common::seed(11); }

    // Null once the page has closed. Ask again after advancing time rather than keep the pointer,
    // since a loss ends the page and a later open makes another.
    GambleBonus* page() { return world.pageAs<GambleBonus>(); }
    std::vector<std::string> sounds() { return world.client->soundManager().playingSoundNames(); }
    Terminal& account() { return world.client->terminal(); }

    void open(const std::string& record, Money win, int fromPage) {
        // The record must be loaded first, since the page works on its account. Its first two
        // fields are the credits and the bank, both in money units.
        world.start(record);
        world.client->initGambleBonus(win, fromPage);
    }
    // Runs the All In count-up to its end.
    void finishAllIn() {
        // Far more steps than a stake of 500 needs. The assertion below leaves only this helper
        // when it fails; the calling test carries on.
        world.advance(CountUp::stepDelay * 200);
        ASSERT_EQ(page()->status(), 0);
    }
};

TEST_F(GambleTest, AllInPoursTheBalanceIntoTheStake) {
    open("5000#20000#0,0,0,-1#0#-1", 500, GambleBonus::mainPage);
    EXPECT_EQ(page()->status(), -1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundTakeSlow"});
    EXPECT_EQ(world.text("gamble_amount_txt"), "");
    EXPECT_EQ(world.text("balance_txt"), "0");
    world.feed(2);  // no bet while counting
    // The first step only shows the starting figures, 500 and 0. The second moves 56 credits,
    // which leaves 444 in the balance and makes the double win 112.
    world.advance(CountUp::stepDelay);
    EXPECT_EQ(world.text("balance_txt"), "500");
    EXPECT_EQ(world.text("gamble_amount_txt"), "0");
    world.advance(CountUp::stepDelay);
    EXPECT_EQ(world.text("gamble_amount_txt"), "56");
    EXPECT_EQ(world.text("double_win_txt"), "112");
    EXPECT_EQ(world.text("balance_txt"), "444");
    finishAllIn();
    EXPECT_EQ(world.text("gamble_amount_txt"), "500");
    EXPECT_EQ(world.text("double_win_txt"), "1,000");
    EXPECT_EQ(world.text("quadruple_win_txt"), "2,000");
    EXPECT_EQ(world.text("balance_txt"), "0");
    EXPECT_EQ(account().credits(), 5000);  // counting moved no money
    EXPECT_EQ(sounds(), std::vector<std::string>{"SoundDrumroll"});
}

TEST_F(GambleTest, FromTheCardsBonusTheStakeIsOfferedAtOnce) {
    // 15000 money units are 1500 credits; the 500 at stake are shown apart from the remaining
    // 1000.
    open("15000#20000#0,0,0,-1#0#-1", 500, GambleBonus::cardsBonusPage);
    EXPECT_EQ(page()->status(), 0);
    EXPECT_EQ(world.text("gamble_amount_txt"), "500");
    EXPECT_EQ(world.text("balance_txt"), "1,000");
    EXPECT_EQ(world.frame("card_mc"), 1);
}

// One bet of each kind, from either opener, until a loss closes the page.
struct BetCase {
    const char* what;
    // The button code fed to the page. It is not the same number as the chosen colour or suit:
    // black is code 6 but colour 1.
    int code;
    bool suit;
    // Colours are 0 red and 1 black; suits are 0 diamonds, 1 hearts, 2 clubs and 3 spades, so suit
    // / 2 gives the colour.
    int chosen;  // the colour or suit
    int fromPage;
};

void PrintTo(const BetCase& c, std::ostream* out) { *out << c.what; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one GambleTest already has.
class GambleBets : public GambleTest, public testing::WithParamInterface<BetCase> {};

// Plays until both a won and a lost card have shown; a loss closes the page,
// which is then opened again on the same account.
TEST_P(GambleBets, MoveTheMoneyWhenTheCardShows) {
    const BetCase& c = GetParam();
    // The large bank leaves room for a stake that doubles or quadruples with each win.
    open("50000#1000000000#0,0,0,-1#0#3", 500, c.fromPage);
    bool sawWin = false;
    bool sawLoss = false;
    for (int round = 0; round < 50 && !(sawWin && sawLoss); ++round) {
        if (!page()) {
            world.client->initGambleBonus(500, c.fromPage);
        }
        if (c.fromPage == GambleBonus::mainPage && page()->status() != 0) {
            finishAllIn();
        }
        // Everything is read before the bet because the card settles the money at once, and a win
        // turns the whole payout into the next stake.
        const Money stake = page()->win();
        const std::int64_t credits = account().credits();
        const double bank = account().bank().units();
        const int streak = account().allinCounter();
        world.feed(c.code);
        // Frame 1 is the card before a draw, so cards 0 to 3 sit on frames 2 to 5. The history
        // icons have no such frame and use card + 1.
        const int card = world.frame("card_mc") - 2;
        const bool won = c.suit ? card == c.chosen : card / 2 == c.chosen;
        const std::int64_t money = static_cast<std::int64_t>(stake) * 10;
        // The net gain, without the returned stake. For 500 credits, 5000 money units, a suit pays
        // 20000 and so gains 15000, while a colour gains 5000.
        const std::int64_t gain = c.suit ? 3 * money : money;
        EXPECT_EQ(account().credits(), won ? credits + gain : credits - money) << c.what;
        // The bank pays a gain in full but keeps only 95% of a lost stake: 4750 of 5000.
        EXPECT_DOUBLE_EQ(account().bank().units(), won ? bank - static_cast<double>(gain) : bank + 0.95 * money);
        // Only a stake from All In touches the streak; a gamble opened from the cards bonus leaves
        // it as it was.
        const int expectedStreak = c.fromPage == GambleBonus::mainPage ? (won ? streak + 1 : 0) : streak;
        EXPECT_EQ(account().allinCounter(), expectedStreak);
        // The bet is already saved while the result is still on show, before any waiting time has
        // passed.
        EXPECT_EQ(world.saved.back(), world.client->terminal().record());
        EXPECT_EQ(world.frame("card_icon_0"), card + 1);
        EXPECT_EQ(world.text("gamble_amount_txt"), creditsAmount(won ? stake * (c.suit ? 4 : 2) : 0));
        // The player is told what the card decided until the next offer.
        EXPECT_TRUE(world.visible("result_mc"));
        EXPECT_EQ(world.frame("result_mc"), won ? 1 : 2);
        EXPECT_EQ(world.text("result_mc.result_txt"), won ? "YOU WIN!" : "NO LUCK");
        EXPECT_EQ(world.text("prompt_txt"), won ? "RIGHT GUESS: THE STAKE IS NOW " + creditsText(page()->win())
                                                : "WRONG GUESS: THE STAKE IS LOST");
        world.advance(GambleBonus::waitContinueGambleTimeout);
        if (won) {
            ASSERT_NE(page(), nullptr) << "a win keeps the page open";
            EXPECT_FALSE(world.visible("result_mc"));
        } else {
            ASSERT_NE(world.standIn(), nullptr);
            EXPECT_EQ(world.standIn()->kind, c.fromPage == GambleBonus::mainPage ? "lobby" : "cards");
        }
        sawWin = sawWin || won;
        sawLoss = sawLoss || !won;
    }
    EXPECT_TRUE(sawWin) << c.what << ": no win in 50 gambles";
    EXPECT_TRUE(sawLoss) << c.what << ": no loss in 50 gambles";
}

INSTANTIATE_TEST_SUITE_P(Cases, GambleBets,
                         testing::Values(BetCase{"red from the lobby", 2, false, 0, GambleBonus::mainPage},
                                         BetCase{"black from the cards bonus", 6, false, 1,
                                                 GambleBonus::cardsBonusPage},
                                         BetCase{"diamonds from the lobby", 0, true, 0, GambleBonus::mainPage},
                                         BetCase{"hearts", 1, true, 1, GambleBonus::cardsBonusPage},
                                         BetCase{"clubs", 9, true, 2, GambleBonus::mainPage},
                                         BetCase{"spades", 8, true, 3, GambleBonus::cardsBonusPage}),
                         [](const testing::TestParamInfo<BetCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(GambleTest, ASuitBetTheBankCannotCoverIsLost) {
    // 3 x 5000 money units is more than the bank of 12000.
    open("5000#12000#0,0,0,-1#0#-1", 500, GambleBonus::cardsBonusPage);
    world.touch("hearts_btn");
    EXPECT_TRUE(world.visible("select_hearts_mc"));
    EXPECT_FALSE(world.visible("select_red_mc"));
    // Hearts is card 1 on frame 3, and a lost suit bet must not show the suit that was chosen.
    EXPECT_NE(world.frame("card_mc"), 1 + 2);
    EXPECT_EQ(account().credits(), 0);
    EXPECT_DOUBLE_EQ(account().bank().units(), 12000 + 4750);
    EXPECT_EQ(account().allinCounter(), -1);  // opened from the cards bonus
    // Stops one tick short of the timeout to show that the page closes neither early nor late.
    world.advance(GambleBonus::waitContinueGambleTimeout - 1);
    EXPECT_NE(page(), nullptr);
    world.advance(1);
    EXPECT_EQ(world.standIn()->kind, "cards");
}

TEST_F(GambleTest, CollectingMovesNoMoneyAndReturnsToTheLobby) {
    open("5000#20000#0,0,0,-1#0#-1", 500, GambleBonus::mainPage);
    finishAllIn();
    const std::size_t saves = world.saved.size();
    world.touch("collect_btn");
    EXPECT_EQ(page()->status(), -1);
    world.advance(CountUp::stepDelay);
    EXPECT_EQ(world.text("balance_txt"), "0");
    EXPECT_EQ(world.text("gamble_amount_txt"), "500");
    // The limit of 200 ticks makes a count that never reaches 0 fail the test instead of hanging
    // it.
    for (int tick = 0; tick < 200 && world.text("gamble_amount_txt") != "0"; ++tick) {
        world.advance(CountUp::stepDelay);
    }
    EXPECT_EQ(world.text("balance_txt"), "500");
    // The closing wait is measured from the step that brought the stake to 0, so the loop must
    // stop exactly there.
    world.advance(GambleBonus::waitCloseGambleTimeout - 1);
    ASSERT_NE(page(), nullptr);
    world.advance(1);
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "lobby");
    EXPECT_EQ(account().credits(), 5000);
    // Collecting is display only: the stake never left the account's credits, so there is nothing
    // to save.
    EXPECT_EQ(world.saved.size(), saves);
}

// 1000 credits on a balance 10000 money units below the limit: a colour win
// just fits, a suit win would pass it and is refused before any draw.
TEST_F(GambleTest, ABetWhoseWinWouldPassTheLargestBalanceIsRefused) {
    open("999999999990000#1e18#0,0,0,-1#0#-1", 1000, GambleBonus::cardsBonusPage);
    const std::size_t saves = world.saved.size();
    // Diamonds would gain 30000 money units where only 10000 fit. The stake, card, credits and
    // saves must all stay as they were, and the page must still take bets.
    world.feed(0);
    EXPECT_EQ(world.client->messageText(), GambleBonus::balanceFullMessage.text());
    EXPECT_EQ(page()->status(), 0);
    EXPECT_EQ(page()->win(), 1000);
    EXPECT_EQ(world.frame("card_mc"), 1);
    EXPECT_EQ(account().credits(), 999999999990000);
    EXPECT_EQ(world.saved.size(), saves);

    world.feed(2);
    EXPECT_EQ(page()->status(), -1);
    // Either result of the draw will do: a win lands exactly on the limit, a loss takes 10000 from
    // the starting balance.
    EXPECT_TRUE(account().credits() == maxBalance || account().credits() == 999999999980000);
}

TEST_F(GambleTest, TheHistoryKeepsTheLastFourCardsNewestFirst) {
    open("500000#1000000000#0,0,0,-1#0#-1", 1, GambleBonus::cardsBonusPage);
    // Starts from the history already in the account, so the icons can be checked before four
    // cards have been drawn.
    std::vector<int> shown(account().gambleBonusProperties.gambleIcons.begin(),
                           account().gambleBonusProperties.gambleIcons.end());
    while (page()) {
        world.feed(2);
        const int card = world.frame("card_mc") - 2;
        // The newest card goes in front and pushes the others along. The list may grow past four,
        // but only its first four entries are compared.
        shown.insert(shown.begin(), card);
        for (int icon = 0; icon < 4; ++icon) {
            EXPECT_EQ(world.frame("card_icon_" + std::to_string(icon)), shown[static_cast<std::size_t>(icon)] + 1);
        }
        world.advance(GambleBonus::waitContinueGambleTimeout);
    }
}

// Each key places the bet of its button: the one marked on the table.
TEST_F(GambleTest, KeysPlaceTheBetsOfTheirButtons) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"R", "select_red_mc"},      {"B", "select_black_mc"}, {"1", "select_diamonds_mc"},
        {"2", "select_hearts_mc"},   {"3", "select_clubs_mc"}, {"4", "select_spades_mc"}};
    for (const auto& [key, marked] : cases) {
        // A new world for each key, so that no earlier bet has left a mark or is still waiting for
        // its timeout.
        LobbyWorld each{LobbyWorld::Real{false, false, true}};
        each.start("500000#1000000000#0,0,0,-1#0#-1");
        each.client->initGambleBonus(10, GambleBonus::cardsBonusPage);
        each.key(*keyNamed(key));
        EXPECT_TRUE(each.visible(marked)) << key;
    }
}

TEST_F(GambleTest, EscapeCollects) {
    open("5000#20000#0,0,0,-1#0#-1", 500, GambleBonus::cardsBonusPage);
    world.key(Key::escape);
    EXPECT_EQ(page()->status(), -1);
    // One advance covers both the count back to the balance and the closing wait after it.
    world.advance(CountUp::stepDelay * 200 + GambleBonus::waitCloseGambleTimeout);
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "cards");
}

}  // namespace
}  // namespace qs
