/*
 * Drives the settings page of a whole game client through keys and touches on a stage, and checks
 * the client's settings, the page's parts and what the host is given to keep. Input goes in at the
 * stage, so focus, covering and hit testing take part as they do in play. A change made on the
 * page should show in the client's settings, in the frame or text of its row, and in the last
 * entry the host received. The fixture holds one client, and tests that need another kind of host
 * or device replace it and put the new display on the stage themselves. The current language is
 * global and is put back after each test.
 */
#include "client/settings_page.h"
#include "client/settings_page_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "account/account_record.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/page_loader.h"
#include "client/sound_manager.h"
#include "client_world.h"
#include "runtime/language.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

using test::ClientWorld;
using test::TestPage;

struct SettingsPageTest : ::testing::Test {
    // Keys and touches are sent to the stage, so the client's display has to be on it before a
    // test begins.
    SettingsPageTest() { world.stage.addChild(client->display()); }
    // The language outlives the client, so a test that changed it and failed halfway would
    // otherwise change the texts the next test reads.
    ~SettingsPageTest() override { setLanguage(languages().front()); }

    std::unique_ptr<GameClient> makeClient() {
        // The host's callbacks write into the fixture: every settings value handed over to be kept
        // is appended, and each quit is counted. They hold a pointer to the fixture, so it must
        // outlive the client.
        return world.makeClient(std::nullopt, 1280, 800,
                                {PlayerSettings{}, [this](const PlayerSettings& chosen) { kept.push_back(chosen); },
                                 [this] { ++quits; }});
    }
    // A whole press, down and then up, with the last field false because the key is not repeating.
    // A held key is sent by hand where a test needs one.
    void key(Key key) {
        world.stage.key({KeyEvent::Kind::down, key, false});
        world.stage.key({KeyEvent::Kind::up, key, false});
    }
    // Down and up at the middle of a part of the frame, as a finger would.
    void touch(const std::string& path) {
        // The path starts at the client's display, unlike the paths given to part(). A missing
        // object fails the test but returns only from this helper, so the test itself runs on.
        DisplayObject* object = client->display()->find(path);
        ASSERT_NE(object, nullptr) << path;
        // Bounds are in the object's own coordinates and the pointer works in the stage's, so the
        // area is transformed first. An area starting at 100 and 40 wide is pressed at 120.
        auto area = object->globalTransform().apply(object->bounds());
        double x = area.x + area.width / 2, y = area.y + area.height / 2;
        // The press is given to the stage at a point and not to the object, so whatever lies on
        // top there receives it. The test of the covered page depends on this.
        world.stage.pointer({PointerEvent::Kind::down, x, y});
        world.stage.pointer({PointerEvent::Kind::up, x, y});
    }
    // The result is dereferenced unchecked, so the path must name an existing movie clip inside
    // the settings panel; text fields need another lookup.
    MovieClip& part(const std::string& path) {
        return *client->display()->findAs<MovieClip>("settings_mc.panel_mc." + path);
    }
    // The page is looked up at each call, because starting a game or resetting the account puts
    // another page in its place.
    TestPage& page() { return *ClientWorld::page(*client); }

    // The order matters: making the client uses the world, and its callbacks use the two records
    // below. Being last, the client is built after them and destroyed before them.
    ClientWorld world;
    std::vector<PlayerSettings> kept;
    int quits = 0;
    std::unique_ptr<GameClient> client = makeClient();
};

