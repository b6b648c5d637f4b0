/*
 * Plays the cards bonus page through button codes, touches and keys, and checks the page's status,
 * the account, the saved records and what is on show. A test opens the page with an account
 * record, deals with a ticket, picks a card and waits for the win message, from which the win is
 * taken or doubled. Time moves on through world.advance(), so delays are tested to the
 * millisecond. Status -1 is the busy state between choices, seen while cards are dealt, turned or
 * a win is counted.
 */
#include "lobby/cards_bonus.h"

#include <gtest/gtest.h>

#include "account/common.h"
#include "client/sync_timer.h"
#include "lobby/cards_bonus_card.h"
#include "lobby_world.h"

namespace qs {
namespace {

using test::LobbyWorld;

// The server time in seconds that the tests count from. They answer T - 1 and then advance 1000
// ms, so the clock reads T.
constexpr std::int64_t T = 1'800'000'000;
constexpr std::int64_t dealTick = CardsBonus::showCardDelay;

// The cards bonus with stand-ins for the lobby and the gamble page.
struct CardsBonusTest : ::testing::Test {
    LobbyWorld world{LobbyWorld::Real{false, true, false}};

    // A fixed seed makes each run deal the same cards; the tests still look up a card by its value
    // instead of relying on the order.
    void SetUp() override { Common::seed(20261222); }

    // For use while the cards bonus is the page on show; once it is left, the tests turn to
    // world.standIn() and the account.
    CardsBonus& page() { return *world.pageAs<CardsBonus>(); }
    Terminal& account() { return world.client->terminal(); }

