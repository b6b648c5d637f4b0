#include "lobby/game_selector_mc.h"

#include <gtest/gtest.h>

#include "client/sound_manager.h"
#include "lobby/free_ticket.h"
#include "lobby/game_selector_btn.h"
#include "lobby_world.h"

namespace qs {
namespace {

using test::LobbyWorld;

constexpr std::int64_t T = 1'800'000'000;

// The lobby with stand-ins for the pages it opens.
struct LobbyTest : ::testing::Test {
    LobbyWorld world{LobbyWorld::Real{true, false, false}};

    // Dereferences at once, so it may be called only while the lobby is the current page; tests
    // that have left it look at standIn() instead.
    GameSelectorMc& lobby() { return *world.pageAs<GameSelectorMc>(); }
    int tileFrame(int place) { return world.frame("buttons_frame_mc.tile" + std::to_string(place) + "_mc"); }
    // Gives -1 when no tile is selected, and goes on through all six tiles so that two selected at
    // once are reported too.
    int selectedPlace() {
        int selected = -1;
        for (int place = 0; place < 6; ++place) {
            if (tileFrame(place) == GameSelectorBtn::selectedFrame) {
                EXPECT_EQ(selected, -1) << "two tiles selected";
                selected = place;
            }
        }
        return selected;
    }
    // Builds a saved record with a bank of 20000. A firstDeposit of 1 marks a pack as bought,
    // which keeps the banner away from tests that do not want it; -1 as lastFreeTicket is a period
    // that was never set.
    std::string record(std::int64_t credits, int firstDeposit = 0, std::int64_t lastFreeTicket = -1) {
        return std::to_string(credits) + "#20000#0,0,0," + std::to_string(lastFreeTicket) + "#" +
               std::to_string(firstDeposit) + "#-1";
    }
    // A finger on the middle of a part, through the stage's hit testing: what
    // lies over the part takes the touch.
    void tapOn(const std::string& path) {
        DisplayObject& target = world.part(world.artPath(path));
        // The bounds are in the part's own coordinates, while the pointer works on the stage, so
        // they are transformed before the middle is taken.
        const RectF area = target.globalTransform().apply(target.bounds());
        const double x = area.x + area.width / 2;
        const double y = area.y + area.height / 2;
        world.stage.pointer({PointerEvent::Kind::down, x, y});
        world.stage.pointer({PointerEvent::Kind::up, x, y});
    }
    // The clock learns T, then counts its first second.
    void serverTimeArrives() {
        // The answer alone gives T; the second that follows moves the clock to T + 1, which is the
        // time the tests find stored for an unset period.
        world.http.answer(std::to_string(T));
        world.advance(1000);
    }
};

// While somebody plays the selected tile's glow breathes, a step each
// display frame; a lobby left alone for 30 s stops at the brightest breath
// and wants no frames, so it draws nothing; the next input (a pointer that
// only moves) picks the breath up where it stopped.
TEST_F(LobbyTest, TheGlowBreathesWhileSomebodyPlaysAndRestsWhenNobodyDoes) {
    world.start(record(1000));
    // Frames only while the stage wants them, as the window loop runs them.
    world.loop.setFrameHandler([&] { world.stage.runFrame(); }, [&] { return world.stage.needsFrames(); });
    auto& tile = static_cast<GameSelectorBtn&>(world.part(world.artPath("buttons_frame_mc.tile0_mc")));
    const DisplayObject& glow = *tile.find("glow_mc");
    // A triangle wave: alpha rises from 0.55 at breath 0 to 1 halfway and falls back. A quarter of
    // the way through, phase 0.25 gives 0.55 + 0.45 * 0.5 = 0.775.
    const auto breathAlpha = [](int breath) {
        const double phase = static_cast<double>(breath) / GameSelectorBtn::breathFrames;
        return 0.55 + 0.45 * (phase < 0.5 ? phase * 2 : (1 - phase) * 2);
    };
    // Steps one millisecond at a time until the frame count changes. It would not return while the
    // stage wants no frames, so input has to wake a resting lobby first.
    const auto nextFrame = [&] {
        const std::int64_t ran = world.loop.framesRun();
        while (world.loop.framesRun() == ran) {
            world.advance(1);
        }
    };
    // Moving without pressing counts as input, so the idle time starts afresh before the frames
    // are recorded.
    world.stage.pointer({PointerEvent::Kind::move, 5, 5});
    std::vector<double> seen;
    for (int frame = 0; frame < GameSelectorBtn::breathFrames * 2; ++frame) {
        nextFrame();
        seen.push_back(glow.alpha);
    }
    // The breath is periodic: the same alphas come round again.
    for (int i = 0; i < GameSelectorBtn::breathFrames; ++i) {
        EXPECT_DOUBLE_EQ(seen[i], seen[i + GameSelectorBtn::breathFrames]) << "frame " << i;
    }
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](double a) { return a == breathAlpha(0); }));
    EXPECT_FALSE(tile.glowResting());

    // One second past the 30 s limit; the glow must then stand at its brightest and not wherever
    // the time ran out.
    world.advance(31'000);
    EXPECT_TRUE(tile.glowResting());
    EXPECT_DOUBLE_EQ(glow.alpha, breathAlpha(GameSelectorBtn::brightestBreath));
    const std::int64_t framesBefore = world.loop.framesRun();
    world.advance(10'000);
    EXPECT_EQ(world.loop.framesRun(), framesBefore) << "a resting lobby runs no display frames";

    world.stage.pointer({PointerEvent::Kind::move, 6, 6});
    nextFrame();
    EXPECT_FALSE(tile.glowResting());
    // brightestBreath + 1, not 0: the rest is a pause in the cycle, and the first frame after it
    // takes the next step.
    EXPECT_DOUBLE_EQ(glow.alpha, breathAlpha(GameSelectorBtn::brightestBreath + 1));
    EXPECT_GT(world.loop.framesRun(), framesBefore);
}

TEST_F(LobbyTest, OpensOnTheFirstGameAndTheSelectionWrapsBothWays) {
    world.start();
    for (int place = 0; place < 6; ++place) {
        auto& tile = dynamic_cast<GameSelectorBtn&>(
            world.part(world.artPath("buttons_frame_mc.tile" + std::to_string(place) + "_mc")));
        EXPECT_EQ(tile.gameId(), world.client->gamesIds()[static_cast<std::size_t>(place)]);
        EXPECT_FALSE(tile.comingSoon());
        EXPECT_EQ(tile.findAs<MovieClip>("game_image_mc")->currentFrame(), tile.gameId());
    }
    EXPECT_EQ(lobby().selection().currentGame(), 1);
    EXPECT_EQ(selectedPlace(), 0);
    // From place 0 five steps reach the last tile, place 5, and a sixth, by code 6, wraps to the
    // first. Code 2 then wraps the other way, from game 1 back to 69.
    for (int step = 0; step < 5; ++step) {
        world.feed(5);  // the right arrow: all six games fit on one page, so it moves the selection
    }
    EXPECT_EQ(lobby().selection().currentGame(), 69);
    EXPECT_EQ(selectedPlace(), 5);
    world.feed(6);
    EXPECT_EQ(lobby().selection().currentGame(), 1);
    EXPECT_EQ(selectedPlace(), 0);
    world.feed(2);
    EXPECT_EQ(lobby().selection().currentGame(), 69);
    world.touch("button_left_mc");
    EXPECT_EQ(lobby().selection().currentGame(), 17);
    EXPECT_EQ(selectedPlace(), 4);
}

// The game last played is the one chosen when the lobby opens; one that is
// no longer listed leaves the first chosen.
TEST_F(LobbyTest, OpensOnTheGameLastPlayed) {
    for (const auto& [last, place] : {std::pair{17, 4}, {13, 1}, {2, 0}, {0, 0}}) {
        world.client.reset();  // one client at a time: the server clock is a single instance
        world.settings.lastGame = last;
        world.start();
        EXPECT_EQ(selectedPlace(), place) << last;
        EXPECT_EQ(lobby().selection().currentGame(), world.client->gamesIds()[static_cast<std::size_t>(place)]);
    }
}

TEST_F(LobbyTest, TheSelectedGameOpensWithCodeSevenAndATileOpensItsGame) {
    world.start();
    world.feed(6);
    // Code 6 has moved the selection to the second tile, so code 7 opens game 13 and not the first
    // game.
    world.feed(7);
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "game 13");

    world.client->initGameSelector();
    world.touch("buttons_frame_mc.tile1_mc");  // Nautaro
    EXPECT_EQ(world.standIn()->kind, "game 13");
    world.client->initGameSelector();
    world.touch("buttons_frame_mc.tile2_mc");  // Tombaleth has no page yet: game 1's opens
    EXPECT_EQ(world.standIn()->kind, "game 1");
}

