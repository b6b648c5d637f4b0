#pragma once

#include "slots/engine/math/slot_tables.h"

#include <string>
#include <vector>

namespace qs {

// One text field of a game's pay table page and the amount it shows, in credits.
struct PayTableField {
    std::string name;  // "slot_" + symbol + "_" + count + "_txt", or "..._double_txt"
    int value = 0;
};

// The fields of the pay table page at a bet and a number of lines, one per
// count that pays: symbols paying anywhere show multiples of the total bet,
// others of the bet per line, with a doubled field where a wild doubles the
// pay; a trigger symbol that pays nothing at all is left to the artwork.
std::vector<PayTableField> payTableFields(const SlotTables& tables, int betPerLine, int lines);

}  // namespace qs
