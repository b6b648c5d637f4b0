/*
 * Runs the start of the program with loop, clock, notifications and billing under the test's
 * control and a real property store in a temporary directory. start() puts up the splash and asks
 * the store for its data; the client exists only after the answers have come, so a test calls
 * settle() before it uses client(). storeBefore() writes the data of an earlier run ahead of
 * start(), and stored() reads back what was saved. Notification and billing events are raised by
 * calling their callbacks directly.
 */
#include "app/quillon_slots_android.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/notification_time.h"
#include "client/client_world.h"
#include "properties/temp_directory.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

// The tests' clock counts from here, so 2 * 86400 seconds later Wednesday begins and 4 * 86400
// seconds later Friday.
constexpr std::int64_t mondayMs = 1797811200000;  // Monday 2026-12-21 00:00 UTC

// calls keeps cancelling and scheduling in one list, so their order can be checked; scheduled
// keeps the full details. A test sets lost to pretend that the system has forgotten the schedule.
class RecordingNotifications : public LocalNotifications {
public:
    void cancelAll() override { calls.push_back("cancel"); }
    void schedule(const LocalNotification& notification) override {
        calls.push_back("schedule " + std::to_string(notification.id));
        scheduled.push_back(notification);
    }
    bool isScheduleLost() const override { return lost; }
    bool lost = false;
    std::vector<std::string> calls;
    std::vector<LocalNotification> scheduled;
};

// Records requests and never answers them; the test raises onReady, onPurchaseSucceeded and the
// like itself, which lets it hold the app in a chosen state.
class RecordingBilling : public BillingService {
public:
    void start(const std::string& key) override { startedWith = key; }
    void loadItemDetails(const std::vector<std::string>& ids) override { loads.push_back(ids); }
    void purchase(const std::string& id) override { purchases.push_back(id); }
    void consume(const std::string& id) override { consumed.push_back(id); }
    std::string startedWith;
    std::vector<std::vector<std::string>> loads;
    std::vector<std::string> purchases;
    std::vector<std::string> consumed;
};

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Members are destroyed from the last to the first: app goes before the store, notifications and
// world it was given, and the directory goes last. billing points at an object handed to app, so
// it is valid only while app keeps that object.
struct StartupTest : ::testing::Test {
    TempDirectory dir;
    test::ClientWorld world;
    RecordingNotifications notifications;
    RecordingBilling* billing = nullptr;
    bool withBilling = true;
    std::unique_ptr<PropertiesHolder> store;
    std::unique_ptr<QuillonSlotsAndroid> app;

    // A store left by an earlier run of the program.
    void storeBefore(const std::string& name, const std::string& value) {
        // This holder runs its tasks directly instead of posting them. finish() comes before
        // another holder opens the same directory, so the value is there for start() to find.
        PropertiesHolder earlier(dir.path, [](std::function<void()> task) { task(); });
        earlier.setValue(name, value);
        earlier.finish();
    }

    void start() {
        // The store's answers are posted to the test's loop and do nothing until the loop runs,
        // which lets a test look at the state before the client exists.
        store = std::make_unique<PropertiesHolder>(
            dir.path, [this](std::function<void()> task) { world.loop.post(std::move(task)); });
        QuillonSlotsAndroid::BillingFactory factory;
        if (withBilling) {
            factory = [this] {
                auto made = std::make_unique<RecordingBilling>();
                // The pointer is taken before ownership passes to the app.
                billing = made.get();
                return made;
            };
        }
        // Time is mondayMs plus the loop's clock, so a test sets the weekday by moving that clock.
        // The last service builds the client from the saved record, which is empty on a first run.
        app = std::make_unique<QuillonSlotsAndroid>(QuillonSlotsAndroid::Services{
            world.stage, world.catalogue, *store, &notifications, factory, "MIIB-test-key",
            [this] { return mondayMs + world.loop.now(); },
            [this](int width, int height, const std::optional<std::string>& record,
                   GameClient::SaveFunction save, std::vector<std::string> ids,
                   GameClient::BuyFunction buy, double interval) {
                ClientPlatform platform{world.stage, world.catalogue, world.audio, world.http, world.pages,
                                        "127.0.0.1:9", Common::randomSource(), world.presentationRandom,
                                        test::plainGameStates(), {}};
                return std::make_unique<GameClient>(platform, width, height, record, std::move(save),
                                                    std::move(ids), std::move(buy), interval);
            }});
        app->start();
    }