// Opening a game by its id selects its tile and goes through the open code:
// the payments panel, which takes no open code, keeps the lobby on show.
TEST_F(LobbyTest, AGameOpensByItsIdAsItsTileWould) {
    world.start();
    EXPECT_FALSE(lobby().openGame(2));
    world.feed(8);
    EXPECT_TRUE(lobby().openGame(13));
    EXPECT_EQ(world.standIn(), nullptr);
    EXPECT_EQ(selectedPlace(), 1);
    world.feed(0);
    EXPECT_TRUE(lobby().openGame(13));
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "game 13");
}

// The balance in credits, a part of one only where the saved balance holds it.
TEST_F(LobbyTest, BalanceReadsCreditsAndAllInNeedsABalance) {
    struct Case {
        std::int64_t credits;
        const char* text;
        const char* unit;
        bool allIn;
    };
    for (const Case& c : {Case{0, "0", "CREDITS", false}, Case{1, "0.10", "CREDITS", false},
                          Case{9, "0.90", "CREDITS", false}, Case{10, "1", "CREDIT", true},
                          Case{255, "25.50", "CREDITS", true}, Case{4294966000, "429,496,600", "CREDITS", true}}) {
        LobbyWorld world{LobbyWorld::Real{true, false, false}};
        world.start(record(c.credits));
        EXPECT_EQ(world.text("balance_txt"), c.text);
        EXPECT_EQ(world.text("currency_txt"), c.unit);
        EXPECT_EQ(world.visible("allin_mc"), c.allIn) << c.credits;
    }
}

