/*
 * Tests the escaping of text for roff and the manual page built from the program's own tables of
 * flags and keys. The page is searched for each table entry, so an entry the generator leaves out
 * fails here. The expected strings go through the same roffText, whose own results the first test
 * pins down.
 */
#include "app/manual_page.h"

#include <gtest/gtest.h>

#include "app/key_guide.h"
#include "app/settings.h"

namespace qs {
namespace {

TEST(ManualPage, RoffTextIsSafeInALine) {
    // literal also escapes hyphens: "--data-dir" becomes "\-\-data\-dir", while "five-reel"
    // without it stays as it is.
    struct Case {
        const char* text;
        bool literal;
        const char* expected;
    };
    const Case cases[] = {
        {"plain words", false, "plain words"},
        {"C:\\games", false, "C:\\egames"},
        {".starts like a request", false, "\\&.starts like a request"},
        {"'starts like one too", false, "\\&'starts like one too"},
        {"five-reel", false, "five-reel"},
        {"--data-dir", true, "\\-\\-data\\-dir"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(roffText(test.text, test.literal), test.expected) << test.text;
    }
}

TEST(ManualPage, ListsEveryFlagAndEveryKey) {
    const std::string page = manualPage({"9.8.7", "2030-01-02", "/usr/share/games/quillon-slots"});
    // rfind from position 0 can match only at the start, so the title line must come first.
    EXPECT_EQ(page.rfind(".TH QUILLON\\-SLOTS 6 \"2030-01-02\" \"quillon\\-slots 9.8.7\"", 0), 0u);
    for (const FlagHelp& flag : flagsHelp()) {
        EXPECT_NE(page.find("\\-\\-" + roffText(flag.name, true)), std::string::npos) << flag.name;
    }
    for (const PanelKey& key : panelKeys()) {
        EXPECT_NE(page.find(roffText(key.keys, true) + "\" \" (" + roffText(key.button, true)), std::string::npos)
            << key.button;
    }
    for (const PageKey& key : pageKeys()) {
        EXPECT_NE(page.find(".B \"" + roffText(key.keys, true) + "\"\n" + roffText(key.does)), std::string::npos)
            << key.page << ": " << key.keys;
    }
    EXPECT_NE(page.find("/usr/share/games/quillon\\-slots"), std::string::npos);
}

}  // namespace
}  // namespace qs
