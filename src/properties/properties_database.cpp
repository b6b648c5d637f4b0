#include "properties/properties_database.h"

#include <sqlite3.h>

namespace qs {

namespace {

// Leaves a prepared statement ready for its next use however its step ended.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* used) : statement(used) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3_stmt* statement;
};

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

}  // namespace

PropertiesDatabase::~PropertiesDatabase() { close(); }

void PropertiesDatabase::close() {
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(replaceStatement);
    sqlite3_close(connection);
    selectStatement = nullptr;
    replaceStatement = nullptr;
    connection = nullptr;
}

std::string PropertiesDatabase::failure(const std::string& doing) const {
    const char* reason = connection ? sqlite3_errmsg(connection) : "out of memory";
    return "Cannot " + doing + " " + path + ": " + reason;
}

std::optional<std::string> PropertiesDatabase::open(const std::filesystem::path& file) {
    close();
    path = file.string();
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::string reason = failure("open the database");
        close();
        return reason;
    }
    sqlite3_busy_timeout(connection, 5000);
    // The check reads every page and writes nothing, so a damaged or foreign
    // file is refused before the journal mode or the table could touch it.
    std::optional<std::string> error = expectSingleText("PRAGMA quick_check", "ok");
    if (!error) {
        error = expectSingleText("PRAGMA journal_mode=WAL", "wal");
    }
    if (!error) {
        error = execute("PRAGMA synchronous=FULL");
    }
    if (!error) {
        error = execute("CREATE TABLE IF NOT EXISTS properties (name TEXT PRIMARY KEY, value TEXT)");
    }
    if (!error && (sqlite3_prepare_v2(connection, "SELECT value FROM properties WHERE name = ?1 LIMIT 1", -1,
                                      &selectStatement, nullptr) != SQLITE_OK ||
                   sqlite3_prepare_v2(connection, "REPLACE INTO properties (name, value) VALUES (?1, ?2)", -1,
                                      &replaceStatement, nullptr) != SQLITE_OK)) {
        error = failure("prepare the statements of");
    }
    if (error) {
        close();
    }
    return error;
}

std::optional<std::string> PropertiesDatabase::execute(const char* statement) {
    if (sqlite3_exec(connection, statement, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failure(std::string("run \"") + statement + "\" on");
    }
    return std::nullopt;
}

std::optional<std::string> PropertiesDatabase::expectSingleText(const char* statement, const char* expected) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return failure("open the database");
    }
    std::optional<std::string> error;
    if (sqlite3_step(prepared) != SQLITE_ROW) {
        error = failure("open the database");
    } else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
               !text || std::string(text) != expected) {
        error = "Cannot open the database " + path + ": \"" + statement + "\" answered \"" + (text ? text : "") +
                "\"";
    }
    sqlite3_finalize(prepared);
    return error;
}

PropertiesDatabase::Answer PropertiesDatabase::read(const std::string& name) {
    Answer answer;
    const StatementUse use(selectStatement);
    if (!bindText(selectStatement, 1, name)) {
        answer.error = failure("read \"" + name + "\" from");
        return answer;
    }
    const int step = sqlite3_step(selectStatement);
    if (step == SQLITE_ROW && sqlite3_column_type(selectStatement, 0) != SQLITE_NULL) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(selectStatement, 0));
        answer.value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(selectStatement, 0)));
    } else if (step != SQLITE_ROW && step != SQLITE_DONE) {
        answer.error = failure("read \"" + name + "\" from");
    }
    return answer;
}

PropertiesDatabase::Answer PropertiesDatabase::write(const std::string& name, const std::string& value) {
    Answer answer;
    const StatementUse use(replaceStatement);
    if (!bindText(replaceStatement, 1, name) || !bindText(replaceStatement, 2, value) ||
        sqlite3_step(replaceStatement) != SQLITE_DONE) {
        answer.error = failure("write \"" + name + "\" to");
    }
    return answer;
}

}  // namespace qs