TEST_F(SettingsPageTest, TheGearOpensItOverEveryPageAndNothingReachesThePageBeneath) {
    client->initGame(1);
    InputInterface& panel = client->inputInterface();
    // Button 7 is the only one enabled, so any code that arrives can be traced to it.
    InputInterface::Mask mask{};
    mask[7] = true;
    panel.setCtrlBtnsEnabled(mask);
    std::vector<int> codes;
    panel.ctrlInputListener = [&](int code) { codes.push_back(code); };

    touch("settings_btn");
    ASSERT_TRUE(client->isSettingsOpen());
    EXPECT_EQ(page().covered, 1);
    // The button goes dark while it is covered, and its enabled state has to come back when the
    // page closes.
    EXPECT_FALSE(panel.isLit(7));
    // This calls the panel directly, past the stage, so the panel itself has to refuse input while
    // it is covered.
    panel.ctrlInput(7);
    // Space is the key that works button 7 once the page is closed, so it would give a code here
    // if it got through.
    key(Key::space);
    key(Key::i);
    touch("buttons_right_mc.buttons_frame_mc.button7_mc");
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(page().keys.empty());

    key(Key::escape);
    EXPECT_FALSE(client->isSettingsOpen());
    EXPECT_TRUE(panel.isLit(7));
    key(Key::space);
    // A single 7 shows that the presses made while covered were dropped and not saved up for
    // later.
    EXPECT_EQ(codes, std::vector<int>{7});
    EXPECT_EQ(page().keys, (std::vector<Key>{Key::space})) << "the page sees its keys again";
}

TEST_F(SettingsPageTest, TheBackdropTakesEveryTouchOverTheWholeFrame) {
    touch("settings_btn");
    // On the frame of 1280 by 800 these are points just inside two opposite corners, the centre,
    // and the middle of the left side, well away from the panel's own controls.
    for (auto [x, y] : {std::pair{2.0, 2.0}, {640.0, 400.0}, {1278.0, 798.0}, {80.0, 400.0}}) {
        DisplayObject* hit = world.stage.hitTest(x, y, Transform{});
        bool insideSettings = false;
        // The hit may be any part deep inside the settings, so its parents are walked up to the
        // root to look for the settings clip.
        for (DisplayObject* node = hit; node; node = node->parent()) {
            insideSettings = insideSettings || node->name == "settings_mc";
        }
        EXPECT_TRUE(insideSettings) << x << "," << y;
    }
}

TEST_F(SettingsPageTest, KeysChooseARowAndChangeIt) {
    key(Key::s);
    ASSERT_TRUE(client->isSettingsOpen());
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::sound);
    key(Key::enter);
    EXPECT_FALSE(client->playerSettings().sound);
    EXPECT_TRUE(world.audio.isMuted());
    // A switch shows frame 1 when it is off and frame 2 when it is on.
    EXPECT_EQ(part("sound_btn").currentFrame(), 1);
    key(Key::right);
    EXPECT_TRUE(client->playerSettings().sound);

    key(Key::down);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::effectsVolume);
    EXPECT_DOUBLE_EQ(part("focus_mc").y, part("effects_volume_mc").y) << "the outline is on the row it names";
    key(Key::left);
    key(Key::left);
    // Two presses and one repeat make three steps of 10, from 100 down to 70. The repeat comes
    // without a key up, so stepping must not wait for one.
    world.stage.key({KeyEvent::Kind::down, Key::left, true});  // a held key goes on stepping
    EXPECT_EQ(client->playerSettings().effectsVolume, 70);
    EXPECT_EQ(client->playerSettings().musicVolume, 100) << "each volume is its own";
    EXPECT_EQ(world.audio.effectsLevel(), volumeGain(70));
    // The frame is the level divided by ten, plus one: 70 gives 8.
    EXPECT_EQ(part("effects_volume_mc").currentFrame(), 8);
    // Three presses reach 100 and the other nine must leave it there.
    for (int i = 0; i < 12; ++i) {
        key(Key::right);
    }
    EXPECT_EQ(client->playerSettings().effectsVolume, 100);

    key(Key::down);
    key(Key::left);
    EXPECT_FALSE(client->playerSettings().music);
    // The switch has to reach the sound manager too, not only the stored settings.
    EXPECT_FALSE(client->soundManager().settings().music);
    key(Key::down);
    key(Key::left);
    // The volume can be changed while the music is off.
    EXPECT_EQ(client->playerSettings().musicVolume, 90);
    EXPECT_EQ(world.audio.musicLevel(), volumeGain(90));

    // Three presses climb from the music volume to the sound row and the fourth wraps round to
    // quit. The one after the loop then lands on reset.
    for (int i = 0; i < 4; ++i) {
        key(Key::up);
    }
    key(Key::up);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::reset) << "the rows wrap round, past the ones not offered";
    EXPECT_EQ(client->settingsPage().shownTab(), SettingsTab::game);
    ASSERT_FALSE(kept.empty());
    // The host is given the whole settings value at a change, so its latest copy must equal the
    // client's.
    EXPECT_EQ(kept.back(), client->playerSettings());
    key(Key::s);
    EXPECT_FALSE(client->isSettingsOpen());
}

