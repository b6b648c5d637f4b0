/*
 * Converts game rounds to history rows and back. The other fields are copied as they are; only the
 * screens change form, between lists of 15 numbers and one text in which spaces part the cells and
 * semicolons part the screens.
 */
#include "app/history_rows.h"

#include <sstream>
#include <string>

namespace qs {

namespace {

std::string screensText(const std::vector<Screen>& screens) {
    std::string text;
    for (const Screen& screen : screens) {
        // Empty only before the first screen, since each screen writes 15 numbers, so no semicolon
        // leads the text.
        if (!text.empty()) {
            text += ';';
        }
        for (std::size_t cell = 0; cell < screen.size(); ++cell) {
            text += (cell == 0 ? "" : " ") + std::to_string(screen[cell]);
        }
    }
    return text;
}

std::vector<Screen> screensOf(const std::string& text) {
    std::vector<Screen> screens;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');) {
        std::istringstream cells(part);
        Screen screen{};
        std::size_t read = 0;
        int symbol = 0;
        while (read < screen.size() && cells >> symbol) {
            screen[read++] = symbol;
        }
        std::string rest;
        // Exactly 15 numbers make a screen: a part with 14, with a word among them or with
        // anything after the fifteenth is dropped, while the parts around it are kept.
        if (read == screen.size() && !(cells >> rest)) {
            screens.push_back(screen);
        }
    }
    return screens;
}

}  // namespace

HistoryRow toHistoryRow(const GameRound& round) {
    return {.id = round.id, .game = round.game, .time = round.time, .bet = round.bet, .lines = round.lines,
            .screens = screensText(round.screens), .freeGames = round.freeGames,
            .gambleSteps = round.gambleSteps, .win = round.win};
}

GameRound toGameRound(const HistoryRow& row) {
    return {.id = row.id, .game = row.game, .time = row.time, .bet = row.bet, .lines = row.lines,
            .screens = screensOf(row.screens), .freeGames = row.freeGames, .gambleSteps = row.gambleSteps,
            .win = row.win};
}

std::vector<GameRound> toGameRounds(const std::vector<HistoryRow>& rows) {
    std::vector<GameRound> rounds;
    for (const HistoryRow& row : rows) {
        rounds.push_back(toGameRound(row));
    }
    return rounds;
}

}  // namespace qs
