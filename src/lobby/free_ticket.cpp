/*
 * Works out how long the free ticket still has to wait, from the server time and the time of the
 * last one. refreshFreeTicket does so for an account and stores a new start where none was set.
 */
#include "lobby/free_ticket.h"

#include <cmath>

#include "account/terminal.h"

namespace qs {

FreeTicketState freeTicketState(std::int64_t serverTime, std::int64_t lastFreeTicketTime, double interval) {
    FreeTicketState state;
    if (serverTime > 0 && lastFreeTicketTime <= 0) {
        state.restarted = true;
        // The period starts now, so the check below gives notYet for this call.
        lastFreeTicketTime = serverTime;
    }
    if (serverTime == 0 || lastFreeTicketTime >= serverTime) {
        state.countdown = FreeTicketState::notYet;
        return state;
    }
    // Last ticket at 1000 with an interval of 600.5: at 1600 half a second is left and the
    // countdown is 1, at 1601 it is ready.
    const double left = static_cast<double>(lastFreeTicketTime) + interval - static_cast<double>(serverTime);
    // A fraction of a second still left is a second still to wait, never "ready".
    state.countdown = left > 0 ? static_cast<std::int64_t>(std::ceil(left)) : FreeTicketState::ready;
    return state;
}

Message offlineReasonText(SyncTimer::Offline reason) {
    switch (reason) {
        case SyncTimer::Offline::notSetUp: return tr("NOT SET UP");
        case SyncTimer::Offline::noConnection: return tr("NO CONNECTION");
        case SyncTimer::Offline::badAnswer: return tr("BAD ANSWER");
        case SyncTimer::Offline::none: break;
    }
    return {};
}

FreeTicketState refreshFreeTicket(std::int64_t serverTime, Terminal& account, double interval) {
    FreeTicketState state = freeTicketState(serverTime, account.cardsBonusProperties.lastFreeTicketTime(), interval);
    if (state.restarted) {
        account.apply({.freeTicketTime = serverTime});
    }
    return state;
}

}  // namespace qs