    // Opens the page with the account given by its record.
    void open(const std::string& record) {
        // In the record the first two fields are credits and bank, and the third holds the bronze,
        // silver and gold tickets and the time of the last free one. Credits are ten times the
        // balance on show: 10000 reads as 1,000.
        world.start(record);
        world.client->initCardsBonus();
    }
    void deal(int ticketCode) {
        // Code 3 is the free ticket, 4 bronze, 5 silver and 6 gold.
        world.feed(ticketCode);
        world.advance(dealTick * 17);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(page().status(), CardsBonus::statusChooseCard);
    }
    // The card whose value slot is `slot`.
    int cardWithSlot(int slot) {
        // The page's order gives the value slot of each card; searching it gives the card for a
        // slot. In these tests slot 1 is worth 50, slot 4 is 125 and slot 8 is 500.
        const auto& order = page().currentCardsWins();
        return static_cast<int>(std::find(order.begin(), order.end(), slot) - order.begin());
    }
    void pick(int card) { world.feed(CardsBonusTables::cardsButtonsIndexes[static_cast<std::size_t>(card)]); }
    // Display frames until the picked card has turned, then the message's 2000 ms.
    void waitForMessage() {
        world.advance(1000);
        world.advance(CardsBonus::showWinDelay);
        ASSERT_EQ(page().status(), CardsBonus::statusWinMessage);
    }
};

TEST_F(CardsBonusTest, DealingTakesSeventeenTicksOf125Ms) {
    open("10000#20000#1,0,0,-1#0#-1");
    world.feed(4);
    EXPECT_EQ(page().status(), -1);
    EXPECT_EQ(world.frame("cards_background_mc"), 2);
    EXPECT_EQ(world.frame("multipliers_mc.background_mc"), 2);
    // Sixteen ticks lay the sixteen cards, and the choice opens on the seventeenth.
    world.advance(dealTick * 16);
    EXPECT_EQ(page().dealtCards(), 16);
    EXPECT_EQ(page().status(), -1);
    world.feed(3);  // still dealing: no pick
    // Stopping one millisecond short and then adding it pins the exact moment the choice opens.
    world.advance(dealTick - 1);
    EXPECT_EQ(page().status(), -1);
    world.advance(1);
    EXPECT_EQ(page().status(), CardsBonus::statusChooseCard);
    EXPECT_EQ(account().cardsBonusProperties.bronzeTicketsCount(), 1);  // spent only at the pick
}

TEST_F(CardsBonusTest, AGoldTicketWinsTheValueTimes150AtThePick) {
    open("10000#20000#0,0,1,-1#0#-1");
    EXPECT_EQ(world.text("multipliers_mc.gold_txt"), "150");
    deal(6);
    const int card = cardWithSlot(4);  // value 125
    pick(card);
    // The money is in the account before the card has turned; the text leaves it out.
    EXPECT_EQ(account().credits(), 10000 + 125 * 150 * 10);
    EXPECT_EQ(account().cardsBonusProperties.goldTicketsCount(), 0);
    // The win is 125 x 150 = 18,750 on show and 187,500 in credits, so the record goes from 10000
    // to 197500 and the gold ticket from 1 to 0.
    EXPECT_EQ(world.saved.back(), "197500#20000#0,0,0,-1#0#-1");
    EXPECT_EQ(world.text("balance_txt"), "1,000");
    EXPECT_EQ(account().bank(), Bank(20000));
    // With no gold ticket left, the label goes back to its price.
    EXPECT_EQ(world.frame("gold_lbl_mc"), 1);
    EXPECT_EQ(world.text("gold_lbl_mc.cost_txt"), "$15");

    waitForMessage();
    EXPECT_TRUE(world.visible("message_mc"));
    EXPECT_EQ(world.text("message_mc.win_txt"), "125 x 150 = 18,750");
    EXPECT_EQ(world.text("balance_txt"), "1,000");
    auto* picked = dynamic_cast<CardsBonusCard*>(&world.part(world.artPath("cards_layer_mc.card" +
                                                                            std::to_string(card) + "_mc")));
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(picked->isTurned());
    // Frames count from 1, so value slot 4 shows as frame 5.
    EXPECT_EQ(picked->findAs<MovieClip>("card_mc.multiplier_mc")->currentFrame(), 5);
}

TEST_F(CardsBonusTest, TheFreeTicketIsReadyAfterAnIntervalAndPickingRestartsIt) {
    // The interval is 14400 seconds, four hours, so this ticket becomes ready exactly at T.
    open("10000#20000#0,0,0," + std::to_string(T - 14400) + "#0#-1");
    // The free label shows frame 4 while the server time is unknown, 2 when the ticket is ready
    // and 3 during the countdown.
    EXPECT_EQ(world.frame("free_lbl_mc"), 4);
    world.feed(3);  // no server time yet: nothing happens
    EXPECT_EQ(page().status(), CardsBonus::statusChooseTicket);

    world.http.answer(std::to_string(T - 1));
    world.advance(1000);
    EXPECT_EQ(world.frame("free_lbl_mc"), 2);
    deal(3);
    pick(cardWithSlot(0));
    // The period restarts at the server time of the pick.
    EXPECT_EQ(account().cardsBonusProperties.lastFreeTicketTime(), world.client->syncTimer().time());
    // Dealing has moved the clock past T, so the stored time is that of the pick and not of the
    // moment the ticket became ready.
    EXPECT_GT(world.client->syncTimer().time(), T);
    EXPECT_EQ(account().credits(), 10000 + 1000 * 10);
    waitForMessage();
    EXPECT_EQ(world.text("message_mc.win_txt"), "1,000");
}

TEST_F(CardsBonusTest, AFreeTicketPickedWhileTheClockIsLostStoresZero) {
    open("10000#20000#0,0,0," + std::to_string(T - 14400) + "#0#-1");
    world.http.answer(std::to_string(T - 1));
    world.advance(1000);
    deal(3);
    world.stage.activate();  // back from the background: the clock forgets its time
    pick(cardWithSlot(0));
    // Zero stands for a ticket used at an unknown time, unlike the -1 in records where no free
    // ticket was played.
    EXPECT_EQ(account().cardsBonusProperties.lastFreeTicketTime(), 0);
    EXPECT_EQ(world.frame("free_lbl_mc"), 4);
    // The next known time starts a full period again.
    world.http.answer(std::to_string(T + 100));
    world.advance(1000);
    // The answer T + 100 and the 1000 ms advanced give T + 101, which replaces the zero.
    EXPECT_EQ(account().cardsBonusProperties.lastFreeTicketTime(), T + 101);
}

TEST_F(CardsBonusTest, TheCountdownShowsOnTheFreeLabel) {
    open("10000#20000#0,0,0," + std::to_string(T - 1) + "#0#-1");
    world.http.answer(std::to_string(T - 1));
    world.advance(1000);
    EXPECT_EQ(world.frame("free_lbl_mc"), 3);
    // One second of the 14400 has passed at T, which leaves 14399, or 3:59:59.
    EXPECT_EQ(world.text("free_lbl_mc.time_txt"), "3:59:59");
    EXPECT_EQ(page().freeTicketTime(), 14399);
}

TEST_F(CardsBonusTest, LeavingWhileTheCardsLieFaceDownSpendsNothing) {
    open("10000#20000#2,0,0,-1#0#-1");
    deal(4);
    // Compared after leaving, to show that going back writes no record either.
    const std::size_t saves = world.saved.size();
    world.touch("back_btn_mc");
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "lobby");
    EXPECT_EQ(account().cardsBonusProperties.bronzeTicketsCount(), 2);
    EXPECT_EQ(account().cardsBonusProperties.lastFreeTicketTime(), -1);
    EXPECT_EQ(account().credits(), 10000);
    EXPECT_EQ(world.saved.size(), saves);
}

TEST_F(CardsBonusTest, AMissingBoughtTicketStartsItsPurchase) {
    open("10000#20000#0,0,0,-1#0#-1");
    EXPECT_EQ(world.frame("bronze_lbl_mc"), 1);
    EXPECT_EQ(world.text("bronze_lbl_mc.cost_txt"), "$3");
    world.touch("bronze_btn_mc");
    world.feed(5);
    world.feed(6);
    EXPECT_EQ(world.bought, (std::vector<std::string>{"vrxbronzeticket", "vrxsilverticket", "vrxgoldenticket"}));
    EXPECT_EQ(page().status(), CardsBonus::statusChooseTicket);
    // More ticks than a deal takes, so a deal started by mistake would show in the count.
    world.advance(dealTick * 20);
    EXPECT_EQ(page().dealtCards(), 0);

    world.client->finishPurchase({}, "vrxbronzeticket");
    EXPECT_EQ(world.frame("bronze_lbl_mc"), 2);
    // The same code that asked for a purchase above now plays the ticket, since one is held.
    world.feed(4);
    world.advance(dealTick * 17);
    EXPECT_EQ(page().dealtCards(), 16);
}

TEST_F(CardsBonusTest, OnlyTheCardCodesPickACard) {
    open("10000#20000#1,0,0,-1#0#-1");
    deal(4);
    for (int code : {2, 10, 12}) {
        world.feed(code);
        EXPECT_EQ(page().status(), CardsBonus::statusChooseCard) << code;
    }
    // The ticket is spent at the pick, so a count still at 1 confirms that none of these codes
    // picked a card.
    EXPECT_EQ(account().cardsBonusProperties.bronzeTicketsCount(), 1);
    world.feed(13);
    EXPECT_EQ(page().status(), -1);
    world.advance(1000);
    auto* card1 = dynamic_cast<CardsBonusCard*>(&world.part(world.artPath("cards_layer_mc.card1_mc")));
    EXPECT_TRUE(card1->isTurned());
}

TEST_F(CardsBonusTest, InTheWinMessageCardFifteenTakesAndCardElevenDoubles) {
    open("10000#20000#2,0,0,-1#0#-1");
    deal(4);
    pick(cardWithSlot(8));  // value 500
    waitForMessage();
    // While the message is up, a card's code no longer picks it: codes 7 and 8, which belong to
    // cards 15 and 11, take and double the win.
    world.touch("cards_layer_mc.card3_mc");  // code 1: masked here
    EXPECT_EQ(page().status(), CardsBonus::statusWinMessage);
    world.touch("cards_layer_mc.card15_mc");  // code 7: take
    EXPECT_EQ(page().status(), -1);
    // Long enough for the count and for the message to go, after which the page asks for a ticket
    // again.
    world.advance(5000);
    EXPECT_EQ(page().status(), CardsBonus::statusChooseTicket);
    EXPECT_FALSE(world.visible("message_mc"));
    EXPECT_EQ(page().dealtCards(), 0);

    deal(4);
    pick(cardWithSlot(1));  // value 50
    waitForMessage();
    world.touch("cards_layer_mc.card11_mc");  // code 8: double
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "gamble");
    // The stake is this win alone, 50 x 25 = 1,250, without the 12,500 taken before.
    EXPECT_EQ(world.standIn()->win, 50 * 25);
    EXPECT_EQ(world.standIn()->fromPage, GambleBonus::cardsBonusPage);
    // Both wins are in the account even though the second goes on to the gamble page: 550 x 25 x
    // 10 = 137,500 credits on top of the first 10000.
    EXPECT_EQ(account().credits(), 10000 + (500 + 50) * 25 * 10);
}

