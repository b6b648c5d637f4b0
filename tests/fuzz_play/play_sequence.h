#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/random_source.h"
#include "fuzz_play/money_ledger.h"
#include "fuzz_play/play_world.h"

namespace qs::play {

// The records a sequence starts from, chosen by its seed: a new player, a
// balance at the 32-bit edge with a large bank, one just under the largest
// balance, below one credit, enough for one spin, nothing, a bank below zero.
const std::vector<std::optional<std::string>>& startRecords();

// What one sequence did and found.
struct SequenceReport {
    std::uint64_t seed = 0;
    int steps = 0;
    int saves = 0;
    int restarts = 0;
    int newGames = 0;  // the settings page's "new game", which replaces the account
    std::map<std::string, int> pagesSeen;  // steps ended on each page class
    std::vector<std::string> violations;   // each with its step and the actions before it
    Money wins = 0;
    Money stakes = 0;
    std::map<std::string, int> movements;  // by kind, as the ledger counts them
};

// One random sequence of play on the real pages: panel codes, clicks on the
// controls on show, waits, purchases answered or refused, weekly bonuses and
// restarts at any moment, with forced screens from a small set before spins.
// Every step is checked by a MoneyLedger; the first violations end it.
class PlaySequence {
public:
    PlaySequence(PlayWorld& world, std::uint64_t seed, int steps);
    SequenceReport run();

private:
    std::string step();
    std::string pressCode();
    std::string clickControl(const std::string& prefix);
    std::string openAnyGame();
    std::string answerPurchase();
    std::string addBonus();
    std::string restart();
    std::string waitAWhile();
    void forceBeforeSpin(int code);
    void checkShownBalance();
    void followNewAccount();
    int status() const;

    PlayWorld& world;
    RandomSource random;
    int steps;
    MoneyLedger ledger;
    const Terminal* account = nullptr;  // the one the ledger follows
    SequenceReport report;
};

}  // namespace qs::play
