/*
 * Checks AwayNotices, which shows desktop notices about a bonus or a free ticket to a player who
 * is not looking. A recording notifier collects the notices, and three callbacks report whether
 * the player looks, whether notices are enabled and how long the ticket still takes. Time moves
 * only through loop.advance, so long waits pass at once.
 */
#include "app/away_notices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lobby/free_ticket.h"
#include "runtime/clock.h"

namespace qs {
namespace {

class RecordingNotifier : public DesktopNotifier {
public:
    void show(const DesktopNotice& notice) override { shown.push_back(notice); }
    std::vector<DesktopNotice> shown;
};

// The notices over a manual clock; the free ticket is ready at readyAtMs
// (a countdown in whole seconds, as the lobby's), or never while offline.
class AwayNoticesTest : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    RecordingNotifier notifier;
    bool looks = false;
    bool enabled = true;
    bool offline = false;
    std::int64_t readyAtMs = 3 * 3600 * 1000;
    // Declared last and so destroyed first, while the loop and the notifier it was given still
    // exist.
    std::unique_ptr<AwayNotices> notices;

    std::int64_t countdown() const {
        if (offline) {
            return FreeTicketState::notYet;
        }
        // Rounded up, so that the countdown reaches ready only when the time has truly come: with
        // 500 ms left it still says 1 second.
        const std::int64_t left = readyAtMs - loop.now();
        return left > 0 ? (left + 999) / 1000 : FreeTicketState::ready;
    }
    void start() {
        // The callbacks read the fixture's fields when called, so a test can change them after the
        // start.
        notices = std::make_unique<AwayNotices>(
            loop, notifier, "file:///icon.svg",
            AwayNotices::Watch{[this] { return looks; }, [this] { return enabled; }, [this] { return countdown(); }});
    }
};

TEST_F(AwayNoticesTest, ABonusIsToldOnlyToAPlayerAwayWithTheSwitchOn) {
    struct Case {
        bool looks;
        bool enabled;
        std::size_t told;
    };
    for (const Case test : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 0}, Case{true, false, 0}}) {
        notifier.shown.clear();
        looks = test.looks;
        enabled = test.enabled;
        start();
        notices->bonusArrived(1000);
        EXPECT_EQ(notifier.shown.size(), test.told) << "looks " << test.looks << ", enabled " << test.enabled;
    }
    ASSERT_EQ(notifier.shown.size(), 0u);
    looks = false;
    enabled = true;
    // Uses the object started with the player looking and the switch off; the notice appears
    // because both are asked for again as the bonus arrives.
    notices->bonusArrived(2000);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].summary, "Bonus is ready!");
    EXPECT_NE(notifier.shown[0].body.find("2,000 bonus credits"), std::string::npos);
    EXPECT_EQ(notifier.shown[0].icon, "file:///icon.svg");
}

TEST_F(AwayNoticesTest, ATicketThatBecomesReadyIsToldOnceWhenItsWaitEnds) {
    readyAtMs = 90500;
    start();
    // At 90000 ms the ticket is still 500 ms away. The next 2000 ms pass its time, and the ten
    // minutes after that must not repeat the notice.
    loop.advance(90000);
    EXPECT_TRUE(notifier.shown.empty());
    loop.advance(2000);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].summary, "Free ticket is ready!");
    loop.advance(10 * 60000);
    EXPECT_EQ(notifier.shown.size(), 1u);
}

TEST_F(AwayNoticesTest, ATicketReadyAtTheStartOrWhenTheTimeFirstArrivesIsNoNews) {
    readyAtMs = 0;
    start();
    loop.advance(5 * 60000);
    // The ticket comes due while offline: the clock goes from 5 to 15 minutes and passes its time
    // at 10. Back online, the first answer is already ready, with no countdown seen before it, so
    // there is nothing to announce.
    offline = true;
    readyAtMs = 10 * 60000;
    loop.advance(10 * 60000);
    offline = false;
    loop.advance(5 * 60000);
    EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(AwayNoticesTest, AReadyTicketIsNotToldToAPlayerWhoLooks) {
    readyAtMs = 5000;
    looks = true;
    start();
    loop.advance(10000);
    EXPECT_TRUE(notifier.shown.empty());
}

}  // namespace
}  // namespace qs