TEST_F(CardsBonusTest, TakingCountsTheWinIntoTheShownBalance) {
    open("10000#20000#1,0,0,-1#0#-1");
    deal(4);
    pick(cardWithSlot(8));  // 500 x 25 = 12500 credits
    waitForMessage();
    world.feed(7);
    std::vector<std::int64_t> shown;
    // The limit of 200 ticks ends the loop if the count stalls; the check for "0" further down
    // then fails.
    for (int tick = 0; tick < 200 && world.text("message_mc.win_txt") != "0"; ++tick) {
        world.advance(CountUp::stepDelay);
        std::string digits = world.text("balance_txt");
        // std::stoll stops at a comma and would read "13,500" as 13.
        std::erase(digits, ',');
        shown.push_back(std::stoll(digits));
    }
    ASSERT_GE(shown.size(), 3u);
    // The first tick must still show the old balance, and the last one 1,000 + 12,500 = 13,500.
    EXPECT_EQ(shown.front(), 1000);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 1000 + 12500);
    EXPECT_EQ(world.text("message_mc.win_txt"), "0");
    EXPECT_EQ(account().credits(), 10000 + 12500 * 10);  // counting moved no money

    // The table is cleared and asks for a ticket again.
    EXPECT_FALSE(world.visible("prompt_mc"));
    // The prompt stays hidden after the count until this delay has passed, and only then can a
    // ticket be chosen.
    world.advance(CardsBonus::hideWinMessageDelay);
    EXPECT_EQ(page().status(), CardsBonus::statusChooseTicket);
    EXPECT_EQ(page().dealtCards(), 0);
    EXPECT_FALSE(world.visible("message_mc"));
    EXPECT_TRUE(world.visible("prompt_mc"));
}

