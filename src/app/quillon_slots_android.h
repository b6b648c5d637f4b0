#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/services/billing_service.h"
#include "app/services/local_notifications.h"
#include "client/game_client.h"
#include "properties/properties_holder.h"
#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"

namespace qs {

// The application's entry object: shows the splash, reads the first-run
// marker and the account record, schedules the weekly bonus notifications on
// the first run, starts billing and creates the client. Afterwards it is the
// bridge between the host services and the client: notifications become
// bonus credits, store answers become purchases or messages.
class QuillonSlotsAndroid {
public:
    static constexpr int WEDNESDAY_NOTIFICATION_ID = 1101;
    static constexpr int WEDNESDAY_NOTIFICATION_BONUS = 1000;
    static constexpr int WEDNESDAY_NOTIFICATION_UTF_TIME_HOUR = 10;
    static constexpr int WEDNESDAY_NOTIFICATION_UTF_TIME_MINUTE = 0;
    static constexpr int FRIDAY_NOTIFICATION_ID = 1102;
    static constexpr int FRIDAY_NOTIFICATION_BONUS = 2000;
    static constexpr int FRIDAY_NOTIFICATION_UTF_TIME_HOUR = 12;
    static constexpr int FRIDAY_NOTIFICATION_UTF_TIME_MINUTE = 0;
    static constexpr int CARD_BONUS_DELAY = 14400;  // seconds
    static constexpr std::string_view TERMINAL_DATA_PROPERTY = "terminal_data";
    static constexpr std::string_view NOTIFICATIONS_DATA_PROPERTY = "notifications_data";

    // Billing status.
    static constexpr int ABS_NOT_INITIALIZED = 0;
    static constexpr int ABS_NOT_SUPPORTED = 1;
    static constexpr int ABS_LOADING_PRODUCTS_DETAILS = 2;
    static constexpr int ABS_LOADING_PRODUCTS_FAILED = 3;
    static constexpr int ABS_OK = 4;

    // In purchase-index order: eight credit packs, then the bronze, silver and gold tickets.
    static const std::vector<std::string>& productIDs();

    // The player's text for a purchase error code.
    static Message getDescriptionErrorId(int code);
    // The bonus credits a notification's payload brings: those of one of the
    // two weekly bonuses ({"chips": 1000} or {"chips": 2000}), else 0.
    static int bonusChips(const nlohmann::json& payload);
    // Whether a notification is one of the two weekly bonuses as registered
    // (its id, its payload and its period): the stored schedule holds no other.
    static bool isScheduledBonus(const LocalNotification& notification);

    using ClientFactory = std::function<std::unique_ptr<GameClient>(
        int displayWidth, int displayHeight, const std::optional<std::string>& record,
        GameClient::SaveFunction save, std::vector<std::string> productIds,
        GameClient::BuyFunction buy, double bonusInterval)>;
    // Null when this platform has no billing.
    using BillingFactory = std::function<std::unique_ptr<BillingService>()>;

    struct Services {
        Stage& stage;
        AssetCatalogue& catalogue;     // for the splash clip
        PropertiesHolder& properties;
        LocalNotifications* notifications;  // null: none on this platform
        BillingFactory billing;
        std::string publicKey;         // handed to billing unchanged, never written anywhere
        std::function<std::int64_t()> wallClockMs;  // UTC ms since 1970
        ClientFactory makeClient;
        // Runs once the client is shown: what the host held back until then
        // (notifications that came due while the game was closed) may come.
        std::function<void()> started = {};
    };

    explicit QuillonSlotsAndroid(Services services);
    ~QuillonSlotsAndroid();
    QuillonSlotsAndroid(const QuillonSlotsAndroid&) = delete;
    QuillonSlotsAndroid& operator=(const QuillonSlotsAndroid&) = delete;

    // Runs the start-up sequence; its steps finish as the store answers.
    void start();
    // Instead of start(): shows the splash with the reason the game cannot
    // start, and touches neither the store nor the host services.
    void refuse(const Message& reason);

    // Starts a purchase, or shows why it cannot start.
    void buyProduct(const std::string& productId);
    void onNotification(const nlohmann::json& payload);

    int androidBillingStatus() const { return billingStatus; }
    bool isStarted() const { return started; }
    GameClient* gameClient() const { return client.get(); }
    BillingService* billing() const { return billingService.get(); }
    MovieClip* splash() const { return preloader.get(); }
    PropertiesHolder& store() const { return services.properties; }
    // Requests made to the store whose answer has not arrived yet.
    int storeRequestsInFlight() const { return inFlight; }
    // Why start-up stopped (the store could not be used, or refuse()), or "".
    const std::string& startupFailure() const { return failure; }
    // What was wrong with the save when start-up stopped for it; none when
    // it did not (refuse(), or still starting, or started).
    const std::optional<PropertiesFault>& startupFault() const { return failureFault; }

private:
    void showSplash();
    void setSplashProgress(double fraction);
    void readMarker();
    void onMarkerRead(const std::optional<std::string>& value);
    void readTerminalData();
    void readHistory(const std::optional<std::string>& record);
    void keepRound(const GameRound& round);
    void createClient(const std::optional<std::string>& record);
    void saveTerminalData(const std::string& record);
    void registerNotifications();
    void scheduleBonus(int id, int weekDay, int hour, int minute, int chips);
    void initAndroidBilling();
    void subscribeBilling();
    void loadProducts();
    void showPrices();
    void onStoreError(const PropertiesEvent& event);
    void onTerminalDataRead(const std::optional<std::string>& record);
    // Start-up ends here: the splash shows `shown` in place of the progress.
    void stop(const std::string& reason, const Message& shown);
    void stopForTheSave(const std::string& reason, PropertiesFault fault);
    void countAnswers();
    void getValue(std::string_view name);
    void setValue(std::string_view name, const std::string& value);
    void readOnce(std::string_view name, std::function<void(const std::optional<std::string>&)> then);

    Services services;
    int billingStatus = ABS_NOT_INITIALIZED;
    std::vector<std::string> productIdList;
    std::map<std::string, ItemDetails> products;
    bool started = false;
    bool startedByNotification = false;
    nlohmann::json startedWithNotificationEvent;
    std::string failure;
    std::optional<PropertiesFault> failureFault;
    int errorListener = 0;
    std::vector<int> answerListeners;
    int inFlight = 0;
    std::shared_ptr<MovieClip> preloader;
    std::unique_ptr<BillingService> billingService;
    std::unique_ptr<GameClient> client;
};

}  // namespace qs
