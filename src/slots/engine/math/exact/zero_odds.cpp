#include "slots/engine/math/exact/zero_odds.h"

#include "slots/engine/math/exact/line_reader.h"

#include <bit>
#include <unordered_map>
#include <vector>

namespace qs {

namespace {

// The screen is read one reel at a time. A reading keeps, for each line that
// is still open, the symbol it resolves to (a line that has paid is dropped
// with the reading, since the screen then pays), and how many reels hold
// each counted symbol (those that pay anywhere and the award's symbol).
// Readings that agree on both have the same future and are kept once, with
// their chances summed. Packed in 64 bits: 5 bits a line (0 closed, else 1 +
// symbol), then 3 bits a counted symbol.
constexpr int countedMax = 4;
constexpr int countShift = 5 * payLineCount;

int lineSymbolOf(std::uint64_t reading, int line) { return static_cast<int>(reading >> (5 * line) & 31U) - 1; }
int countOf(std::uint64_t reading, int counted) {
    return static_cast<int>(reading >> (countShift + 3 * counted) & 7U);
}

// A reel's column reduced to what a reading can tell apart: for each row the
// symbols its open lines tell apart (the wild and the symbols they resolve
// to) or "any other", which breaks all of them alike; and which counted
// symbols the column holds.
constexpr int otherSymbol = 15;

struct Seen {
    Column rows{};
    unsigned holds = 0;  // bit i: the column holds counted symbol i
    double probability = 0;
};

// The symbols of each row that the open lines tell apart; 0 for a row no open line reads.
using View = std::array<SymbolMask, rowCount>;

class ZeroReader {
public:
    ZeroReader(const ScreenLaw& law, int lines)
        : law(law), table(law.math().tables()), reader(table), lines(lines) {
        for (SymbolMask symbols = law.anywhereSymbols() | symbolBit(table.triggerSymbol); symbols != 0;
             symbols &= symbols - 1) {
            counted.push_back(std::countr_zero(symbols));
        }
        while (counted[triggerIndex] != table.triggerSymbol) {
            ++triggerIndex;
        }
        for (int symbol = 0; symbol < table.symbolCount; ++symbol) {
            allSymbols |= symbolBit(symbol);
        }
        for (int reel = 0; reel < reelCount; ++reel) {
            for (const ColumnOutcome& outcome : law.column(reel).outcomes()) {
                unsigned held = 0;
                for (std::size_t index = 0; index < counted.size(); ++index) {
                    for (const int symbol : outcome.rows) {
                        held |= symbol == counted[index] ? 1U << index : 0U;
                    }
                }
                holds[reel].push_back(held);
            }
        }
    }

    ZeroOdds read() {
        std::unordered_map<std::uint64_t, double> readings{{0, 1.0}};
        ZeroOdds odds;
        for (int reel = 0; reel < reelCount; ++reel) {
            std::unordered_map<std::uint64_t, double> next;
            next.reserve(readings.size() * 2);
            for (const auto& [reading, probability] : readings) {
                for (const Seen& seen : seenBy(reel, viewOf(reading, reel))) {
                    std::uint64_t after = 0;
                    if (!advance(reading, reel, seen, after)) {
                        continue;
                    }
                    if (reel == reelCount - 1) {
                        settle(after, probability * seen.probability, odds);
                    } else {
                        next[after] += probability * seen.probability;
                    }
                }
            }
            readings.swap(next);
        }
        return odds;
    }

private:
    View viewOf(std::uint64_t reading, int reel) const {
        View view{};
        for (int line = 0; line < lines; ++line) {
            const int symbol = lineSymbolOf(reading, line);
            SymbolMask& row = view[table.payLines[line][reel]];
            if (reel == 0 || symbol == table.wildSlotIndex) {
                row = allSymbols;  // the next symbol becomes the line's symbol, whichever it is
            } else if (symbol >= 0) {
                row |= symbolBit(symbol) | symbolBit(table.wildSlotIndex);
            }
        }
        return view;
    }

