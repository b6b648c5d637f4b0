#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qs {

// The tables of the cards bonus: the value behind each of the sixteen value
// slots, and which input code picks which card. Cards lie in a 4x4 grid,
// card i at column i % 4 and row i / 4 from the top left; the codes follow
// the control panel's layout (row r: the (r + 2)-th button from the top of
// each side; columns 0 and 1 the short and long code of the left button,
// columns 2 and 3 the long and short code of the right one).
struct CardsBonusTables {
    static constexpr int cardsCount = 16;
    static constexpr int columns = 4;
    static constexpr int freeTicket = 0;  // ticket indexes 0..3: free, bronze, silver, gold
    static constexpr int ticketsCount = 4;

    static constexpr std::array<int, cardsCount> cardsWins{1000, 50,  100, 200, 125, 300, 50,  125,
                                                           500,  100, 50,  200, 125, 300, 100, 125};
    // The card each input code picks, -1 for none.
    static constexpr std::array<int, 20> buttonsCardsIndexes{-1, 3,  -1, 0, 4,  8,  12, 15, 11, 7,
                                                             -1, 2,  -1, 1, 5,  9,  13, 14, 10, 6};
    // The input code a touch on each card sends.
    static constexpr std::array<int, cardsCount> cardsButtonsIndexes{3,  13, 11, 1,  4,  14, 19, 9,
                                                                     5,  15, 18, 8,  6,  16, 17, 7};

    // The card an input code picks, -1 for none (codes outside 0..19 too).
    static int cardForCode(int code);
};

// The win message: a bought ticket reads "value x multiplier = win", the
// free ticket the win alone.
std::string cardsBonusWinText(int ticket, int value, std::int64_t win);

}  // namespace qs
