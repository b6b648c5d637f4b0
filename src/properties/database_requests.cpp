/*
 * Turns requests into database calls and their outcomes into events. The caller opens the database
 * once with openDatabaseReporting(), keeps the failure it returns, and passes that to
 * serveRequest() with each request. History requests go to the history table and the others to the
 * properties, and failed statements are logged before they become ERROR events.
 */
#include "properties/database_requests.h"


#include "properties/history_table.h"
#include "runtime/log.h"

namespace qs {

namespace {

PropertiesEvent serveHistory(PropertiesDatabase& database, const PropertiesWorker::Request& request) {
    HistoryTable* table = database.history();
    // The event echoes the request's kind and data; only a read fills in its history, so a write's
    // answer carries none.
    PropertiesEvent event{request.kind, request.data, {}};
    const std::optional<std::string> error =
        !table ? std::optional<std::string>("Cannot use the game history: the database is not open")
        : request.kind == PropertiesEvent::HISTORY_WRITE_RESULT ? table->write(request.round)
                                                                 : table->readAll(event.history);
    if (error) {
        Log::write(*error);
        return {PropertiesEvent::ERROR, request.data, *error};
    }
    return event;
}

}  // namespace

std::optional<PropertiesFailure> openDatabaseReporting(PropertiesDatabase& database,
                                                       const std::filesystem::path& file,
                                                       PropertiesDatabase::Journal journal) {
    Log::debug(file.string());
    std::optional<PropertiesFailure> failure = database.open(file, journal);
    if (failure) {
        Log::write(failure->reason);
    } else {
        Log::debug("Database is opened");
    }
    return failure;
}

PropertiesEvent serveRequest(PropertiesDatabase& database, const std::optional<PropertiesFailure>& openFailure,
                             const PropertiesWorker::Request& request) {
    // After a failed opening the database is not touched: each request gets the same reason and
    // fault, which were logged once at the opening.
    if (openFailure) {
        return {PropertiesEvent::ERROR, request.data, openFailure->reason, openFailure->fault};
    }
    if (request.kind == PropertiesEvent::HISTORY_READ_RESULT || request.kind == PropertiesEvent::HISTORY_WRITE_RESULT) {
        return serveHistory(database, request);
    }
    const bool isRead = request.kind == PropertiesEvent::READ_RESULT;
    // A write request must carry a value, as it is dereferenced here.
    const PropertiesDatabase::Answer answer =
        isRead ? database.read(request.data.name) : database.write(request.data.name, *request.data.value);
    if (!answer.error.empty()) {
        Log::write(answer.error);
        return {PropertiesEvent::ERROR, request.data, answer.error, answer.fault};
    }
    PropertiesData data = request.data;
    // A read returns what the database held; a write's result keeps the value that was submitted.
    if (isRead) {
        data.value = answer.value;
    }
    return {request.kind, std::move(data), {}};
}

}  // namespace qs
