/*
 * Opens one SQLite file and reads and writes text values by name through two statements prepared
 * once per opening. open checks an existing file on a read-only connection, closes that, and
 * connects again for writing; prepare then sets the journal and makes the table and the statements
 * that read and write depend on. All steps share one connection, and failure takes its message
 * from that connection's last error, so it has to be called before close or any further SQLite
 * call.
 */
#include "properties/properties_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace qs {

namespace {

// Leaves a prepared statement ready for its next use however its step ended.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* used) : statement(used) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        // A SELECT left standing on its row would keep its read transaction open, and SQLite
        // refuses new bindings until the statement is reset.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3_stmt* statement;
};

// SQLite takes its own copy (SQLITE_TRANSIENT), so the string may go away before the step. The
// length is passed along, so a zero byte inside the text does not cut it short, and an empty
// string is bound as empty text, not as NULL.
bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

}  // namespace

PropertiesDatabase::~PropertiesDatabase() { close(); }

// The pointer holds until close, which open also calls first.
HistoryTable* PropertiesDatabase::history() {
    if (!historyTable && connection) {
        historyTable = std::make_unique<HistoryTable>(connection);
    }
    return historyTable.get();
}

void PropertiesDatabase::close() {
    historyTable.reset();  // its statements go before the connection
    // SQLite will not close a connection that still has statements, so they go first. Each of
    // these calls accepts null, which lets close run on a connection that was only half set up, or
    // twice in a row.
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(replaceStatement);
    sqlite3_close(connection);
    selectStatement = nullptr;
    replaceStatement = nullptr;
    connection = nullptr;
}

// The path follows `doing` directly, so the phrase must lead up to it: `write "a" to` gives
// `Cannot write "a" to <path>: <reason>`. Without a connection SQLite had no memory even for the
// handle. A full disk can also show up as an I/O error, with ENOSPC only in the system's error
// number.
PropertiesFailure PropertiesDatabase::failure(const std::string& doing) const {
    const char* reason = connection ? sqlite3_errmsg(connection) : "out of memory";
    const bool diskFull =
        connection && (sqlite3_errcode(connection) == SQLITE_FULL || sqlite3_system_errno(connection) == ENOSPC);
    return {"Cannot " + doing + " " + path + ": " + reason, diskFull};
}

// For a file that SQLite could read but that is not acceptable here; the connection holds no error
// to quote then.
std::optional<PropertiesFailure> PropertiesDatabase::refusal(const std::string& why) const {
    return PropertiesFailure{"Cannot open the database " + path + ": " + why, false};
}

std::optional<PropertiesFailure> PropertiesDatabase::open(const std::filesystem::path& file, Journal journal) {
    close();
    path = file.string();
    std::error_code ignored;
    // If existence cannot be determined, this counts as no file, and the opening below reports
    // what is wrong.
    if (std::filesystem::exists(file, ignored)) {
        // Read-only, so that a file refused here is left exactly as it was.
        if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // A failed open usually still leaves a handle, which holds the message and has to be
            // closed.
            std::optional<PropertiesFailure> reason = failure("open the database");
            close();
            return reason;
        }
        std::optional<PropertiesFailure> refused = check();
        close();
        if (refused) {
            return refused;
        }
    }
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::optional<PropertiesFailure> reason = failure("open the database");
        close();
        return reason;
    }
    // On failure the connection is closed again, so history() returns null rather than a table on
    // a file that is not ready.
    std::optional<PropertiesFailure> error = prepare(journal);
    if (error) {
        close();
    }
    return error;
}

// A new or empty file passes, and so does one whose table "properties" keeps
// one row per name; the rest of the file is read, never written.
std::optional<PropertiesFailure> PropertiesDatabase::check() {
    // Waits up to 5000 ms for another connection's lock before giving up.
    sqlite3_busy_timeout(connection, 5000);
    // Opening a connection does not yet read the file, so a file that is no database is found out
    // here.
    if (std::optional<PropertiesFailure> error = expectSingleText("PRAGMA quick_check", "ok")) {
        return error;
    }
    const std::vector<std::string> tables = texts("SELECT name FROM sqlite_master WHERE type = 'table'", {});
    if (tables.empty()) {
        return std::nullopt;
    }
    if (std::find(tables.begin(), tables.end(), "properties") == tables.end()) {
        return refusal("it is another program's database (it has no table \"properties\")");
    }
    const std::vector<std::string> columns = texts("SELECT name FROM pragma_table_info('properties')", {});
    if (std::find(columns.begin(), columns.end(), "name") == columns.end() ||
        std::find(columns.begin(), columns.end(), "value") == columns.end()) {
        return refusal("its table \"properties\" has no columns \"name\" and \"value\"");
    }
    // A text key has an index of its own; an integer row key cannot hold the names.
    bool uniqueName = false;
    for (const std::string& index : texts("SELECT name FROM pragma_index_list('properties') WHERE \"unique\"", {})) {
        // The whole column list is compared: a unique index over name and value gives {"name",
        // "value"} and does not count, since it lets a name repeat with another value.
        uniqueName = uniqueName || texts("SELECT name FROM pragma_index_info(?1)", index) == std::vector<std::string>{"name"};
    }
    if (!uniqueName) {
        return refusal("its table \"properties\" has no unique \"name\" (every save would add a row)");
    }
    return std::nullopt;
}