    // The outcomes of a reel as a view tells them apart, built once per reel and view.
    const std::vector<Seen>& seenBy(int reel, const View& view) {
        const std::uint64_t key = static_cast<std::uint64_t>(reel) << 48 | static_cast<std::uint64_t>(view[0]) |
                                  static_cast<std::uint64_t>(view[1]) << 16 | static_cast<std::uint64_t>(view[2]) << 32;
        const auto found = seenCache.find(key);
        if (found != seenCache.end()) {
            return found->second;
        }
        // Outcomes that look alike are merged through a table indexed by what
        // is seen: four bits a row, then the held counted symbols.
        std::vector<Seen>& seen = seenCache[key];
        const auto& outcomes = law.column(reel).outcomes();
        const auto& read = law.readColumns(reel);
        for (std::size_t index = 0; index < outcomes.size(); ++index) {
            unsigned code = holds[reel][index] << 12;
            for (int row = 0; row < rowCount; ++row) {
                const int symbol = read[index][row];
                code |= static_cast<unsigned>(((view[row] >> symbol) & 1U) != 0 ? symbol : otherSymbol) << (4 * row);
            }
            int& slot = mergeSlot[code];
            if (slot == 0) {
                seen.push_back({{static_cast<int>(code & 15U), static_cast<int>(code >> 4 & 15U),
                                 static_cast<int>(code >> 8 & 15U)},
                                code >> 12,
                                0.0});
                slot = static_cast<int>(seen.size());
            }
            seen[slot - 1].probability += outcomes[index].probability;
        }
        for (const Seen& one : seen) {
            mergeSlot[static_cast<unsigned>(one.rows[0] | one.rows[1] << 4 | one.rows[2] << 8) | one.holds << 12] = 0;
        }
        return seen;
    }

    // Reads one reel into after; false once a line pays.
    bool advance(std::uint64_t reading, int reel, const Seen& seen, std::uint64_t& after) const {
        for (std::size_t index = 0; index < counted.size(); ++index) {
            const int count = countOf(reading, static_cast<int>(index)) + static_cast<int>((seen.holds >> index) & 1U);
            after |= static_cast<std::uint64_t>(count) << (countShift + 3 * index);
        }
        for (int line = 0; line < lines; ++line) {
            const int symbol = seen.rows[table.payLines[line][reel]];
            LineState state;
            if (reel == 0) {
                state = reader.start(symbol);
            } else {
                const int resolved = lineSymbolOf(reading, line);
                if (resolved < 0) {
                    continue;
                }
                state = reader.next({resolved, 1, 0, true}, symbol, reel + 1);
            }
            if (state.best > 0) {
                return false;
            }
            if (state.open) {
                after |= static_cast<std::uint64_t>(state.symbol + 1) << (5 * line);
            }
        }
        return true;
    }

    void settle(std::uint64_t reading, double probability, ZeroOdds& odds) const {
        for (std::size_t index = 0; index < counted.size(); ++index) {
            const int count = countOf(reading, static_cast<int>(index));
            const bool anywhere = ((law.anywhereSymbols() >> counted[index]) & 1U) != 0;
            if (anywhere && count > 0 && table.payTable[counted[index]][count - 1] > 0) {
                return;
            }
        }
        (countOf(reading, static_cast<int>(triggerIndex)) >= table.triggerCount ? odds.withAward
                                                                                 : odds.withoutAward) += probability;
    }

    const ScreenLaw& law;
    const SlotTables& table;
    LineReader reader;
    int lines;
    std::vector<int> counted;  // the counted symbols
    std::size_t triggerIndex = 0;
    SymbolMask allSymbols = 0;
    std::array<std::vector<unsigned>, reelCount> holds;  // per outcome of each reel: its counted symbols
    std::unordered_map<std::uint64_t, std::vector<Seen>> seenCache;
    std::vector<int> mergeSlot = std::vector<int>(1U << (12 + countedMax), 0);  // 1 + index into a seen list
};

}  // namespace

ZeroOdds zeroOdds(const ScreenLaw& law, int lines) { return ZeroReader(law, lines).read(); }

}  // namespace qs
