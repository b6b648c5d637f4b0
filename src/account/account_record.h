#pragma once

#include "account/bank.h"
#include "account/money.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qs {

// Ticket counts and free-ticket time of the cards bonus, as saved: four
// integers joined by ",". The sub-record is taken whole or not at all.
struct CardsBonusRecord {
    int bronzeTicketsCount = 0;
    int silverTicketsCount = 0;
    int goldTicketsCount = 0;
    std::int64_t lastFreeTicketTime = -1;  // server time in seconds, -1 = never

    bool operator==(const CardsBonusRecord&) const = default;
};

// The bought tickets of a kind: 0 bronze, 1 silver, 2 gold; std::out_of_range for another.
int& ticketsOfKind(CardsBonusRecord& record, int kind);
int ticketsOfKind(const CardsBonusRecord& record, int kind);

CardsBonusRecord parseCardsBonusRecord(std::string_view text);
std::string formatCardsBonusRecord(const CardsBonusRecord& record);

// The account as saved under "terminal_data": five fields joined by "#".
// Each field that is missing or unreadable takes its default on its own; a
// balance beyond maxRecordBalance either way reads as that limit.
struct AccountRecord {
    Money credits = 10000;  // money units, uncollected wins included
    Bank bank;              // uncollected wins taken out
    CardsBonusRecord cardsBonus;
    int firstDeposit = 0;   // 0 or 1
    int allinCounter = -1;  // -1, or 0 and up

    bool operator==(const AccountRecord&) const = default;
};

AccountRecord parseAccountRecord(std::string_view text);
// Whether the record's balance reads as itself (within maxRecordBalance
// either way), so that no money is changed by reading it: the game refuses
// a save it does not hold, rather than cut its balance.
bool holdsKeptBalance(std::string_view text);
std::string formatAccountRecord(const AccountRecord& record);

}  // namespace qs
