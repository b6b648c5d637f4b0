/*
 * Opens the store's SQLite file, turns away one that does not fit, and then reads and writes
 * single rows through two prepared statements. Opening runs in stages: an existing file is locked
 * and examined on a connection that is closed again, then a second connection is opened for
 * writing, prepared and probed. The stages share the members connection and path, so one
 * connection is closed before the next is opened, and a failure is worded while its connection is
 * still there. read() and write() need an open() that succeeded, since prepare() makes their
 * statements.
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
        // A statement that stopped on a row keeps its read lock until it is reset. Clearing the
        // bindings also frees the copies of the last name and value.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3_stmt* statement;
};

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the step. The
// length is passed along, so a zero byte inside the text does not end it, and an empty string is
// bound as empty text, not as NULL.
bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

// How long a statement waits for a lock another connection holds.
constexpr int busyTimeoutMs = 5000;

// Sorts the connection's latest error, so it must run before another call on that connection
// replaces it. The system's error is looked at too, because a full disk can surface as a general
// I/O error: SQLITE_IOERR with EDQUOT becomes diskFull, not unusable. A null connection means that
// SQLite could not allocate one.
PropertiesFault faultOf(sqlite3* connection) {
    if (!connection) {
        return PropertiesFault::unusable;
    }
    const int code = sqlite3_errcode(connection);
    const int systemError = sqlite3_system_errno(connection);
    if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) {
        return PropertiesFault::diskFull;
    }
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        return PropertiesFault::damaged;
    }
    return PropertiesFault::unusable;
}

}  // namespace

PropertiesDatabase::~PropertiesDatabase() { close(); }

// The table borrows this connection, so the returned pointer is good only until the connection is
// closed. The object stays the owner.
HistoryTable* PropertiesDatabase::history() {
    if (!historyTable && connection) {
        historyTable = std::make_unique<HistoryTable>(connection);
    }
    return historyTable.get();
}

// Works on a half-opened state as well, since SQLite accepts null for both finalize and close. The
// statements go first because sqlite3_close refuses to close a connection that still has some.
// Setting the pointers to null allows a second call and makes history() answer null.
void PropertiesDatabase::closeConnection() {
    historyTable.reset();  // its statements go before the connection
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(replaceStatement);
    sqlite3_close(connection);
    selectStatement = nullptr;
    replaceStatement = nullptr;
    connection = nullptr;
}

void PropertiesDatabase::close() {
    closeConnection();
    // Closing the last connection of a write-ahead database may still copy its log into the file,
    // so the lock is held until that is over.
    fileLock.release();
}

// `doing` is a verb phrase that the path completes: "write "volume" to" gives "Cannot write
// "volume" to <path>: <SQLite's message>". Call it before closeConnection(), or the message
// becomes "out of memory".
PropertiesFailure PropertiesDatabase::failure(const std::string& doing) const {
    const char* reason = connection ? sqlite3_errmsg(connection) : "out of memory";
    return {"Cannot " + doing + " " + path + ": " + reason, faultOf(connection)};
}

// For files that SQLite can open but whose content is not accepted; there is no SQLite error to
// quote, so the caller gives the reason.
std::optional<PropertiesFailure> PropertiesDatabase::refusal(const std::string& why) const {
    return PropertiesFailure{"Cannot open the database " + path + ": " + why, PropertiesFault::damaged};
}

std::optional<PropertiesFailure> PropertiesDatabase::open(const std::filesystem::path& file, Journal journal) {
    close();
    // Set before the first check, since the messages of the later steps quote it.
    path = file.string();
    if (std::optional<PropertiesFailure> refused = refuseIrregularFiles(file, path)) {
        return refused;
    }
    std::error_code ignored;
    // Must be asked before openForWriting(), which creates a missing file. If the question itself
    // fails, the file counts as missing and the opening for writing reports what is wrong.
    const bool existed = std::filesystem::exists(file, ignored);
    std::optional<PropertiesFailure> error = existed ? fileLock.take(file, path) : std::nullopt;
    if (!error && existed) {
        error = checkExisting(file);
    }
    if (!error) {
        error = openForWriting(journal);
    }
    if (!error && !existed) {
        error = fileLock.take(file, path);  // a file made just now is locked once it is there
    }
    // Gives back both the connection and the lock, whichever step failed. The error holds its own
    // text and does not need the connection any more.
    if (error) {
        close();
    }
    return error;
}

// Read-only, so that a file refused here is left exactly as it was.
std::optional<PropertiesFailure> PropertiesDatabase::checkExisting(const std::filesystem::path& file) {
    // Even a read-only look at a write-ahead database can create files beside it; noting what was
    // there first lets a refusal remove just the new ones.
    const SideFiles before = sideFilesOf(file);
    bool rollbackNeeded = false;
    std::optional<PropertiesFailure> refused = checkOpened(file, SQLITE_OPEN_READONLY, rollbackNeeded);
    if (refused) {
        removeSideFilesMadeSince(file, before);
    }
    // When a journal is waiting to be rolled back, the refusal says nothing about the content, so
    // the verdict on the copy takes its place.
    return rollbackNeeded ? checkRolledBackCopy(file) : refused;
}

// Opens `file` with `flags`, checks it and closes it again; rollbackNeeded
// says whether it could not be read for a journal a reader cannot roll back.
std::optional<PropertiesFailure> PropertiesDatabase::checkOpened(const std::filesystem::path& file, int flags,
                                                                 bool& rollbackNeeded) {
    std::optional<PropertiesFailure> refused;
    // SQLite usually hands out a connection even when opening fails. It carries the error message
    // and has to be closed like a good one.
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        refused = failure("open the database");
    } else {
        refused = check();
    }
    // Has to be read before closeConnection() drops the connection. The extended code is needed,
    // because the plain one would be SQLITE_READONLY for other read-only errors too.
    rollbackNeeded = refused && connection && sqlite3_extended_errcode(connection) == SQLITE_READONLY_ROLLBACK;
    closeConnection();
    return refused;
}

std::optional<PropertiesFailure> PropertiesDatabase::checkRolledBackCopy(const std::filesystem::path& file) {
    try {
        const DatabaseCopy copy(file);
        bool rollbackNeeded = false;
        // Opened for writing because rolling back changes the file, here the copy. checkOpened()
        // closes its connection before the copy goes out of scope, and messages still name the
        // original, since path is unchanged.
        return checkOpened(copy.file(), SQLITE_OPEN_READWRITE, rollbackNeeded);
    } catch (const std::filesystem::filesystem_error& error) {
        return PropertiesFailure{"Cannot check the database " + path + " before rolling back its journal: " +
                                     error.what(),
                                 PropertiesFault::unusable};
    }
}

// A new or empty file passes, and so does one whose table "properties" keeps
// one row per name; the rest of the file is read, never written.
std::optional<PropertiesFailure> PropertiesDatabase::check() {
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    // Comes first, so that the questions about tables below are put to a file whose structure was
    // found sound.
    if (std::optional<PropertiesFailure> error =
            expectSingleText("PRAGMA quick_check", "ok", PropertiesFault::damaged)) {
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
    // A table made by prepare() passes: its text primary key has an automatic unique index whose
    // columns are just {"name"}. A unique index over name and value gives {"name", "value"} and
    // does not count, as it would let one name have several rows.
    for (const std::string& index : texts("SELECT name FROM pragma_index_list('properties') WHERE \"unique\"", {})) {
        uniqueName = uniqueName || texts("SELECT name FROM pragma_index_info(?1)", index) == std::vector<std::string>{"name"};
    }
    if (!uniqueName) {
        return refusal("its table \"properties\" has no unique \"name\" (every save would add a row)");
    }
    return std::nullopt;
}

std::optional<PropertiesFailure> PropertiesDatabase::openForWriting(Journal journal) {
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return failure("open the database");
    }
    // SQLite opens a file it may not write to read-only, without a word.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        return PropertiesFailure{"Cannot write to the database " + path + ": the file is read-only",
                                 PropertiesFault::unusable};
    }
    // The probe is still needed after prepare(): on a file that already has the journal mode and
    // the table, prepare() may have nothing to write.
    std::optional<PropertiesFailure> error = prepare(journal);
    return error ? error : probeWrite();
}

std::optional<PropertiesFailure> PropertiesDatabase::prepare(Journal journal) {
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    std::optional<PropertiesFailure> error =
        journal == Journal::writeAhead
            ? expectSingleText("PRAGMA journal_mode=WAL", "wal", PropertiesFault::unusable)
            : expectSingleText("PRAGMA journal_mode=DELETE", "delete", PropertiesFault::unusable);
    if (!error) {
        // With FULL, a commit in write-ahead mode also syncs the log, so a write reported as done
        // is meant to survive a power cut.
        error = execute("PRAGMA synchronous=FULL");
    }
    if (!error) {
        error = execute("CREATE TABLE IF NOT EXISTS properties (name TEXT PRIMARY KEY, value TEXT)");
    }
    // Prepared after the table exists, as SQLite resolves table names while preparing. REPLACE
    // relies on the unique name: it removes the old row of that name before adding the new one. If
    // the second preparation fails, close() in open() finalizes the first.
    if (!error && (sqlite3_prepare_v2(connection, "SELECT value FROM properties WHERE name = ?1 LIMIT 1", -1,
                                      &selectStatement, nullptr) != SQLITE_OK ||
                   sqlite3_prepare_v2(connection, "REPLACE INTO properties (name, value) VALUES (?1, ?2)", -1,
                                      &replaceStatement, nullptr) != SQLITE_OK)) {
        error = failure("prepare the statements of");
    }
    return error;
}

// Whether the file, its folder and the disk take a write is known only by
// writing: the header's user version is set to what it holds, a commit that
// changes nothing the game reads. A write lock another program holds says
// nothing of that, so the probe gives way to it at once; the saves that
// follow wait for it as they always do.
std::optional<PropertiesFailure> PropertiesDatabase::probeWrite() {
    const std::vector<std::string> version = texts("PRAGMA user_version", {});
    const std::string statement = "PRAGMA user_version = " + (version.empty() ? std::string("0") : version.front());
    // With no waiting time, a lock held elsewhere gives SQLITE_BUSY at once instead of after 5000
    // ms.
    sqlite3_busy_timeout(connection, 0);
    const bool written = sqlite3_exec(connection, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const bool busy = !written && sqlite3_errcode(connection) == SQLITE_BUSY;
    std::optional<PropertiesFailure> error;
    if (!written && !busy) {
        error = failure("write to the database");
    }
    sqlite3_busy_timeout(connection, busyTimeoutMs);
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
    // Errors are not reported: a statement that cannot be prepared gives an empty list, and one
    // that fails midway gives the rows read so far. NULL becomes an empty string. Each text is
    // copied because SQLite's pointer is valid only until the next step.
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

// Looks at the first row alone. There are two kinds of failure: SQLite could not run the
// statement, which faultOf() sorts, or it ran and answered something else, which gets the fault
// `otherAnswer`. So a bad quick_check counts as damaged, a refused journal mode as unusable.
std::optional<PropertiesFailure> PropertiesDatabase::expectSingleText(const char* statement, const char* expected,
                                                                      PropertiesFault otherAnswer) {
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
        // refusal() has set damaged, which does not suit each statement asked here.
        error->fault = otherAnswer;
    }
    // Finalized last, because `text` points into the statement's memory.
    sqlite3_finalize(prepared);
    return error;
}

// Has three outcomes: a value, an error, or neither when the name has no row. A row holding NULL
// is treated like a missing one, while an empty text is a value.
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
        // The byte count is asked after the text, since fetching the text may convert it and
        // change its size. Using it keeps zero bytes inside the value.
        answer.value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(selectStatement, 0)));
    } else if (step != SQLITE_ROW && step != SQLITE_DONE) {
        answer.error = failure("read \"" + name + "\" from").reason;
    }
    return answer;
}

// Outside an explicit transaction this one step is also the commit, so SQLITE_DONE means that the
// row is committed. Reason and fault are taken before `use` resets the statement on return.
PropertiesDatabase::Answer PropertiesDatabase::write(const std::string& name, const std::string& value) {
    Answer answer;
    const StatementUse use(replaceStatement);
    if (!bindText(replaceStatement, 1, name) || !bindText(replaceStatement, 2, value) ||
        sqlite3_step(replaceStatement) != SQLITE_DONE) {
        const PropertiesFailure failed = failure("write \"" + name + "\" to");
        answer.error = failed.reason;
        answer.fault = failed.fault;
    }
    return answer;
}

}  // namespace qs
