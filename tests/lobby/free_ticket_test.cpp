/*
 * Exercises the free ticket clock, first as the plain rule freeTicketState, then through
 * refreshFreeTicket, which applies the rule to a Terminal and stores a restarted period there.
 * Taking a ticket is a separate step: the caller applies a change whose time becomes the next
 * start. The fixture counts saves, so a refresh that moves the start can be told from one that
 * leaves it alone.
 */
#include "lobby/free_ticket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include <string>

#include "account/terminal.h"

namespace qs {
namespace {

// In seconds, like the server times: four hours.
constexpr double interval = 14400;
constexpr std::int64_t T = 1'800'000'000;

struct FreeTicketCase {
    const char* what;
    std::int64_t serverTime;
    std::int64_t lastFreeTicketTime;
    std::int64_t countdown;
    bool restarted;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const FreeTicketCase& c, std::ostream* out) { *out << c.what; }

class FreeTicketRule : public testing::TestWithParam<FreeTicketCase> {};

TEST_P(FreeTicketRule, GivesTheCountdownAndWhetherThePeriodRestarts) {
    const FreeTicketCase& c = GetParam();
    const FreeTicketState state = freeTicketState(c.serverTime, c.lastFreeTicketTime, interval);
    EXPECT_EQ(state.countdown, c.countdown);
    EXPECT_EQ(state.restarted, c.restarted);
}

// A server time of 0 means unknown and restarts nothing, whatever start is stored; with a known
// time, a start of -1 or 0 counts as unset. Otherwise the countdown is the interval less the time
// elapsed: T + 14399 leaves 1 and T + 14400 is ready. Zero elapsed seconds give notYet, not 14400.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeTicketRule,
    testing::Values(FreeTicketCase{"no server time, never set", 0, -1, FreeTicketState::notYet, false},
                    FreeTicketCase{"no server time, set long ago", 0, 100, FreeTicketState::notYet, false},
                    FreeTicketCase{"first known time restarts an unset period", T, -1, FreeTicketState::notYet, true},
                    FreeTicketCase{"a ticket spent without server time stored 0", T, 0, FreeTicketState::notYet, true},
                    FreeTicketCase{"a start in the future holds", T, T + 50, FreeTicketState::notYet, false},
                    FreeTicketCase{"same second as the start", T, T, FreeTicketState::notYet, false},
                    FreeTicketCase{"one second after the start", T + 1, T, 14399, false},
                    FreeTicketCase{"one second before ready", T + 14399, T, 1, false},
                    FreeTicketCase{"exactly one interval later", T + 14400, T, FreeTicketState::ready, false},
                    FreeTicketCase{"long after", T + 100000, T, FreeTicketState::ready, false}),
    [](const testing::TestParamInfo<FreeTicketCase>& info) { return "case" + std::to_string(info.index); });

// A fresh account that counts its saves.
struct RefreshFreeTicket : testing::Test {
    int saves = 0;
    RandomSource random{1};
    // Declared last because members are initialised in order: the counter and the random source
    // must exist before the Terminal that is given them.
    Terminal account{std::nullopt, [this](const std::string&) { ++saves; }, random, {}};
};

TEST_F(RefreshFreeTicket, StoresTheRestartAndSavesOnce) {
    refreshFreeTicket(T, account, interval);
    EXPECT_EQ(account.cardsBonusProperties.lastFreeTicketTime(), T);
    EXPECT_EQ(saves, 1);
    // Counts from the start stored by the first call, 14400 - 1, and has nothing new to save.
    const FreeTicketState next = refreshFreeTicket(T + 1, account, interval);
    EXPECT_EQ(next.countdown, 14399);
    EXPECT_EQ(saves, 1);
}

// A ticket is taken whenever one is ready; the starts then only grow, each a
// full interval after the one before, so however the answers step back and
// forth no more tickets come than the latest answer allows.
TEST_F(RefreshFreeTicket, AServiceSteppingBackAndForthGivesNoMoreTicketsThanItsLatestTimeAllows) {
    // An integer copy of the interval, so that the division below drops any part of a period.
    constexpr std::int64_t fourHours = 14400;
    const auto ticketsTaken = [](const std::vector<std::int64_t>& answers) {
        RandomSource source{1};
        Terminal player{std::nullopt, [](const std::string&) {}, source, {}};
        int taken = 0;
        for (const std::int64_t time : answers) {
            if (refreshFreeTicket(time, player, interval).countdown == FreeTicketState::ready) {
                // The time of taking becomes the new start, so the next ticket is due a full
                // interval after it.
                player.apply({.freeTicketTime = time});
                ++taken;
            }
        }
        return taken;
    };
    std::vector<std::int64_t> alternating;
    for (int i = 0; i < 20; ++i) {
        alternating.push_back(T + (i % 2) * fourHours + i * 30);  // T0, T0 + 4 h, T0 + 1 min, ...
    }
    // The first answer only starts the period. The second, T + 14430, is ready and moves the start
    // there; the largest later answer, T + 14970, is just 540 seconds on, and the small ones lie
    // before the start and change nothing.
    EXPECT_EQ(ticketsTaken(alternating), 1);

    std::mt19937 generator(7);
    std::uniform_int_distribution<std::int64_t> times(T, T + 3 * fourHours + fourHours / 2);
    for (int sequence = 0; sequence < 200; ++sequence) {
        std::vector<std::int64_t> answers(40);
        for (std::int64_t& time : answers) {
            time = times(generator);
        }
        const std::int64_t latest = *std::max_element(answers.begin(), answers.end());
        // The bound runs from the first answer, not from T, because that answer starts the fresh
        // player's period. With answers up to 3.5 intervals apart it allows at most 3 tickets.
        EXPECT_LE(ticketsTaken(answers), (latest - answers.front()) / fourHours) << "sequence " << sequence;
    }
}

TEST_F(RefreshFreeTicket, WithoutServerTimeTouchesNothing) {
    EXPECT_EQ(refreshFreeTicket(0, account, interval).countdown, FreeTicketState::notYet);
    EXPECT_EQ(account.cardsBonusProperties.lastFreeTicketTime(), -1);
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace qs
