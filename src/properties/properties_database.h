#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace qs {

// The SQLite file behind the store: one table "properties" of text names and
// values. Used from one thread at a time (the store's worker).
class PropertiesDatabase {
public:
    struct Answer {
        std::optional<std::string> value;  // what a read found
        std::string error;                 // empty on success
    };

    PropertiesDatabase() = default;
    PropertiesDatabase(const PropertiesDatabase&) = delete;
    PropertiesDatabase& operator=(const PropertiesDatabase&) = delete;
    ~PropertiesDatabase();

    // Opens or creates the file and makes it ready; returns the reason on
    // failure. A file that is not a sound database is left exactly as it is:
    // it is checked before anything is written to it.
    std::optional<std::string> open(const std::filesystem::path& file);

    Answer read(const std::string& name);
    Answer write(const std::string& name, const std::string& value);

private:
    std::optional<std::string> execute(const char* statement);
    std::optional<std::string> expectSingleText(const char* statement, const char* expected);
    std::string failure(const std::string& doing) const;
    void close();

    std::string path;
    sqlite3* connection = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* replaceStatement = nullptr;
};

}  // namespace qs
