#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/player_settings.h"

namespace qs {

// Everything the player or a tester can choose. Defaults here; the settings
// file "settings.json" in the data directory overrides them, and flags
// override both.
struct Settings {
    std::filesystem::path dataDir;         // empty: the platform's private storage directory
    std::string timeEndpoint;              // host:port of the time service; unset, the clock never learns the time
    std::string store = "none";            // none | sandbox
    int storeFailCode = 0;                 // sandbox: non-zero fails every purchase with it
    bool storeFailDetails = false;         // sandbox: product details never load
    // The store's public key, handed to billing unchanged. A real build sets
    // the key the store issued; the sandbox ignores it.
    std::string publicKey = "QUILLON-SLOTS-SANDBOX-KEY";
    std::optional<std::uint64_t> seed;     // fixes the random source
    int width = 1280;                      // window pixels
    int height = 800;
    bool fullscreen = false;
    bool mute = false;                     // no sound effects
    bool music = true;
    int effectsVolume = 100;               // 0..100, each ten a step of volumeStepDecibels
    int musicVolume = 100;
    bool notifications = true;             // the desktop's, while the window is out of sight
    std::optional<bool> reducedMotion;     // unset: as the host prefers (the browser's prefers-reduced-motion)
    bool keepBet = false;                  // each game opens with its kept bet
    std::map<int, KeptBet> keptBets;       // by game id
    int lastGame = 0;                      // the game the lobby highlights, 0 for the first
    AutoPlayOptions autoPlay;
    std::string language;                  // a code of languages() ("de"); empty: the system's
    std::filesystem::path captureAudio;    // headless: writes what would be heard to this WAV file
    bool headless = false;                 // no window; manual clock driven by the script
    std::string script;                    // script file, "-" for standard input
    std::optional<std::int64_t> startTime;  // UTC seconds of the device clock at start (headless)
    std::filesystem::path assetsDir;       // SVG artwork folder
    bool reportPages = false;              // window: a line on standard output when a page is first shown
    bool verbose = false;                  // the debug diagnostics too (the saved game's file as it opens)
};

// The latest --start-time, UTC seconds (9999-12-31 23:59:59): the device clock
// in milliseconds and every time reckoned from it stay far inside 64 bits.
inline constexpr std::int64_t latestStartTime = 253402300799;

// The largest settings file read, far more than one of every flag takes.
inline constexpr std::size_t maxSettingsFileBytes = 64 * 1024;

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    Settings settings;
    bool help = false;
    bool listGames = false;  // --list-games: print the table of games and stop
    bool version = false;
    // Why the settings file cannot be used ("" when it can, or is absent);
    // the settings are then the defaults and the flags, none of the file.
    std::string settingsFileProblem;
};

// One flag as --help and the manual page show it.
struct FlagHelp {
    std::string name;   // without the dashes: "data-dir"
    std::string value;  // what it takes ("DIR"), "" for a switch
    std::string help;
};

// Every flag, the settings' first (each is also a key of settings.json),
// then those of the command line only.
std::vector<FlagHelp> flagsHelp();

// The flags' help text, one line per flag.
std::string settingsHelp();

// "quillon-slots VERSION".
std::string versionText();

// Reads the flags, then the settings file of the chosen data directory, with
// the flags winning; an empty data directory reads no file. A --default
// NAME=VALUE (a launcher's choice) is taken only where neither the file nor
// another flag sets NAME. A bad flag is a
// SettingsError naming it; a bad file is kept in settingsFileProblem, so that
// the game can show it where a player sees it.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& defaultDataDir,
                             const std::filesystem::path& defaultAssetsDir);

// A --script that names no readable file (a folder, a missing file) is a
// SettingsError; "" and "-" (standard input) pass.
void checkScriptFile(const std::string& script);

// "WxH" into width and height; throws SettingsError.
void parseSize(const std::string& text, int& width, int& height);

// The kept bets as the settings file holds them: "ID=LINESxBET" by game id,
// comma-separated ("1=9x5,13=3x10"), and back; a bad text is a SettingsError.
std::string keptBetsText(const std::map<int, KeptBet>& bets);
std::map<int, KeptBet> parseKeptBets(const std::string& text);

}  // namespace qs
