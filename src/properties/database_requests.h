#pragma once

#include "properties/properties_database.h"
#include "properties/properties_worker.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qs {

// The store's work on its database, whichever worker runs it.

// Opens the file, writing its path and then "Database is opened" (or the
// reason it cannot be used) to the diagnostic output; returns that reason.
std::optional<PropertiesFailure> openDatabaseReporting(
    PropertiesDatabase& database, const std::filesystem::path& file,
    PropertiesDatabase::Journal journal = PropertiesDatabase::Journal::writeAhead);

// The outcome of one request: its result, or ERROR with the reason when the
// statement failed or the file could not be opened (openFailure).
PropertiesEvent serveRequest(PropertiesDatabase& database, const std::optional<PropertiesFailure>& openFailure,
                             const PropertiesWorker::Request& request);

}  // namespace qs
