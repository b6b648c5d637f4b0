/*
 * Answers each input line, a screen of symbol indexes, with one JSON line holding the total win
 * and the winning lines. The options become one SpinContext before reading starts, and it applies
 * to every screen. A line is parsed completely before it is evaluated; the first bad one ends the
 * run with status 2, after the results of the lines before it have been written.
 */
#include "eval.h"

#include "slots/engine/math/win_actions.h"
#include "slots/games/registry/math/slot_games.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <istream>
#include <ostream>
#include <string>

namespace qs::slotsim {

namespace {

// A token of a bad line as an error message shows it: short and printable.
std::string shown(const char* begin, const char* end) {
    std::string text;
    for (const char* c = begin; c != end && *c != ' ' && *c != '\t' && text.size() < 20; ++c) {
        // isprint is undefined for negative values, which a plain char can hold, hence the cast.
        text += std::isprint(static_cast<unsigned char>(*c)) ? *c : '?';
    }
    return text;
}

// Reads 15 symbol indexes of the game from one line, or says what is wrong.
std::string parseScreen(const std::string& text, int symbolCount, Screen& screen) {
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    int count = 0;
    for (;;) {
        // getline removes only the newline, so '\r' counts as a blank to let files with CRLF line
        // ends through.
        while (position != end && (*position == ' ' || *position == '\t' || *position == '\r')) {
            ++position;
        }
        if (position == end) {
            break;
        }
        int symbol = 0;
        const auto [rest, error] = std::from_chars(position, end, symbol);
        // A number must end at a blank or at the end of the line. "3,4" parses as 3 but stops at
        // the comma, and is reported whole as not a symbol index.
        const bool separated = rest == end || *rest == ' ' || *rest == '\t' || *rest == '\r';
        if (error != std::errc() || !separated) {
            return "not a symbol index: '" + shown(position, end) + "'";
        }
        if (symbol < 0 || symbol >= symbolCount) {
            return "symbol " + std::to_string(symbol) + " is not 0 to " + std::to_string(symbolCount - 1);
        }
        // Tested before the write, so `count` never indexes past the screen.
        if (count == static_cast<int>(screen.size())) {
            return "more than 15 symbols";
        }
        screen[count++] = symbol;
        position = rest;
    }
    // This also catches a blank line, which is an error with 0 symbols found.
    if (count != static_cast<int>(screen.size())) {
        return "expected 15 symbols, found " + std::to_string(count);
    }
    return "";
}

// --pirates by itself puts the context in free games, while freeGamesTotal follows --free alone. A
// missing bonus symbol becomes -1.
SpinContext contextOf(const Options& options) {
    SpinContext context;
    context.freeGamesTotal = options.free ? 1 : 0;
    context.bonusSymbol = options.bonusSymbol.value_or(-1);
    if (options.pirates) {
        context.inFreeGames = true;
        context.reelMarks = *options.pirates;
    }
    return context;
}

}  // namespace

int runEval(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // The pointer is not tested: parseOptions has refused any game that findSlotMath does not
    // know, and a missing one.
    const SlotMath& math = *findSlotMath(options.game);
    const SpinContext context = contextOf(options);
    std::string text;
    for (long long lineNumber = 1; std::getline(in, text); ++lineNumber) {
        Screen screen{};
        const std::string problem = parseScreen(text, math.tables().symbolCount, screen);
        if (!problem.empty()) {
            err << "slotsim: line " << lineNumber << ": " << problem << "\n";
            return 2;
        }
        nlohmann::json lines = nlohmann::json::array();
        for (const LineResult& result : lineResults(math, screen, options.lines, context)) {
            lines.push_back({{"line", result.line},
                             {"pay", result.win.pay},
                             {"symbol", result.win.symbol},
                             {"count", result.win.count}});
        }
        // The total is asked of getWin and not added up from the lines listed above.
        const nlohmann::json report{{"total", math.getWin(screen, options.lines, context)}, {"lines", lines}};
        out << report.dump() << "\n";
    }
    return 0;
}

}  // namespace qs::slotsim