TEST_F(LobbyTest, AllInStakesTheWholeBalanceInCredits) {
    world.start(record(255));
    world.touch("allin_mc");
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "gamble");
    // 255 / 10 rounds down to 25; the last 5 units are less than a credit and stay out of the
    // stake.
    EXPECT_EQ(world.standIn()->win, 25);
    EXPECT_EQ(world.standIn()->fromPage, GambleBonus::mainPage);
}

// All In stakes whole credits: below one credit there is nothing to stake.
TEST_F(LobbyTest, AllInBelowOneCreditStaysInTheLobby) {
    for (const std::int64_t credits : {0, 1, 9}) {
        LobbyWorld world{LobbyWorld::Real{true, false, false}};
        world.start(record(credits));
        // The code is fed because the All In button is hidden at these balances; the code must
        // have no effect either.
        world.feed(4);
        EXPECT_NE(world.pageAs<GameSelectorMc>(), nullptr) << credits;
    }
}

TEST_F(LobbyTest, AllInStakesABalancePastThe32BitLimit) {
    world.start(record(4294966000));
    world.feed(4);
    ASSERT_NE(world.standIn(), nullptr);
    // 4294966000 units are past a signed 32-bit number, so the balance has to be divided by ten in
    // a wider type; the resulting 429496600 credits fit again.
    EXPECT_EQ(world.standIn()->win, 429496600);
}

TEST_F(LobbyTest, ThePaymentsPanelBuysTheEightPacksAndHidesAllIn) {
    world.start(record(1000, 1));
    world.touch("button_buy_mc");
    ASSERT_TRUE(lobby().isPaymentsShown());
    EXPECT_TRUE(world.visible("payments_mc"));
    EXPECT_FALSE(world.visible("allin_mc"));
    EXPECT_EQ(world.frame("button_buy_mc"), 2);

    world.feed(4);  // All In's code buys the 5000-credit pack while the panel is open
    world.feed(1);  // the cards bonus is out of reach
    for (int pack = 0; pack < 8; ++pack) {
        world.touch("payments_mc.button" + std::to_string(pack) + "_mc");
    }
    // The first entry comes from code 4 and the other eight from the buttons in order; code 1 adds
    // nothing.
    EXPECT_EQ(world.bought, (std::vector<std::string>{"vrx5000chips", "vrx1000chips", "vrx2500chips",
                                                      "vrx5000chips", "vrx10000chips", "vrx20000chips",
                                                      "vrx50000chips", "vrx100000chips", "vrx200000chips"}));
    EXPECT_NE(world.pageAs<GameSelectorMc>(), nullptr);

    world.touch("button_buy_mc");  // while open it closes the panel
    EXPECT_FALSE(lobby().isPaymentsShown());
    EXPECT_FALSE(world.visible("payments_mc"));
    EXPECT_TRUE(world.visible("allin_mc"));
    EXPECT_EQ(world.frame("button_buy_mc"), 1);
    world.feed(4);
    EXPECT_EQ(world.standIn()->kind, "gamble");
}

