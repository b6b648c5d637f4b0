#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/money.h"
#include "account/terminal.h"

namespace qs {
class Page;
}

namespace qs::play {

// The money of the account at one moment, and what the page on show holds.
struct Snapshot {
    struct Game {
        Money paid = 0;
        bool isTaken = true;
        int gamble = 0;
        Money stake = 0;  // money units of a base spin at the game's bet and lines
        bool freeGames = false;

        Money pending(int denomination) const { return paid > 0 && !isTaken ? paid * denomination : 0; }
    };

    Money balance = 0;
    double bank = 0;
    std::vector<Game> games;  // in the account's order of games
    int denomination = 10;
    int slotGame = -1;       // index into Terminal::gameIds of the game on show, or -1
    Money gambleStake = -1;  // credits staked on the gamble page on show, or -1
    Money cardsWin = -1;     // credits the cards bonus on show has won, or -1

    // Wins shown but not taken, in money units: the part the record folds in.
    Money pending() const;
    Money total() const { return balance + pending(); }
};

Snapshot snapshotOf(const Terminal& account, const Page* page);

// What a step may not do. Each is a sentence naming what was seen.
struct Violation {
    std::string what;
};

// Follows every movement of money through the saves of a run and checks,
// at each save and after every step:
//   (a) the stored record is the account folded as the rules fold it;
//   (b) balance + pending wins = start + wins + purchases + bonuses - stakes,
//       each movement explained by the page on show and the amounts it showed
//       (a stake of the bet on show, a take of the win on show, a gamble of
//       the stake on show, a pick of the card won);
//   (c) nothing negative: balance, wins, stakes, tickets, the saved balance.
class MoneyLedger {
public:
    // At the first start, and again when the player starts a new game.
    void start(const Terminal& account, const Page* page);
    // A save has happened (the record is the text saved).
    void saved(const Terminal& account, const Page* page, const std::string& record);
    // The step is over; `record` is the one stored (none before the first save).
    void stepEnded(const Terminal& account, const Page* page, const std::optional<std::string>& stored);
    // A restart from the stored record: nothing may be lost or made.
    void restarted(const Terminal& account, const Page* page);
    // Money the test itself brings in (a purchase answered, a bonus), between
    // begin and end; end checks the whole amount arrived.
    void beginExternal(Money expected);
    void endExternal(const Terminal& account, const Page* page);

    const std::vector<Violation>& violations() const { return found; }
    Money wins() const { return won; }
    Money stakes() const { return staked; }
    Money brought() const { return external; }
    // How many movements of each kind were seen: "stake", "take", "win",
    // "doubling", "gamble", "card", "brought in", and "free games awarded".
    const std::map<std::string, int>& kinds() const { return seen; }

private:
    void explain(const Snapshot& before, const Snapshot& now);
    void checkRecord(const Terminal& account, const std::string& record, const char* when);
    void checkSigns(const Terminal& account, const Snapshot& now);
    void violate(std::string what);
    void countTakes(const Snapshot& now);

    Snapshot last;
    Money startTotal = 0;
    Money won = 0;
    Money staked = 0;
    Money external = 0;
    std::optional<Money> expectedExternal;
    Money externalSeen = 0;
    std::map<std::string, int> seen;
    std::vector<Violation> found;
};

}  // namespace qs::play
