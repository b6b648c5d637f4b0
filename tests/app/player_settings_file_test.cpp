/*
 * Tests how the player's choices travel between PlayerSettings, settings.json and the command
 * line. PlayerSettingsFile is given the settings in force at start; keep() writes the keys whose
 * values have changed since and leaves the others in the file alone. The result is read back as
 * JSON or through parseCommandLine and playerSettingsOf, so writer and reader must agree on names
 * and formats. The later tests check the reader alone: ranges, the older volume key and the
 * compact text for bets.
 */
#include "app/player_settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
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
    // The unnamed stream closes at the end of this statement, so the text is on disk before keep()
    // needs it.
    std::ofstream(file) << R"({"store": "sandbox", "effects-volume": 70, "mute": false})";
    PlayerSettings start{.sound = true, .music = true, .effectsVolume = 70, .fullscreen = false};
    PlayerSettingsFile kept(file, start);

    PlayerSettings quiet = start;
    quiet.sound = false;
    kept.keep(quiet);
    // sound is stored inverted, under "mute". Music was on at start and has not changed, so no
    // "music" key appears.
    EXPECT_EQ(readJson(file), nlohmann::json::parse(R"({"store": "sandbox", "effects-volume": 70, "mute": true})"));

    PlayerSettings changed = quiet;
    changed.effectsVolume = 30;
    changed.musicVolume = 60;
    changed.music = false;
    changed.fullscreen = true;
    changed.notifications = false;
    changed.reducedMotion = true;
    changed.keepBet = true;
    // The map orders the bets by key, so 13 given before 1 is still written as "1=9x5,13=3x10".
    changed.keptBets = {{13, {3, 10}}, {1, {9, 5}}};
    changed.lastGame = 13;
    changed.autoPlay = {.spins = 50, .lossLimit = 1000, .winLimit = 2500, .stopOnFreeGames = true};
    changed.language = "fr";
    kept.keep(changed);
    EXPECT_EQ(readJson(file), nlohmann::json::parse(
                                  R"({"store": "sandbox", "effects-volume": 30, "music-volume": 60, "mute": true,
                                      "music": false, "fullscreen": true, "notifications": false,
                                      "reduced-motion": true, "keep-bet": true, "bets": "1=9x5,13=3x10",
                                      "last-game": 13, "autoplay-spins": 50, "autoplay-loss-limit": 1000,
                                      "autoplay-win-limit": 2500, "autoplay-free-games-stop": true,
                                      "language": "fr"})"));
    EXPECT_EQ(playerSettingsOf(parse({}, dir.path).settings), changed) << "read back as written";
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
    chosen.musicVolume = 50;
    kept.keep(chosen);
    // sound is off in both the starting and the kept settings, so it counts as unchanged and the
    // file's false survives; only the new music volume is added.
    EXPECT_EQ(readJson(file), nlohmann::json::parse(R"({"mute": false, "music-volume": 50})"));
    EXPECT_EQ(parse({"--mute"}, dir.path).settings.musicVolume, 50);
    EXPECT_TRUE(parse({"--mute"}, dir.path).settings.mute);
    EXPECT_FALSE(parse({}, dir.path).settings.mute);
}

// Reduced motion follows the host's preference until the player chooses.
TEST(PlayerSettingsFile, ReducedMotionIsTheHostsPreferenceUntilChosen) {
    TempDirectory dir;
    // The second argument is the host's preference, which counts only while the file has no
    // "reduced-motion" key. Below, the file's false beats a host that says true.
    EXPECT_TRUE(playerSettingsOf(parse({}, dir.path).settings, true).reducedMotion);
    EXPECT_FALSE(playerSettingsOf(parse({}, dir.path).settings, false).reducedMotion);
    std::ofstream(dir.path / "settings.json") << R"({"reduced-motion": false})";
    EXPECT_FALSE(playerSettingsOf(parse({}, dir.path).settings, true).reducedMotion);
}