TEST_F(LobbyTest, TheBannerShowsOncePerRun) {
    world.start();
    EXPECT_TRUE(world.visible("first_deposit_mc"));
    world.feed(7);
    // A second lobby in the same client, whose record still has no pack bought: only the run's
    // memory of the first showing keeps the banner away.
    world.client->initGameSelector();
    EXPECT_FALSE(world.visible("first_deposit_mc"));
}

TEST_F(LobbyTest, WithoutAStoreNoPackIsOfferedAndBuySaysSoPlainly) {
    world.device.store = false;
    world.start();
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    world.touch("button_buy_mc");
    EXPECT_FALSE(world.visible("payments_mc"));
    EXPECT_EQ(world.client->messageText(), "PURCHASES ARE NOT AVAILABLE HERE");
    EXPECT_TRUE(world.bought.empty());
}

TEST_F(LobbyTest, TheBannerIsNotShownOnceAPackWasBought) {
    world.start(record(1000, 1));
    EXPECT_FALSE(world.visible("first_deposit_mc"));
}

TEST_F(LobbyTest, TheBannersCloseOnlyHidesIt) {
    world.start();
    world.touch("first_deposit_mc.close_mc");
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    EXPECT_FALSE(lobby().isPaymentsShown());
}

TEST_F(LobbyTest, TheBannerOpensThePaymentsPanel) {
    world.start();
    world.touch("first_deposit_mc.area_mc");
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    EXPECT_TRUE(lobby().isPaymentsShown());
    EXPECT_TRUE(world.visible("payments_mc.first_deposit_mc"));
}

TEST_F(LobbyTest, TheFirstPackBoughtEndsTheBannerToo) {
    world.start();
    ASSERT_TRUE(world.visible("first_deposit_mc"));
    world.client->finishPurchase({}, "vrx1000chips");
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    EXPECT_FALSE(world.visible("modal_dim_mc"));
}

// The banner and the panel dim the lobby; a touch beside them closes them and
// reaches nothing beneath: not the buy button, not the arrows (which would buy
// packs while the panel is open).
TEST_F(LobbyTest, WhatLiesUnderTheBannerOrThePanelTakesNoTouch) {
    world.start(record(1000));
    world.client->gameFirstStart = true;
    world.client->initGameSelector();
    ASSERT_TRUE(world.visible("first_deposit_mc"));
    tapOn("button_buy_mc");
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    EXPECT_FALSE(lobby().isPaymentsShown());

    world.feed(8);
    for (const char* beneath : {"button_left_mc", "button_right_mc", "allin_mc"}) {
        SCOPED_TRACE(beneath);
        world.feed(8);
        ASSERT_TRUE(lobby().isPaymentsShown());
        tapOn(beneath);
        EXPECT_FALSE(lobby().isPaymentsShown());
        EXPECT_TRUE(world.bought.empty());
    }
    EXPECT_FALSE(world.visible("modal_dim_mc"));
}

// Each tile says what it costs and, while the first pack is doubled, what it
// brings on top; once bought, the badge's place says what credits are.
TEST_F(LobbyTest, TheFirstPackBoughtHidesThePanelsBadgeAtOnce) {
    world.start();
    world.feed(8);
    ASSERT_TRUE(world.visible("payments_mc.first_deposit_mc"));
    EXPECT_FALSE(world.visible("payments_mc.button1_mc.price_mc")) << "no price before the store gives one";
    world.client->setPrices({{"vrx2500chips", "$1.99"}});
    EXPECT_TRUE(world.visible("payments_mc.button1_mc.price_mc"));
    EXPECT_EQ(world.text("payments_mc.button1_mc.price_mc.price_txt"), "$1.99");
    EXPECT_FALSE(world.visible("payments_mc.button0_mc.price_mc"));
    EXPECT_EQ(world.text("payments_mc.button1_mc.credits_txt"), "2,500");
    EXPECT_EQ(world.text("payments_mc.button1_mc.caption_txt"), "+ 2,500 BONUS");
    world.client->finishPurchase({}, "vrx2500chips");
    EXPECT_EQ(world.audio.played.back().name, "SoundPackBought");
    EXPECT_TRUE(world.client->soundManager().music().isDucked());
    EXPECT_FALSE(world.visible("payments_mc.first_deposit_mc"));
    EXPECT_TRUE(world.visible("payments_mc.note_txt"));
    EXPECT_EQ(world.text("payments_mc.button1_mc.caption_txt"), "CREDITS");
    EXPECT_EQ(world.text("balance_txt"), "6,000");
}