    // Lets the store's worker answer everything asked so far.
    void settle() {
        // The store's worker runs in real time, so this waits for its posted answers, but at most
        // 4000 times: a stuck store fails the assertion below instead of hanging the test.
        for (int turn = 0; turn < 4000 && app->storeRequestsInFlight() > 0; ++turn) {
            world.loop.waitForPosted(5);
        }
        world.loop.drainPosted();
        ASSERT_EQ(app->storeRequestsInFlight(), 0);
    }

    std::optional<std::string> stored(const std::string& name) {
        // The running store is finished first, so that its writes are in place when a second
        // holder reads the directory. A name that was never saved gives std::nullopt.
        store->finish();
        world.loop.drainPosted();
        std::optional<std::string> value;
        PropertiesHolder reader(dir.path, [](std::function<void()> task) { task(); });
        reader.addEventListener(PropertiesEvent::READ_RESULT,
                                [&](const PropertiesEvent& event) { value = event.data.value; });
        reader.getValue(name);
        reader.finish();
        return value;
    }

    // Use only after a successful start: gameClient() is null when the store could not be read.
    GameClient& client() { return *app->gameClient(); }
};

TEST_F(StartupTest, AFirstRunSchedulesBothBonusesAndMarksTheStore) {
    start();
    EXPECT_NE(world.stage.find("preloader_mc"), nullptr);
    EXPECT_FALSE(app->isStarted());
    settle();
    ASSERT_TRUE(app->isStarted());
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel", "schedule 1101", "schedule 1102"}));
    const auto& wednesday = notifications.scheduled[0];
    // From Monday 00:00 to Wednesday 10:00 is 172800 + 36000 = 208800 seconds; the repeat of
    // 604800 is seven days.
    EXPECT_EQ(wednesday.firstFiringSeconds, 2 * 86400 + 10 * 3600);
    EXPECT_EQ(wednesday.repeatSeconds, 604800);
    EXPECT_EQ(wednesday.title, "Bonus is ready!");
    EXPECT_EQ(wednesday.message, "Click to get bonus");
    EXPECT_EQ(wednesday.action, "OK");
    EXPECT_EQ(wednesday.payload, (nlohmann::json{{"chips", 1000}}));
    EXPECT_EQ(wednesday.number, 1);
    EXPECT_EQ(wednesday.sound, "empty.wav");
    const auto& friday = notifications.scheduled[1];
    EXPECT_EQ(friday.firstFiringSeconds, 4 * 86400 + 12 * 3600);
    EXPECT_EQ(friday.payload, (nlohmann::json{{"chips", 2000}}));

    EXPECT_EQ(client().terminal().credits(), 10000);
    EXPECT_EQ(client().terminal().bank(), Bank(20000));
    EXPECT_EQ(world.stage.find("preloader_mc"), nullptr) << "the splash is gone";
    EXPECT_TRUE(world.stage.contains(client().display().get()));
    // The first notification's number doubles as the mark of a finished first run, which later
    // runs look for.
    EXPECT_EQ(stored("notifications_data"), "1101");
    EXPECT_EQ(stored("terminal_data"), std::nullopt) << "nothing saved before the first change";
}