TEST(PlayerSettingsFile, AFileThatIsNotAnObjectIsLeftAloneAndTheFailureReported) {
    TempDirectory dir;
    const auto file = dir.path / "settings.json";
    // An unclosed array has no keys to merge with, so writing over it would lose what the player
    // has there.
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
    std::ofstream(dir.path / "settings.json") << R"({"music": false, "music-volume": 20, "effects-volume": 40})";
    auto settings = parse({}, dir.path).settings;
    EXPECT_FALSE(settings.music);
    EXPECT_EQ(settings.musicVolume, 20);
    EXPECT_EQ(settings.effectsVolume, 40);
    // A value may be the next argument or follow "=", and in both spellings the flag beats the
    // file.
    settings = parse({"--music", "on", "--effects-volume=90"}, dir.path).settings;
    EXPECT_TRUE(settings.music);
    EXPECT_EQ(settings.effectsVolume, 90);
    // 101 and -1 lie just outside the volume range; the last two cases have an empty value and
    // none at all.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--effects-volume", "101"}, {"--music-volume", "-1"}, {"--volume", "101"}, {"--music", "loud"},
             {"--music="}, {"--music"}}) {
        EXPECT_THROW(parse(bad, dir.path), SettingsError) << bad[0];
    }
}

// An older game kept one volume, as an amplitude: both volumes are heard
// nearest it, unless the two written since stand beside it; a flag still
// wins over the file.
TEST(PlayerSettingsFile, TheOlderSingleVolumeIsReadForBothUnlessTheNewerOnesAreThere) {
    TempDirectory dir;
    const auto file = dir.path / "settings.json";
    std::ofstream(file) << R"({"volume": 50})";
    Settings settings = parse({}, dir.path).settings;
    // 20 * log10(0.5) is about -6 dB, and the nearest volume step is 80, so the old 50 is not
    // copied over as 50.
    EXPECT_EQ(settings.effectsVolume, 80) << "50 % of the amplitude is -6 dB, nearest -8 dB";
    EXPECT_EQ(settings.musicVolume, 80);
    std::ofstream(file, std::ios::trunc) << R"({"volume": 50, "music-volume": 30, "effects-volume": 100})";
    settings = parse({}, dir.path).settings;
    EXPECT_EQ(settings.musicVolume, 30);
    EXPECT_EQ(settings.effectsVolume, 100);
    // The flag for the single volume beats even the newer key in the file: 100, not 30.
    EXPECT_EQ(parse({"--volume", "100"}, dir.path).settings.musicVolume, 100);
}

TEST(PlayerSettingsFile, KeptBetsAndAutoplayChoicesAreCheckedAsTheyAreRead) {
    TempDirectory dir;
    const Settings settings =
        parse({"--bets", "1=9x5,13=3x300", "--autoplay-spins", "25", "--autoplay-loss-limit", "777"}, dir.path)
            .settings;
    // An entry is the map's key, "=", then the two numbers of KeptBet, so "13=3x300" becomes {13,
    // {3, 300}}.
    EXPECT_EQ(settings.keptBets, (std::map<int, KeptBet>{{1, {9, 5}}, {13, {3, 300}}}));
    EXPECT_EQ(settings.autoPlay.spins, 25);
    EXPECT_EQ(settings.autoPlay.lossLimit, 777);
    EXPECT_TRUE(parse({"--bets", ""}, dir.path).settings.keptBets.empty());
    // Refused are a missing second number, a first number of 2 or 11 where 9 passes, a second of 6
    // where 5 passes, a key that is 0 or no number, and a wrong separator.
    for (const char* bad : {"1=9", "1=2x5", "1=9x6", "0=9x5", "x=9x5", "1=11x5", "1:9x5"}) {
        EXPECT_THROW(parse({"--bets", bad}, dir.path), SettingsError) << bad;
    }
    // 25 spins pass above but 20 do not, so being positive is not enough.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--autoplay-spins", "20"}, {"--autoplay-win-limit", "-1"}, {"--last-game", "x"},
             {"--keep-bet", "maybe"}, {"--reduced-motion"}}) {
        EXPECT_THROW(parse(bad, dir.path), SettingsError) << bad[0];
    }
}

}  // namespace
}  // namespace qs
