/*
 * Turns the account's saved text into a record and back. Reading splits on "#" and then, for the
 * cards bonus, on ",", and brings the numbers into range; writing joins the same fields in the
 * same order, so the two directions must be changed together. A bad account field costs only
 * itself, while a bad cards bonus part resets that whole sub-record.
 */
#include "account/account_record.h"

#include "account/number_text.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qs {

namespace {

// Yields one part more than there are separators, empty ones included: "a##b" gives "a", "" and
// "b", and empty text gives one empty part. The parts are views into `text`, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

int saturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<std::int64_t> field(const std::vector<std::string_view>& fields, std::size_t index) {
    if (index >= fields.size()) {
        return std::nullopt;
    }
    return parseLeadingInteger(fields[index]);
}

}  // namespace

int& ticketsOfKind(CardsBonusRecord& record, int kind) {
    switch (kind) {
        case 0: return record.bronzeTicketsCount;
        case 1: return record.silverTicketsCount;
        case 2: return record.goldTicketsCount;
        default: throw std::out_of_range("no bought ticket of kind " + std::to_string(kind));
    }
}

int ticketsOfKind(const CardsBonusRecord& record, int kind) {
    // The cast only shares the switch and its exception; the record is read, not written.
    return ticketsOfKind(const_cast<CardsBonusRecord&>(record), kind);
}

CardsBonusRecord parseCardsBonusRecord(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, ',');
    if (parts.size() != 4) {
        return {};
    }
    std::int64_t values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<std::int64_t> value = parseLeadingInteger(parts[i]);
        // The three counts start at 0, but the time may be -1 for never. So "5,0,2,-1" is taken,
        // while "5,-1,2,100" gives the defaults for all four.
        const std::int64_t lowest = i < 3 ? 0 : -1;
        if (!value || *value < lowest) {
            return {};
        }
        values[i] = *value;
    }
    return {saturateToInt(values[0]), saturateToInt(values[1]), saturateToInt(values[2]), values[3]};
}

std::string formatCardsBonusRecord(const CardsBonusRecord& record) {
    return std::to_string(record.bronzeTicketsCount) + "," + std::to_string(record.silverTicketsCount) + "," +
           std::to_string(record.goldTicketsCount) + "," + std::to_string(record.lastFreeTicketTime);
}

AccountRecord parseAccountRecord(std::string_view text) {
    const std::vector<std::string_view> fields = split(text, '#');
    AccountRecord record;
    if (const auto credits = field(fields, 0)) {
        record.credits = std::clamp<Money>(*credits, -maxRecordBalance, maxRecordBalance);
    }
    if (fields.size() > 1) {
        if (const auto bank = parseLeadingReal(fields[1])) {
            record.bank = Bank(*bank);
        }
    }
    if (fields.size() > 2) {
        record.cardsBonus = parseCardsBonusRecord(fields[2]);
    }
    // Compares the text exactly, so "01" reads as 0, as does a missing field.
    record.firstDeposit = fields.size() > 3 && fields[3] == "1" ? 1 : 0;
    // A negative counter leaves the default -1 in place.
    if (const auto counter = field(fields, 4); counter && *counter >= 0) {
        record.allinCounter = saturateToInt(*counter);
    }
    return record;
}

bool holdsKeptBalance(std::string_view text) {
    const std::optional<std::int64_t> credits = field(split(text, '#'), 0);
    // An unreadable balance counts as held, since parsing then uses the default and cuts nothing.
    // The limits must match the clamp in parseAccountRecord.
    return !credits || (*credits >= -maxRecordBalance && *credits <= maxRecordBalance);
}

// Any firstDeposit other than 1 is written as "0", the form the parser reads back.
std::string formatAccountRecord(const AccountRecord& record) {
    return std::to_string(record.credits) + "#" + formatReal(record.bank.units()) + "#" +
           formatCardsBonusRecord(record.cardsBonus) + "#" + (record.firstDeposit == 1 ? "1" : "0") + "#" +
           std::to_string(record.allinCounter);
}

}  // namespace qs
