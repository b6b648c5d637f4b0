#pragma once

#include <cstdint>

#include "client/sync_timer.h"
#include "runtime/message.h"

namespace qs {

class Terminal;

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
// has been received. A stored start that is unset (0 or less) restarts the
// period now, and the caller must store it. A start later than the server
// time holds: the clock only moves forward, so a time service that steps
// back neither restarts nor shortens the period, and no sequence of answers
// gives more tickets than the latest time allows. The ticket waits until the
// server time passes the start.
FreeTicketState freeTicketState(std::int64_t serverTime, std::int64_t lastFreeTicketTime, double interval);

// The short reason a ticket shows under "OFFLINE" while the time service
// cannot give the time; "" for none.
Message offlineReasonText(SyncTimer::Offline reason);

// freeTicketState of the account's tickets, with a restart applied to the
// account (which saves it).
FreeTicketState refreshFreeTicket(std::int64_t serverTime, Terminal& account, double interval);

}  // namespace qs
