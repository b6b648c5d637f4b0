/*
 * Keeps played rounds in their own SQLite table through three prepared statements, made on first
 * use by prepare(), which both write() and readAll() call first. A write replaces the round and
 * then trims its game, so the table stays short as it grows. Reading applies the same limit again
 * and does not rely on the trimming. Each use of a statement is paired with a Reset, and failures
 * come back as text taken from the connection's last error.
 */
#include "properties/history_table.h"

#include <sqlite3.h>

namespace qs {

namespace {

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS history (id INTEGER PRIMARY KEY, game INTEGER NOT NULL, time INTEGER NOT NULL,"
    " bet INTEGER NOT NULL, lines INTEGER NOT NULL, screens TEXT NOT NULL, free_games INTEGER NOT NULL,"
    " gamble_steps INTEGER NOT NULL, win INTEGER NOT NULL)";
constexpr const char* replaceRound =
    "REPLACE INTO history (id, game, time, bet, lines, screens, free_games, gamble_steps, win)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
// Ids decide which rounds are latest, not times. With a limit of 50 and rounds 1 to 51 of one
// game, the inner query picks 51 down to 2, so round 1 is deleted; other games are untouched.
constexpr const char* trimGame =
    "DELETE FROM history WHERE game = ?1 AND id NOT IN"
    " (SELECT id FROM history WHERE game = ?1 ORDER BY id DESC LIMIT ?2)";
// The latest rounds of each game only, however many the file holds, and no
// screens longer than a round can play (their length is known without
// reading them where they are stored as bytes).
constexpr const char* selectKept =
    "SELECT id, game, time, bet, lines, CASE WHEN length(screens) <= ?2 THEN screens ELSE '' END,"
    " free_games, gamble_steps, win FROM history WHERE id IN (SELECT id FROM"
    " (SELECT id, row_number() OVER (PARTITION BY game ORDER BY id DESC) AS place FROM history) WHERE place <= ?1)"
    " ORDER BY id DESC";

// Leaves a statement ready for its next use however its step ended.
struct Reset {
    sqlite3_stmt* statement;
    ~Reset() {
        // Resetting ends the statement's run, so that a read stopped midway does not keep its lock
        // on the database; the bindings are cleared separately because a reset leaves them in
        // place.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

HistoryTable::HistoryTable(sqlite3* database) : connection(database) {}

HistoryTable::~HistoryTable() {
    // Finalizing null does nothing, so a table that was never used is fine here. The connection
    // must still be open.
    sqlite3_finalize(replaceStatement);
    sqlite3_finalize(trimStatement);
    sqlite3_finalize(selectStatement);
}

std::optional<std::string> HistoryTable::failure(const std::string& doing) const {
    return "Cannot " + doing + " the game history: " + sqlite3_errmsg(connection);
}

std::optional<std::string> HistoryTable::prepare() {
    // The select statement is prepared last, so if it exists the other two do as well.
    if (selectStatement) {
        return std::nullopt;
    }
    if (sqlite3_exec(connection, createTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failure("create");
    }
    if (sqlite3_prepare_v2(connection, replaceRound, -1, &replaceStatement, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(connection, trimGame, -1, &trimStatement, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(connection, selectKept, -1, &selectStatement, nullptr) != SQLITE_OK) {
        // The message is fetched before the cleanup, because later SQLite calls on the connection
        // may replace it.
        std::optional<std::string> reason = failure("prepare the statements of");
        sqlite3_finalize(replaceStatement);
        sqlite3_finalize(trimStatement);
        sqlite3_finalize(selectStatement);
        // Null again, so that the next use retries from the start and the destructor does not
        // finalize the same statements twice.
        replaceStatement = trimStatement = selectStatement = nullptr;
        return reason;
    }
    return std::nullopt;
}

std::optional<std::string> HistoryTable::write(const HistoryRow& row) {
    if (auto error = prepare()) {
        return error;
    }
    {
        const Reset reset{replaceStatement};
        sqlite3_bind_int64(replaceStatement, 1, row.id);
        sqlite3_bind_int(replaceStatement, 2, row.game);
        sqlite3_bind_int64(replaceStatement, 3, row.time);
        sqlite3_bind_int(replaceStatement, 4, row.bet);
        sqlite3_bind_int(replaceStatement, 5, row.lines);
        // The length is passed explicitly, and SQLITE_TRANSIENT makes SQLite take its own copy of
        // the text.
        sqlite3_bind_text64(replaceStatement, 6, row.screens.data(), row.screens.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        sqlite3_bind_int(replaceStatement, 7, row.freeGames);
        sqlite3_bind_int(replaceStatement, 8, row.gambleSteps);
        sqlite3_bind_int64(replaceStatement, 9, row.win);
        if (sqlite3_step(replaceStatement) != SQLITE_DONE) {
            // The returned text is built before reset's destructor runs, so it still describes the
            // failed step.
            return failure("write a round to");
        }
    }
    const Reset reset{trimStatement};
    sqlite3_bind_int(trimStatement, 1, row.game);
    sqlite3_bind_int(trimStatement, 2, roundsPerGame);
    // Trimming is a separate statement: if it fails, the error is returned although the round's
    // own statement has already succeeded.
    if (sqlite3_step(trimStatement) != SQLITE_DONE) {
        return failure("trim");
    }
    return std::nullopt;
}

std::optional<std::string> HistoryTable::readAll(std::vector<HistoryRow>& rows) {
    if (auto error = prepare()) {
        return error;
    }
    const Reset reset{selectStatement};
    sqlite3_bind_int(selectStatement, 1, roundsPerGame);
    sqlite3_bind_int(selectStatement, 2, maxScreensLength);
    rows.clear();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(selectStatement)) == SQLITE_ROW) {
        HistoryRow row;
        row.id = sqlite3_column_int64(selectStatement, 0);
        row.game = sqlite3_column_int(selectStatement, 1);
        row.time = sqlite3_column_int64(selectStatement, 2);
        row.bet = sqlite3_column_int(selectStatement, 3);
        row.lines = sqlite3_column_int(selectStatement, 4);
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 5))) {
            // The bytes are counted after the text was fetched, so the length is that of the UTF-8
            // form. A NULL column leaves the screens empty.
            row.screens.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(selectStatement, 5)));
        }
        row.freeGames = sqlite3_column_int(selectStatement, 6);
        row.gambleSteps = sqlite3_column_int(selectStatement, 7);
        row.win = sqlite3_column_int64(selectStatement, 8);
        rows.push_back(std::move(row));
    }
    // The loop also ends on an error, so only SQLITE_DONE means the list is complete; after a
    // failure, rows holds whatever was read before it.
    return step == SQLITE_DONE ? std::nullopt : failure("read");
}

}  // namespace qs