// The keys walk every row of every tab in turn, and the tab on show follows;
// Tab shows the next tab, and a touch on a tab shows it.
TEST_F(SettingsPageTest, EveryRowOfEveryTabIsReachedByTheKeysAndTheTabsFollow) {
    key(Key::s);
    std::vector<SettingsRow> walked;
    // There are sixteen rows but only fourteen are offered here, so the walk runs on past the end
    // and meets the first two again. That also proves the wrap.
    for (std::size_t i = 0; i < settingsRows.size(); ++i) {
        const SettingsRow row = client->settingsPage().focusedRow();
        walked.push_back(row);
        // The tab is checked before the key moves on, so a tab that lagged one row behind would
        // show at each border.
        EXPECT_EQ(client->settingsPage().shownTab(), settingsRow(row).tab);
        EXPECT_TRUE(part(settingsRow(row).controlPart).visible);
        key(Key::down);
    }
    const std::vector<SettingsRow> offered{
        SettingsRow::sound,         SettingsRow::effectsVolume,    SettingsRow::music,
        SettingsRow::musicVolume,   SettingsRow::reducedMotion,    SettingsRow::keepBet,
        SettingsRow::language,      SettingsRow::autoPlaySpins, SettingsRow::autoPlayLossLimit, SettingsRow::autoPlayWinLimit,
        SettingsRow::autoPlayFreeGamesStop, SettingsRow::fullscreen, SettingsRow::reset,
        SettingsRow::quit,          SettingsRow::sound,            SettingsRow::effectsVolume};
    EXPECT_EQ(walked, offered) << "no notifications or autoplay start here";

    // The walk ended on the music row, so the sound tab is on show and one step back has to wrap.
    client->settingsPage().stepTab(-1);
    EXPECT_EQ(client->settingsPage().shownTab(), SettingsTab::game) << "from the first tab round to the last";
    key(Key::tab);
    EXPECT_EQ(client->settingsPage().shownTab(), SettingsTab::sound);
    key(Key::tab);
    EXPECT_EQ(client->settingsPage().shownTab(), SettingsTab::play);
    // Showing another tab moves the focus to that tab's first row, so the keys never act on a row
    // out of sight.
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::reducedMotion);
    EXPECT_FALSE(part("sound_btn").visible) << "only the rows of the tab on show";
    // Frame 2 marks the tab on show and frame 1 the others.
    EXPECT_EQ(part("tab_play_btn").currentFrame(), 2);
    EXPECT_EQ(part("tab_sound_btn").currentFrame(), 1);
    touch("settings_mc.panel_mc.tab_autoplay_btn");
    EXPECT_EQ(client->settingsPage().shownTab(), SettingsTab::autoPlay);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::autoPlaySpins);
    EXPECT_NE(client->display()->findAs<TextField>("settings_mc.panel_mc.hint_txt")->text(), "");
}

