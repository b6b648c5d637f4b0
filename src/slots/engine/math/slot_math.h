#pragma once

#include "account/random_source.h"
#include "account/slot_game_properties.h"
#include "slots/engine/math/slot_account.h"
#include "slots/engine/math/slot_tables.h"
#include "slots/engine/math/slot_types.h"

#include <memory>
#include <string>
#include <vector>

namespace qs {

// The math of one slot game: symbol draws, line and screen evaluation and the
// decision of a spin under the bank, run on the game's tables. A game whose
// rules differ overrides the hooks below; everything else is shared. One
// instance per game lives for the program run; it holds no state of play, so
// any number of threads may use it, each with its own random source.
class SlotMath {
public:
    static constexpr int maxCandidates = 1001;

    explicit SlotMath(SlotTables tables);
    virtual ~SlotMath() = default;
    SlotMath(const SlotMath&) = delete;
    SlotMath& operator=(const SlotMath&) = delete;

    const SlotTables& tables() const { return table; }

    // The flat distribution: each symbol repeated by its weight, then the extra
    // entries of the bonus symbol at the top end.
    const std::vector<int>& slotsDistribution() const { return distribution; }
    int bonusSlotWeight() const;  // weight of the bonus symbol, extra entries included

    // Draws; plain draws are fresh, the others come from the pool.
    ScreenDraw screenDraw(const SpinContext& context) const;
    int getRandomSlot(SymbolMask exclusion, int reel, const SpinContext& context,
                      RandomSource& random, bool plain = true) const;
    Column getRandomColumn(int reel, const SpinContext& context, RandomSource& random,
                           bool plain = true) const;
    Screen getRandomSlots(const SpinContext& context, RandomSource& random, bool plain = true) const;
    Screen drawScreen(const ScreenDraw& draw, RandomSource& random, bool plain) const;
    // A screen that pays and awards nothing on all nine lines (plain draws).
    Screen getRandomNullSlots(const SpinContext& context, RandomSource& random) const;

    // Evaluation, in multiples of the bet per line.
    LineWin getLineWin(const Line& line) const;
    Line lineOf(const Screen& screen, int lineNumber) const {  // lineNumber 1..9
        const auto& cells = lineCells[lineNumber - 1];
        return {screen[cells[0]], screen[cells[1]], screen[cells[2]], screen[cells[3]], screen[cells[4]]};
    }
    // The screen as the pay lines read it: symbols that stand in for the wild replaced.
    Screen lineScreen(const Screen& screen, const SpinContext& context) const;
    int getWin(const Screen& screen, int lines, const SpinContext& context) const;
    int anywherePay(const Screen& screen, int lines, const SpinContext& context) const;
    unsigned triggerReelSet(const Screen& screen) const;  // bit r: reel r holds the trigger symbol
    int triggerReels(const Screen& screen) const { return reelsIn(triggerReelSet(screen)); }
    bool awards(const Screen& screen) const { return triggerReels(screen) >= table.triggerCount; }
    // The reels of a set; mostly none, so a loop over them beats a table or a library call.
    static int reelsIn(unsigned reels) {
        int count = 0;
        for (; reels != 0; reels &= reels - 1) {
            ++count;
        }
        return count;
    }
    // The suspense of each reel's stop (SpinOutcome::triggerStops) on a screen.
    std::array<int, reelCount> triggerStops(const Screen& screen) const {
        return triggerStopsOf(triggerReelSet(screen));
    }

    // The game's extra wins on a screen, drawn with it: the sum of their
    // multipliers (each pays multiplier x bet per line x lines); the records
    // go to out unless it is null. None by default.
    virtual int extraWins(const Screen& screen, const SpinContext& context, RandomSource& random, bool plain,
                          ExtraWinList* out) const;

    // Decides a spin whose stake has been taken (or a free spin): sets the
    // state's slots and paid, may award free games.
    SpinOutcome getScrollingGameResult(SlotGameProperties& state, const SlotAccount& account,
                                       RandomSource& random) const;
    // The same bookkeeping for a screen given from outside (the script
    // driver's forced screens): paid, trigger stops and award, no bank check.
    SpinOutcome decideScreen(SlotGameProperties& state, const Screen& screen, RandomSource& random) const;

    // The round's state as this game keeps it.
    virtual std::unique_ptr<SlotGameProperties> newProperties() const;
    virtual SpinContext spinContext(const SlotGameProperties& state) const;
    virtual int freeSpinMultiplier(const SlotGameProperties& state) const;
    virtual void countFreeSpin(SlotGameProperties& state) const;
    virtual void endFreeGames(SlotGameProperties& state) const;
    double bankRaise(Money stake, double percentage) const;  // money units

protected:
    // Changes a game makes to the shared reel draws (computed once per decision).
    virtual void adjustDraw(ScreenDraw& draw, const SpinContext& context) const;
    // Writes the line-reading screen to out and returns true when any symbol stands in for the wild.
    virtual bool substituteWilds(const Screen& screen, const SpinContext& context, Screen& out) const;
    virtual void beforeCandidates(SlotGameProperties& state) const;
    // Keeps the accepted screen's extra wins in the state (nothing by default).
    virtual void storeExtraWins(SlotGameProperties& state, const ExtraWinList& extras) const;
    virtual void awardFreeGames(SlotGameProperties& state, RandomSource& random) const;

private:
    int drawSymbol(const ReelDraw& draw, SymbolMask exclusion, RandomSource& random, bool plain) const;
    Column drawColumn(const ReelDraw& draw, RandomSource& random, bool plain) const;
    void drawReels(const ReelDraw* draws, int reels, RandomSource& random, bool plain, int* cells) const;
    bool isNullScreen(const Screen& screen, const SpinContext& check, RandomSource& random) const;
    bool drawCandidates(SlotGameProperties& state, const SlotAccount& account, RandomSource& random,
                        SpinOutcome& outcome, ExtraWinList& extras) const;
    void finishOutcome(SlotGameProperties& state, SpinOutcome& outcome, const ExtraWinList& extras,
                       RandomSource& random) const;
    void payOutcome(SlotGameProperties& state, SpinOutcome& outcome) const;
    std::array<int, reelCount> triggerStopsOf(unsigned triggerReels) const;

    SlotTables table;
    std::vector<int> distribution;
    std::array<int, reelCount> laterTriggerReels{};  // reels after each that can hold the trigger
    std::array<std::array<int, reelCount>, payLineCount> lineCells{};  // screen cell of each line's reel
    // The pay of a line by its first two symbols when they end it (they differ
    // and neither is the wild), else -1: the line reads on. Rows of 16, so
    // that finding an entry takes a shift.
    std::array<std::array<int, 16>, maxSymbols> pairPay{};
    static_assert(maxSymbols <= 16);
};

// A game's math bound to its state record class.
template <class Properties>
class TypedSlotMath : public SlotMath {
public:
    using SlotMath::SlotMath;

    std::unique_ptr<SlotGameProperties> newProperties() const override {
        return std::make_unique<Properties>();
    }

protected:
    // The state passed to a game's hooks: the record its own factory made, or
    // std::bad_cast for a record of another class.
    static Properties& stateOf(SlotGameProperties& state) { return dynamic_cast<Properties&>(state); }
    static const Properties& stateOf(const SlotGameProperties& state) {
        return dynamic_cast<const Properties&>(state);
    }
};

}  // namespace qs
