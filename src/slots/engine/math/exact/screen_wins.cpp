#include "slots/engine/math/exact/screen_wins.h"

#include "slots/engine/math/exact/line_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace qs {

namespace {

// What the reels still to come can change in the lines: each open line in 12
// bits (its symbol + 1, 0 once closed; whether a wild doubled it; the index
// of its best pay so far among the pays a line can have).
struct Lines {
    std::array<std::uint16_t, payLineCount> codes{};
    bool operator==(const Lines&) const = default;
};

struct LinesHash {
    std::size_t operator()(const Lines& lines) const {
        std::array<std::uint64_t, 3> words{};
        std::memcpy(words.data(), lines.codes.data(), sizeof lines.codes);
        std::uint64_t hash = 0;
        for (const std::uint64_t word : words) {
            hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
            hash ^= hash >> 29;
        }
        return static_cast<std::size_t>(hash);
    }
};

// The rest of a reading, which no later line depends on: the counted
// symbols (3 bits each: the reels holding it), the extra wins drawn so far
// and the tracked state above them; and what the closed lines paid, as one
// pay, or (reading moments only) as the moments of the pay of all the
// readings merged into the entry, the extra wins' included.
struct Entry {
    std::uint64_t rest = 0;
    std::int32_t pay = 0;
    WinMoments paid;
};

struct EntryKeyHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::int32_t>& key) const {
        return static_cast<std::size_t>((key.first ^ static_cast<std::uint64_t>(key.second) << 44) *
                                        0x9E3779B97F4A7C15ULL >> 7);
    }
};

// Entries of one key merged so that each rest and pay comes once; the
// table is the caller's, to be reused from key to key.
void compact(std::vector<Entry>& entries,
             std::unordered_map<std::pair<std::uint64_t, std::int32_t>, std::size_t, EntryKeyHash>& places) {
    places.clear();
    std::size_t kept = 0;
    for (const Entry& entry : entries) {
        const auto [place, added] = places.try_emplace({entry.rest, entry.pay}, kept);
        if (added) {
            entries[kept++] = entry;
        } else {
            entries[place->second].paid.add(entry.paid);
        }
    }
    entries.resize(kept);
}

using Readings = std::unordered_map<Lines, std::vector<Entry>, LinesHash>;

constexpr int otherSymbol = 15;  // a symbol no open line of its row tells apart
constexpr int drawsShift = 12;   // the extra wins' place in an entry's rest
constexpr int restShift = 20;    // the tracked state's place in an entry's rest

// A reel's column as the open lines can tell it apart (the symbol of each
// row they tell apart, else otherSymbol), with the chance of each of the
// counted symbols it holds and tracker codes it gives.
struct Seen {
    struct Part {
        unsigned holds = 0;
        int code = 0;
        double probability = 0;
    };
    Column rows{};
    std::vector<Part> parts;
};

using View = std::array<SymbolMask, rowCount>;

class WinReader {
public:
    WinReader(const ScreenLaw& law, int lines, const ScreenTracker* tracker, unsigned lineSet, WinReading reading)
        : law(law), table(law.math().tables()), reader(table), lines(lines), tracker(tracker),
          moments(reading != WinReading::laws), linesOnly(reading == WinReading::lineMoments),
          paysNothing(reading == WinReading::nothing) {
        if (tracker != nullptr) {
            extraMean = meanOf(tracker->extraDraw());
            extraSquare = squareMeanOf(tracker->extraDraw());
        }
        for (int line = 0; line < lines; ++line) {
            if (((lineSet >> line) & 1U) != 0) {
                readLines.push_back(line);
            }
        }
        countSymbols();
        listPays();
        findAlikeSymbols();
        for (int symbol = 0; symbol < table.symbolCount; ++symbol) {
            allSymbols |= symbolBit(symbol);
        }
        mergeSlot.assign(std::size_t{1} << 12, 0);
    }

    // The readings of the first four reels; the last one closes them all.
    Readings readFirstReels() {
        Readings readings;
        readings[Lines{}].push_back({0, 0, {1.0, 0.0, 0.0}});
        for (int reel = 0; reel + 1 < reelCount; ++reel) {
            Readings next;
            next.reserve(readings.size() * 2);
            for (const auto& [key, entries] : readings) {
                for (const Seen& seen : seenBy(reel, viewOf(key, reel))) {
                    int closedPay = 0;
                    const Lines after = canonical(advance(key, reel, seen, closedPay));
                    if (paysNothing && closedPay > 0) {
                        continue;
                    }
                    std::vector<Entry>& into = next[after];
                    for (const Seen::Part& part : seen.parts) {
                        for (const Entry& entry : entries) {
                            into.push_back(stepped(entry, reel, part, closedPay));
                        }
                    }
                }
            }
            std::unordered_map<std::pair<std::uint64_t, std::int32_t>, std::size_t, EntryKeyHash> places;
            for (auto& [key, entries] : next) {
                compact(entries, places);
            }
            readings.swap(next);
        }
        return readings;
    }

