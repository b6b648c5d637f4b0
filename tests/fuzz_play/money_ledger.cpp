/*
 * Keeps an independent account of the money that moves during a run and compares it with what the
 * game holds. An account and the page on show are reduced to a Snapshot; saved() compares it with
 * the previous one and lets explain() book the difference as won or staked, or report it.
 * stepEnded() then checks that the starting total plus everything booked equals the money held.
 * start() has to come first, and the methods that take a new snapshot make it the base for the
 * next comparison. Violations are collected, so a run continues after one.
 */
#include "fuzz_play/money_ledger.h"

#include <cmath>

#include "account/account_record.h"
#include "lobby/cards_bonus.h"
#include "lobby/gamble_bonus.h"
#include "slots/engine/page/slot_page.h"

namespace qs::play {

Money Snapshot::pending() const {
    Money sum = 0;
    for (const Game& game : games) {
        sum += game.pending(denomination);
    }
    return sum;
}

Snapshot snapshotOf(const Terminal& account, const Page* page) {
    Snapshot shot;
    shot.balance = account.credits();
    shot.bank = account.bank().units();
    shot.denomination = account.denomination;
    const std::vector<int>& ids = account.gameIds();
    for (const int id : ids) {
        const SlotGameProperties& game = *account.gameProperties(id);
        // Wins stay in credits here, while the stake is converted to money units: a bet of 2 on 9
        // lines at denomination 10 is 180. Converting the bet to Money first makes the whole
        // product a Money calculation.
        shot.games.push_back({game.paid(), game.isTaken, game.gamble,
                              Money{game.betPerLine} * game.lines * account.denomination, game.freeGames > 0});
    }
    // A null page is allowed: the casts give null, and the three page fields keep -1, meaning not
    // on show.
    if (const auto* slot = dynamic_cast<const SlotPage*>(page)) {
        const int id = slot->gameMath().tables().gameId;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            shot.slotGame = ids[i] == id ? static_cast<int>(i) : shot.slotGame;
        }
    } else if (const auto* gamble = dynamic_cast<const GambleBonus*>(page)) {
        shot.gambleStake = gamble->win();
    } else if (const auto* cards = dynamic_cast<const CardsBonus*>(page)) {
        shot.cardsWin = cards->currentWin();
    }
    return shot;
}

void MoneyLedger::violate(std::string what) { found.push_back({std::move(what)}); }

// Takes and awards are counted as the games' states show them, saved or not.
void MoneyLedger::countTakes(const Snapshot& now) {
    // Both sizes bound the loop, because the ledger's first snapshot has no games before start()
    // has run.
    for (std::size_t i = 0; i < now.games.size() && i < last.games.size(); ++i) {
        // Only the change from not taken to taken counts, which is why callers run this before
        // replacing the last snapshot. Adding 0 still creates the entry, so a kind can be listed
        // with a count of zero.
        seen["take"] += !last.games[i].isTaken && now.games[i].isTaken && now.games[i].paid > 0 ? 1 : 0;
        seen["free games awarded"] += !last.games[i].freeGames && now.games[i].freeGames ? 1 : 0;
    }
}

// A later start (a new account) counts from its own total, the movements
// seen so far kept.
void MoneyLedger::start(const Terminal& account, const Page* page) {
    last = snapshotOf(account, page);
    // Solves the equation checked in stepEnded() for the start. With 300 won, 100 staked and a new
    // total of 1000 the start becomes 800, and 800 + 300 - 100 gives 1000 again.
    startTotal = last.total() - (won + external - staked);
}

void MoneyLedger::beginExternal(Money expected) {
    // While this is set, saved() adds changes to externalSeen and does not ask explain() for a
    // reason.
    expectedExternal = expected;
    externalSeen = 0;
}

void MoneyLedger::endExternal(const Terminal& account, const Page* page) {
    const Snapshot now = snapshotOf(account, page);
    // Adds what moved since the last save, so the amount is complete whether or not it was saved.
    // beginExternal() must have been called, as the expected amount is dereferenced below.
    externalSeen += now.total() - last.total();
    if (externalSeen != *expectedExternal) {
        violate("brought in " + std::to_string(externalSeen) + " money units for " +
                std::to_string(*expectedExternal));
    }
    // The amount seen is booked, not the amount expected, so a mismatch is reported here and does
    // not upset the conservation check of later steps.
    external += externalSeen;
    seen["brought in"] += externalSeen != 0 ? 1 : 0;
    expectedExternal.reset();
    last = now;
}

