/*
 * Splices newly made key tables into a README's text. The panel table goes in first and the page
 * table into that result; the first marker not found stops the work and is reported in place of a
 * table.
 */
#include "readme_tables.h"

#include <utility>

#include "app/key_guide.h"

namespace qs {

namespace {

constexpr const char* endMarker = "<!-- end of keys -->\n";

// The README with the table after `marker` replaced by `table`.
ReadmeTables replaceTable(std::string readme, const std::string& marker, const std::string& table) {
    const std::size_t start = readme.find(marker);
    if (start == std::string::npos) {
        return {std::move(readme), "no line \"" + marker.substr(0, marker.size() - 1) + "\""};
    }
    const std::size_t body = start + marker.size();
    const std::size_t end = readme.find(endMarker, body);
    if (end == std::string::npos) {
        return {std::move(readme), "no \"<!-- end of keys -->\" after \"" + marker.substr(0, marker.size() - 1) + "\""};
    }
    // Only the text between the markers goes, so both stay for the next run.
    readme.replace(body, end - body, table);
    return {std::move(readme), ""};
}

}  // namespace

ReadmeTables withKeyTables(const std::string& readme) {
    ReadmeTables result = replaceTable(readme, "<!-- keys: panel -->\n", panelKeysMarkdown());
    // A missing page marker still leaves the new panel table in the text, so callers must look at
    // the problem first.
    if (result.problem.empty()) {
        result = replaceTable(std::move(result.text), "<!-- keys: page -->\n", pageKeysMarkdown());
    }
    return result;
}

}  // namespace qs
