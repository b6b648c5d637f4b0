/*
 * Turns a decided screen into the list of wins to show, and picks the multiplier they are shown
 * with. Line wins are read from the screen after wild substitution, while anywhere pays count
 * symbols on the screen as it was drawn. Nothing here draws randomly or changes the state, so the
 * same arguments give the same list.
 */
#include "slots/engine/math/win_actions.h"

namespace qs {

std::vector<LineResult> lineResults(const SlotMath& math, const Screen& screen, int lines,
                                    const SpinContext& context) {
    // Substitution depends on the screen and context alone, so it is done once and shared by all
    // lines.
    const Screen read = math.lineScreen(screen, context);
    std::vector<LineResult> results;
    for (int line = 1; line <= lines; ++line) {
        LineResult result;
        result.line = line;
        result.win = math.getLineWin(math.lineOf(read, line));
        if (result.win.pay > 0) {
            const auto& rows = math.tables().payLines[line - 1];
            for (int reel = 0; reel < result.win.count; ++reel) {
                result.cells.push_back(cellOf(reel, rows[reel]));
            }
        }
        results.push_back(std::move(result));
    }
    return results;
}

std::vector<int> cellsHolding(const Screen& screen, int symbol) {
    std::vector<int> cells;
    for (int cell = 0; cell < static_cast<int>(screen.size()); ++cell) {
        if (screen[cell] == symbol) {
            cells.push_back(cell);
        }
    }
    return cells;
}

namespace {

void addAnywhereAction(std::vector<WinAction>& actions, const SlotTables& tables, const Screen& screen,
                       int symbol, WinActionType type, int lines, int credits) {
    std::vector<int> cells = cellsHolding(screen, symbol);
    const int count = static_cast<int>(cells.size());
    // The zero test must come first, since a count of 0 would index the pay row at -1.
    if (count == 0 || tables.payTable[symbol][count - 1] == 0) {
        return;
    }
    WinAction action;
    action.type = type;
    // An anywhere pay is multiplied by the active lines, unlike a line win: a table pay of 5 on 9
    // lines at 2 credits gives 90.
    action.win = tables.payTable[symbol][count - 1] * lines * credits;
    action.slot = symbol;
    action.slots = count;
    action.cells = std::move(cells);
    actions.push_back(std::move(action));
}

}  // namespace

std::vector<WinAction> winActions(const SlotMath& math, const Screen& screen, int lines, int betPerLine,
                                  int multiplier, const SpinContext& context) {
    std::vector<WinAction> actions;
    const int credits = betPerLine * multiplier;
    // Taken by non-const reference so that the cells can be moved out of the temporary list, which
    // lives until the loop ends.
    for (LineResult& result : lineResults(math, screen, lines, context)) {
        if (result.win.pay == 0) {
            continue;
        }
        WinAction action;
        action.line = result.line;
        action.win = result.win.pay * credits;
        action.slot = result.win.symbol;
        action.slots = result.win.count;
        action.cells = std::move(result.cells);
        actions.push_back(std::move(action));
    }
    const SlotTables& tables = math.tables();
    if (context.bonusSymbol >= 0) {
        addAnywhereAction(actions, tables, screen, context.bonusSymbol, WinActionType::bonus, lines, credits);
    }
    for (int symbol = 0; symbol < tables.symbolCount; ++symbol) {
        if (tables.anywhereSymbols & symbolBit(symbol)) {
            addAnywhereAction(actions, tables, screen, symbol, WinActionType::scatter, lines, credits);
        }
    }
    return actions;
}

int presentationMultiplier(const SlotMath& math, const SlotGameProperties& state) {
    if (state.freeGames == 0) {
        return 1;
    }
    // A first award leaves freeGames equal to one award's worth, while a further one takes it
    // beyond that. With 10 games per award, an awarding screen at a total of 10 shows 1, and at 20
    // it shows the free-spin multiplier. The awards test is needed too, because the total also
    // stays at 10 during the ordinary free spins that follow.
    const bool justAwarded = state.freeGames == math.tables().freeGames && math.awards(state.slots);
    return justAwarded ? 1 : math.freeSpinMultiplier(state);
}

}  // namespace qs
