// Any text read as the account record must save to a text that reads back to
// the same account: parse -> save -> parse is a fixed point, and the account
// built from the text saves exactly what the parser's record saves.

#include "account/account_record.h"
#include "account/terminal.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what, const std::string& saved) {
    if (!holds) {
        std::fprintf(stderr, "%s: saved \"%s\"\n", what, saved.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const qs::AccountRecord first = qs::parseAccountRecord(text);
    const std::string saved = qs::formatAccountRecord(first);
    const qs::AccountRecord second = qs::parseAccountRecord(saved);
    require(std::isfinite(first.bank.units()), "bank not finite", saved);
    require(second == first, "record changed on reading its save", saved);
    require(qs::formatAccountRecord(second) == saved, "save changed on the second round", saved);
    require(first.cardsBonus.bronzeTicketsCount >= 0 && first.cardsBonus.lastFreeTicketTime >= -1,
            "tickets out of range", saved);

    const qs::Terminal terminal(text, {});
    require(terminal.record() == saved, "account saves another record", saved);
    return 0;
}