TEST_F(SettingsPageTest, TouchesChangeTheRowTheyAreOn) {
    touch("settings_btn");
    // Bar 3 stands for 30. The touch also takes the focus, so keys pressed next would act on the
    // same row.
    touch("settings_mc.panel_mc.effects_volume_mc.bars_btn.bar3_mc");
    EXPECT_EQ(client->playerSettings().effectsVolume, 30);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::effectsVolume);
    touch("settings_mc.panel_mc.effects_volume_mc.volume_down_btn");
    EXPECT_EQ(client->playerSettings().effectsVolume, 20);
    // The music volume is already full, so one step more changes nothing.
    touch("settings_mc.panel_mc.music_volume_mc.volume_up_btn");
    EXPECT_EQ(client->playerSettings().musicVolume, 100);
    touch("settings_mc.panel_mc.music_btn");
    EXPECT_FALSE(client->playerSettings().music);
    // The next rows belong to another tab, which has to be on show before they can be touched.
    touch("settings_mc.panel_mc.tab_play_btn");
    touch("settings_mc.panel_mc.keep_bet_btn");
    EXPECT_TRUE(client->playerSettings().keepBet);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::keepBet);
    touch("settings_mc.panel_mc.reduced_motion_btn");
    EXPECT_TRUE(client->playerSettings().reducedMotion);
    EXPECT_EQ(part("reduced_motion_btn").currentFrame(), 2);
    touch("settings_mc.panel_mc.tab_game_btn");
    touch("settings_mc.panel_mc.fullscreen_btn");
    EXPECT_TRUE(client->playerSettings().fullscreen);
    EXPECT_EQ(part("fullscreen_btn").currentFrame(), 2);
    touch("settings_mc.panel_mc.close_btn");
    EXPECT_FALSE(client->isSettingsOpen());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), client->playerSettings());
}

// The autoplay's choices step round their values; its START is offered where
// the page beneath can start one, and starts it with the page closed.
TEST_F(SettingsPageTest, TheAutoplayTabChoosesItsSpinsAndLimitsAndStartsIt) {
    client->openSettings(SettingsTab::autoPlay);
    // The text is looked up at each call, so it is what the stepper shows after the latest change.
    auto value = [&](const char* stepper) { return part(stepper).findAs<TextField>("value_txt")->text(); };
    EXPECT_EQ(value("autoplay_spins_mc"), "UNTIL STOPPED");
    // The choices run from no limit on spins to 10, then 25, and end at 100.
    key(Key::right);
    EXPECT_EQ(client->playerSettings().autoPlay.spins, 10);
    EXPECT_EQ(value("autoplay_spins_mc"), "10");
    key(Key::enter);
    EXPECT_EQ(client->playerSettings().autoPlay.spins, 25) << "Return takes the next value too";
    // Three steps back from 25 pass 10 and the unlimited choice, then wrap to 100.
    key(Key::left);
    key(Key::left);
    key(Key::left);
    EXPECT_EQ(client->playerSettings().autoPlay.spins, 100) << "round from the first to the last";
    touch("settings_mc.panel_mc.autoplay_loss_mc.next_btn");
    touch("settings_mc.panel_mc.autoplay_loss_mc.next_btn");
    EXPECT_EQ(client->playerSettings().autoPlay.lossLimit, 250);
    EXPECT_EQ(value("autoplay_loss_mc"), "250");
    // The limit starts at its first choice, so one step back gives the last. The number is stored
    // plain and shown with a separator.
    touch("settings_mc.panel_mc.autoplay_win_mc.prev_btn");
    EXPECT_EQ(client->playerSettings().autoPlay.winLimit, 100000);
    EXPECT_EQ(value("autoplay_win_mc"), "100,000");
    // The touch put the focus on the win limit, so one step down reaches the free games switch.
    key(Key::down);
    key(Key::enter);
    EXPECT_TRUE(client->playerSettings().autoPlay.stopOnFreeGames);
    EXPECT_FALSE(part("autoplay_start_btn").visible) << "the lobby starts no autoplay";
    key(Key::escape);

    client->initGame(1);
    // Set before the page opens, because the start button is offered by what the page beneath can
    // do.
    page().autoPlayReady = true;
    client->openSettings(SettingsTab::autoPlay);
    ASSERT_TRUE(part("autoplay_start_btn").visible);
    touch("settings_mc.panel_mc.autoplay_start_btn");
    EXPECT_FALSE(client->isSettingsOpen());
    EXPECT_EQ(page().autoPlaysStarted, 1);
    // In order these are the spins, the loss limit, the win limit and the stop on free games. All
    // four chosen in the lobby must still hold after a game has started.
    EXPECT_EQ(kept.back().autoPlay, (AutoPlayOptions{100, 250, 100000, true}));
}