TEST_F(StartupTest, AtTheMomentOfABonusTheNextOneIsAWeekAway) {
    // Wednesday 10:00:00.400, as when the Wednesday bonus has just fired.
    world.clock.set(2 * 86400000LL + 10 * 3600000LL + 400);
    start();
    settle();
    ASSERT_EQ(notifications.scheduled.size(), 2u);
    // The bonus time passed 0.4 seconds ago, so the next firing is a full week on and not 0. The
    // result is in whole seconds, and the 400 ms do not shorten it to 604799.
    EXPECT_EQ(notifications.scheduled[0].firstFiringSeconds, 604800);
    // Wednesday 10:00 to Friday 12:00 is two days and two hours, 180000 seconds.
    EXPECT_EQ(notifications.scheduled[1].firstFiringSeconds, 2 * 86400 + 2 * 3600);
}

TEST_F(StartupTest, ALaterRunSchedulesNothingAndReadsTheAccount) {
    storeBefore("notifications_data", "1101");
    // The record's fields are split by "#": credits come first, and the third field opens with the
    // count of bronze tickets, here 2.
    storeBefore("terminal_data", "5000#12.5#2,0,1,86400#1#3");
    start();
    settle();
    ASSERT_TRUE(app->isStarted());
    EXPECT_TRUE(notifications.calls.empty());
    EXPECT_EQ(client().terminal().credits(), 5000);
    EXPECT_EQ(client().terminal().cardsBonusProperties.bronzeTicketsCount(), 2);
}

TEST_F(StartupTest, ALaterRunRegistersALostScheduleAgain) {
    storeBefore("notifications_data", "1101");
    // The stored mark alone would suppress scheduling; a lost schedule overrides it.
    notifications.lost = true;
    start();
    settle();
    ASSERT_TRUE(app->isStarted());
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel", "schedule 1101", "schedule 1102"}));
    EXPECT_EQ(stored("notifications_data"), "1101");
}

TEST_F(StartupTest, ARefusedStartSaysWhyAndTouchesNothing) {
    // The store's tasks are thrown away and there is no client factory, so refuse() must manage
    // without either, and without start().
    store = std::make_unique<PropertiesHolder>(dir.path, [](std::function<void()>) {});
    app = std::make_unique<QuillonSlotsAndroid>(QuillonSlotsAndroid::Services{
        world.stage, world.catalogue, *store, &notifications, {}, "", [] { return mondayMs; }, {}});
    app->refuse(Message::verbatim("the game is already running here"));
    EXPECT_EQ(app->startupFailure(), "the game is already running here");
    auto* text = world.stage.findAs<TextField>("preloader_mc.content_mc.message_txt");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->visible);
    EXPECT_EQ(text->text(), "the game is already running here");
    EXPECT_FALSE(world.stage.find("preloader_mc.content_mc.progress_mc")->visible);
    EXPECT_TRUE(notifications.calls.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST_F(StartupTest, AnyOtherMarkerCountsAsAFirstRun) {
    storeBefore("notifications_data", "1102");
    start();
    settle();
    EXPECT_EQ(notifications.calls.size(), 3u);
    EXPECT_EQ(stored("notifications_data"), "1101");
}

TEST_F(StartupTest, ChangesOfTheAccountAreSaved) {
    start();
    settle();
    // apply() takes a change and not a balance: from 10000 credits this is -9223, which leaves
    // 777.
    client().terminal().apply({.money = {.credits = 777 - client().terminal().credits()}});
    settle();
    EXPECT_EQ(stored("terminal_data"), "777#20000#0,0,0,-1#0#-1");
}

TEST_F(StartupTest, ANotificationBeforeTheClientIsReplayedOnceAfterIt) {
    storeBefore("notifications_data", "1101");
    start();
    notifications.onOpened({{"chips", 1000}});
    notifications.onOpened({{"chips", 2000}});  // only the latest is kept
    EXPECT_FALSE(app->isStarted());
    settle();
    // 2000 chips add 20000 credits, ten for each; the first payload's 1000 are not added.
    EXPECT_EQ(client().terminal().credits(), 10000 + 20000);
    EXPECT_EQ(client().messageText(), "2,000 BONUS CREDITS ADDED");
    // Each event registers the notifications again, the replay too.
    EXPECT_EQ(notifications.calls.size(), 9u);
    world.loop.advance(5000);
    EXPECT_EQ(client().terminal().credits(), 30000);
}

TEST_F(StartupTest, ANotificationWhileRunningAddsItsBonusAtOnce) {
    start();
    settle();
    notifications.calls.clear();
    notifications.onReceived({{"chips", 1000}});
    EXPECT_EQ(client().terminal().credits(), 20000);
    EXPECT_EQ(client().messageText(), "1,000 BONUS CREDITS ADDED");
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel", "schedule 1101", "schedule 1102"}));
    notifications.onReceived({{"other", 5}});
    EXPECT_EQ(client().terminal().credits(), 20000) << "a payload without chips adds nothing";
}

// A wide, a tall and a narrow display: the splash leaves no bar beside it
// and shows all of its content.
struct SplashDisplayTest : StartupTest, testing::WithParamInterface<std::pair<int, int>> {};

// The picture may run past the edges of the display but must not fall short of them; the content
// inside it must not run past them at all.
TEST_P(SplashDisplayTest, TheSplashCoversTheDisplayAndShowsItsContentWhole) {
    const auto [width, height] = GetParam();
    world.stage.resize(width, height);
    start();
    auto* splash = app->splash();
    ASSERT_NE(splash, nullptr);
    const RectF drawn = splash->globalTransform().apply(splash->bounds());
    EXPECT_LE(drawn.x, 0);
    EXPECT_LE(drawn.y, 0);
    EXPECT_GE(drawn.x + drawn.width, width) << "no bar on the right";
    EXPECT_GE(drawn.y + drawn.height, height) << "no bar below";
    EXPECT_NEAR(drawn.x + drawn.width / 2, width / 2.0, 1) << "centred";
    const DisplayObject* content = splash->find("content_mc");
    ASSERT_NE(content, nullptr);
    const RectF shown = content->globalTransform().apply(content->bounds());
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.x + shown.width, width);
    EXPECT_LE(shown.y + shown.height, height);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Displays, SplashDisplayTest,
                         testing::Values(std::pair{1280, 800}, std::pair{2400, 1080}, std::pair{900, 700},
                                         std::pair{800, 600}));

