/*
 * Turns credit counts, and balances in money units, into the text the player reads. Whole credits
 * go through grouped, which separates the digits with the marks kept in one shared NumberMarks, so
 * setNumberMarks affects later calls but not strings already made. The unit word comes from trn,
 * chosen by the count.
 */
#include "client/money_text.h"

#include "runtime/message.h"

namespace qs {

namespace {

NumberMarks& marksInUse() {
    static NumberMarks marks;
    return marks;
}

// The digits of a count, grouped in threes from the right.
std::string grouped(Money value) {
    const bool negative = value < 0;
    // Through the unsigned type, so that the most negative value has digits too.
    auto magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A mark goes in where a multiple of three digits remains: 1000 gets one before its second
        // digit, while at > 0 keeps 200000 from starting with one.
        if (at > 0 && (digits.size() - at) % 3 == 0) {
            text += numberMarks().grouping;
        }
        text += digits[at];
    }
    return negative ? "-" + text : text;
}

}  // namespace

const NumberMarks& numberMarks() { return marksInUse(); }

void setNumberMarks(NumberMarks marks) { marksInUse() = std::move(marks); }

std::string creditsAmount(Money credits) { return grouped(credits); }

namespace {

// The size without the sign, so that -1 takes the singular just as 1 does.
std::uint64_t countOf(Money credits) {
    return credits < 0 ? 0 - static_cast<std::uint64_t>(credits) : static_cast<std::uint64_t>(credits);
}

}  // namespace

std::string creditsWord(Money credits, UnitCase letters) {
    const std::uint64_t count = countOf(credits);
    return (letters == UnitCase::upper ? trn("CREDIT", "CREDITS", count) : trn("credit", "credits", count)).text();
}

std::string creditsText(Money credits, UnitCase letters) {
    const std::uint64_t count = countOf(credits);
    const std::string amount = creditsAmount(credits);
    return (letters == UnitCase::upper ? trn("%s CREDIT", "%s CREDITS", count, amount)
                                       : trn("%s credit", "%s credits", count, amount))
        .text();
}

// denomination must not be zero, since it divides units.
std::string balanceAmount(Money units, int denomination) {
    const Money whole = units / denomination;
    const Money part = units % denomination;
    if (part == 0) {
        return creditsAmount(whole);
    }
    // Hundredths of a credit, rounded towards zero as the whole part is.
    const Money hundredths = (part < 0 ? -part : part) * 100 / denomination;
    // A whole part of 0 carries no sign: -5 units at 100 to a credit give whole 0 and part -5,
    // written "-0.05".
    const std::string sign = units < 0 && whole == 0 ? "-" : "";
    return sign + creditsAmount(whole) + numberMarks().decimal + (hundredths < 10 ? "0" : "") +
           std::to_string(hundredths);
}

std::string balanceText(Money units, int denomination, UnitCase letters) {
    // Exactly one credit, of either sign, takes the singular; 150 units at 100 read "1.50
    // CREDITS", the 2 merely asking for the plural.
    const bool one = units == denomination || units == -denomination;
    return balanceAmount(units, denomination) + " " + creditsWord(one ? 1 : 2, letters);
}

}  // namespace qs
