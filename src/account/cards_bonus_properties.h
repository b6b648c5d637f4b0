#pragma once

#include "account/account_record.h"

#include <cstdint>
#include <string>

namespace qs {

class Terminal;

// The cards-bonus part of the account: bought tickets and the start of the
// current free-ticket period. Read here; changed only by the account's apply
// (Terminal::apply), which saves.
class CardsBonusProperties {
public:
    static constexpr int boughtTicketKinds = 3;  // bronze, silver, gold

    explicit CardsBonusProperties(const CardsBonusRecord& record) : values(record) {}

    int bronzeTicketsCount() const { return values.bronzeTicketsCount; }  // 0 and up
    int silverTicketsCount() const { return values.silverTicketsCount; }
    int goldTicketsCount() const { return values.goldTicketsCount; }
    // Bought tickets of a kind: 0 bronze, 1 silver, 2 gold.
    int ticketsCount(int kind) const { return ticketsOfKind(values, kind); }
    // Server time in seconds when the free-ticket period last started, -1 = never.
    std::int64_t lastFreeTicketTime() const { return values.lastFreeTicketTime; }

    const CardsBonusRecord& record() const { return values; }
    std::string toString() const { return formatCardsBonusRecord(values); }

private:
    friend class Terminal;

    CardsBonusRecord values;
};

}  // namespace qs