TEST_F(StartupTest, ADamagedStoreIsLeftAloneAndExplained) {
    auto file = dir.path / "properties.db";
    std::string garbage(4096, '\x5a');
    std::ofstream(file, std::ios::binary) << garbage;
    start();
    settle();
    EXPECT_FALSE(app->isStarted());
    EXPECT_EQ(app->gameClient(), nullptr);
    EXPECT_FALSE(app->startupFailure().empty());
    auto* text = world.stage.findAs<TextField>("preloader_mc.content_mc.message_txt");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->visible);
    EXPECT_NE(text->text().find(file.string()), std::string::npos) << text->text();
    // The store is finished first, so that no late write can slip past the comparison below, which
    // is byte for byte.
    store->finish();
    world.loop.drainPosted();
    EXPECT_EQ(readFile(file), garbage);
}

// Begins where a later run stands: the mark is stored, the client is up, and the billing is made
// but has not yet reported onReady.
struct BillingTest : StartupTest {
    void SetUp() override {
        storeBefore("notifications_data", "1101");
        start();
        settle();
        ASSERT_NE(billing, nullptr);
    }
    std::string buy(const std::string& id) {
        app->buyProduct(id);
        return client().messageText();
    }
};

TEST_F(BillingTest, TheKeyIsHandedOverUnchanged) { EXPECT_EQ(billing->startedWith, "MIIB-test-key"); }