TEST_F(SettingsPageTest, F11SwitchesTheFullScreenOpenOrClosed) {
    key(Key::f11);
    EXPECT_TRUE(client->playerSettings().fullscreen);
    key(Key::s);
    EXPECT_EQ(part("fullscreen_btn").currentFrame(), 2);
    // With the page open the same key must also redraw the row, and must not close the page.
    key(Key::f11);
    EXPECT_FALSE(client->playerSettings().fullscreen);
    EXPECT_EQ(part("fullscreen_btn").currentFrame(), 1);
    EXPECT_TRUE(client->isSettingsOpen());
    // One entry for each press of F11: opening the page is not a change and keeps nothing.
    ASSERT_EQ(kept.size(), 2u);
}

TEST_F(SettingsPageTest, ANewGameIsConfirmedFirstAndSaysWhatIsLost) {
    Terminal& before = client->terminal();
    // The change is taken from the present balance, so the account ends at exactly 24550 whatever
    // it began with. The page shows that as 2,455 credits, ten units to each.
    before.apply({.money = {.credits = 24550 - before.credits()}, .tickets = {0, 0, 2}});
    // A game is opened so that the reset has a page to leave; the lobby at the end then proves the
    // change.
    client->initGame(1);
    client->openSettings(SettingsTab::game);
    touch("settings_mc.panel_mc.reset_btn");
    ASSERT_TRUE(client->settingsPage().isConfirmingReset());
    const std::string lost = part("reset_confirm_mc").findAs<TextField>("lost_txt")->text();
    EXPECT_NE(lost.find("2,455 credits"), std::string::npos) << lost;
    EXPECT_NE(lost.find("2 bought tickets"), std::string::npos) << lost;
    EXPECT_NE(lost.find("starts with 1,000 credits"), std::string::npos) << lost;

    // Escape answers only the question: the settings stay open behind it.
    key(Key::escape);
    EXPECT_FALSE(client->settingsPage().isConfirmingReset());
    EXPECT_TRUE(client->isSettingsOpen());
    // The same address means the account was not replaced and then filled with equal values.
    EXPECT_EQ(&client->terminal(), &before);

    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::reset) << "the touch moved the highlight";
    key(Key::enter);
    ASSERT_TRUE(client->settingsPage().isConfirmingReset());
    key(Key::enter);  // the focus starts on KEEP PLAYING
    EXPECT_EQ(client->terminal().credits(), 24550);

    key(Key::enter);
    // The focus moves from keeping the game to the button that gives it up.
    key(Key::right);
    // Counted just before the answer, so that the reset itself is seen to save exactly once.
    const std::size_t saves = world.saved.size();
    // The reset replaces the terminal, so the reference taken at the top is not used after this
    // and the client is asked again.
    key(Key::enter);
    EXPECT_FALSE(client->isSettingsOpen());
    EXPECT_EQ(page().kind, "lobby");
    EXPECT_TRUE(client->gameFirstStart);
    ASSERT_EQ(world.saved.size(), saves + 1);
    // Both sides are parsed first, so the accounts are compared and not the wording of the saved
    // text.
    EXPECT_EQ(parseAccountRecord(world.saved.back()), parseAccountRecord(""));
    EXPECT_EQ(client->terminal().cardsBonusProperties.goldTicketsCount(), 0);
    world.loop.advance(1);  // the old account goes after the old page
}

TEST_F(SettingsPageTest, QuitIsOfferedOnlyWhereTheGameCanEnd) {
    key(Key::s);
    // One step up from the first row wraps to the last one offered, which shows whether quit is
    // there.
    key(Key::up);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::quit);
    key(Key::enter);
    EXPECT_EQ(quits, 1);

    // The old client is destroyed before the next is made, so the two never share the world's
    // stage and audio.
    client.reset();
    client = world.makeClient();
    // The fixture's constructor added only the first client's display, so the new one has to be
    // added by hand.
    world.stage.addChild(client->display());
    key(Key::s);
    key(Key::up);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::reset);
    EXPECT_FALSE(part("quit_btn").visible);
}

