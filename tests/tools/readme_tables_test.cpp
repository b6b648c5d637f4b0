/*
 * Checks the rewriting of a readme's key tables: text between a pair of marker lines is replaced
 * by the table made from the key guide, and the rest is kept. A missing marker is reported in
 * `problem`, which stays empty on success.
 */
#include "readme_tables.h"

#include <gtest/gtest.h>

#include "app/key_guide.h"

namespace qs {
namespace {

TEST(ReadmeTables, TheTablesBetweenTheMarkersAreTheKeyGuidesAndTheRestIsKept) {
    const std::string readme =
        "# Title\n<!-- keys: panel -->\n| old | table |\n<!-- end of keys -->\nBetween.\n"
        "<!-- keys: page -->\n<!-- end of keys -->\nThe end.\n";
    const ReadmeTables made = withKeyTables(readme);
    EXPECT_EQ(made.problem, "");
    EXPECT_EQ(made.text, "# Title\n<!-- keys: panel -->\n" + panelKeysMarkdown() + "<!-- end of keys -->\nBetween.\n"
                         "<!-- keys: page -->\n" + pageKeysMarkdown() + "<!-- end of keys -->\nThe end.\n");
    // Running it on its own output must change nothing, so it can be repeated on a finished
    // readme.
    EXPECT_EQ(withKeyTables(made.text).text, made.text);
}

TEST(ReadmeTables, AMissingMarkerIsNamed) {
    // The markers are looked for in order, panel before page, so the first one missing is the one
    // named.
    const struct {
        const char* readme;
        const char* problem;
    } cases[] = {
        {"no tables\n", "no line \"<!-- keys: panel -->\""},
        {"<!-- keys: panel -->\n| a |\n", "no \"<!-- end of keys -->\" after \"<!-- keys: panel -->\""},
        {"<!-- keys: panel -->\n<!-- end of keys -->\n", "no line \"<!-- keys: page -->\""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(withKeyTables(test.readme).problem, test.problem) << test.readme;
    }
}

TEST(ReadmeTables, AKeyWithoutAHeldMeaningLeavesItsCellEmpty) {
    const std::string table = panelKeysMarkdown();
    // The row ends in "| |": the last column stays, though empty, to keep the table's shape.
    EXPECT_NE(table.find("| 0 LOBBY | Escape, 0 | back to the lobby (Escape first closes the info pages) | |\n"),
              std::string::npos);
    EXPECT_NE(table.find("| 7 START | Space, Return | spin; take a win; stop autoplay | autoplay |\n"), std::string::npos);
}

}  // namespace
}  // namespace qs