TEST_F(LobbyTest, TheFreeTicketCountsDownFromTheFirstKnownSecond) {
    world.start();
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceWaiting);
    serverTimeArrives();
    // The first counted second restarts the unset period and saves it.
    EXPECT_EQ(world.client->terminal().cardsBonusProperties.lastFreeTicketTime(), T + 1);
    ASSERT_FALSE(world.saved.empty());
    EXPECT_EQ(world.saved.back(), "10000#20000#0,0,0," + std::to_string(T + 1) + "#0#-1");
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceWaiting);

    world.advance(1000);
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceCounting);
    // The period began at T + 1 and the clock is at T + 2, so 14400 - 1 = 14399 s are left, which
    // reads 3:59:59. After 14398 more, one second is left.
    EXPECT_EQ(world.text("bonus_btn_mc.time_txt"), "3:59:59");

    world.loop.setFrameHandler({});  // four hours of display frames would only slow the test
    world.advance(14398 * 1000);
    EXPECT_EQ(world.text("bonus_btn_mc.time_txt"), "0:00:01");
    EXPECT_FALSE(world.played("SoundTicketReady"));
    world.advance(1000);
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceReady);
    EXPECT_EQ(world.audio.played.back().name, "SoundTicketReady");
    world.advance(5000);
    EXPECT_EQ(world.audio.played.back().name, "SoundTicketReady");
    EXPECT_EQ(std::count_if(world.audio.played.begin(), world.audio.played.end(),
                            [](const auto& sound) { return sound.name == "SoundTicketReady"; }),
              1);  // news once, not every second
}

TEST_F(LobbyTest, ATicketAlreadyReadyWhenTheLobbyOpensIsNoNewsAndButtonsClickUnderTheMusic) {
    // The period ended 20000 - 14400 = 5600 s before T. The sound marks the change from counting
    // to ready, and this lobby never sees that change.
    world.start(record(1000, 1, T - 20000));
    serverTimeArrives();
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceReady);
    EXPECT_FALSE(world.played("SoundTicketReady"));
    EXPECT_TRUE(world.audio.isPlaying("SoundLobbyMusic"));
    world.feed(5);
    EXPECT_EQ(world.audio.played.back().name, "SoundClick");
}

TEST_F(LobbyTest, TheTicketPeriodIsTheOneStartUpGave) {
    // Has to be set before start, when the client takes it. After one counted second 599 s are
    // left, which reads 0:09:59.
    world.bonusInterval = 600;
    world.start();
    serverTimeArrives();
    world.advance(1000);
    EXPECT_EQ(world.text("bonus_btn_mc.time_txt"), "0:09:59");
}

// A time service that stepped back: the later start holds and the ticket waits.
TEST_F(LobbyTest, AStartLaterThanTheServerTimeHoldsAndTheTicketWaits) {
    world.start(record(1000, 1, T + 5000));
    serverTimeArrives();
    EXPECT_EQ(world.client->terminal().cardsBonusProperties.lastFreeTicketTime(), T + 5000);
    EXPECT_TRUE(world.saved.empty());
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceWaiting);
}

// While the first answer is awaited the button waits; once the service has
// failed it says so, and it recovers by itself when the service answers.
TEST_F(LobbyTest, WithoutServerTimeTheButtonSaysOfflineAndRecoversByItself) {
    world.start(record(1000, 1, T - 20000));
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceWaiting);
    for (int attempt = 0; attempt < 5; ++attempt) {
        // A request can only be failed while one is out; the 20 s afterwards leave time for the
        // next attempt.
        if (world.http.waiting()) {
            world.http.fail();
        }
        world.advance(20000);
    }
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceOffline);
    EXPECT_EQ(world.text("bonus_btn_mc.reason_txt"), "NO CONNECTION");
    // Without a server time nothing may be restarted or saved, or the player would lose the 20000
    // s already waited.
    EXPECT_EQ(world.client->terminal().cardsBonusProperties.lastFreeTicketTime(), T - 20000);
    EXPECT_TRUE(world.saved.empty());

    world.http.answer(std::to_string(T));
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceReady) << "the saved period ended 5600 s ago";
    world.touch("button_bonus_mc");  // the cards bonus opens on every face
    EXPECT_EQ(world.standIn()->kind, "cards");
}