    // The last reel: every reading ends as its rest with the law (or the
    // moments) of its whole line pay.
    template <class Add>
    void readLastReel(const Readings& readings, const Add& add) {
        constexpr int reel = reelCount - 1;
        for (const auto& [key, entries] : readings) {
            for (const Seen& seen : seenBy(reel, viewOf(key, reel))) {
                int closedPay = 0;
                advance(key, reel, seen, closedPay);
                if (paysNothing && closedPay > 0) {
                    continue;
                }
                for (const Seen::Part& part : seen.parts) {
                    for (const Entry& entry : entries) {
                        add(stepped(entry, reel, part, closedPay));
                    }
                }
            }
        }
    }

    std::map<ScreenOutcome, WinLaw> readLaws() {
        std::unordered_map<std::uint64_t, WinLaw> ends;
        readLastReel(readFirstReels(), [&ends](const Entry& entry) {
            WinLaw& wins = ends[entry.rest];
            const auto win = static_cast<std::size_t>(entry.pay);
            if (wins.size() <= win) {
                wins.resize(win + 1, 0.0);
            }
            wins[win] += entry.paid.chance;
        });
        std::map<ScreenOutcome, WinLaw> result;
        for (const auto& [rest, linePays] : ends) {
            WinLaw shifted(static_cast<std::size_t>(anywherePay(rest)), 0.0);
            shifted.insert(shifted.end(), linePays.begin(), linePays.end());
            addWins(result[outcomeOf(rest)], withExtraDraws(shifted, static_cast<int>(rest >> drawsShift & 255U)));
        }
        return result;
    }

    std::map<ScreenOutcome, WinMoments> readMoments() {
        std::unordered_map<std::uint64_t, WinMoments> ends;
        readLastReel(readFirstReels(), [&ends](const Entry& entry) { ends[entry.rest].add(entry.paid); });
        std::map<ScreenOutcome, WinMoments> result;
        for (const auto& [rest, paid] : ends) {
            const double anywhere = anywherePay(rest);
            if (paysNothing && (anywhere > 0 || paid.mean > 0)) {
                continue;
            }
            result[outcomeOf(rest)].add(paid.plus(anywhere, anywhere * anywhere));
        }
        return result;
    }

private:
    // An entry after one more reel: its rest moved on, the lines that reel
    // closes and the extra wins it draws paid, its chance that of the part.
    Entry stepped(const Entry& entry, int reel, const Seen::Part& part, int closedPay) const {
        std::uint64_t counts = entry.rest & ((std::uint64_t{1} << drawsShift) - 1);
        for (std::size_t index = 0; index < counted.size(); ++index) {
            counts += static_cast<std::uint64_t>((part.holds >> index) & 1U) << (3 * index);
        }
        ScreenTracker::Step tracked;
        if (tracker != nullptr) {
            tracked = tracker->advance(static_cast<std::uint32_t>(entry.rest >> restShift), reel, part.code);
            if (linesOnly) {
                tracked = {tracker->outcomeState(tracked.state), 0};
            }
        }
        Entry after{counts | static_cast<std::uint64_t>(tracked.state) << restShift, entry.pay + closedPay,
                    entry.paid.plus(closedPay, static_cast<double>(closedPay) * closedPay)};
        if (moments) {
            // n draws with mean m and square s add n m and n s + n (n - 1) m^2.
            const double draws = tracked.draws;
            after.pay = 0;
            after.paid = after.paid.plus(draws * extraMean, draws * extraSquare + draws * (draws - 1) * extraMean * extraMean);
        } else {
            after.rest |= ((entry.rest >> drawsShift & 255U) + static_cast<std::uint64_t>(tracked.draws)) << drawsShift;
        }
        after.paid = after.paid.scaled(part.probability);
        return after;
    }

    double anywherePay(std::uint64_t rest) const {
        if (linesOnly) {
            return 0;
        }
        int pay = 0;
        for (std::size_t index = 0; index < counted.size(); ++index) {
            const int count = static_cast<int>(rest >> (3 * index) & 7U);
            if (((law.anywhereSymbols() >> counted[index]) & 1U) != 0 && count > 0) {
                pay += table.payTable[counted[index]][count - 1] * lines;
            }
        }
        return pay;
    }

    ScreenOutcome outcomeOf(std::uint64_t rest) const {
        ScreenOutcome outcome;
        for (std::size_t index = 0; index < counted.size(); ++index) {
            const int count = static_cast<int>(rest >> (3 * index) & 7U);
            outcome.awards = outcome.awards || (counted[index] == table.triggerSymbol && count >= table.triggerCount);
        }
        if (tracker != nullptr) {
            outcome.outcome = tracker->end(static_cast<std::uint32_t>(rest >> restShift));
        }
        return outcome;
    }