TEST_F(SettingsPageTest, TheNotificationsSwitchIsOfferedWhereTheHostNotifies) {
    client->openSettings(SettingsTab::game);
    EXPECT_FALSE(part("notifications_btn").visible) << "a host without notifications";
    // The same key that opens the page closes it.
    key(Key::s);

    client.reset();
    // The last field says that this host can notify, which adds the row.
    PlayerSettingsHost host{PlayerSettings{}, [this](const PlayerSettings& chosen) { kept.push_back(chosen); },
                            [this] { ++quits; }, true};
    client = world.makeClient(std::nullopt, 1280, 800, host);
    world.stage.addChild(client->display());
    client->openSettings(SettingsTab::game);
    ASSERT_TRUE(part("notifications_btn").visible);
    // The switch starts on, because the host was given default settings.
    EXPECT_EQ(part("notifications_btn").currentFrame(), 2);
    key(Key::down);
    EXPECT_EQ(client->settingsPage().focusedRow(), SettingsRow::notifications);
    key(Key::enter);
    EXPECT_FALSE(client->playerSettings().notifications);
    EXPECT_EQ(part("notifications_btn").currentFrame(), 1);
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(kept.back().notifications);
    touch("settings_mc.panel_mc.notifications_btn");
    EXPECT_TRUE(client->playerSettings().notifications);
}

TEST_F(SettingsPageTest, ATouchOnTheBarsSetsTheLevelOfTheBarUnderIt) {
    touch("settings_btn");
    // The first bar, one between and the last, each giving ten times its number. Each touch
    // changes the level, so none can pass by leaving it alone.
    for (int bar : {1, 6, 10}) {
        touch("settings_mc.panel_mc.music_volume_mc.bars_btn.bar" + std::to_string(bar) + "_mc");
        EXPECT_EQ(client->playerSettings().musicVolume, bar * 10);
    }
}

// A phone in a browser: no keyboard, no quit and no notifications, and the
// browser's word on the saved game in the row after the last one of the game's tab.
TEST_F(SettingsPageTest, OnAPhoneTheRowsAreAThumbApartNoKeyIsHintedAndTheSavedGameHasARow) {
    std::string note = "KEPT FOR GOOD";
    client.reset();
    // The note is captured by reference so that the test can change the browser's answer while the
    // client lives.
    client = world.makeClient(std::nullopt, 1280, 800, {}, DeviceTraits{false, true, [&note] { return note; }});
    world.stage.addChild(client->display());
    client->openSettings(SettingsTab::game);
    // This finds any kind of object, since several of these paths name text fields and not movie
    // clips.
    auto node = [&](const std::string& path) { return client->display()->find("settings_mc.panel_mc." + path); };
    for (const char* hidden : {"keys_txt", "keys2_txt", "quit_btn", "notifications_btn"}) {
        EXPECT_FALSE(node(hidden)->visible) << hidden;
    }
    EXPECT_TRUE(node("storage_lbl_txt")->visible);
    EXPECT_EQ(client->display()->findAs<TextField>("settings_mc.panel_mc.storage_txt")->text(), "KEPT FOR GOOD");
    // Notifications would stand between these two rows, so a distance of one step shows that a
    // hidden row leaves no gap.
    EXPECT_DOUBLE_EQ(node("reset_txt")->y - node("fullscreen_txt")->y, settingsThumbRowStep);
    EXPECT_DOUBLE_EQ(node("storage_lbl_txt")->y - node("reset_txt")->y, settingsThumbRowStep);
    // The browser's answer may come later: the page says what it knows each time it opens.
    note = "";
    // The note is read when the page opens, so it has to be closed and opened again to show the
    // change.
    client->closeSettings();
    client->openSettings(SettingsTab::game);
    EXPECT_FALSE(node("storage_lbl_txt")->visible);
    EXPECT_FALSE(node("storage_txt")->visible);
}

