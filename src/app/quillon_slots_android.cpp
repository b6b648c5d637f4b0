/*
 * Runs the start-up as a chain of store answers, then passes events between the host, the store
 * and the client. start() hooks the listeners, shows the splash and asks for the marker; its
 * answer leads to the saved record, then to the history, then to createClient(), each step begun
 * by the callback of the one before. Billing starts alongside and may answer before the client
 * exists, so its callbacks test for the client. Until the client is shown, a store error stops the
 * chain with a message on the splash, except one about the history, which costs only the old
 * rounds.
 */
#include "app/quillon_slots_android.h"

#include <cmath>
#include <utility>

#include "account/account_record.h"
#include "app/history_rows.h"
#include "app/notification_time.h"
#include "client/frame_art.h"
#include "runtime/log.h"
#include "runtime/text_field.h"

namespace qs {

namespace {

constexpr int wednesday = 2;  // week day, 0 = Monday
constexpr int friday = 4;
// The store's answer for a product still owned from an earlier purchase: it is consumed.
constexpr int itemAlreadyOwnedCode = 7;

// The exact payload of a bonus. bonusChips() and isScheduledBonus() compare whole objects with it,
// so scheduleBonus() has to write the same shape.
nlohmann::json bonusPayload(int chips) { return {{"chips", chips}}; }

}  // namespace

const std::vector<std::string>& QuillonSlotsAndroid::productIDs() {
    static const std::vector<std::string> ids{
        "vrx1000chips",   "vrx2500chips",   "vrx5000chips",    "vrx10000chips",
        "vrx20000chips",  "vrx50000chips",  "vrx100000chips",  "vrx200000chips",
        "vrxbronzeticket", "vrxsilverticket", "vrxgoldenticket"};
    return ids;
}

// Codes missing from the table get a general text, so a new store code still shows the player
// something.
Message QuillonSlotsAndroid::getDescriptionErrorId(int code) {
    static const std::map<int, Message> texts{
        {9454, tr("Another purchase is already in progress")},
        {4040, tr(" Consumable not yet loaded in inventory")},
        {8, tr("Item Not Owned")},
        {itemAlreadyOwnedCode, tr("Item already owned. Try again later")},
        {6, tr("General Error")},
        {5, tr("Developer Error")},
        {4, tr("Item not available")},
        {3, tr("Billing service not available")},
        {2, tr("Unknown Server Response")},
        {-1001, tr("Remote exception during initialization")},
        {-1002, tr("Bad response received")},
        {-1003, tr("Purchase signature verification failed")},
        {-1004, tr("Send intent failed")},
        {-1005, tr("Purchase was canceled")},
        {-1006, tr("Unknown purchase response")},
        {-1007, tr("Missing Token")},
        {-1008, tr("Unknown Error")},
        {-1009, tr("Subscriptions Not Available")},
        {-1010, tr("Invalid Consumption Attempt")},
    };
    auto found = texts.find(code);
    return found == texts.end() ? tr("Undefined error") : found->second;
}

// Whatever else a payload says, it brings nothing: a stored schedule is
// checked on reading, but a host's notifications come as the host keeps them.
int QuillonSlotsAndroid::bonusChips(const nlohmann::json& payload) {
    // The whole payload must be equal: chips of 1000 gives 1000, while chips of 1500, or 1000 with
    // a second key beside it, gives 0.
    for (const int chips : {WEDNESDAY_NOTIFICATION_BONUS, FRIDAY_NOTIFICATION_BONUS}) {
        if (payload == bonusPayload(chips)) {
            return chips;
        }
    }
    return 0;
}

bool QuillonSlotsAndroid::isScheduledBonus(const LocalNotification& notification) {
    // Id and amount must belong together: id 1101 with the 2000 chips of Friday is neither bonus.
    const bool wednesday = notification.id == WEDNESDAY_NOTIFICATION_ID &&
                           notification.payload == bonusPayload(WEDNESDAY_NOTIFICATION_BONUS);
    const bool friday =
        notification.id == FRIDAY_NOTIFICATION_ID && notification.payload == bonusPayload(FRIDAY_NOTIFICATION_BONUS);
    return (wednesday || friday) && notification.repeatSeconds == secondsPerWeek;
}

QuillonSlotsAndroid::QuillonSlotsAndroid(Services given) : services(std::move(given)) {}

// The listeners and handlers capture this object, while the store and the notification service
// belong to the host, so they are unhooked here. An errorListener of 0 means that start() never
// registered one, as after refuse().
QuillonSlotsAndroid::~QuillonSlotsAndroid() {
    if (errorListener != 0) {
        services.properties.removeEventListener(errorListener);
    }
    for (int id : answerListeners) {
        services.properties.removeEventListener(id);
    }
    if (services.notifications) {
        services.notifications->onReceived = nullptr;
        services.notifications->onOpened = nullptr;
    }
}

void QuillonSlotsAndroid::start() {
    if (auto* notifications = services.notifications) {
        auto handler = [this](const nlohmann::json& payload) { onNotification(payload); };
        notifications->onReceived = handler;
        notifications->onOpened = handler;
    }
    // Hooked before the first request, so that no answer goes uncounted and no error goes unheard.
    countAnswers();
    errorListener = services.properties.addEventListener(
        PropertiesEvent::ERROR, [this](const PropertiesEvent& event) { onStoreError(event); });
    // The splash must exist before the marker is read, since the answers move its progress bar and
    // a failure writes its message there.
    showSplash();
    readMarker();
    initAndroidBilling();
}

// Scaled to cover the display and centred: what is wider or taller than the
// display is cut equally on both sides, so no bar is left beside it on a wide
// display. Its content (logo, progress, message) shrinks where the display
// shows less than the content's box, so none of it is cut.
void QuillonSlotsAndroid::showSplash() {
    auto& stage = services.stage;
    // The longer side is taken as the width, so the splash is laid out for landscape even while
    // the stage still reports portrait sizes. createClient() does the same.
    int width = std::max(stage.width(), stage.height());
    int height = std::min(stage.width(), stage.height());
    preloader = services.catalogue.createAs<MovieClip>("ClientPreloader");
    preloader->name = "preloader_mc";
    auto bounds = preloader->bounds();
    // The larger ratio covers both sides. A clip of 1000 x 600 on a display of 1200 x 600 has
    // ratios 1.2 and 1.0, so it is scaled by 1.2 to 1200 x 720; x becomes 0 and y becomes -60,
    // which cuts 60 at the top and 60 at the bottom.
    double scale = std::max(height / bounds.height, width / bounds.width);
    preloader->scaleX = preloader->scaleY = scale;
    preloader->x = -std::floor((bounds.width * scale - width) / 2 + 0.5);
    preloader->y = -std::floor((bounds.height * scale - height) / 2 + 0.5);
    if (auto* content = preloader->find("content_mc")) {
        // Splash units across and down the display.
        const double shownWidth = width / scale;
        const double shownHeight = height / scale;
        // The limit of 1.0 means that the content is shrunk but never enlarged. The factor 1.04
        // keeps a narrow margin at the left and right when the width is what decides.
        const double fit =
            std::min({1.0, shownWidth / (splashContentWidth * 1.04), shownHeight / splashContentHeight});
        content->scaleX = content->scaleY = fit;
        // Centred in the clip's own units, not the display's: the clip is itself centred on the
        // display, so the content ends up in the middle of what is seen.
        content->x = (bounds.width - splashContentWidth * fit) / 2;
        content->y = (bounds.height - splashContentHeight * fit) / 2;
    }
    stage.addChild(preloader);
    setSplashProgress(0.2);
}

void QuillonSlotsAndroid::setSplashProgress(double fraction) {
    // Does nothing when there is no splash or the clip has no such part, so callers need not
    // check.
    if (auto* fill = preloader ? preloader->find("content_mc.progress_mc.fill_mc") : nullptr) {
        fill->scaleX = fraction;
    }
}

// Every request is answered by exactly one event of these kinds.
void QuillonSlotsAndroid::countAnswers() {
    for (auto kind : {PropertiesEvent::READ_RESULT, PropertiesEvent::WRITE_RESULT, PropertiesEvent::ERROR,
                      PropertiesEvent::HISTORY_READ_RESULT, PropertiesEvent::HISTORY_WRITE_RESULT}) {
        // These listeners stay for the life of the object and only lower the counter; each place
        // that sends a request raises it by one.
        answerListeners.push_back(
            services.properties.addEventListener(kind, [this](const PropertiesEvent&) { --inFlight; }));
    }
}

void QuillonSlotsAndroid::getValue(std::string_view name) {
    // Raised before the call, so that an answer arriving within the call cannot take the counter
    // below zero.
    ++inFlight;
    services.properties.getValue(std::string(name));
}

void QuillonSlotsAndroid::setValue(std::string_view name, const std::string& value) {
    ++inFlight;
    services.properties.setValue(std::string(name), value);
}

// Calls `then` with the first read result for this name and drops the listener; results for other
// names are passed over. An error answer does not call `then`: during start-up onStoreError()
// deals with it.
void QuillonSlotsAndroid::readOnce(std::string_view name,
                                   std::function<void(const std::optional<std::string>&)> then) {
    auto& store = services.properties;
    // The listener has to remove itself, but its id is known only after it is registered, so the
    // id is shared through a pointer and filled in by the assignment.
    auto id = std::make_shared<int>(0);
    *id = store.addEventListener(
        PropertiesEvent::READ_RESULT,
        [&store, id, wanted = std::string(name), then = std::move(then)](const PropertiesEvent& event) {
            if (event.data.name != wanted) {
                return;
            }
            store.removeEventListener(*id);
            then(event.data.value);
        });
    getValue(name);
}

void QuillonSlotsAndroid::readMarker() {
    readOnce(NOTIFICATIONS_DATA_PROPERTY,
             [this](const std::optional<std::string>& value) { onMarkerRead(value); });
}

void QuillonSlotsAndroid::onMarkerRead(const std::optional<std::string>& value) {
    setSplashProgress(0.5);
    // The marker is the text of the Wednesday id, "1101". A missing value or any other text counts
    // as a first run.
    auto marker = std::to_string(WEDNESDAY_NOTIFICATION_ID);
    if (value == marker) {
        // Scheduled in an earlier run; a schedule the service has lost since is made again.
        if (services.notifications && services.notifications->isScheduleLost()) {
            registerNotifications();
        }
        readTerminalData();
        return;
    }
    // Scheduled before the marker is written: if the game ends in between, the next run finds no
    // marker and schedules again.
    registerNotifications();
    auto& store = services.properties;
    // The record is read only after the marker's own write is confirmed. If that write fails, no
    // result comes and onStoreError() ends the start-up.
    auto id = std::make_shared<int>(0);
    *id = store.addEventListener(PropertiesEvent::WRITE_RESULT, [this, &store, id](const PropertiesEvent& event) {
        if (event.data.name != NOTIFICATIONS_DATA_PROPERTY) {
            return;
        }
        store.removeEventListener(*id);
        readTerminalData();
    });
    setValue(NOTIFICATIONS_DATA_PROPERTY, marker);
}

void QuillonSlotsAndroid::readTerminalData() {
    readOnce(TERMINAL_DATA_PROPERTY,
             [this](const std::optional<std::string>& record) { onTerminalDataRead(record); });
}

// A balance the account cannot hold exactly is not cut to fit: the money
// is the player's, so the game refuses the save as it is.
void QuillonSlotsAndroid::onTerminalDataRead(const std::optional<std::string>& record) {
    // No record at all is a new player and passes; only a record that is there can be refused.
    if (record && !holdsKeptBalance(*record)) {
        stopForTheSave(tr("Cannot use the saved game %s: its balance is beyond the largest the game keeps (%d money "
                          "units)",
                          services.properties.databasePath().string(), maxRecordBalance)
                           .english(),
                       PropertiesFault::damaged);
        return;
    }
    readHistory(record);
}

// The game history comes after the record; a history that cannot be read
// costs the player only the rounds played before, so the game starts anyway.
void QuillonSlotsAndroid::readHistory(const std::optional<std::string>& record) {
    auto& store = services.properties;
    // Shared by both listeners, so whichever answer comes first removes the two of them and the
    // client is created once.
    auto ids = std::make_shared<std::vector<int>>();
    auto then = [this, &store, ids, record](std::vector<HistoryRow> rows) {
        for (int id : *ids) {
            store.removeEventListener(id);
        }
        createClient(record);
        if (client) {
            client->terminal().history.restore(toGameRounds(rows));
            // Attached after restore(), so that putting the old rounds back cannot send them to
            // keepRound() and into the store again.
            client->terminal().history.onChange = [this](const GameRound& round) { keepRound(round); };
        }
    };
    ids->push_back(store.addEventListener(PropertiesEvent::HISTORY_READ_RESULT,
                                          [then](const PropertiesEvent& event) { then(event.history); }));
    // Only an error about the history counts as its answer; an error about another property must
    // not create the client.
    ids->push_back(store.addEventListener(PropertiesEvent::ERROR, [then](const PropertiesEvent& event) {
        if (event.data.name == PropertiesData::historyName) {
            then({});
        }
    }));
    ++inFlight;
    store.readHistory();
}

void QuillonSlotsAndroid::keepRound(const GameRound& round) {
    ++inFlight;
    services.properties.writeRound(toHistoryRow(round));
}

void QuillonSlotsAndroid::createClient(const std::optional<std::string>& record) {
    setSplashProgress(1.0);
    auto& stage = services.stage;
    int width = std::max(stage.width(), stage.height());
    int height = std::min(stage.width(), stage.height());
    // The client saves and buys through callbacks that hold this object. An absent record is
    // handed on as it is.
    client = services.makeClient(
        width, height, record, [this](const std::string& text) { saveTerminalData(text); },
        productIDs(), [this](const std::string& productId) { buyProduct(productId); },
        CARD_BONUS_DELAY);
    stage.removeChild(preloader.get());
    preloader.reset();
    stage.addChild(client->display());
    // The store may have given its prices before there was a client to show them; those are handed
    // over now.
    showPrices();
    // Set before the held notification is replayed: onNotification() would otherwise only put it
    // aside again.
    started = true;
    if (startedByNotification) {
        startedByNotification = false;
        onNotification(startedWithNotificationEvent);
    }
    // Called last, since the notifications the host now lets through need the client and the
    // started flag to be credited.
    if (services.started) {
        services.started();
    }
}

// Fire-and-forget: the store keeps the order of writes, so the last record wins.
void QuillonSlotsAndroid::saveTerminalData(const std::string& record) {
    setValue(TERMINAL_DATA_PROPERTY, record);
}

void QuillonSlotsAndroid::onStoreError(const PropertiesEvent& event) {
    Log::write("Properties store error: " + event.error);
    // Checked first, so that trouble with the history neither stops the start-up nor alarms the
    // player; readHistory() goes on with no rounds.
    if (event.data.name == PropertiesData::historyName) {
        return;  // the game and its record are unaffected
    }
    if (started) {
        // The game goes on, but the player must know that progress is not kept.
        client->showMessage(event.fault == PropertiesFault::diskFull ? tr("CANNOT SAVE THE GAME: THE DISK IS FULL")
                                                                     : tr("CANNOT SAVE THE GAME: %s", event.error));
        return;
    }
    // The first failure stays on the splash; errors that follow it are only logged.
    if (failure.empty()) {
        stopForTheSave(event.error, event.fault);
    }
}

// Only a save that is itself damaged is worth moving away; any other is
// sound, and moving it would lose it.
void QuillonSlotsAndroid::stopForTheSave(const std::string& reason, PropertiesFault fault) {
    const std::string file = services.properties.databasePath().string();
    switch (fault) {
    case PropertiesFault::diskFull:
        stop(reason, tr("The disk is full: the game cannot save its progress and stops here. Free some space on the "
                        "disk, then start the game again; nothing saved so far is lost.\nFile: %s",
                        file));
        break;
    case PropertiesFault::damaged:
        stop(reason, tr("The saved game cannot be opened: it is left untouched and the game stops here.\n%s\nFile: %s "
                        "(restore it, or move it away to start a new game)",
                        reason, file));
        break;
    case PropertiesFault::inUse:
        stop(reason, tr("%s\nFile: %s", reason, file));
        break;
    case PropertiesFault::unusable:
        stop(reason, tr("The saved game cannot be used here: it is left untouched and the game stops here.\n%s\nFile: "
                        "%s (the game must be able to read and write it and its folder)",
                        reason, file));
        break;
    }
    failureFault = fault;
}

void QuillonSlotsAndroid::refuse(const Message& reason) {
    // stop() writes into the splash, so it has to be there first.
    showSplash();
    stop(reason.english(), reason);
}

void QuillonSlotsAndroid::stop(const std::string& reason, const Message& shown) {
    // Recorded even if the splash has no message field, so startupFailure() tells of the stop in
    // either case. The reason is kept apart from the shown text, which may be translated.
    failure = reason;
    if (auto* text = preloader ? preloader->findAs<TextField>("content_mc.message_txt") : nullptr) {
        text->setText(shown);
        text->visible = true;
        if (auto* plaque = preloader->find("content_mc.message_plaque_mc")) {
            plaque->visible = true;
        }
        if (auto* progress = preloader->find("content_mc.progress_mc")) {
            progress->visible = false;
        }
    }
}

void QuillonSlotsAndroid::onNotification(const nlohmann::json& payload) {
    if (!started) {
        // There is no client to credit yet, so the payload waits for createClient(). One place is
        // kept: a later notification replaces an earlier one.
        startedWithNotificationEvent = payload;
        startedByNotification = true;
    } else if (const int chips = bonusChips(payload)) {
        client->showNotificationResult(chips);
    } else {
        Log::write("A notification that is none of the game's bonuses brings nothing");
    }
    // The schedule is made anew after each notification, whether it was credited, held or ignored.
    registerNotifications();
}

void QuillonSlotsAndroid::registerNotifications() {
    auto* notifications = services.notifications;
    if (!notifications) {
        return;
    }
    try {
        // Clears the old schedule first, so that registering again replaces the two bonuses
        // instead of adding to them.
        notifications->cancelAll();
        scheduleBonus(WEDNESDAY_NOTIFICATION_ID, wednesday, WEDNESDAY_NOTIFICATION_UTF_TIME_HOUR,
                      WEDNESDAY_NOTIFICATION_UTF_TIME_MINUTE, WEDNESDAY_NOTIFICATION_BONUS);
        scheduleBonus(FRIDAY_NOTIFICATION_ID, friday, FRIDAY_NOTIFICATION_UTF_TIME_HOUR,
                      FRIDAY_NOTIFICATION_UTF_TIME_MINUTE, FRIDAY_NOTIFICATION_BONUS);
    } catch (const std::exception& error) {
        // Without notifications the game goes on; nothing to show the player.
        Log::write(std::string("Notifications not scheduled: ") + error.what());
    }
}

void QuillonSlotsAndroid::scheduleBonus(int id, int weekDay, int hour, int minute, int chips) {
    // The clock gives milliseconds, while firing times and periods are counted in seconds.
    std::int64_t now = services.wallClockMs() / 1000;
    LocalNotification notification;
    notification.id = id;
    // At the very moment of a bonus (re-registering as it fires) the next one
    // is a week away: scheduled for now, it would fire again at once, without end.
    auto seconds = getNotificationTime(now, weekDay, hour, minute);
    notification.firstFiringSeconds = seconds == 0 ? secondsPerWeek : seconds;
    notification.repeatSeconds = secondsPerWeek;
    notification.title = tr("Bonus is ready!").text();
    notification.message = tr("Click to get bonus").text();
    notification.action = tr("OK").text();
    // Must stay equal to what bonusPayload() builds, or the bonus would bring 0 chips when it is
    // opened.
    notification.payload = {{"chips", chips}};
    notification.number = 1;
    notification.sound = "empty.wav";
    services.notifications->schedule(notification);
}

void QuillonSlotsAndroid::initAndroidBilling() {
    // Without billing the status stays ABS_NOT_INITIALIZED, for which buyProduct() shows that this
    // platform is not Android.
    if (!services.billing) {
        return;
    }
    billingService = services.billing();
    if (!billingService) {
        return;
    }
    // The callbacks are set before start(), so that an answer given within that call is not lost.
    subscribeBilling();
    billingService->start(services.publicKey);
}

void QuillonSlotsAndroid::subscribeBilling() {
    auto& billing = *billingService;
    billing.onReady = [this] {
        // Kept as a member because buyProduct() can ask for the same list again after a failed
        // load.
        productIdList = productIDs();
        loadProducts();
    };
    billing.onNotSupported = [this] { billingStatus = ABS_NOT_SUPPORTED; };
    billing.onItemDetailsLoaded = [this](const std::vector<ItemDetails>& items) {
        // Stored by product id, so loading again refreshes the entries instead of doubling them.
        for (const auto& item : items) {
            products[item.productId] = item;
        }
        billingStatus = ABS_OK;
        showPrices();
    };
    billing.onItemDetailsFailed = [this] { billingStatus = ABS_LOADING_PRODUCTS_FAILED; };
    billing.onPurchaseSucceeded = [this](const std::string& productId) {
        if (client) {
            // An empty message stands for success; onPurchaseFailed passes the error's text in the
            // same place.
            client->finishPurchase({}, productId);
        }
        // A consumable has to be consumed before the store will sell it again.
        billingService->consume(productId);
    };
    billing.onPurchaseFailed = [this](int code, const std::string& productId) {
        if (client) {
            client->finishPurchase(getDescriptionErrorId(code), productId);
        }
        // Code 7 means an earlier purchase was never consumed. Consuming it now lets the player's
        // next attempt go through.
        if (code == itemAlreadyOwnedCode) {
            billingService->consume(productId);
        }
    };
}

// The prices the store gave, for the pages that offer its products.
void QuillonSlotsAndroid::showPrices() {
    // Prices that come too early stay in `products`; createClient() calls this again.
    if (!client) {
        return;
    }
    std::map<std::string, std::string> prices;
    for (const auto& [id, item] : products) {
        prices[id] = item.price;
    }
    client->setPrices(std::move(prices));
}

void QuillonSlotsAndroid::loadProducts() {
    // Set before the request, so that an answer given within the call is not overwritten by the
    // loading status.
    billingStatus = ABS_LOADING_PRODUCTS_DETAILS;
    billingService->loadItemDetails(productIdList);
}

// A message is chosen for each status and shown first; the store is asked only when the status is
// ABS_OK and the product's details were loaded. An id without details gets "Invalid product ID"
// and goes no further.
void QuillonSlotsAndroid::buyProduct(const std::string& productId) {
    bool described = products.count(productId) != 0;
    Message message;
    switch (billingStatus) {
    case ABS_NOT_SUPPORTED: message = tr(" In-App Billing is not supported on this device"); break;
    case ABS_LOADING_PRODUCTS_DETAILS: message = tr("Loading the list of products. Try again later."); break;
    case ABS_LOADING_PRODUCTS_FAILED: message = tr("Loading the list of products error. Try again later."); break;
    case ABS_OK: message = described ? tr("Processing purchase") : tr("Invalid product ID"); break;
    default: message = tr("Current platform is not Android"); break;
    }
    if (client) {
        client->showMessage(message);
    }
    // The tap that meets a failed load also starts a new one, so a later tap can succeed without
    // restarting the game.
    if (billingStatus == ABS_LOADING_PRODUCTS_FAILED) {
        loadProducts();
    } else if (billingStatus == ABS_OK && described) {
        billingService->purchase(productId);
    }
}

}  // namespace qs