    // The law with that many extra wins added, each drawn by the tracker's law.
    WinLaw withExtraDraws(const WinLaw& wins, int draws) {
        while (static_cast<int>(extraPowers.size()) <= draws) {
            extraPowers.push_back(extraPowers.empty() ? WinLaw{1.0} : sumOfWins(extraPowers.back(), tracker->extraDraw()));
        }
        return draws == 0 ? wins : sumOfWins(wins, extraPowers[static_cast<std::size_t>(draws)]);
    }

    void countSymbols() {
        const SymbolMask countedSymbols = (linesOnly ? 0 : law.anywhereSymbols()) | symbolBit(table.triggerSymbol);
        for (SymbolMask symbols = countedSymbols; symbols != 0;
             symbols &= symbols - 1) {
            counted.push_back(std::countr_zero(symbols));
        }
        if (counted.size() > 4) {
            throw std::invalid_argument("at most four symbols can pay anywhere or award");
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
                codes[reel].push_back(tracker != nullptr ? tracker->columnCode(reel, outcome.rows) : 0);
            }
        }
    }

    // Every pay a line can have (its best prefix pay), so that a line's best
    // fits its 8 bits as an index.
    void listPays() {
        const int doubled = table.wildDoubles ? 2 : 1;
        pays.push_back(0);
        for (const auto& row : table.payTable) {
            for (const int pay : row) {
                for (int multiplier = 1; multiplier <= doubled; ++multiplier) {
                    pays.push_back(pay * multiplier);
                }
            }
        }
        std::sort(pays.begin(), pays.end());
        pays.erase(std::unique(pays.begin(), pays.end()), pays.end());
        if (pays.size() > 256) {
            throw std::invalid_argument("too many different line pays");
        }
    }

    // Symbols that the draw, the pays and the tracker treat alike on every
    // reel (the same weight, exclusion and guard; the same pays; neither
    // wild nor counted nor read by the tracker) can swap names without
    // changing what any reading leads to: readings are kept under the names
    // they first meet each class's symbols in, which merges their copies.
    void findAlikeSymbols() {
        const ScreenDraw draw = law.math().screenDraw(law.context());
        SymbolMask fixed = symbolBit(table.wildSlotIndex) | law.anywhereSymbols() | symbolBit(table.triggerSymbol);
        if (tracker != nullptr) {
            fixed |= tracker->symbolsRead();
        }
        const auto profile = [&](int symbol) {
            std::vector<long long> traits{static_cast<long long>((table.unpaidOnLine >> symbol) & 1U)};
            traits.insert(traits.end(), table.payTable[symbol].begin(), table.payTable[symbol].end());
            for (const ReelDraw& reel : draw) {
                long long weight = 0;
                for (int index = 0; index <= reel.lastIndex; ++index) {
                    weight += law.math().slotsDistribution()[index] == symbol ? 1 : 0;
                }
                traits.push_back(((reel.excluded >> symbol) & 1U) != 0 ? 0 : weight);
                traits.push_back(reel.guardRow >= 0 && ((reel.guardedSymbols >> symbol) & 1U) != 0 ? 1 : 0);
            }
            return traits;
        };
        std::map<std::vector<long long>, int> classes;
        classOf.fill(-1);
        for (int symbol = 0; symbol < table.symbolCount; ++symbol) {
            if (((fixed >> symbol) & 1U) != 0) {
                continue;
            }
            const auto [found, added] = classes.emplace(profile(symbol), static_cast<int>(members.size()));
            if (added) {
                members.emplace_back();
            }
            classOf[symbol] = found->second;
            members[found->second].push_back(symbol);
        }
    }

    // The lines under the names they first meet each class's symbols in.
    Lines canonical(Lines reading) const {
        std::array<int, maxSymbols> renamed;
        renamed.fill(-1);
        std::array<int, maxSymbols> used{};
        for (std::uint16_t& code : reading.codes) {
            if (paysNothing) {
                code &= static_cast<std::uint16_t>(~16U);  // a wild's doubling cannot make a line that pays nothing pay
            }
            const int symbol = (code & 15) - 1;
            if (symbol < 0 || classOf[symbol] < 0) {
                continue;
            }
            if (renamed[symbol] < 0) {
                const int group = classOf[symbol];
                renamed[symbol] = members[group][used[group]++];
            }
            code = static_cast<std::uint16_t>((code & ~15U) | static_cast<unsigned>(renamed[symbol] + 1));
        }
        return reading;
    }

    int payIndex(int pay) const {
        return static_cast<int>(std::lower_bound(pays.begin(), pays.end(), pay) - pays.begin());
    }

    std::uint16_t encode(const LineState& state) const {
        return static_cast<std::uint16_t>((state.symbol + 1) | (state.multiplier > 1 ? 16 : 0) |
                                          payIndex(state.best) << 5);
    }

    LineState decode(std::uint16_t code) const {
        return {(code & 15) - 1, (code & 16) != 0 ? 2 : 1, pays[code >> 5], true};
    }

    View viewOf(const Lines& reading, int reel) const {
        View view{};
        for (const int line : readLines) {
            SymbolMask& row = view[table.payLines[line][reel]];
            const int symbol = (reading.codes[line] & 15) - 1;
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
        // is seen: four bits a row, the held counted symbols, the tracker's code.
        std::vector<Seen>& seen = seenCache[key];
        std::vector<std::size_t> used;
        const auto& outcomes = law.column(reel).outcomes();
        const auto& read = law.readColumns(reel);
        for (std::size_t index = 0; index < outcomes.size(); ++index) {
            Column rows{};
            std::size_t rowsIndex = 0;
            for (int row = 0; row < rowCount; ++row) {
                const int symbol = read[index][row];
                rows[row] = ((view[row] >> symbol) & 1U) != 0 ? symbol : otherSymbol;
                rowsIndex |= static_cast<std::size_t>(rows[row]) << (4 * row);
            }
            int& rowsSlot = mergeSlot[rowsIndex];
            if (rowsSlot == 0) {
                seen.push_back({rows, {}});
                rowsSlot = static_cast<int>(seen.size());
                used.push_back(rowsIndex);
            }
            std::vector<Seen::Part>& parts = seen[rowsSlot - 1].parts;
            const unsigned held = holds[reel][index];
            const int code = codes[reel][index];
            const auto part = std::find_if(parts.begin(), parts.end(), [&](const Seen::Part& one) {
                return one.holds == held && one.code == code;
            });
            if (part == parts.end()) {
                parts.push_back({held, code, outcomes[index].probability});
            } else {
                part->probability += outcomes[index].probability;
            }
        }
        for (const std::size_t slotIndex : used) {
            mergeSlot[slotIndex] = 0;
        }
        return seen;
    }

    // The lines after one more reel; closedPay gets the pay of the lines it closes.
    Lines advance(const Lines& reading, int reel, const Seen& seen, int& closedPay) const {
        Lines after = reading;
        for (const int line : readLines) {
            const int symbol = seen.rows[table.payLines[line][reel]];
            LineState state;
            if (reel == 0) {
                state = reader.start(symbol);
            } else if (reading.codes[line] == 0) {
                continue;
            } else {
                state = reader.next(decode(reading.codes[line]), symbol, reel + 1);
            }
            if (paysNothing && state.best > 0) {
                closedPay = state.best;  // left out: the rest of the reading does not matter
                return after;
            }
            if (state.open) {
                after.codes[line] = encode(state);
            } else {
                after.codes[line] = 0;
                closedPay += state.best;
            }
        }
        return after;
    }

    const ScreenLaw& law;
    const SlotTables& table;
    LineReader reader;
    int lines;
    const ScreenTracker* tracker;
    bool moments;    // read the moments of the pay, not its law
    bool linesOnly;  // of the line pays alone, and only what tells the outcome apart
    bool paysNothing;  // only of the screens that pay nothing
    double extraMean = 0;    // of one extra win
    double extraSquare = 0;
    std::vector<WinLaw> extraPowers;  // the law of k extra wins at k
    std::vector<int> readLines;  // the lines whose pay the law counts, 0-based
    std::vector<int> counted;  // the counted symbols
    std::vector<int> pays;     // every pay a line can have, ascending
    std::array<int, maxSymbols> classOf{};  // the class of symbols alike, -1 for one kept by name
    std::vector<std::vector<int>> members;  // of each class, ascending
    SymbolMask allSymbols = 0;
    std::array<std::vector<unsigned>, reelCount> holds;  // per outcome of each reel: its counted symbols
    std::array<std::vector<int>, reelCount> codes;       // and its tracker code
    std::unordered_map<std::uint64_t, std::vector<Seen>> seenCache;
    std::vector<int> mergeSlot;  // 1 + index into a seen list, by the rows seen
};

}  // namespace

std::map<ScreenOutcome, WinLaw> screenWins(const ScreenLaw& law, int lines, const ScreenTracker* tracker,
                                           unsigned lineSet) {
    return WinReader(law, lines, tracker, lineSet, WinReading::laws).readLaws();
}

std::map<ScreenOutcome, WinMoments> screenWinMoments(const ScreenLaw& law, int lines, const ScreenTracker* tracker,
                                                     unsigned lineSet, WinReading reading) {
    return WinReader(law, lines, tracker, lineSet, reading).readMoments();
}

}  // namespace qs