// Whatever the host offers, every row of a tab stands below the tabs and
// above the hints, a row apart at least, and nothing of another tab shows.
TEST_F(SettingsPageTest, EveryTabsRowsFitBetweenTheTabsAndTheHints) {
    // The first round offers as little as a host can and the second all of it, so both the
    // shortest and the fullest tabs are measured.
    for (const bool everything : {false, true}) {
        client.reset();
        // An empty function stands for a host that cannot quit, and the closing flag says whether
        // it notifies.
        client = world.makeClient(std::nullopt, 1280, 800,
                                  {PlayerSettings{}, [](const PlayerSettings&) {},
                                   everything ? std::function<void()>([] {}) : std::function<void()>(), everything},
                                  DeviceTraits{true, true, [everything] { return everything ? "KEPT" : ""; }});
        world.stage.addChild(client->display());
        // The autoplay start depends on the page and not on the host, so the full round also needs
        // a game that is ready for it.
        if (everything) {
            client->initGame(1);
            page().autoPlayReady = true;
        }
        for (int tab = 0; tab < settingsTabCount; ++tab) {
            // Closing first makes each tab open afresh. In the first round nothing is open yet and
            // the call does nothing.
            client->closeSettings();
            client->openSettings(static_cast<SettingsTab>(tab));
            std::vector<double> tops;
            for (const SettingsRowSpec& row : settingsRows) {
                const bool shown = part(row.controlPart).visible;
                // A label must be shown or hidden together with its control, or a hidden row would
                // leave its name behind.
                EXPECT_EQ(client->display()->find(std::string("settings_mc.panel_mc.") + row.labelPart)->visible, shown);
                if (row.tab != static_cast<SettingsTab>(tab)) {
                    EXPECT_FALSE(shown) << row.labelPart;
                } else if (shown) {
                    tops.push_back(part(row.controlPart).y - part(row.controlPart).bounds().y);
                }
            }
            ASSERT_FALSE(tops.empty()) << tab;
            // Sorted by height, so that neighbours on the screen are compared even where the table
            // lists them in another order.
            std::sort(tops.begin(), tops.end());
            for (std::size_t i = 1; i < tops.size(); ++i) {
                EXPECT_GE(tops[i] - tops[i - 1], settingsRowHeight) << tab;
            }
        }
    }
}

TEST_F(SettingsPageTest, AFullScreenLeftOrTakenByTheWindowIsFollowedAndKept) {
    touch("settings_btn");
    // This is the window telling the client what has already happened, not the player asking for
    // it.
    client->followFullscreen(true);
    EXPECT_TRUE(client->playerSettings().fullscreen);
    EXPECT_EQ(part("fullscreen_btn").currentFrame(), 2);
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(kept.back().fullscreen);
    // The count is taken so that a repeated report can be seen to add no entry.
    const std::size_t keeps = kept.size();
    client->followFullscreen(true);
    EXPECT_EQ(kept.size(), keeps) << "no change, nothing to keep";
    client->followFullscreen(false);
    EXPECT_FALSE(kept.back().fullscreen);
    EXPECT_EQ(part("fullscreen_btn").currentFrame(), 1);
}

TEST_F(SettingsPageTest, TheLanguageRowStepsThroughTheLanguagesEachNamedInItself) {
    client->openSettings(SettingsTab::play);
    // Reduced motion and keep bet come before the language, so two steps down reach it.
    key(Key::down);
    key(Key::down);
    ASSERT_EQ(client->settingsPage().focusedRow(), SettingsRow::language);
    auto shownName = [this] { return part("language_mc").findAs<TextField>("value_txt")->text(); };
    EXPECT_EQ(shownName(), "English");
    key(Key::right);
    EXPECT_EQ(shownName(), "Deutsch");
    EXPECT_EQ(currentLanguage().code, "de") << "applied at once";
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().language, "de");
    key(Key::enter);
    EXPECT_EQ(shownName(), "Fran\u00e7ais");
    // From French the steps go to German, to English and then round to Russian.
    for (int i = 0; i < 3; ++i) {
        key(Key::left);
    }
    EXPECT_EQ(shownName(), "\u0420\u0443\u0441\u0441\u043a\u0438\u0439") << "round from the first to the last";
    EXPECT_EQ(kept.back().language, "ru");
    touch("settings_mc.panel_mc.language_mc.next_btn");
    EXPECT_EQ(client->playerSettings().language, "en");
    EXPECT_EQ(currentLanguage().code, "en");
}

}  // namespace
}  // namespace qs
