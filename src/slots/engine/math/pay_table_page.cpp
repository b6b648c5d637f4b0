/*
 * Walks the pay table by symbol and then by count, so the fields come out in that order, and turns
 * each pay that is not zero into a credit amount.
 */
#include "slots/engine/math/pay_table_page.h"

namespace qs {

namespace {

bool paysNothing(const SlotTables& tables, int symbol) {
    for (const int pay : tables.payTable[symbol]) {
        if (pay != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<PayTableField> payTableFields(const SlotTables& tables, int betPerLine, int lines) {
    std::vector<PayTableField> fields;
    for (int symbol = 0; symbol < tables.symbolCount; ++symbol) {
        if (symbol == tables.triggerSymbol && paysNothing(tables, symbol)) {
            continue;
        }
        const bool anywhere = (tables.anywhereSymbols & symbolBit(symbol)) != 0;
        // A line made of wilds alone keeps multiplier 1, and anywhere pays take no line
        // multiplier, so neither gets a doubled field.
        const bool doubled = tables.wildDoubles && !anywhere && symbol != tables.wildSlotIndex;
        for (int count = 1; count <= 5; ++count) {
            if (tables.payTable[symbol][count - 1] == 0) {
                continue;  // a count that pays nothing has no row on the page
            }
            const std::string stem = "slot_" + std::to_string(symbol) + "_" + std::to_string(count);
            // A pay of 5 at bet 2 on 9 lines shows 90 for an anywhere symbol; otherwise 10, or 20
            // when doubled.
            const int value = tables.payTable[symbol][count - 1] * betPerLine * (anywhere ? lines : 1);
            fields.push_back({stem + "_txt", value});
            if (doubled) {
                fields.push_back({stem + "_double_txt", 2 * value});
            }
        }
    }
    return fields;
}

}  // namespace qs