// --- Keys and labels ----------------------------------------------------------

TEST_F(CardsBonusTest, ThePriceUnderATicketWorksLikeTheTicket) {
    open("10000#20000#0,1,0,-1#0#-1");
    world.touch("bronze_lbl_mc");
    world.touch("gold_lbl_mc");
    EXPECT_EQ(world.bought, (std::vector<std::string>{"vrxbronzeticket", "vrxgoldenticket"}));
    world.touch("free_lbl_mc");  // no server time: the free ticket is not ready
    EXPECT_EQ(page().status(), CardsBonus::statusChooseTicket);
    world.touch("silver_lbl_mc");  // held: it is played
    EXPECT_EQ(page().status(), -1);
    // Ticket indexes run from free at 0 to gold at 3, so silver is 2.
    EXPECT_EQ(page().currentTicketIndex(), 2);
}

TEST_F(CardsBonusTest, KeysPlayATicketRingACardAndPickIt) {
    open("10000#20000#2,0,0,-1#0#-1");
    world.key(Key::digit2);  // bronze
    world.advance(dealTick * 17);
    ASSERT_EQ(page().status(), CardsBonus::statusChooseCard);
    world.key(Key::enter);  // no ring yet: nothing picked
    EXPECT_EQ(page().status(), CardsBonus::statusChooseCard);
    world.key(Key::right);
    EXPECT_EQ(page().cardCursor(), 0) << "the first arrow shows the ring on the first card";
    world.key(Key::left);
    EXPECT_EQ(page().cardCursor(), 3) << "wraps round the row";
    world.key(Key::up);
    EXPECT_EQ(page().cardCursor(), 15) << "wraps round the column";
    // The cards form four rows of four: down from 15 wraps to 3, and down again adds 4 and gives
    // 7.
    world.key(Key::down);
    world.key(Key::down);
    EXPECT_EQ(page().cardCursor(), 7);
    world.key(Key::space);
    EXPECT_EQ(page().status(), -1);
    // The pick also removes the ring, which -1 stands for.
    EXPECT_EQ(page().cardCursor(), -1);
    waitForMessage();
    auto* card7 = dynamic_cast<CardsBonusCard*>(&world.part(world.artPath("cards_layer_mc.card7_mc")));
    EXPECT_TRUE(card7->isTurned());
    world.key(Key::d);
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "gamble");
}

TEST_F(CardsBonusTest, EscapeLeavesOrTakesTheWinOnShow) {
    open("10000#20000#2,0,0,-1#0#-1");
    deal(4);
    // Any card will do here, as the test does not look at the amount won.
    pick(0);
    waitForMessage();
    world.key(Key::escape);
    EXPECT_EQ(page().status(), -1) << "the win is counted in";
    world.advance(5000);
    EXPECT_EQ(page().status(), CardsBonus::statusChooseTicket);
    // With no win on show, the same key now leaves for the lobby.
    world.key(Key::escape);
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "lobby");
}

}  // namespace
}  // namespace qs
