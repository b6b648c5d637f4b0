#include "app/player_settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "properties/temp_directory.h"
#include "support/log_capture.h"

namespace qs {
namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

CommandLine parse(const std::vector<std::string>& arguments, const std::filesystem::path& dataDir) {
    return parseCommandLine(arguments, dataDir, "/assets");
}

TEST(PlayerSettingsFile, WritesOnlyWhatChangedAndKeepsEveryOtherKey) {
    TempDirectory dir;
    const auto file = dir.path / "settings.json";
    std::ofstream(file) << R"({"store": "sandbox", "volume": 70, "mute": false})";
    PlayerSettings start{.sound = true, .music = true, .volume = 70, .fullscreen = false};
    PlayerSettingsFile kept(file, start);

    PlayerSettings quiet = start;
    quiet.sound = false;
    kept.keep(quiet);
    EXPECT_EQ(readJson(file), nlohmann::json::parse(R"({"store": "sandbox", "volume": 70, "mute": true})"));

    PlayerSettings louder = quiet;
    louder.volume = 30;
    louder.music = false;
    louder.fullscreen = true;
    louder.notifications = false;
    kept.keep(louder);
    EXPECT_EQ(readJson(file), nlohmann::json::parse(
                                  R"({"store": "sandbox", "volume": 30, "mute": true, "music": false,
                                      "fullscreen": true, "notifications": false})"));
    EXPECT_FALSE(parse({}, dir.path).settings.notifications);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

// A flag overrode the file at start: changing something else leaves the
// file's own value for the flag's key, so the flag goes on deciding.
TEST(PlayerSettingsFile, AChoiceMadeByAFlagIsNotWrittenUntilThePlayerChangesIt) {
    TempDirectory dir;
    const auto file = dir.path / "settings.json";
    std::ofstream(file) << R"({"mute": false})";
    const Settings started = parse({"--mute"}, dir.path).settings;
    PlayerSettingsFile kept(file, playerSettingsOf(started));
    PlayerSettings chosen = playerSettingsOf(started);
    EXPECT_FALSE(chosen.sound);
    chosen.volume = 50;
    kept.keep(chosen);
    EXPECT_EQ(readJson(file), nlohmann::json::parse(R"({"mute": false, "volume": 50})"));
    EXPECT_EQ(parse({"--mute"}, dir.path).settings.volume, 50);
    EXPECT_TRUE(parse({"--mute"}, dir.path).settings.mute);
    EXPECT_FALSE(parse({}, dir.path).settings.mute);
}

TEST(PlayerSettingsFile, WhatItWritesIsReadBackAtTheNextStart) {
    TempDirectory dir;
    const auto file = dir.path / "settings.json";
    PlayerSettingsFile kept(file, playerSettingsOf(parse({}, dir.path).settings));
    const PlayerSettings chosen{.sound = false, .music = false, .volume = 0, .fullscreen = true, .language = "fr"};
    kept.keep(chosen);
    EXPECT_EQ(playerSettingsOf(parse({}, dir.path).settings), chosen);
}

TEST(PlayerSettingsFile, AFileThatIsNotAnObjectIsLeftAloneAndTheFailureReported) {
    TempDirectory dir;
    const auto file = dir.path / "settings.json";
    std::ofstream(file) << "[1, 2";
    LogCapture log;
    PlayerSettingsFile kept(file, PlayerSettings{});
    kept.keep(PlayerSettings{.sound = false});
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "[1, 2");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Settings not kept"), std::string::npos);
}

TEST(PlayerSettingsFile, TheSoundFlagsAndKeysAreReadAsTheyAreWritten) {
    TempDirectory dir;
    std::ofstream(dir.path / "settings.json") << R"({"music": false, "volume": 25})";
    auto settings = parse({}, dir.path).settings;
    EXPECT_FALSE(settings.music);
    EXPECT_EQ(settings.volume, 25);
    settings = parse({"--music", "on", "--volume=90"}, dir.path).settings;
    EXPECT_TRUE(settings.music);
    EXPECT_EQ(settings.volume, 90);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--volume", "101"}, {"--volume", "-1"}, {"--music", "loud"}, {"--music="}, {"--music"}}) {
        EXPECT_THROW(parse(bad, dir.path), SettingsError) << bad[0];
    }
}

}  // namespace
}  // namespace qs
