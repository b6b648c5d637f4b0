#pragma once

#include "account/account_record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qs {

// The cards-bonus part of the account: bought tickets and the start of the
// current free-ticket period. Changing a ticket count does not save by itself;
// whoever changes one saves the account afterwards.
class CardsBonusProperties {
public:
    // A sub-record that is not four valid integers gives 0, 0, 0, -1.
    CardsBonusProperties(std::function<void()> save, std::string_view record);
    CardsBonusProperties(std::function<void()> save, const CardsBonusRecord& record);

    int bronzeTicketsCount = 0;  // 0 and up
    int silverTicketsCount = 0;
    int goldTicketsCount = 0;

    // Server time in seconds when the free-ticket period last started, -1 = never.
    std::int64_t lastFreeTicketTime() const { return freeTicketTime; }
    // Always saves, even when the time does not change.
    void setLastFreeTicketTime(std::int64_t seconds);

    CardsBonusRecord record() const;
    std::string toString() const { return formatCardsBonusRecord(record()); }

private:
    std::function<void()> save;
    std::int64_t freeTicketTime = -1;
};

}  // namespace qs
