#include "app/away_notices.h"

#include "client/money_text.h"

#include <algorithm>
#include <utility>

#include "lobby/free_ticket.h"
#include "runtime/message.h"

namespace qs {

namespace {

constexpr std::int64_t longestLookMs = 60000;  // a ticket's wait is looked at again within a minute
constexpr std::int64_t timeLookMs = 5000;      // without the time yet: soon after it comes

}  // namespace

AwayNotices::AwayNotices(EventLoop& eventLoop, DesktopNotifier& desktop, std::string iconAddress, Watch watched)
    : loop(eventLoop), notifier(desktop), icon(std::move(iconAddress)), watch(std::move(watched)) {
    lookAtTicket();
}

AwayNotices::~AwayNotices() { loop.cancel(nextLook); }

DesktopNotice AwayNotices::bonusNotice(int chips, const std::string& icon) {
    return {tr("Bonus is ready!").text(),
            tr("%s bonus credits have been added to your balance in Quillon Slots.", creditsAmount(chips)).text(), icon};
}

DesktopNotice AwayNotices::ticketNotice(const std::string& icon) {
    return {tr("Free ticket is ready!").text(), tr("Your free cards-bonus ticket is waiting in the lobby of Quillon Slots.").text(),
            icon};
}

void AwayNotices::bonusArrived(int chips) {
    if (chips > 0) {
        tell(bonusNotice(chips, icon));
    }
}

void AwayNotices::tell(const DesktopNotice& notice) {
    if (watch.enabled() && !watch.playerLooks()) {
        notifier.show(notice);
    }
}

// Only a ticket seen on its way and then ready is news: one ready already
// at the start, or when the time first arrives, is on the lobby's screen.
void AwayNotices::lookAtTicket() {
    const std::int64_t countdown = watch.ticketCountdown();
    if (ticketCounting && countdown == FreeTicketState::ready) {
        tell(ticketNotice(icon));
    }
    ticketCounting = countdown > 0;
    const std::int64_t wait = countdown == FreeTicketState::notYet ? timeLookMs
                              : ticketCounting ? std::clamp<std::int64_t>(countdown * 1000, 1000, longestLookMs)
                                               : longestLookMs;
    nextLook = loop.setTimeout(wait, [this] { lookAtTicket(); });
}

}  // namespace qs
