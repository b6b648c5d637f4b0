/*
 * Runs a whole client inside a simulated world and checks what the player sees, what is saved and
 * which page is open. Fixture tests start from a ClientWorld and one client made from it;
 * purchases, messages, page changes, input and settings go in through the client's calls or the
 * stage, and advancing world.loop lets time pass. Results are read back from the client, its
 * Terminal, the current TestPage and the lists the world records. The layout tests at the end
 * build their own world for a given display size.
 */
#include "client/game_client.h"

#include <gtest/gtest.h>

#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/sound_manager.h"
#include "client/sync_timer.h"
#include "client_world.h"

namespace qs {
namespace {

using test::ClientWorld;
using test::TestPage;

// The world is declared before the client made from it, so it is built first and destroyed last.
// The account reference is bound to the first client's terminal: a test that replaces client must
// go through the new client and leave account alone.
struct GameClientTest : ::testing::Test {
    ClientWorld world;
    std::unique_ptr<GameClient> client = world.makeClient();
    Terminal& account = client->terminal();

    // Looks the page up on each call, so it follows page changes. A reference kept across initGame
    // or the like would still mean the old page.
    TestPage& page() { return *ClientWorld::page(*client); }
    void clickMessageBox() {
        world.stage.addChild(client->display());
        auto* box = client->display()->find("screen_mc.message_box_mc");
        // The centre is taken through the global transform, so the click lands on the box whatever
        // scale and offset the layout gave it. Down and up at the same point make one full click.
        auto area = box->globalTransform().apply(box->bounds());
        double x = area.x + area.width / 2, y = area.y + area.height / 2;
        world.stage.pointer({PointerEvent::Kind::down, x, y});
        world.stage.pointer({PointerEvent::Kind::up, x, y});
    }
};

TEST_F(GameClientTest, OpensTheLobbyWithAFreshAccount) {
    EXPECT_EQ(page().kind, "lobby");
    EXPECT_EQ(account.credits(), 10000);
    EXPECT_FALSE(client->isMessageShown());
    EXPECT_TRUE(world.saved.empty());
    EXPECT_EQ(client->purchaseCredits().at("vrx1000chips"), 1000);
    EXPECT_EQ(client->purchaseCredits().at("vrx200000chips"), 200000);
    // Tickets give no credits, so their ids are missing from the map instead of being listed with
    // zero.
    EXPECT_EQ(client->purchaseCredits().count("vrxbronzeticket"), 0u);
}

// Credit packs and tickets share one index range: 1 asks for a pack, 10 for the golden ticket.
TEST_F(GameClientTest, BuyingAsksForTheProductAtTheIndex) {
    client->initPurchase(1);
    client->initPurchase(10);
    EXPECT_EQ(world.bought, (std::vector<std::string>{"vrx2500chips", "vrxgoldenticket"}));
}

TEST_F(GameClientTest, WithoutAStoreNothingIsAskedForAndThePlayerIsToldSoPlainly) {
    // The old client is destroyed before the new one is made, so the two never use the same world
    // at once.
    client.reset();
    client = world.makeClient(std::nullopt, 1280, 800, {}, DeviceTraits{true, false, {}});
    client->initPurchase(1);
    client->initPurchase(10);
    EXPECT_TRUE(world.bought.empty());
    EXPECT_EQ(client->messageText(), "PURCHASES ARE NOT AVAILABLE HERE");
}

TEST_F(GameClientTest, TheFirstCreditPackIsDoubledTheNextIsNot) {
    // An empty first argument means the purchase went through. The account counts ten units to a
    // credit: 2,500 credits are 25,000 units, doubled to 50,000, and the bank rises by twice that,
    // 100,000.
    client->finishPurchase({}, "vrx2500chips");
    EXPECT_EQ(client->messageText(), "2,500 + 2,500 BONUS CREDITS ADDED");
    EXPECT_EQ(account.credits(), 10000 + 50000);
    EXPECT_EQ(account.bank().units(), 20000 + 100000);
    EXPECT_EQ(account.firstDeposit(), 1);
    EXPECT_EQ(page().creditsShown, 1);
    // One record, the doubled credits with the flag that stops the next doubling.
    EXPECT_EQ(world.saved, std::vector<std::string>{"60000#120000#0,0,0,-1#1#-1"});

    // The same product again, now with the flag set: 25,000 units and 50,000 for the bank, without
    // doubling.
    client->finishPurchase({}, "vrx2500chips");
    EXPECT_EQ(client->messageText(), "2,500 CREDITS ADDED");
    EXPECT_EQ(account.credits(), 60000 + 25000);
    EXPECT_EQ(account.bank().units(), 120000 + 50000);
    EXPECT_EQ(world.saved.back(), "85000#170000#0,0,0,-1#1#-1");
}

TEST_F(GameClientTest, TicketsRaiseTheirCountAndTheBank) {
    struct Case {
        const char* productId;
        const char* message;
        double bank;
        const char* record;
    };
    // The cases build on each other and must stay in this order. The bank starts at 20,000 and
    // goes to 70,000, 170,000 and 470,000, while the ticket counts go from 1,0,0 to 1,1,1.
    const Case cases[] = {
        {"vrxbronzeticket", "BRONZE TICKET READY! PUSH GO!", 50000, "10000#70000#1,0,0,-1#0#-1"},
        {"vrxsilverticket", "SILVER TICKET READY! PUSH GO!", 100000, "10000#170000#1,1,0,-1#0#-1"},
        {"vrxgoldenticket", "GOLD TICKET READY! PUSH GO!", 300000, "10000#470000#1,1,1,-1#0#-1"},
    };
    int updates = 0;
    for (const auto& c : cases) {
        // Read anew each round, so the check below sees the rise from this ticket alone and not
        // the running total.
        double before = account.bank().units();
        client->finishPurchase({}, c.productId);
        EXPECT_EQ(client->messageText(), c.message);
        EXPECT_EQ(account.bank().units() - before, c.bank) << c.productId;
        EXPECT_EQ(world.saved.back(), c.record);
        EXPECT_EQ(page().cardsBonusUpdated, ++updates);
    }
    EXPECT_EQ(account.credits(), 10000);
    // A ticket does not use up the doubling, which stays available for the first credit pack.
    EXPECT_EQ(account.firstDeposit(), 0);
}

TEST_F(GameClientTest, ATicketBoughtOnAnotherPageOnlyCounts) {
    client->initGame(1);
    // Cleared after the page has opened, so that nothing it installed is left. The purchase must
    // then skip the empty hooks, since calling an empty std::function throws.
    client->showCredits = nullptr;
    client->updateCardsBonus = nullptr;
    client->finishPurchase({}, "vrxbronzeticket");
    EXPECT_EQ(account.cardsBonusProperties.bronzeTicketsCount(), 1);
    EXPECT_EQ(client->messageText(), "BRONZE TICKET READY! PUSH GO!");
}

TEST_F(GameClientTest, RefusalsAndUnknownProductsChangeNothing) {
    client->finishPurchase(Message::verbatim("Purchase was canceled"), "vrx2500chips");
    EXPECT_EQ(client->messageText(), "Purchase was canceled");
    // No refusal this time, so it is the lookup of the product id that fails.
    client->finishPurchase({}, "vrx999chips");
    EXPECT_EQ(client->messageText(), "UNDEFINED PURCHASE ID");
    EXPECT_EQ(account.credits(), 10000);
    EXPECT_EQ(account.bank().units(), 20000);
    // Still 0 after a refused pack: the player keeps the right to the doubled first purchase.
    EXPECT_EQ(account.firstDeposit(), 0);
    EXPECT_TRUE(world.saved.empty());
    EXPECT_EQ(page().creditsShown, 0);
}

TEST_F(GameClientTest, NotificationBonusAddsCreditsButNotBank) {
    // A bonus of zero is silent: no message and no save.
    client->showNotificationResult(0);
    EXPECT_FALSE(client->isMessageShown());
    EXPECT_TRUE(world.saved.empty());
    client->showNotificationResult(2000);
    EXPECT_EQ(account.credits(), 10000 + 20000);
    // The bank is still at its starting value, unlike after a purchase, which raises it by twice
    // the credits.
    EXPECT_EQ(account.bank().units(), 20000);
    EXPECT_EQ(client->messageText(), "2,000 BONUS CREDITS ADDED");
    EXPECT_EQ(page().creditsShown, 1);
    EXPECT_EQ(world.saved.size(), 1u);
}

TEST_F(GameClientTest, AMessageStaysThreeSecondsFromTheLatest) {
    client->showMessage("first");
    world.loop.advance(1000);
    client->showMessage("second");
    // Now at 3999 ms. The first message would have run out at 3000, so this fails if its timer is
    // not replaced; the second runs out at 4000.
    world.loop.advance(2999);
    EXPECT_TRUE(client->isMessageShown());
    EXPECT_EQ(client->messageText(), "second");
    world.loop.advance(1);
    EXPECT_FALSE(client->isMessageShown());
    EXPECT_EQ(client->messageText(), "");
}

TEST_F(GameClientTest, AMessageOutlivesAPageChange) {
    client->showMessage("Processing purchase");
    world.loop.advance(1000);
    // A page change drops the timers held by intervalsHolder, so the message's timer must not
    // depend on them. It also must not restart: 1000 + 1999 + 1 ms is the usual three seconds.
    client->initGame(1);
    EXPECT_TRUE(client->isMessageShown());
    world.loop.advance(1999);
    EXPECT_TRUE(client->isMessageShown());
    world.loop.advance(1);
    EXPECT_FALSE(client->isMessageShown());
}

TEST_F(GameClientTest, AClickHidesTheMessage) {
    client->showMessage("Invalid product ID");
    clickMessageBox();
    EXPECT_FALSE(client->isMessageShown());
    // An empty text does not open the box.
    client->showMessage("");
    EXPECT_FALSE(client->isMessageShown());
}

TEST_F(GameClientTest, RoutingOpensTheRightPage) {
    client->initGame(13);
    EXPECT_EQ(page().kind, "game 13");
    // Game 2 is served by the page of game 1 here.
    client->initGame(2);
    EXPECT_EQ(page().kind, "game 1");
    // The win and the page to return to are handed on to the gamble page unchanged.
    client->initGambleBonus(40, 2);
    EXPECT_EQ(page().kind, "gamble");
    EXPECT_EQ(page().win, 40);
    EXPECT_EQ(page().fromPage, 2);
    client->initCardsBonus();
    EXPECT_EQ(page().kind, "cards");
    client->initGameSelector();
    EXPECT_EQ(page().kind, "lobby");
    // Exactly one page is in the page frame.
    auto* frame = client->display()->findAs<Container>("screen_mc.page_frame_mc");
    EXPECT_EQ(frame->numChildren(), 1u);
}

TEST_F(GameClientTest, APageChangeTakesBackWhatThePageInstalled) {
    // One counter for all the hooks: it must still be 0 at the end, so a single survivor is enough
    // to fail the test.
    int oldHooks = 0;
    client->showCurrency = [&] { ++oldHooks; };
    client->showDenomination = [&] { ++oldHooks; };
    account.firstDepositChanged = [&] { ++oldHooks; };
    client->syncTimer().onTick = [&] { ++oldHooks; };
    int timerRuns = 0;
    // Both would fire within the 1000 ms advanced below, the interval many times over, so a timer
    // that survives cannot go unnoticed.
    client->intervalsHolder().addInterval("TestSpin", 40, [&] { ++timerRuns; });
    client->intervalsHolder().addTimeout("TestDelay", 100, [&] { ++timerRuns; });
    world.catalogue.registerSound("SoundTest", [] {
        auto sound = std::make_shared<SoundData>();
        sound->samples.assign(44100 * 2, 0);
        return sound;
    });
    client->soundManager().initBackgroundSound("SoundTest");
    auto& input = client->inputInterface();
    input.setCtrlBlocking("click", true);
    InputInterface::Mask mask{};
    // Every code is accepted beforehand, so the silence checked at the end can only come from the
    // page change.
    mask.fill(true);
    input.setCtrlBtnsEnabled(mask);

    client->initGame(1);
    // The hooks are called without a check, so the page change must leave something callable in
    // them and not an empty function.
    client->showCurrency();
    client->showDenomination();
    account.apply({.firstDeposit = true});
    world.loop.advance(1000);
    EXPECT_EQ(oldHooks, 0);
    EXPECT_EQ(timerRuns, 0);
    EXPECT_EQ(client->soundManager().backgroundSoundCount(), 0u);
    EXPECT_FALSE(input.isCtrlBlocked());
    int received = 0;
    // A new listener is in place and nothing is blocked, which leaves the mask as the reason why
    // code 4 is not passed on.
    input.ctrlInputListener = [&](int) { ++received; };
    input.ctrlInput(4);
    EXPECT_EQ(received, 0) << "every code is disabled after a page change";
}

TEST_F(GameClientTest, AGamesOwnSoundsAreMadeAsItsPageOpensAndLetGoWhenItCloses) {
    world.pages.registerGame(13, [](GameClient& c) { return std::make_shared<TestPage>(c, "game 13"); },
                             {"SoundNTReel", "SoundNTWin"});
    std::vector<std::string> log;
    // Makes a callback that logs one line per sound name. The word is captured by value because
    // the parameter is gone by the time the keeper runs; the log is captured by reference so that
    // both callbacks write to the same list.
    auto record = [&log](const char* what) {
        return [&log, what](const std::vector<std::string>& names) {
            for (const auto& name : names) {
                log.push_back(std::string(what) + " " + name);
            }
        };
    };
    world.catalogue.setSoundKeeper({record("prepare"), record("release")});
    client->initGame(13);
    client->initGame(13);  // the same game again keeps its sounds
    client->initGame(1);   // game 1 has none of its own here
    client->initGame(13);
    client->initGameSelector();
    // Opening 13 twice prepares its sounds twice without a release between. Going to game 1
    // releases them once, opening 13 prepares them again and the lobby releases them: five steps
    // of two names each.
    EXPECT_EQ(log, (std::vector<std::string>{"prepare SoundNTReel", "prepare SoundNTWin", "prepare SoundNTReel",
                                             "prepare SoundNTWin", "release SoundNTReel", "release SoundNTWin",
                                             "prepare SoundNTReel", "prepare SoundNTWin", "release SoundNTReel",
                                             "release SoundNTWin"}));
}

TEST_F(GameClientTest, PanelButtonsReactOnSlotPagesOnly) {
    EXPECT_FALSE(client->inputInterface().buttonsEnabled());
    client->initGame(1);
    EXPECT_TRUE(client->inputInterface().buttonsEnabled());
    client->initCardsBonus();
    EXPECT_FALSE(client->inputInterface().buttonsEnabled());
}

TEST_F(GameClientTest, KeysReachTheControlPanel) {
    client->initGame(1);
    auto& input = client->inputInterface();
    InputInterface::Mask mask{};
    mask[7] = true;
    input.setCtrlBtnsEnabled(mask);
    std::vector<int> codes;
    input.ctrlInputListener = [&](int code) { codes.push_back(code); };
    // Space stands for button 7. The code goes out on release, and 300 ms is short enough for the
    // plain code 7.
    world.stage.key({KeyEvent::Kind::down, Key::space, false});
    world.loop.advance(300);
    world.stage.key({KeyEvent::Kind::up, Key::space, false});
    EXPECT_EQ(codes, std::vector<int>{7});
}

TEST_F(GameClientTest, EscapeClosesAMessageBeforeItReachesThePage) {
    client->initGame(1);
    client->showMessage("Purchase was canceled");
    world.stage.key({KeyEvent::Kind::down, Key::escape, false});
    world.stage.key({KeyEvent::Kind::up, Key::escape, false});
    EXPECT_FALSE(client->isMessageShown());
    // Neither the down nor the up of the first Escape may reach the page; with the message gone,
    // the next down does.
    EXPECT_TRUE(page().keys.empty());
    world.stage.key({KeyEvent::Kind::down, Key::escape, false});
    EXPECT_EQ(page().keys, std::vector<Key>{Key::escape});
}

TEST_F(GameClientTest, ComingBackToTheForegroundSynchronisesTheClock) {
    // Counted first, because requests made while the client started may already be in the list.
    auto asked = world.http.urls.size();
    world.stage.activate();
    EXPECT_EQ(world.http.urls.size(), asked + 1);
    EXPECT_EQ(world.http.urls.back(), "http://127.0.0.1:9/");
}

TEST_F(GameClientTest, ThePlayersChoicesApplyAtStartAndEveryChangeIsKept) {
    client.reset();
    std::vector<PlayerSettings> kept;
    client = world.makeClient(std::nullopt, 1280, 800,
                              {PlayerSettings{.sound = false, .music = true, .effectsVolume = 40, .fullscreen = false},
                               [&](const PlayerSettings& chosen) { kept.push_back(chosen); },
                               {}});
    // The given settings reach the audio at start, but that is not a change by the player, so
    // nothing is handed to the keeper.
    EXPECT_TRUE(world.audio.isMuted());
    EXPECT_EQ(world.audio.effectsLevel(), volumeGain(40));
    EXPECT_TRUE(kept.empty());

    PlayerSettings chosen = client->playerSettings();
    client->changeSettings(chosen);  // the same choices: nothing to keep
    EXPECT_TRUE(kept.empty());
    chosen.sound = true;
    // Volumes outside 0 to 100 are clamped before they are applied and kept: 140 becomes 100 and
    // -3 becomes 0, so the kept record and the client agree.
    chosen.effectsVolume = 140;
    chosen.musicVolume = -3;
    client->changeSettings(chosen);
    EXPECT_FALSE(world.audio.isMuted());
    EXPECT_EQ(world.audio.effectsLevel(), 1.0f);
    EXPECT_EQ(world.audio.musicLevel(), 0.0f);
    // Has to stop the test on failure, since kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].effectsVolume, 100);
    EXPECT_EQ(kept[0].musicVolume, 0);
    EXPECT_EQ(client->playerSettings(), kept[0]);
    EXPECT_TRUE(client->soundManager().settings().music);
}

TEST_F(GameClientTest, ButtonsSitInTheirColumnsInOrder) {
    auto order = [&](const char* column) {
        auto* frame = client->display()->findAs<Container>(std::string(column) + ".buttons_frame_mc");
        // Keyed by height, so the names come out from top to bottom whatever the child order. Two
        // buttons at the same height would share a key and leave the list one name short.
        std::map<double, std::string> byHeight;
        for (const auto& child : frame->childList()) {
            byHeight[child->y] = child->name;
        }
        std::vector<std::string> names;
        for (auto& [y, name] : byHeight) {
            names.push_back(name);
        }
        return names;
    };
    EXPECT_EQ(order("buttons_left_mc"),
              (std::vector<std::string>{"button2_mc", "button3_mc", "button4_mc", "button5_mc", "button6_mc"}));
    EXPECT_EQ(order("buttons_right_mc"),
              (std::vector<std::string>{"button0_mc", "button1_mc", "button9_mc", "button8_mc", "button7_mc"}));
    auto* bottom = client->display()->find("buttons_right_mc.buttons_frame_mc.button7_mc");
    // Button 7 is the fifth in its column, so it sits four steps of 96 down, at 384.
    EXPECT_EQ(bottom->y, 4 * 96);
}

struct LayoutCase {
    int width, height;
    RectF screen;  // design units of the 600-high frame
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, TheScreenIsFourByThreeBetweenTheColumns) {
    const auto& c = GetParam();
    ClientWorld world;
    auto client = world.makeClient(std::nullopt, c.width, c.height);
    auto screen = client->screenRect();
    EXPECT_EQ(screen, c.screen);
    EXPECT_NEAR(screen.height / screen.width, 0.75, 0.002);
    auto& frame = *client->display();
    // Both scales are the display height over 600, so an 800-high display gives 1.333 and the
    // width follows from the shape.
    EXPECT_DOUBLE_EQ(frame.scaleY * 600, c.height) << "the frame fills the display height";
    EXPECT_DOUBLE_EQ(frame.scaleX, frame.scaleY);
    auto* left = frame.find("buttons_left_mc");
    auto* right = frame.find("buttons_right_mc");
    EXPECT_EQ(left->x + left->bounds().width, screen.x);
    EXPECT_EQ(right->x, screen.x + screen.width);
    EXPECT_EQ(frame.find("bgleft_mc")->x, left->x);
    EXPECT_EQ(frame.find("bgright_mc")->x, right->x + right->bounds().width);
    // Centred: as much room on either side, within rounding.
    double designWidth = 600.0 * c.width / c.height;
    EXPECT_NEAR(left->x, designWidth - (right->x + right->bounds().width), 1.0);
    auto* pages = frame.find("screen_mc");
    // Pages are laid out 800 wide and scaled to the screen: a 720-wide screen gives 0.9.
    EXPECT_DOUBLE_EQ(pages->scaleX * 800, screen.width);
}

// At 1280 by 800 the 960 design units split into 120 + 720 + 120, and 540 of height leaves 30
// above and below. At 1024 by 768 there are 800 units, so the screen shrinks to 560 by 420. At
// 1600 by 800 the height is the limit: the screen takes all 600 and 200 remain on either side.
INSTANTIATE_TEST_SUITE_P(DisplayShapes, LayoutTest,
                         ::testing::Values(LayoutCase{1280, 800, {120, 30, 720, 540}},    // 1.6
                                           LayoutCase{1024, 768, {120, 90, 560, 420}},    // 4:3
                                           LayoutCase{1600, 800, {200, 0, 800, 600}}),  // 2.0
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ, hence 1280x800 with no other marks.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(GameClientLayout, ResizingLaysTheFrameOutAgain) {
    ClientWorld world;
    auto client = world.makeClient(std::nullopt, 1280, 800);
    // The new layout must be there at once, without advancing the loop, and equal that of a client
    // started at this size.
    world.stage.resize(1600, 800);
    EXPECT_EQ(client->screenRect(), (RectF{200, 0, 800, 600}));
}

}  // namespace
}  // namespace qs