TEST_F(LobbyTest, TheOfflineReasonNamesWhatWentWrong) {
    world.start(record(1000, 1));
    world.http.answer("soon");
    EXPECT_EQ(world.frame("bonus_btn_mc"), GameSelectorMc::faceOffline);
    EXPECT_EQ(world.text("bonus_btn_mc.reason_txt"), "BAD ANSWER");
    EXPECT_EQ(offlineReasonText(SyncTimer::Offline::notSetUp).text(), "NOT SET UP");
    EXPECT_EQ(offlineReasonText(SyncTimer::Offline::none).text(), "");
}

// --- Keys ------------------------------------------------------------------

TEST_F(LobbyTest, TheArrowsMoveTheSelectionAndReturnOpensIt) {
    world.start(record(10000, 1));
    world.key(Key::left);
    EXPECT_EQ(lobby().selection().currentGame(), 69) << "wraps round";
    world.key(Key::right);
    world.key(Key::right);
    EXPECT_EQ(selectedPlace(), 1);
    world.key(Key::down);
    EXPECT_EQ(selectedPlace(), 4) << "a row down";
    world.key(Key::up);
    EXPECT_EQ(selectedPlace(), 1);
    world.key(Key::enter);
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "game 13");
    world.client->initGameSelector();
    world.key(Key::space);
    EXPECT_EQ(world.standIn()->kind, "game 1");
}

TEST_F(LobbyTest, KeysOpenTheCardsBonusAndThePaymentsPanel) {
    world.start(record(10000, 1));
    world.key(Key::c);
    EXPECT_EQ(world.standIn()->kind, "cards");
    world.client->initGameSelector();
    world.key(Key::b);
    EXPECT_TRUE(lobby().isPaymentsShown());
    world.key(Key::digit3);
    world.key(Key::digit8);
    world.key(Key::digit9);  // no ninth pack
    EXPECT_EQ(world.bought, (std::vector<std::string>{"vrx5000chips", "vrx200000chips"}));
    world.key(Key::escape);
    EXPECT_FALSE(lobby().isPaymentsShown());
    world.key(Key::b);
    world.key(Key::b);
    EXPECT_FALSE(lobby().isPaymentsShown());
}

// A touch on All In stakes at once, as the button says; the key asks first.
TEST_F(LobbyTest, TheAllInKeyAsksBeforeItStakesTheBalance) {
    world.start(record(255, 1));
    world.key(Key::a);
    ASSERT_TRUE(lobby().isAllInAsked());
    EXPECT_NE(world.text("allin_confirm_mc.allin_txt").find("25.50"), std::string::npos);
    world.key(Key::right);
    world.key(Key::enter);  // answers the question; the arrow went nowhere
    ASSERT_NE(world.standIn(), nullptr);
    EXPECT_EQ(world.standIn()->kind, "gamble");
    EXPECT_EQ(world.standIn()->win, 25);

    world.client->initGameSelector();
    world.key(Key::a);
    world.key(Key::escape);
    EXPECT_FALSE(lobby().isAllInAsked());
    EXPECT_EQ(lobby().selection().currentGame(), 1);
    world.touch("allin_confirm_mc.no_btn");
    world.key(Key::a);
    world.touch("allin_confirm_mc.yes_btn");
    EXPECT_EQ(world.standIn()->kind, "gamble");
}

TEST_F(LobbyTest, TheAllInKeyDoesNothingWithoutABalance) {
    world.start(record(0, 1));
    world.key(Key::a);
    EXPECT_FALSE(lobby().isAllInAsked());
}

TEST_F(LobbyTest, EscapeClosesTheBannerAndAnArrowClosesItOnItsWay) {
    world.start();
    ASSERT_TRUE(world.visible("first_deposit_mc"));
    world.key(Key::escape);
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    EXPECT_EQ(world.pageAs<GameSelectorMc>(), &lobby());

    world.client.reset();  // a new run shows the banner again
    world.start();
    world.key(Key::right);
    EXPECT_FALSE(world.visible("first_deposit_mc"));
    world.key(Key::enter);
    EXPECT_EQ(world.standIn()->kind, "game 13");

    world.client.reset();
    world.start();
    world.key(Key::enter);
    EXPECT_TRUE(lobby().isPaymentsShown()) << "Return takes the banner's offer";
}

}  // namespace
}  // namespace qs