void MoneyLedger::saved(const Terminal& account, const Page* page, const std::string& record) {
    const Snapshot now = snapshotOf(account, page);
    checkRecord(account, record, "saved");
    // Has to run before the last snapshot is replaced, as does the comparison below.
    countTakes(now);
    if (expectedExternal) {
        externalSeen += now.total() - last.total();
    } else {
        explain(last, now);
    }
    last = now;
}

// A save holds the movements of one step of a round (a stake with the spin's
// win, a doubling, a take), or the one movement of a bonus page; which they
// are follows from the page on show. A take changes no record (the win was
// folded in already), so it needs no save of its own and may come before the
// movement of the next save.
void MoneyLedger::explain(const Snapshot& before, const Snapshot& now) {
    const Money balanceChange = now.balance - before.balance;
    const Money pendingChange = now.pending() - before.pending();
    if (balanceChange == 0 && pendingChange == 0) {
        return;
    }
    if (now.slotGame >= 0 && now.slotGame == before.slotGame) {
        const Snapshot::Game& was = before.games[static_cast<std::size_t>(now.slotGame)];
        const Snapshot::Game& is = now.games[static_cast<std::size_t>(now.slotGame)];
        const Money wasPending = was.pending(now.denomination);
        const Money isPending = is.pending(now.denomination);
        // Only the game on show may change its win, so its own change must account for the whole
        // change in pending wins.
        if (pendingChange != isPending - wasPending) {
            violate("the win of a game not on show changed");
            return;
        }
        // With 500 pending and a stake of 180 the balance rises by 320. If the spin wins 300 in
        // the same save, the total changes by 320 + 300 - 500 = 120, which is the 300 won less the
        // 180 staked. The old 500 is not booked again; it was counted when it appeared.
        if (balanceChange == wasPending - is.stake) {
            // A stake, after the take of what was pending if anything was,
            // and the win of the spin it started when the save holds both.
            staked += is.stake;
            ++seen["stake"];
            if (isPending > 0) {
                won += isPending;
                ++seen["win"];
            }
            return;
        }
        if (isPending == 0 && balanceChange == wasPending && is.isTaken) {
            return;  // a take: from the pending win into the balance
        }
        // A gamble counter one higher marks a doubling, which may leave twice the win or nothing.
        if (balanceChange == 0 && is.gamble == was.gamble + 1 && is.paid != was.paid * 2 && is.paid != 0) {
            violate("a doubling of " + std::to_string(was.paid) + " left " + std::to_string(is.paid));
            return;
        }
        if (balanceChange == 0 && is.gamble == was.gamble && is.freeGames && was.freeGames && is.paid < was.paid) {
            violate("a free spin lowered the round's win from " + std::to_string(was.paid) + " to " +
                    std::to_string(is.paid));
            return;
        }
        if (balanceChange == 0) {
            // The change may be negative: losing a doubling of 50 credits at denomination 10 takes
            // 500 off the winnings. The wins total is therefore net of lost doublings, and both
            // outcomes count as "doubling".
            won += pendingChange;
            ++seen[is.gamble == was.gamble + 1 ? "doubling" : "win"];
            return;
        }
    } else if (now.gambleStake >= 0 && before.gambleStake >= 0) {
        const Money was = before.gambleStake;
        const Money is = now.gambleStake;
        const bool outcome = is == 0 || is == 2 * was || is == 4 * was;
        // Here the balance itself moves and nothing is pending. At denomination 10, going from 20
        // to 80 credits books 600 as won, and going from 20 to 0 books 200 as staked.
        if (outcome && pendingChange == 0 && balanceChange == (is - was) * now.denomination) {
            (balanceChange > 0 ? won : staked) += balanceChange > 0 ? balanceChange : -balanceChange;
            ++seen["gamble"];
            return;
        }
    } else if (now.cardsWin > 0 && before.cardsWin == 0) {
        // The win must have been 0 in the previous snapshot, so the page was already on show and
        // the pick is counted once. A win of 25 credits at denomination 10 has to raise the
        // balance by 250.
        if (pendingChange == 0 && balanceChange == now.cardsWin * now.denomination) {
            won += balanceChange;
            ++seen["card"];
            return;
        }
    }
    // Nothing is booked for such a movement, so if it changed the total, the conservation check in
    // stepEnded() fails as well.
    violate("unexplained movement: balance " + std::to_string(before.balance) + " -> " +
            std::to_string(now.balance) + ", pending " + std::to_string(before.pending()) + " -> " +
            std::to_string(now.pending()));
}

