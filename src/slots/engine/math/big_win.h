#pragma once

#include "account/money.h"

namespace qs {

// How a win is celebrated, by its size against the total bet of its spin
// (lines x bet per line): at least 15 times a big win, 50 times a mega win,
// 100 times an epic win. The celebration is presentation only.
enum class BigWinLevel { none = 0, big = 1, mega = 2, epic = 3 };

inline constexpr Money bigWinTimes = 15;
inline constexpr Money megaWinTimes = 50;
inline constexpr Money epicWinTimes = 100;

constexpr BigWinLevel bigWinLevel(Money win, Money totalBet) {
    if (totalBet <= 0 || win < bigWinTimes * totalBet) {
        return BigWinLevel::none;
    }
    return win >= epicWinTimes * totalBet ? BigWinLevel::epic
           : win >= megaWinTimes * totalBet ? BigWinLevel::mega
                                            : BigWinLevel::big;
}

}  // namespace qs
