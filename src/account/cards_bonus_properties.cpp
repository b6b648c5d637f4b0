/*
 * Keeps the cards-bonus values in memory, starting from a parsed record, and hands them back as
 * one through record().
 */
#include "account/cards_bonus_properties.h"

#include <utility>

namespace qs {

CardsBonusProperties::CardsBonusProperties(std::function<void()> saveFunction, std::string_view text)
    : CardsBonusProperties(std::move(saveFunction), parseCardsBonusRecord(text)) {}

// The members are set directly, so construction does not call the save function.
CardsBonusProperties::CardsBonusProperties(std::function<void()> saveFunction, const CardsBonusRecord& parsed)
    : bronzeTicketsCount(parsed.bronzeTicketsCount),
      silverTicketsCount(parsed.silverTicketsCount),
      goldTicketsCount(parsed.goldTicketsCount),
      save(std::move(saveFunction)),
      freeTicketTime(parsed.lastFreeTicketTime) {}

// The time is stored before save runs, so a callback that reads record() sees the new value. An
// empty function is skipped, as calling it would throw.
void CardsBonusProperties::setLastFreeTicketTime(std::int64_t seconds) {
    freeTicketTime = seconds;
    if (save) {
        save();
    }
}

CardsBonusRecord CardsBonusProperties::record() const {
    return {bronzeTicketsCount, silverTicketsCount, goldTicketsCount, freeTicketTime};
}

}  // namespace qs
