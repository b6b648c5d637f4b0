#pragma once

#include <cstdint>

#include "client/sync_timer.h"

namespace qs {

class CardsBonusProperties;

// Where the free cards-bonus ticket stands on the server clock.
struct FreeTicketState {
    static constexpr std::int64_t notYet = -1;  // no server time, or the period only just began
    static constexpr std::int64_t ready = 0;

    // notYet, ready, or the seconds left until the ticket is ready.
    std::int64_t countdown = notYet;
    // The stored period start had to be moved to the server time.
    bool restarted = false;
};

// The rule the lobby and the cards bonus share. serverTime 0 means no time
// has been received. A stored start that is unset (0 or less) or later than
// the server time restarts the period now, and the caller must store it.
FreeTicketState freeTicketState(std::int64_t serverTime, std::int64_t lastFreeTicketTime, double interval);

// The short reason a ticket shows under "OFFLINE" while the time service
// cannot give the time; "" for none.
const char* offlineReasonText(SyncTimer::Offline reason);

// freeTicketState, with a restart written to the ticket record (which saves
// the account).
FreeTicketState refreshFreeTicket(std::int64_t serverTime, CardsBonusProperties& tickets, double interval);

}  // namespace qs