std::optional<PropertiesFailure> PropertiesDatabase::prepare(Journal journal) {
    sqlite3_busy_timeout(connection, 5000);
    // SQLite answers with the mode now in force, and may answer the old one instead of failing, so
    // the answer is compared. Write-ahead mode is stored in the file, which is why the rollback
    // journal is asked for explicitly too.
    std::optional<PropertiesFailure> error = journal == Journal::writeAhead
                                                 ? expectSingleText("PRAGMA journal_mode=WAL", "wal")
                                                 : expectSingleText("PRAGMA journal_mode=DELETE", "delete");
    if (!error) {
        // Applies to this connection only, so it is set at each opening. With a write-ahead log,
        // FULL is what syncs the log at every commit.
        error = execute("PRAGMA synchronous=FULL");
    }
    if (!error) {
        error = execute("CREATE TABLE IF NOT EXISTS properties (name TEXT PRIMARY KEY, value TEXT)");
    }
    // Comes after the table is made, as a statement on a missing table does not compile. If the
    // second one fails, open's close finalizes the first.
    if (!error && (sqlite3_prepare_v2(connection, "SELECT value FROM properties WHERE name = ?1 LIMIT 1", -1,
                                      &selectStatement, nullptr) != SQLITE_OK ||
                   sqlite3_prepare_v2(connection, "REPLACE INTO properties (name, value) VALUES (?1, ?2)", -1,
                                      &replaceStatement, nullptr) != SQLITE_OK)) {
        error = failure("prepare the statements of");
    }
    return error;
}

std::optional<PropertiesFailure> PropertiesDatabase::execute(const char* statement) {
    if (sqlite3_exec(connection, statement, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failure(std::string("run \"") + statement + "\" on");
    }
    return std::nullopt;
}

// The first column of every row; `parameter`, when given, is bound as ?1.
std::vector<std::string> PropertiesDatabase::texts(const std::string& statement, const std::string& parameter) {
    std::vector<std::string> found;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, statement.c_str(), -1, &prepared, nullptr) == SQLITE_OK &&
        (parameter.empty() || bindText(prepared, 1, parameter))) {
        while (sqlite3_step(prepared) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
            found.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(prepared);
    return found;
}

// Looks at the first row only. No row at all is SQLite's failure, while a different answer is a
// refusal that quotes it, such as the first problem quick_check found.
std::optional<PropertiesFailure> PropertiesDatabase::expectSingleText(const char* statement, const char* expected) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return failure("open the database");
    }
    std::optional<PropertiesFailure> error;
    if (sqlite3_step(prepared) != SQLITE_ROW) {
        error = failure("open the database");
    } else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
               !text || std::string(text) != expected) {
        error = refusal(std::string("\"") + statement + "\" answered \"" + (text ? text : "") + "\"");
    }
    // Only now, because `text` points into the statement's memory.
    sqlite3_finalize(prepared);
    return error;
}

// Needs a successful open. A missing row and a NULL value both give an Answer with neither value
// nor error; an empty stored text gives a value that is "".
PropertiesDatabase::Answer PropertiesDatabase::read(const std::string& name) {
    Answer answer;
    const StatementUse use(selectStatement);
    if (!bindText(selectStatement, 1, name)) {
        answer.error = failure("read \"" + name + "\" from").reason;
        return answer;
    }
    const int step = sqlite3_step(selectStatement);
    if (step == SQLITE_ROW && sqlite3_column_type(selectStatement, 0) != SQLITE_NULL) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 0));
        // The byte count is asked for after the text, so it is the length of the UTF-8 form, and
        // zero bytes inside the value are kept.
        answer.value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(selectStatement, 0)));
    } else if (step != SQLITE_ROW && step != SQLITE_DONE) {
        answer.error = failure("read \"" + name + "\" from").reason;
    }
    return answer;
}

// Writing "a" = "1" and then "a" = "2" leaves one row holding "2", because REPLACE removes the row
// with the same unique name.
PropertiesDatabase::Answer PropertiesDatabase::write(const std::string& name, const std::string& value) {
    Answer answer;
    const StatementUse use(replaceStatement);
    if (!bindText(replaceStatement, 1, name) || !bindText(replaceStatement, 2, value) ||
        sqlite3_step(replaceStatement) != SQLITE_DONE) {
        // Built before `use` resets the statement at the end of the scope.
        const PropertiesFailure failed = failure("write \"" + name + "\" to");
        answer.error = failed.reason;
        answer.diskFull = failed.diskFull;
    }
    return answer;
}

}  // namespace qs