TEST_F(BillingTest, EveryStatusHasItsAnswer) {
    EXPECT_EQ(app->androidBillingStatus(), QuillonSlotsAndroid::ABS_NOT_INITIALIZED);
    EXPECT_EQ(buy("vrx1000chips"), "Current platform is not Android");

    billing->onReady();
    EXPECT_EQ(app->androidBillingStatus(), QuillonSlotsAndroid::ABS_LOADING_PRODUCTS_DETAILS);
    ASSERT_EQ(billing->loads.size(), 1u);
    EXPECT_EQ(billing->loads[0], QuillonSlotsAndroid::productIDs());
    EXPECT_EQ(buy("vrx1000chips"), "Loading the list of products. Try again later.");

    billing->onItemDetailsFailed();
    EXPECT_EQ(buy("vrx1000chips"), "Loading the list of products error. Try again later.");
    // Buying after a failed load reports the error and starts the load again; the next attempt
    // finds that load running and does not start a third.
    EXPECT_EQ(billing->loads.size(), 2u) << "a failed load is tried again";
    EXPECT_EQ(buy("vrx1000chips"), "Loading the list of products. Try again later.");
    EXPECT_EQ(billing->loads.size(), 2u);

    billing->onItemDetailsLoaded({{"vrx1000chips", "1000 CREDITS", "", "$0.99"}});
    EXPECT_EQ(app->androidBillingStatus(), QuillonSlotsAndroid::ABS_OK);
    // Only vrx1000chips was in the loaded list, so the other id is refused before it reaches the
    // billing.
    EXPECT_EQ(buy("vrx2500chips"), "Invalid product ID");
    EXPECT_TRUE(billing->purchases.empty());
    EXPECT_EQ(buy("vrx1000chips"), "Processing purchase");
    EXPECT_EQ(billing->purchases, std::vector<std::string>{"vrx1000chips"});

    billing->onNotSupported();
    EXPECT_EQ(buy("vrx1000chips"), " In-App Billing is not supported on this device");
    EXPECT_EQ(billing->purchases.size(), 1u);
}

TEST_F(BillingTest, AnswersReachTheAccountAndAreConsumed) {
    billing->onPurchaseSucceeded("vrx1000chips");
    EXPECT_EQ(client().terminal().credits(), 10000 + 20000);
    EXPECT_EQ(billing->consumed, std::vector<std::string>{"vrx1000chips"});

    billing->onPurchaseFailed(-1005, "vrx2500chips");
    EXPECT_EQ(client().messageText(), "Purchase was canceled");
    billing->onPurchaseFailed(1, "vrx2500chips");
    EXPECT_EQ(client().messageText(), "Undefined error");
    EXPECT_EQ(billing->consumed.size(), 1u);
    // Code 7, already owned, is the one failure here that consumes the product, which frees it to
    // be bought again; it adds no credits.
    billing->onPurchaseFailed(7, "vrx2500chips");
    EXPECT_EQ(client().messageText(), "Item already owned. Try again later");
    EXPECT_EQ(billing->consumed, (std::vector<std::string>{"vrx1000chips", "vrx2500chips"}));
    EXPECT_EQ(client().terminal().credits(), 30000);
}

TEST_F(StartupTest, WithoutBillingEveryPurchaseIsRefused) {
    withBilling = false;
    storeBefore("notifications_data", "1101");
    start();
    settle();
    // Goes through the client, so the buy function handed to it is tested too.
    client().initPurchase(0);
    EXPECT_EQ(client().messageText(), "Current platform is not Android");
    EXPECT_EQ(app->androidBillingStatus(), QuillonSlotsAndroid::ABS_NOT_INITIALIZED);
}

TEST(StartupErrorTexts, CodesAndTheirTexts) {
    EXPECT_EQ(QuillonSlotsAndroid::getDescriptionErrorId(9454).text(), "Another purchase is already in progress");
    EXPECT_EQ(QuillonSlotsAndroid::getDescriptionErrorId(4040).text(), " Consumable not yet loaded in inventory");
    EXPECT_EQ(QuillonSlotsAndroid::getDescriptionErrorId(-1010).text(), "Invalid Consumption Attempt");
    // 0 has no text of its own and gets the general one, as code 1 does in the test of billing
    // answers.
    EXPECT_EQ(QuillonSlotsAndroid::getDescriptionErrorId(0).text(), "Undefined error");
}

}  // namespace
}  // namespace qs
