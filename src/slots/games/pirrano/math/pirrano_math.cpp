/*
 * Deals Pirrano's screens and settles what its free games add: pirates that last from one game to
 * the next, the wilds they stand for and the chests they open. The state keeps the pirates' rows;
 * spinContext hands them to the draw, the wild substitution and the chest search, which take the
 * ship's row from the screen itself. beforeCandidates moves the rows on from the screen still
 * stored, storeExtraWins keeps the opened chests, and endFreeGames clears the pirates.
 */
#include "slots/games/pirrano/math/pirrano_math.h"

#include "slots/games/pirrano/pirrano.h"

namespace qs {

// A pay table column is the number of symbols less one: five wilds pay 5000 from column 4, while
// ship and island, two symbols, pay 5 from column 1.
const SlotTables& pirranoTables() {
    static const SlotTables tables{
        .gameId = Pirrano::id,
        .gameWord = std::string(Pirrano::word),
        .symbolCount = 12,
        .wildSlotIndex = PirranoMath::wild,
        .bonusSlotIndex = PirranoMath::bonus,
        .distributionArray = {20, 20, 20, 14, 14, 10, 9, 6, 6, 5, 2, 10},
        .bonusSlotAdd = 2 + 5 + 2,
        // The bonus symbol stands only on the first and the last reel.
        .reelExcluded = {0, symbolBit(PirranoMath::bonus), symbolBit(PirranoMath::bonus),
                         symbolBit(PirranoMath::bonus), 0},
        .payTable = {{
            {0, 2, 5, 20, 100},
            {0, 0, 5, 20, 100},
            {0, 0, 5, 20, 100},
            {0, 0, 10, 50, 150},
            {0, 0, 10, 50, 150},
            {0, 0, 20, 100, 250},
            {0, 0, 25, 100, 500},
            {0, 0, 50, 250, 1000},
            {2, 5, 100, 1000, 5000},
            {0, 0, 5, 20, 100},  // scatter, anywhere, times the lines
            {0, 5, 0, 0, 0},     // ship and island together, times the lines
            {0, 0, 0, 0, 0},
        }},
        .unpaidOnLine = symbolBit(PirranoMath::scatter) | symbolBit(PirranoMath::bonus) |
                        symbolBit(PirranoMath::shark),
        .wildLineRow = PirranoMath::wild,
        .anywhereSymbols = symbolBit(PirranoMath::scatter) | symbolBit(PirranoMath::bonus),
        .freeGames = 10,
        .bonusMulti = 1,
        .nullSpinDivisor = 144,
        .triggerSymbol = PirranoMath::bonus,
        .triggerCount = 2,
        .bankRaise = BankRaise::stakeTimesPercentageFraction,
    };
    return tables;
}

PirranoMath::PirranoMath() : TypedSlotMath(pirranoTables()) {
    // Flattens the weights so that one uniform draw makes a weighted choice. They add up to 54:
    // positions 0 to 6 hold index 0 (multiplier 2), 21 to 25 index 3 (multiplier 5), and 53 alone
    // index 14 (multiplier 50).
    for (int index = 0; index < static_cast<int>(pirranoExtras.chestWeights.size()); ++index) {
        chestIndexes.insert(chestIndexes.end(), pirranoExtras.chestWeights[index], index);
    }
}

const PirranoMath& pirranoMath() {
    static const PirranoMath math;
    return math;
}

// --- Draws -------------------------------------------------------------------

void PirranoMath::adjustDraw(ScreenDraw& draws, const SpinContext& context) const {
    const bool free = context.isFree();
    const int baseLast = static_cast<int>(slotsDistribution().size()) - tables().bonusSlotAdd - 1;
    for (int reel = 0; reel < reelCount; ++reel) {
        ReelDraw& draw = draws[reel];
        // The extra bonus entries at the top end: ships on reel 0, more ships
        // and islands in free games.
        int extra = 0;
        if (reel == 0) {
            extra = pirranoExtras.leftBonusDistibution + (free ? pirranoExtras.addLeftBonusDistibution : 0);
        } else if (reel == reelCount - 1 && free) {
            extra = pirranoExtras.addRightBonusDistibution;
        }
        // Reel 0 gains 2 entries in a paid spin and 7 in a free one, the last reel 2 in a free
        // one; none exceeds the 9 of bonusSlotAdd.
        draw.lastIndex = baseLast + extra;
        if (!free) {
            // Sharks have a weight in the distribution, so paid spins must bar them here; the OR
            // keeps exclusions already in the draw.
            draw.excluded |= symbolBit(shark);
        }
        if (free && context.inFreeGames && reel > 0 && context.reelMarks[reel - 1] >= 0) {
            // A pirate never stands on a scatter or an island.
            draw.guardRow = context.reelMarks[reel - 1];
            draw.guardedSymbols = symbolBit(scatter) | symbolBit(bonus);
        }
    }
}

int PirranoMath::drawChestMultiplier(RandomSource& random, bool plain) const {
    const int index = random.randRange(0, static_cast<int>(chestIndexes.size()) - 1, plain);
    return pirranoExtras.chestMulties[chestIndexes[index]];
}

// Reads the same arrays the constructor flattens, so the reported weights and the real draws
// change together.
ExtraWinDraw pirranoChestDraw() {
    const auto& multipliers = pirranoExtras.chestMulties;
    const auto& weights = pirranoExtras.chestWeights;
    return {"In free games the ship and every pirate open the chests around them; each chest pays a multiple of "
            "the total bet drawn by these weights.",
            "chest",
            {multipliers.begin(), multipliers.end()},
            {weights.begin(), weights.end()}};
}

// --- Pay -----------------------------------------------------------------------

namespace {

int shipRow(const Screen& screen) {
    for (int row = 0; row < rowCount; ++row) {
        if (screen[cellOf(0, row)] == PirranoMath::bonus) {
            return row;
        }
    }
    return -1;
}

// The row from which the pirate of a reel searches (reel 0: the ship), or -1.
int searcherRow(const Screen& screen, const SpinContext& context, int reel) {
    if (reel == 0) {
        return shipRow(screen);
    }
    const int row = context.reelMarks[reel - 1];
    // A shark on the pirate's cell takes him out at once: he is no wild and opens no chest on this
    // screen.
    return row >= 0 && screen[cellOf(reel, row)] != PirranoMath::shark ? row : -1;
}

}  // namespace

bool PirranoMath::substituteWilds(const Screen& screen, const SpinContext& context, Screen& out) const {
    if (!context.inFreeGames) {
        return false;
    }
    // Works on a copy, so extraWins still finds a chest that a pirate stands on. In a free game
    // the result is true even if the copy is unchanged; outside one, out is not written.
    out = screen;
    for (int reel = 0; reel < reelCount; ++reel) {
        const int row = searcherRow(screen, context, reel);
        if (row >= 0) {
            out[cellOf(reel, row)] = wild;
        }
    }
    return true;
}

// The chests the pirates open: each record is a ChestEntry's four numbers in order.
int PirranoMath::extraWins(const Screen& screen, const SpinContext& context, RandomSource& random, bool plain,
                           ExtraWinList* out) const {
    if (out != nullptr) {
        out->clear();
    }
    if (!context.inFreeGames) {
        return 0;
    }
    int sum = 0;
    // Each searcher covers nine cells, his own included. Two pirates can open the same chest, each
    // with his own draw: from reels 1 and 3, both in row 1, they reach a chest on reel 2, row 1,
    // and draws of 5 and 20 add 25. Draws are made even when out is null, so the random sequence
    // does not depend on it.
    for (int reel = 0; reel < reelCount; ++reel) {
        const int row = searcherRow(screen, context, reel);
        if (row < 0) {
            continue;
        }
        for (int reelOffset = -1; reelOffset <= 1; ++reelOffset) {
            for (int rowOffset = -1; rowOffset <= 1; ++rowOffset) {
                const int chestReel = reel + reelOffset;
                const int chestRow = row + rowOffset;
                // The bounds come first, since offsets can lead off the reels, as to the left of
                // the ship.
                if (chestReel < 0 || chestReel >= reelCount || chestRow < 0 || chestRow >= rowCount ||
                    screen[cellOf(chestReel, chestRow)] != chest) {
                    continue;
                }
                const int multiplier = drawChestMultiplier(random, plain);
                sum += multiplier;
                if (out != nullptr) {
                    out->push({reel, reelOffset, rowOffset, multiplier});
                }
            }
        }
    }
    return sum;
}

// --- Round ---------------------------------------------------------------------

SpinContext PirranoMath::spinContext(const SlotGameProperties& state) const {
    SpinContext context = SlotMath::spinContext(state);
    if (state.freeGames != 0) {
        context.inFreeGames = true;
        context.reelMarks = stateOf(state).pirates;
    }
    return context;
}

// Entry n is the pirate on reel n + 1, so a step right is one entry up. Without sharks and with a
// ship in row 2, {1, -1, 2, 0} becomes {2, 1, -1, 2}: the last reel's pirate leaves and the ship's
// takes reel 1.
std::array<int, 4> PirranoMath::movePirates(const std::array<int, 4>& pirates, const Screen& shown) {
    std::array<int, 4> moved{-1, -1, -1, -1};
    for (int entry = 0; entry + 1 < static_cast<int>(pirates.size()); ++entry) {
        const int row = pirates[entry];
        const bool eaten = row >= 0 && shown[cellOf(entry + 1, row)] == shark;
        moved[entry + 1] = eaten ? -1 : row;
    }
    moved[0] = shipRow(shown);
    return moved;
}

// Must run once per game, while slots still holds the previous screen: a second call would shift
// the pirates again.
void PirranoMath::beforeCandidates(SlotGameProperties& state) const {
    PirranoProperties& game = stateOf(state);
    game.pirates = movePirates(game.pirates, game.slots);
}

void PirranoMath::storeExtraWins(SlotGameProperties& state, const ExtraWinList& chests) const {
    auto& stored = stateOf(state).chests;
    // Cleared first, so a screen without chests leaves none of the last one's behind.
    stored.clear();
    for (int index = 0; index < chests.size; ++index) {
        stored.push_back(chestOf(chests[index]));
    }
}

void PirranoMath::endFreeGames(SlotGameProperties& state) const {
    SlotMath::endFreeGames(state);
    // A row left here would be moved on into the next round.
    stateOf(state).pirates = {-1, -1, -1, -1};
}

}  // namespace qs
