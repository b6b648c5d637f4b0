#pragma once

#include "slots/engine/math/extra_win_draw.h"
#include "slots/engine/math/slot_math.h"
#include "slots/games/pirrano/math/pirrano_properties.h"

#include <array>

namespace qs {

// Game id 17: a ship on the first reel and an island on the last award free
// games; in them every ship sends out a pirate who moves one reel right per
// free game, stands in for the wild and opens the chests around him, until a
// shark eats him or he leaves the reels.
class PirranoMath : public TypedSlotMath<PirranoProperties> {
public:
    static constexpr int chest = 6;
    static constexpr int wild = 8;
    static constexpr int scatter = 9;
    static constexpr int bonus = 10;  // the ship on reel 0, the island on reel 4
    static constexpr int shark = 11;

    PirranoMath();

    // The chest multipliers' flat distribution: each index into the multiplier
    // table repeated by its weight.
    const std::vector<int>& chestDistribution() const { return chestIndexes; }
    int drawChestMultiplier(RandomSource& random, bool plain) const;

    int extraWins(const Screen& screen, const SpinContext& context, RandomSource& random, bool plain,
                  ExtraWinList* out) const override;
    SpinContext spinContext(const SlotGameProperties& state) const override;
    void endFreeGames(SlotGameProperties& state) const override;

    // A chest as its record among the extra wins.
    static ChestEntry chestOf(const ExtraWinList::Record& record) {
        return {record[0], record[1], record[2], record[3]};
    }

    // The pirates of the next free game, from the screen still shown.
    static std::array<int, 4> movePirates(const std::array<int, 4>& pirates, const Screen& shown);

protected:
    void adjustDraw(ScreenDraw& draw, const SpinContext& context) const override;
    bool substituteWilds(const Screen& screen, const SpinContext& context, Screen& out) const override;
    void beforeCandidates(SlotGameProperties& state) const override;
    void storeExtraWins(SlotGameProperties& state, const ExtraWinList& chests) const override;

private:
    std::vector<int> chestIndexes;
};

const SlotTables& pirranoTables();
const PirranoMath& pirranoMath();
// The chests' multipliers and their weights, as the PAR sheet gives them.
ExtraWinDraw pirranoChestDraw();

// The game's own rules beside its slot tables.
struct PirranoTables {
    int leftBonusDistibution = 2;     // extra ship entries, reel 0 always
    int addLeftBonusDistibution = 5;  // more on reel 0 in free games
    int addRightBonusDistibution = 2;  // island entries on reel 4 in free games
    std::array<int, 15> chestMulties{2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50};
    std::array<int, 15> chestWeights{7, 7, 7, 5, 5, 5, 3, 3, 3, 2, 2, 2, 1, 1, 1};
};
inline const PirranoTables pirranoExtras{};

}  // namespace qs