// The fold of the rules, written here again: the record holds the balance
// with every win not taken added, and the bank with them taken out.
void MoneyLedger::checkRecord(const Terminal& account, const std::string& record, const char* when) {
    const AccountRecord parsed = parseAccountRecord(record);
    Money credits = account.credits();
    double bank = account.bank().units();
    for (const int id : account.gameIds()) {
        const SlotGameProperties& game = *account.gameProperties(id);
        if (game.paid() > 0 && !game.isTaken) {
            // A balance of 1000 with 50 credits untaken at denomination 10 must be recorded as
            // 1500, and the bank as 500 less.
            credits += game.paid() * account.denomination;
            bank -= static_cast<double>(game.paid() * account.denomination);
        }
    }
    const auto& tickets = account.cardsBonusProperties;
    const bool same = parsed.credits == credits && parsed.bank == Bank(bank) &&
                      parsed.cardsBonus == tickets.record() && parsed.firstDeposit == account.firstDeposit() &&
                      parsed.allinCounter == account.allinCounter();
    if (!same) {
        violate(std::string(when) + " record \"" + record + "\" is not the account folded: balance " +
                std::to_string(credits) + ", bank " + std::to_string(bank));
    }
    // Checked separately, because a negative balance could still match the fold exactly.
    if (parsed.credits < 0) {
        violate(std::string(when) + " record holds a negative balance: \"" + record + "\"");
    }
}

void MoneyLedger::checkSigns(const Terminal& account, const Snapshot& now) {
    if (now.balance < 0) {
        violate("the balance is negative: " + std::to_string(now.balance));
    }
    for (const Snapshot::Game& game : now.games) {
        if (game.paid < 0) {
            violate("a game's win is negative: " + std::to_string(game.paid));
        }
    }
    // -1 means that no such page is on show, so only values below it are wrong.
    if (now.gambleStake < -1 || now.cardsWin < -1) {
        violate("a bonus page holds a negative amount");
    }
    const auto& tickets = account.cardsBonusProperties;
    if (tickets.bronzeTicketsCount() < 0 || tickets.silverTicketsCount() < 0 || tickets.goldTicketsCount() < 0) {
        violate("a ticket count is negative");
    }
    if (!std::isfinite(account.bank().units())) {
        violate("the bank is not a finite number");
    }
}

void MoneyLedger::stepEnded(const Terminal& account, const Page* page, const std::optional<std::string>& stored) {
    const Snapshot now = snapshotOf(account, page);
    // Each save has already moved the last snapshot forward, so a difference here arose after the
    // latest save. Totals are compared because a take shifts money from pending to balance without
    // changing their sum.
    if (now.total() != last.total()) {
        violate("money moved without a save: " + std::to_string(last.total()) + " -> " +
                std::to_string(now.total()));
    }
    checkRecord(account, stored.value_or(""), "stored");
    checkSigns(account, now);
    countTakes(now);
    if (now.total() != startTotal + won + external - staked) {
        violate("money not conserved: " + std::to_string(now.total()) + " held, " +
                std::to_string(startTotal + won + external - staked) + " accounted for");
    }
    last = now;
}

void MoneyLedger::restarted(const Terminal& account, const Page* page) {
    const Snapshot now = snapshotOf(account, page);
    // A restart may turn a pending win into balance, for example 1000 + 500 pending into 1500, so
    // only the total has to match. The booked amounts stay as they are and the next step is
    // checked against the same start.
    if (now.total() != last.total()) {
        violate("a restart turned " + std::to_string(last.total()) + " into " + std::to_string(now.total()));
    }
    last = now;
}

}  // namespace qs::play
