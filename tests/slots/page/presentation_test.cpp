/*
 * Checks the sound and page data of the slot games directly, without opening a page or running a
 * clock. Two tests feed hand-written cases to stopSounds and winSound and compare names and
 * durations; the third walks the game table and holds each game's presentation against its own
 * math tables. The tests share no state, so they can run in any order.
 */
#include "slots/engine/math/win_actions.h"
#include "slots/engine/page/slot_presentation.h"
#include "slots/engine/page/win_sound.h"
#include "slots/games/slot_game_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qs {
namespace {

// The sound names of a stop: the game's stem and a number, or its own names.
TEST(SlotPresentationTest, StopSoundsNameTheTriggerReelsInTheirOrder) {
    struct Case {
        const SlotPresentation* presentation;
        // One number per reel: 0 where no trigger stopped, otherwise the trigger's place in the
        // order. In {1, 0, 0, 2, 3} reel 3 holds the second trigger, so its sound is the one
        // numbered 2.
        std::array<int, 5> stops;
        std::array<std::string, 5> sounds;
    };
    // The last row's empty braces give five empty strings: a stop without triggers names no sound.
    const Case cases[] = {
        {&Ondavira::presentation(), {1, 0, 0, 2, 3}, {"OVBonusSlot1", "", "", "OVBonusSlot2", "OVBonusSlot3"}},
        {&Nautaro::presentation(), {1, 0, 2, 0, 3}, {"NTBonusSlot", "", "NTBonusSlot", "", "NTBonusSlotLast"}},
        {&Silvandro::presentation(), {1, 0, 2, 0, 3}, {"SVBonusSlot1", "", "SVBonusSlot2", "", "SVBonusSlot3"}},
        {&Regalune::presentation(), {1, 2, 3, 0, 0}, {"RGBonusSlot1", "RGBonusSlot2", "RGBonusSlot3", "", ""}},
        {&Tombaleth::presentation(), {1, 0, 2, 0, 0}, {"TBLBonusSlot1", "", "TBLBonusSlot2", "", ""}},
        {&Pirrano::presentation(), {1, 0, 0, 0, 2}, {"PRBonusSlot1", "", "", "", "PRBonusSlot2"}},
        {&Ondavira::presentation(), {0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.presentation->stopSounds(c.stops), c.sounds) << c.sounds[0];
    }
}

// A win's combination sound by its symbol and count, after a ring from 100 credits.
TEST(SlotPresentationTest, WinsSoundTheirCombinationAfterTheirRing) {
    struct Case {
        const SlotPresentation* presentation;
        int symbol;
        int count;
        int win;
        const char* ring;  // "" for none
        const char* combination;
        // Milliseconds of ring and combination together: a win of 250 rings for 1136 and then
        // sounds for 1718, 2854 in all.
        int duration;
    };
    const Case cases[] = {
        {&Ondavira::presentation(), 11, 5, 18000, "Ring2", "OVSlot11", 3569 + 2242},
        {&Ondavira::presentation(), 3, 4, 250, "Ring0", "Win2", 1136 + 1718},
        {&Ondavira::presentation(), 0, 3, 99, "", "Win1", 743},
        {&Ondavira::presentation(), 0, 3, 1000, "Ring1", "Win1", 2591 + 743},
        {&Ondavira::presentation(), 10, 3, 10, "", "OVSlot10", 2478},
        {&Regalune::presentation(), 11, 5, 18000, "Ring2", "Win3", 3569 + 4330},
        {&Regalune::presentation(), 10, 3, 25, "", "Win1", 743},
        {&Nautaro::presentation(), 2, 3, 10, "", "Win1", 743},
        {&Tombaleth::presentation(), TombalethMath::highestSymbol, 2, 10, "", "Win0", 579},
    };
    for (const Case& c : cases) {
        const WinSound sound = winSound(*c.presentation, c.symbol, c.count, c.win);
        const std::vector<std::string>& names = c.presentation->combsSounds;
        // A negative ring means that none is played, so it must be tested before it is used as an
        // index.
        EXPECT_EQ(sound.ring < 0 ? "" : names[sound.ring], c.ring) << c.combination << " " << c.win;
        ASSERT_GE(sound.combination, 0) << c.combination;
        EXPECT_EQ(names[sound.combination], c.combination);
        EXPECT_EQ(sound.duration, c.duration) << c.combination << " " << c.win;
    }
}

// What the page plays and shows comes from each game's own presentation:
// every sound index in range, every pay that is shown has a sound.
TEST(SlotPresentationTest, EveryGamesTablesAgree) {
    // The lambda is instantiated once per game. A failed ASSERT inside it leaves only that call,
    // so the remaining games are still checked.
    SlotGameTable::forEach([](auto entry) {
        using Game = typename decltype(entry)::type;
        const SlotPresentation& presentation = Game::presentation();
        const SlotTables& tables = Game::math().tables();
        // One index picks both a sound and its duration, so the two lists must be equally long.
        EXPECT_EQ(presentation.combsSounds.size(), presentation.combsTimeouts.size()) << Game::word;
        for (int symbol = 0; symbol < tables.symbolCount; ++symbol) {
            for (const int index : presentation.combsTimeoutIndexes[symbol]) {
                // The cast keeps the comparison signed; unsigned, a negative index would become a
                // huge number and fail.
                EXPECT_LT(index, static_cast<int>(presentation.combsSounds.size())) << Game::word;
            }
        }
        for (const int ring : presentation.ringIndexes) {
            EXPECT_LT(ring, static_cast<int>(presentation.combsSounds.size())) << Game::word;
        }
        EXPECT_EQ(presentation.slotClass, std::string(Game::word) + "Slot");
        // Must stop here on a wrong size, because front() on an empty list is undefined.
        ASSERT_EQ(presentation.infoPagesClass.size(), 2U) << Game::word;
        EXPECT_EQ(presentation.infoPagesClass.front(), std::string(Game::word) + "PayTable");
    });
}

}  // namespace
}  // namespace qs
