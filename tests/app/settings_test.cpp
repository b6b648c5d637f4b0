/*
 * Tests how parseCommandLine puts the settings together: built-in values, then a launcher's
 * --default, then settings.json, then flags, each overriding those before it. Bad flags throw
 * SettingsError, while a bad file is noted in settingsFileProblem and the flags still apply. Each
 * test works in its own temporary data directory. --data-dir decides which directory's file is
 * read, so it has to be known before the file is opened.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "properties/temp_directory.h"

namespace qs {
namespace {

CommandLine parse(std::vector<std::string> arguments, const std::filesystem::path& dataDir) {
    return parseCommandLine(arguments, dataDir, "/assets");
}

TEST(Settings, FlagsOverrideTheFileWhichOverridesDefaults) {
    TempDirectory dir;
    std::ofstream(dir.path / "settings.json")
        << R"({"store": "sandbox", "size": "1024x768", "mute": true, "seed": 7})";
    // The size is given twice: the flag's 800x600 wins over the file's 1024x768, while store, mute
    // and seed come from the file alone.
    auto settings = parse({"--size", "800x600", "--time-endpoint=10.0.0.1:99"}, dir.path).settings;
    EXPECT_EQ(settings.store, "sandbox");
    EXPECT_TRUE(settings.mute);
    EXPECT_EQ(settings.seed, 7u);
    EXPECT_EQ(settings.width, 800);
    EXPECT_EQ(settings.height, 600);
    EXPECT_EQ(settings.timeEndpoint, "10.0.0.1:99");
    EXPECT_EQ(settings.dataDir, dir.path);
    EXPECT_EQ(settings.assetsDir, "/assets");
    EXPECT_FALSE(settings.headless);
}

TEST(Settings, TheDataDirectoryFlagChoosesWhichFileIsRead) {
    TempDirectory defaultDir;
    TempDirectory chosen;
    std::ofstream(defaultDir.path / "settings.json") << R"({"store": "sandbox"})";
    std::ofstream(chosen.path / "settings.json") << R"({"headless": true})";
    auto settings = parse({"--data-dir", chosen.path.string()}, defaultDir.path).settings;
    // "none" is the built-in store, which shows that the default directory's file was not read as
    // well.
    EXPECT_EQ(settings.store, "none");
    EXPECT_TRUE(settings.headless);
}

TEST(Settings, BadInputIsRefusedWithItsName) {
    TempDirectory dir;
    // Besides unknown flags and missing or malformed values, a size of 10x10 is too small and an
    // endpoint needs a port. --default takes key=value with a known key, checks the value as a
    // flag would, and may not name data-dir.
    const std::vector<std::vector<std::string>> bad{
        {"--store", "paypal"}, {"--size", "big"},         {"--size", "10x10"},
        {"--seed", "-1"},      {"--time-endpoint", "host"}, {"--bogus"},
        {"--script"},          {"loose"},                 {"--mute=maybe"},
        {"--default"},         {"--default", "store"},    {"--default", "colour=red"},
        {"--default", "data-dir=/x"}, {"--default", "store=paypal"}, {"--notifications"}, {"--notifications", "maybe"},
        {"--language"}, {"--language", "tlh"}, {"--language", "pt"}, {"--language="},
    };
    for (const auto& arguments : bad) {
        EXPECT_THROW(parse(arguments, dir.path), SettingsError) << arguments[0];
    }
}

// The problem is kept for the game to show; none of the file is applied.
TEST(Settings, ABadSettingsFileIsReportedAndNotApplied) {
    // Several texts set a valid "mute" before the faulty key. mute must still end up false, so
    // nothing may take effect until the whole file has been checked.
    for (const char* content : {"{not json", R"({"mute": true, "colour": "red"})", R"({"data-dir": "/x"})", "[1]",
                                R"({"mute": true, "store": "paypal"})", R"({"mute": true, "language": "tlh"})"}) {
        TempDirectory dir;
        std::ofstream(dir.path / "settings.json") << content;
        const CommandLine read = parse({"--seed", "5"}, dir.path);
        // The problem names the file by its full path, and the flag beside it still counts: seed
        // is 5.
        EXPECT_NE(read.settingsFileProblem.find((dir.path / "settings.json").string()), std::string::npos) << content;
        EXPECT_FALSE(read.settings.mute) << content;
        EXPECT_EQ(read.settings.seed, 5u) << content;
    }
}

TEST(Settings, ALanguageIsNamedByItsCodeAsGettextOrABrowserWritesIt) {
    TempDirectory dir;
    EXPECT_EQ(parse({}, dir.path).settings.language, "") << "unchosen: the system's";
    // Case and separator are normalised: "pt-br" becomes "pt_BR" and "DE" becomes "de". Plain "pt"
    // is refused in the test of bad input.
    EXPECT_EQ(parse({"--language", "pt-br"}, dir.path).settings.language, "pt_BR");
    std::ofstream(dir.path / "settings.json") << R"({"language": "ru"})";
    EXPECT_EQ(parse({}, dir.path).settings.language, "ru");
    EXPECT_EQ(parse({"--language=DE"}, dir.path).settings.language, "de");
    try {
        parse({"--language", "tlh"}, dir.path);
        // Reached only if parse() did not throw.
        ADD_FAILURE() << "an unknown language was taken";
    } catch (const SettingsError& error) {
        EXPECT_STREQ(error.what(), "--language is one of en, de, fr, es, pt_BR, ru, not \"tlh\"");
    }
}

TEST(Settings, AFolderInPlaceOfTheSettingsFileIsSaidSo) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.path / "settings.json");
    EXPECT_NE(parse({}, dir.path).settingsFileProblem.find("is a folder"), std::string::npos);
}

TEST(Settings, NoSettingsFileIsNoProblem) {
    TempDirectory dir;
    EXPECT_EQ(parse({}, dir.path).settingsFileProblem, "");
}

// A launcher's --default fills in only what the player left unset, in the
// file or by a flag.
TEST(Settings, ADefaultGivesWayToTheFileAndToFlags) {
    struct Case {
        const char* file;  // settings.json, "" for none
        std::vector<std::string> flags;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"", {}, "127.0.0.1:4000"},
        {R"({"time-endpoint": "time.example:80"})", {}, "time.example:80"},
        {"", {"--time-endpoint", "10.0.0.1:99"}, "10.0.0.1:99"},
        {"", {"--time-endpoint=10.0.0.1:99"}, "10.0.0.1:99"},
    };
    for (const Case& test : cases) {
        TempDirectory dir;
        // For an empty string no file is written at all, which is not the same as writing an empty
        // one.
        if (*test.file) {
            std::ofstream(dir.path / "settings.json") << test.file;
        }
        std::vector<std::string> arguments = test.flags;
        // The defaults are put after the flags, so a flag wins by its kind and not by its
        // position. In "--default=store=sandbox" the first "=" ends the flag and the second splits
        // key from value.
        arguments.insert(arguments.end(), {"--default", "time-endpoint=127.0.0.1:4000", "--default=store=sandbox"});
        const Settings settings = parse(arguments, dir.path).settings;
        EXPECT_EQ(settings.timeEndpoint, test.expected) << test.file;
        // Neither the files nor the flags in the table set store, so its default holds in every
        // case.
        EXPECT_EQ(settings.store, "sandbox") << test.file;
    }
}

TEST(Settings, HelpListsEveryFlag) {
    TempDirectory dir;
    EXPECT_TRUE(parse({"--help"}, dir.path).help);
    auto help = settingsHelp();
    for (const char* flag : {"--data-dir", "--time-endpoint", "--store", "--seed", "--size",
                             "--fullscreen", "--mute", "--music", "--volume", "--headless", "--script", "--public-key",
                             "--assets-dir", "--report-pages", "--notifications", "--list-games", "--default", "--version", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

// The flags that only answer (the version, the games, the help) read no
// settings file, so a broken one does not stop them.
TEST(Settings, TheFlagsThatOnlyAnswerReadNoSettingsFile) {
    // The member pointer ties each flag to the field it must set.
    const std::pair<const char*, bool CommandLine::*> flags[] = {
        {"--version", &CommandLine::version}, {"--list-games", &CommandLine::listGames}, {"--help", &CommandLine::help}};
    for (const auto& [flag, asked] : flags) {
        TempDirectory dir;
        // Cut-off JSON: reading it would fill in settingsFileProblem, which must stay empty.
        std::ofstream(dir.path / "settings.json") << "{\"volume\": ";
        const CommandLine line = parse({flag}, dir.path);
        EXPECT_TRUE(line.*asked) << flag;
        EXPECT_EQ(line.settingsFileProblem, "") << flag;
    }
    EXPECT_EQ(versionText().rfind("quillon-slots ", 0), 0u);
}

}  // namespace
}  // namespace qs
