#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/desktop_notifier.h"
#include "runtime/event_loop.h"

namespace qs {

// Tells a player who is not looking at the game what waits for them, through
// the desktop's notifications: a weekly bonus that arrived and a free ticket
// that became ready. Nothing while the player looks (the game shows it
// itself), nor while the settings' switch is off.
class AwayNotices {
public:
    struct Watch {
        std::function<bool()> playerLooks;  // the window is seen and has the keyboard
        std::function<bool()> enabled;      // the settings' switch
        // The free ticket's FreeTicketState countdown: notYet, ready or the
        // seconds left.
        std::function<std::int64_t()> ticketCountdown;
    };

    // Looks at the ticket at once and then as its countdown says: at its
    // end, at least once a minute, every 5 s while the time is not known.
    // The loop and the notifier outlive this.
    AwayNotices(EventLoop& loop, DesktopNotifier& notifier, std::string icon, Watch watch);
    ~AwayNotices();
    AwayNotices(const AwayNotices&) = delete;
    AwayNotices& operator=(const AwayNotices&) = delete;

    // A weekly bonus of `chips` credits was added while the game runs.
    void bonusArrived(int chips);

    static DesktopNotice bonusNotice(int chips, const std::string& icon);
    static DesktopNotice ticketNotice(const std::string& icon);

private:
    void lookAtTicket();
    void tell(const DesktopNotice& notice);

    EventLoop& loop;
    DesktopNotifier& notifier;
    std::string icon;
    Watch watch;
    bool ticketCounting = false;  // at the last look, the ticket was on its way
    TimerId nextLook = 0;
};

}  // namespace qs
