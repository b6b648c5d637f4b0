/*
 * Turns a finished screen into the ordered list of wins the page presents. One scan finds the
 * ship, the island and the scatters; the helpers then append their entries to the same list in
 * presentation order, and the total is summed last. Lines also decide whether a winning cell
 * animates its symbol or the pirate standing on it. Nothing is written back to the game state.
 */
#include "slots/games/pirrano/page/pirrano_win_list.h"

#include "slots/engine/math/win_actions.h"
#include "slots/engine/page/reel_geometry.h"

namespace qs {

namespace {

constexpr int reelStep = reelGeometry.reelStep();
constexpr int rowStep = reelGeometry.slotHeight;

// The screen scan: the ship's and the island's rows and the scatters' cells.
struct ScreenScan {
    int shipRow = -1;
    int islandRow = -1;
    std::vector<int> scatters;
};

// Cells are numbered reel by reel, so the whole of reel 0 is read before the others. That order
// matters: a bonus symbol further right counts as the island only if the ship's row is already
// known. Without a ship islandRow stays -1, and if several cells qualify the last one is kept.
ScreenScan scanScreen(const Screen& screen) {
    ScreenScan scan;
    for (int cell = 0; cell < static_cast<int>(screen.size()); ++cell) {
        const int symbol = screen[cell];
        if (symbol == PirranoMath::bonus && cell / rowCount == 0) {
            scan.shipRow = cell % rowCount;
        } else if (symbol == PirranoMath::bonus && scan.shipRow >= 0) {
            scan.islandRow = cell % rowCount;
        } else if (symbol == PirranoMath::scatter) {
            scan.scatters.push_back(cell);
        }
    }
    return scan;
}

// A pirate stands on the cell (reel 0: the ship) and reads as the wild there.
bool pirateStandsOn(const PirranoProperties& game, int cell) {
    const int reel = cell / rowCount;
    const int row = cell % rowCount;
    if (reel == 0) {
        return game.slots[cell] == PirranoMath::bonus;
    }
    // pirates has no element for reel 0, hence reel - 1. A negative entry means no pirate and
    // matches no row.
    return game.pirates[reel - 1] == row && game.slots[cell] != PirranoMath::shark;
}

void addSharks(const PirranoProperties& game, PirranoWinList& list) {
    for (int reel = 1; reel < reelCount; ++reel) {
        const int row = game.pirates[reel - 1];
        // The row must be tested first, because a negative one would give cellOf a wrong cell.
        if (row >= 0 && game.slots[cellOf(reel, row)] == PirranoMath::shark) {
            PirranoWinEntry entry;
            entry.type = PirranoWinEntry::Type::shark;
            entry.pirateIndex = reel;
            entry.sharkIndex = row;
            list.entries.push_back(entry);
        }
    }
}

void addChests(const PirranoProperties& game, PirranoWinList& list) {
    for (const ChestEntry& chest : game.chests) {
        PirranoWinEntry entry;
        entry.type = PirranoWinEntry::Type::chest;
        entry.win = chest.multiplier * game.betPerLine * game.lines;
        entry.pirateIndex = chest.pirateReel;
        // Numbers the nine directions of a 3 x 3 grid: row offset -1 with reel offset 1 gives 0 *
        // 3 + 1 + 1 = 2, and no offset at all gives 4.
        entry.animationIndex = (chest.rowOffset + 1) * 3 + chest.reelOffset + 1;
        entry.chestX = chest.reelOffset * reelStep;
        entry.chestY = chest.rowOffset * rowStep;
        list.entries.push_back(entry);
    }
}

void addLines(const PirranoMath& math, const PirranoProperties& game, bool freeGamesStarted,
              PirranoWinList& list) {
    // Outside free games the lines are evaluated with a default context, so pirates left in the
    // state cannot affect them.
    const SpinContext context = freeGamesStarted ? math.spinContext(game) : SpinContext{};
    for (const LineResult& result : lineResults(math, game.slots, game.lines, context)) {
        if (result.win.pay == 0) {
            continue;
        }
        PirranoWinEntry entry;
        entry.type = PirranoWinEntry::Type::line;
        // A line pays per line bet; chests, the island and scatters are also multiplied by the
        // number of lines.
        entry.win = result.win.pay * game.betPerLine;
        entry.line = result.line;
        entry.slot = result.win.symbol;
        entry.slots = result.win.count;
        list.entries.push_back(entry);
        for (const int cell : result.cells) {
            if (freeGamesStarted && pirateStandsOn(game, cell)) {
                list.animatedPirates[cell / rowCount] = true;
            } else {
                // A cell shared by two winning lines is added twice, so users of markedCells must
                // accept duplicates.
                list.markedCells.push_back(cell);
            }
        }
    }
}

}  // namespace

PirranoWinList buildPirranoWinList(const PirranoMath& math, const PirranoProperties& game,
                                   bool freeGamesStarted) {
    PirranoWinList list;
    const ScreenScan scan = scanScreen(game.slots);
    const bool island = scan.islandRow >= 0;
    // A ship without an island gets an entry only in free games, where it pays nothing.
    if (scan.shipRow >= 0 && (freeGamesStarted || island)) {
        PirranoWinEntry entry;
        entry.type = island ? PirranoWinEntry::Type::bonus : PirranoWinEntry::Type::pirate;
        // Pay table columns are count - 1, so ship plus island, two symbols, read column 1.
        entry.win = island ? math.tables().payTable[PirranoMath::bonus][1] * game.betPerLine * game.lines : 0;
        entry.shipIndex = scan.shipRow;
        entry.islandIndex = scan.islandRow;
        list.entries.push_back(entry);
    }
    if (freeGamesStarted) {
        addSharks(game, list);
        addChests(game, list);
    }
    addLines(math, game, freeGamesStarted, list);
    const int scatters = static_cast<int>(scan.scatters.size());
    if (scatters > 2) {
        PirranoWinEntry entry;
        entry.type = PirranoWinEntry::Type::scatter;
        entry.win = math.tables().payTable[PirranoMath::scatter][scatters - 1] * game.betPerLine * game.lines;
        entry.slot = PirranoMath::scatter;
        entry.slots = scatters;
        list.entries.push_back(entry);
        list.markedCells.insert(list.markedCells.end(), scan.scatters.begin(), scan.scatters.end());
    }
    // Shark and lone ship entries keep a win of 0 and leave the total unchanged.
    for (const PirranoWinEntry& entry : list.entries) {
        list.totalWin += entry.win;
    }
    return list;
}

}  // namespace qs
