#pragma once

#include <string>

#include "account/money.h"

namespace qs {

// Every amount the player reads is written here, the same way on every page:
// whole credits with their digits grouped in threes ("200,000"), and the one
// unit word, credits.

// How the player's language writes numbers. English until the language in
// use gives its own marks (setNumberMarks is where they plug in).
struct NumberMarks {
    std::string grouping = ",";  // between groups of three digits
    std::string decimal = ".";
};
const NumberMarks& numberMarks();
void setNumberMarks(NumberMarks marks);

// The letters of the unit word: upper case on the game's labels and
// prompts, lower case inside a sentence.
enum class UnitCase { upper, lower };

// A count of credits: "0", "1,000", "-25".
std::string creditsAmount(Money credits);
// With the unit: "1 CREDIT", "1,000 CREDITS" (or "credit", "credits").
std::string creditsText(Money credits, UnitCase letters = UnitCase::upper);
// The unit word for a count, for a label beside an amount.
std::string creditsWord(Money credits, UnitCase letters = UnitCase::upper);

// A balance of money units (a credit is `denomination` of them) in credits:
// whole credits as creditsAmount writes them; a part of a credit, which only
// a save from before whole credits can hold, as two decimals ("25.50").
std::string balanceAmount(Money units, int denomination);
std::string balanceText(Money units, int denomination, UnitCase letters = UnitCase::upper);

}  // namespace qs
