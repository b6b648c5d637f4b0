/*
 * Turns the command line and settings.json into one Settings value, with a single table of options
 * that names each setting, describes it for the help and checks and stores its text. Flags and
 * file entries are first resolved to (option, text) pairs and only then applied in order, so a
 * later value replaces an earlier one. parseCommandLine() fixes the precedence: built-in values,
 * --default ones, the file, then the flags. A bad flag throws SettingsError, while a bad file is
 * reported in the result and leaves the settings as they were before it.
 */
#include "app/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/common.h"
#include "runtime/language.h"
#include "runtime/regular_file.h"
#include "runtime/utf8_text.h"

namespace qs {

namespace {

// One row of the table. `name` is both the flag without its dashes and the key in the settings
// file, and `apply` throws SettingsError on a value it cannot take.
struct Option {
    const char* name;
    const char* value;  // nullptr: a switch without value
    const char* help;
    std::function<void(Settings&, const std::string&)> apply;
};

// from_chars skips no spaces and takes no plus sign, and a number too large for T is an error. The
// end must be reached too, so "12x" fails instead of reading as 12, and "-1" fails for an unsigned
// T.
template <class T>
T parseNumber(const std::string& text, const std::string& what) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw SettingsError(what + " needs a whole number, not \"" + text + "\"");
    }
    return value;
}

bool parseSwitch(const std::string& text, const std::string& what) {
    // An empty text means on because readFlags() passes one for a bare switch: "--mute" turns
    // muting on and "--mute=off" turns it off.
    if (text == "true" || text == "1" || text == "on" || text.empty()) {
        return true;
    }
    if (text == "false" || text == "0" || text == "off") {
        return false;
    }
    throw SettingsError(what + " is on or off (true or false), not \"" + text + "\"");
}

// An on|off setting, which unlike a switch needs its value.
bool parseOnOff(const std::string& text, const std::string& what) {
    // Reached by "--music=" or by an empty text in the settings file; parseSwitch() would take it
    // as on.
    if (text.empty()) {
        throw SettingsError(what + " is on or off");
    }
    return parseSwitch(text, what);
}

int parsePercent(const std::string& text, const std::string& what) {
    const int value = parseNumber<int>(text, what);
    if (value < 0 || value > 100) {
        throw SettingsError(what + " is 0 to 100, not " + text);
    }
    return value;
}

// An amount of credits, up to far more than any balance (10^15).
long long parseCredits(const std::string& text, const std::string& what) {
    // Zero is within the range, as the limits that use this read it as no limit.
    constexpr long long most = 1000000000000000LL;
    const auto value = parseNumber<long long>(text, what);
    if (value < 0 || value > most) {
        throw SettingsError(what + " is 0 to " + std::to_string(most) + " credits, not " + text);
    }
    return value;
}

int parseAutoPlaySpins(const std::string& text) {
    const int spins = parseNumber<int>(text, "--autoplay-spins");
    // The value must be one of the listed choices; being between two of them, such as 30, is not
    // enough.
    const auto& choices = AutoPlayOptions::spinChoices;
    if (std::find(choices.begin(), choices.end(), spins) == choices.end()) {
        throw SettingsError("--autoplay-spins is 10, 25, 50, 100 or 0 (until stopped), not " + text);
    }
    return spins;
}

// Built on the first call and never changed afterwards. That matters because assignments hold
// pointers to its elements, which adding a row at run time could leave dangling.
const std::vector<Option>& options() {
    static const std::vector<Option> table{
        {"data-dir", "DIR", "where the saved game, the settings file and the notification schedule live",
         [](Settings& s, const std::string& v) { s.dataDir = v; }},
        {"time-endpoint", "HOST:PORT", "the time service for the free-ticket clock",
         [](Settings& s, const std::string& v) {
             // Only the presence of a colon is checked here, not the host or whether the port is a
             // number.
             if (v.find(':') == std::string::npos) {
                 throw SettingsError("--time-endpoint is HOST:PORT, not \"" + v + "\"");
             }
             s.timeEndpoint = v;
         }},
        {"store", "none|sandbox", "the store: none (no billing) or sandbox (a test store with its own dialog)",
         [](Settings& s, const std::string& v) {
             if (v != "none" && v != "sandbox") {
                 throw SettingsError("--store is none or sandbox, not \"" + v + "\"");
             }
             s.store = v;
         }},
        {"store-fail-code", "CODE", "sandbox: every confirmed purchase fails with this error code",
         [](Settings& s, const std::string& v) { s.storeFailCode = parseNumber<int>(v, "--store-fail-code"); }},
        {"store-fail-details", nullptr, "sandbox: loading the product details fails",
         [](Settings& s, const std::string& v) { s.storeFailDetails = parseSwitch(v, "--store-fail-details"); }},
        {"public-key", "KEY", "the store's public key, handed to billing unchanged",
         [](Settings& s, const std::string& v) { s.publicKey = v; }},
        {"seed", "N", "fixes the random source, so a run can be repeated",
         [](Settings& s, const std::string& v) { s.seed = parseNumber<std::uint64_t>(v, "--seed"); }},
        {"size", "WxH", "window size in pixels (default 1280x800; a window is at least 800x500)",
         [](Settings& s, const std::string& v) { parseSize(v, s.width, s.height); }},
        {"fullscreen", nullptr, "full-screen window",
         [](Settings& s, const std::string& v) { s.fullscreen = parseSwitch(v, "--fullscreen"); }},
        {"mute", nullptr, "no sound effects",
         [](Settings& s, const std::string& v) { s.mute = parseSwitch(v, "--mute"); }},
        {"music", "on|off", "music on or off (default on)",
         [](Settings& s, const std::string& v) { s.music = parseOnOff(v, "--music"); }},
        {"effects-volume", "0..100", "sound effects volume (default 100; each ten a step of 4 dB, 0 silent)",
         [](Settings& s, const std::string& v) { s.effectsVolume = parsePercent(v, "--effects-volume"); }},
        {"music-volume", "0..100", "music volume (default 100; each ten a step of 4 dB, 0 silent)",
         [](Settings& s, const std::string& v) { s.musicVolume = parsePercent(v, "--music-volume"); }},
        {"volume", "0..100",
         "both volumes from one amplitude percent, as older settings files keep it (the volume heard nearest it)",
         [](Settings& s, const std::string& v) {
             // 50 becomes the amplitude 0.5, and the one volume found for it goes to both
             // settings. It therefore overwrites either volume applied before it.
             s.effectsVolume = s.musicVolume = volumeOfAmplitude(parsePercent(v, "--volume") / 100.0);
         }},
        {"reduced-motion", "on|off",
         "celebrations, strobing and glows held still (default: as the browser prefers, else off)",
         [](Settings& s, const std::string& v) { s.reducedMotion = parseOnOff(v, "--reduced-motion"); }},
        {"keep-bet", "on|off", "each game opens with the lines and bet it was left at (default off)",
         [](Settings& s, const std::string& v) { s.keepBet = parseOnOff(v, "--keep-bet"); }},
        {"bets", "ID=LINESxBET,...", "the kept lines and bet per line of each game, by game id",
         [](Settings& s, const std::string& v) { s.keptBets = parseKeptBets(v); }},
        {"last-game", "ID", "the game the lobby highlights (the one last played)",
         [](Settings& s, const std::string& v) { s.lastGame = parseNumber<int>(v, "--last-game"); }},
        {"autoplay-spins", "10|25|50|100|0", "the spins of an autoplay, 0 until stopped (default 0)",
         [](Settings& s, const std::string& v) { s.autoPlay.spins = parseAutoPlaySpins(v); }},
        {"autoplay-loss-limit", "CREDITS", "an autoplay lets the balance fall by no more than this, 0 for no limit",
         [](Settings& s, const std::string& v) { s.autoPlay.lossLimit = parseCredits(v, "--autoplay-loss-limit"); }},
        {"autoplay-win-limit", "CREDITS", "an autoplay stops after a win above this, 0 for no limit",
         [](Settings& s, const std::string& v) { s.autoPlay.winLimit = parseCredits(v, "--autoplay-win-limit"); }},
        {"autoplay-free-games-stop", "on|off", "an autoplay stops when free games start (default off)",
         [](Settings& s, const std::string& v) {
             s.autoPlay.stopOnFreeGames = parseOnOff(v, "--autoplay-free-games-stop");
         }},
        {"notifications", "on|off",
         "the desktop's notifications of a bonus or a free ticket while the window is out of sight (default on)",
         [](Settings& s, const std::string& v) { s.notifications = parseOnOff(v, "--notifications"); }},
        {"language", "CODE", "the language of the game's texts: en, de, fr, es, pt_BR or ru (default: the system's)",
         [](Settings& s, const std::string& v) {
             const Language* language = findLanguage(v);
             if (!language) {
                 throw SettingsError("--language is one of " + languageCodes() + ", not \"" + v + "\"");
             }
             // The code of the entry found is stored, not the text as it was given.
             s.language = language->code;
         }},
        {"capture-audio", "FILE", "headless: writes what would be heard to FILE (WAV, 16-bit stereo)",
         [](Settings& s, const std::string& v) { s.captureAudio = v; }},
        {"headless", nullptr, "no window: the script drives a manual clock",
         [](Settings& s, const std::string& v) { s.headless = parseSwitch(v, "--headless"); }},
        {"script", "FILE", "runs the commands of FILE (- for standard input)",
         [](Settings& s, const std::string& v) { s.script = v; }},
        {"start-time", "SECONDS", "headless: the device clock's UTC seconds at start",
         [](Settings& s, const std::string& v) {
             const auto seconds = parseNumber<std::int64_t>(v, "--start-time");
             // Checked after parsing, so a number that does not fit 64 bits gets parseNumber()'s
             // message rather than this one.
             if (seconds < 0 || seconds > latestStartTime) {
                 throw SettingsError("--start-time is 0 to " + std::to_string(latestStartTime) +
                                     " (UTC seconds up to the end of the year 9999), not " + v);
             }
             s.startTime = seconds;
         }},
        {"assets-dir", "DIR", "the artwork folder",
         [](Settings& s, const std::string& v) { s.assetsDir = v; }},
        {"report-pages", nullptr, "prints \"shown PAGE after N ms\" when a page is first drawn in the window",
         [](Settings& s, const std::string& v) { s.reportPages = parseSwitch(v, "--report-pages"); }},
        {"verbose", nullptr, "diagnostics in detail: the saved game's file as it opens, and whatever goes wrong",
         [](Settings& s, const std::string& v) { s.verbose = parseSwitch(v, "--verbose"); }},
    };
    return table;
}

// Takes the name without dashes and matches it exactly, with no abbreviations. The flags
// readFlags() handles by itself (help, version, list-games and default) have no row, so as keys of
// a settings file they count as unknown.
const Option* findOption(const std::string& name) {
    for (const auto& option : options()) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

using Assignments = std::vector<std::pair<const Option*, std::string>>;

// Brings a JSON value to the text a flag would carry, so that file and command line share the same
// checks: true becomes "true" and 80 becomes "80". Fractions, null, lists and objects are refused.
std::string fileValueText(const nlohmann::json& value, const std::string& key) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    throw SettingsError("\"" + key + "\" needs a text, a number or true/false");
}

Assignments readSettingsFile(const std::filesystem::path& file) {
    Assignments assignments;
    std::optional<std::string> contents;
    try {
        contents = readRegularFile(file, maxSettingsFileBytes);
    } catch (const RegularFileError& error) {
        throw SettingsError(std::string("settings file ") + error.what());
    }
    // No file at all is not an error; it just assigns nothing.
    if (!contents) {
        return assignments;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*contents);
    } catch (const nlohmann::json::exception& error) {
        // The library's message starts with its own error code in brackets.
        const std::string reason = error.what();
        // Cuts a prefix such as "[json.exception.parse_error.101] ". Should the marker be absent,
        // the message is shown whole.
        const std::size_t code = reason.find("] ");
        throw SettingsError("settings file " + file.string() + " is not valid JSON: " +
                            (code == std::string::npos ? reason : reason.substr(code + 2)));
    }
    if (!document.is_object()) {
        throw SettingsError("settings file " + file.string() + " must hold one JSON object");
    }
    // The library keeps object keys sorted, so the assignments come in alphabetical order whatever
    // the order in the file. "volume" would then follow "effects-volume" and "music-volume" and
    // overwrite both, which is why it is moved to the front below.
    for (const auto& [key, value] : document.items()) {
        const auto* option = findOption(key);
        // The data directory was needed to find this very file, so the file cannot name another
        // one. One unknown key refuses the whole file.
        if (!option || key == "data-dir") {
            throw SettingsError("settings file " + file.string() + ": unknown setting \"" + key + "\"");
        }
        assignments.emplace_back(option, fileValueText(value, key));
    }
    // The single volume of an older game first, so that the two volumes
    // written since, beside it, are the ones that count.
    std::stable_partition(assignments.begin(), assignments.end(),
                          [](const auto& assignment) { return std::string(assignment.first->name) == "volume"; });
    return assignments;
}

}  // namespace

// Checks the script without running it and throws if it could not be opened. An empty name means
// no script and "-" standard input, so neither is looked up on the disk.
void checkScriptFile(const std::string& script) {
    if (script.empty() || script == "-") {
        return;
    }
    std::error_code missing;
    const auto status = std::filesystem::status(script, missing);
    if (missing || !std::filesystem::exists(status)) {
        throw SettingsError("--script " + script + ": no such file");
    }
    // Asked before the opening test, since on some systems a stream opens on a folder without
    // failing.
    if (std::filesystem::is_directory(status)) {
        throw SettingsError("--script " + script + " is a folder, not a file");
    }
    // Opened only to see whether it can be read, then closed at once; errno is used straight away,
    // before another call can change it.
    if (!std::ifstream(script)) {
        throw SettingsError("--script " + script + " cannot be read: " + std::strerror(errno));
    }
}

// Splits at the first 'x', so "1280x800" gives 1280 and 800, while in "800x600x2" the height
// "600x2" fails as a number. A capital X is not accepted.
void parseSize(const std::string& text, int& width, int& height) {
    auto cross = text.find('x');
    if (cross == std::string::npos) {
        throw SettingsError("--size is WxH, not \"" + text + "\"");
    }
    int w = parseNumber<int>(text.substr(0, cross), "--size width");
    int h = parseNumber<int>(text.substr(cross + 1), "--size height");
    if (w < 160 || h < 120 || w > 16384 || h > 16384) {
        throw SettingsError("--size " + text + " is out of range (160x120 to 16384x16384)");
    }
    // Stored only after both numbers have passed, so a refused text leaves width and height
    // untouched.
    width = w;
    height = h;
}

namespace {

// One "ID=LINESxBET" of the kept bets; lines a choice of the panel, the bet one of the bets.
std::pair<int, KeptBet> keptBetEntry(const std::string& entry) {
    const std::size_t equals = entry.find('=');
    // The 'x' is looked for after the '=', which keeps the length computed for the lines below
    // from going negative. Without an '=' the search result does not matter, as the entry is
    // refused either way.
    const std::size_t cross = entry.find('x', equals == std::string::npos ? 0 : equals);
    if (equals == std::string::npos || cross == std::string::npos) {
        throw SettingsError("--bets is ID=LINESxBET for each game, comma-separated, not \"" + entry + "\"");
    }
    const int id = parseNumber<int>(entry.substr(0, equals), "--bets game id");
    // For "7=5x20", equals is 1 and cross is 3: the lines are the one character from 2, "5", and
    // the bet is what follows the 'x', "20".
    const KeptBet bet{parseNumber<int>(entry.substr(equals + 1, cross - equals - 1), "--bets lines"),
                      parseNumber<int>(entry.substr(cross + 1), "--bets bet per line")};
    const auto& bets = Common::quillonBets;
    // Lines must be odd from 1 to 9, and the bet must be in the list of bets. The id is only
    // checked to be positive, not to belong to a game.
    if (id < 1 || bet.lines < 1 || bet.lines > 9 || bet.lines % 2 == 0 ||
        std::find(bets.begin(), bets.end(), bet.betPerLine) == bets.end()) {
        throw SettingsError("--bets: \"" + entry + "\" is no game's bet (lines 1, 3, 5, 7 or 9, a bet of the panel)");
    }
    return {id, bet};
}

}  // namespace

// Writes the form parseKeptBets() reads, in rising order of id, for example "1=9x10,4=5x20". No
// bets give an empty text, which reads back as no bets.
std::string keptBetsText(const std::map<int, KeptBet>& bets) {
    std::string text;
    for (const auto& [id, bet] : bets) {
        text += (text.empty() ? "" : ",") + std::to_string(id) + "=" + std::to_string(bet.lines) + "x" +
                std::to_string(bet.betPerLine);
    }
    return text;
}

std::map<int, KeptBet> parseKeptBets(const std::string& text) {
    std::map<int, KeptBet> bets;
    std::size_t from = 0;
    while (from < text.size()) {
        // Without a further comma the entry runs to the end of the text, and the step past it ends
        // the loop. A comma at the very end is accepted, but an empty entry between two commas is
        // refused.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        // insert() keeps what is there, so when an id is given twice the first bet counts.
        bets.insert(keptBetEntry(text.substr(from, comma - from)));
        from = comma + 1;
    }
    return bets;
}

std::vector<FlagHelp> flagsHelp() {
    std::vector<FlagHelp> flags;
    for (const auto& option : options()) {
        // A switch has a null value text, from which no string may be built, so it is listed with
        // an empty one.
        flags.push_back({option.name, option.value ? option.value : "", option.help});
    }
    // These four have no row in the table because readFlags() treats them itself. settingsHelp()
    // calls them "the last four", so they belong at the end, and their number must agree with that
    // text.
    flags.push_back({"default", "NAME=VALUE",
                     "sets NAME as --NAME would, unless settings.json or another flag sets it (for launchers)"});
    flags.push_back({"list-games", "", "the games, one a line: the id and the game's word"});
    flags.push_back({"version", "", "prints the version"});
    flags.push_back({"help", "", "this text"});
    return flags;
}

std::string settingsHelp() {
    std::string text = "Usage: quillon-slots [options]\n\nOptions (but for the last four, also keys of settings.json in "
                       "the data directory):\n";
    for (const auto& flag : flagsHelp()) {
        std::string line = "  --" + flag.name + (flag.value.empty() ? "" : " " + flag.value);
        // Pads to column 34 so the descriptions line up, or by a single space when the flag is
        // longer: "  --autoplay-free-games-stop on|off" has 35 characters and is padded to 36.
        line.resize(std::max<std::size_t>(line.size() + 1, 34), ' ');
        text += line + flag.help + "\n";
    }
    return text;
}

std::string versionText() { return std::string("quillon-slots ") + QS_VERSION; }

namespace {

// A --default's "NAME=VALUE" as the option NAME with its value.
std::pair<const Option*, std::string> defaultAssignment(const std::string& text) {
    // The first '=' splits, so the value may hold more of them: "bets=1=9x10" is the option bets
    // with "1=9x10".
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    const Option* option = equals == std::string::npos ? nullptr : findOption(name);
    // Refuses a text without '=', an unknown name and the data directory, the same names the
    // settings file may not use.
    if (!option || name == "data-dir") {
        throw SettingsError("--default is NAME=VALUE for a setting NAME of settings.json, not \"" + text + "\"");
    }
    return {option, text.substr(equals + 1)};
}

// What the arguments say before any value is checked or applied.
struct Flags {
    Assignments chosen;    // in order as (option, value)
    Assignments defaults;  // the --default ones
    bool help = false;
    bool version = false;
    bool listGames = false;
};

// Resolves names and pairs them with their texts; the values themselves are checked later, when
// applied. --help and the like do not end the reading, so an unknown flag after them still throws.
Flags readFlags(const std::vector<std::string>& arguments) {
    Flags flags;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            flags.help = true;
            continue;
        }
        if (argument == "--list-games") {
            flags.listGames = true;
            continue;
        }
        if (argument == "--version") {
            flags.version = true;
            continue;
        }
        if (argument == "--default" || argument.starts_with("--default=")) {
            if (argument == "--default" && i + 1 >= arguments.size()) {
                throw SettingsError("--default needs a value: NAME=VALUE");
            }
            // The value is either the next argument, which is consumed here, or what follows the
            // ten characters of "--default=".
            flags.defaults.push_back(
                defaultAssignment(argument == "--default" ? arguments[++i] : argument.substr(10)));
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            throw SettingsError("unexpected argument \"" + argument + "\" (see --help)");
        }
        auto name = argument.substr(2);
        std::optional<std::string> inlineValue;
        // Again the first '=' counts, so "--bets=1=9x10" keeps "1=9x10" as its value.
        if (auto equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto* option = findOption(name);
        if (!option) {
            throw SettingsError("unknown flag --" + name + " (see --help)");
        }
        // Only an option that needs a value takes the next argument, even one that begins with
        // dashes. A switch does not: in "--mute off" the "off" is refused as an unexpected
        // argument, and "--mute=off" is the form to use.
        if (option->value && !inlineValue) {
            if (i + 1 >= arguments.size()) {
                throw SettingsError("--" + name + " needs a value: " + option->value);
            }
            inlineValue = arguments[++i];
        }
        // The empty text is a bare switch's value and stands for on.
        flags.chosen.emplace_back(option, inlineValue.value_or(""));
    }
    return flags;
}

// Stops at the first value refused, with those before it already stored. Where that matters the
// caller must work on a copy.
void applyAll(Settings& settings, const Assignments& assignments) {
    for (const auto& [option, value] : assignments) {
        option->apply(settings, value);
    }
}

}  // namespace

// Values are applied from the weakest source to the strongest. With "--default music=on", false
// for music in the file and no --music flag, music is off; adding "--music on" turns it on.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& defaultDataDir,
                             const std::filesystem::path& defaultAssetsDir) {
    CommandLine result;
    const Flags flags = readFlags(arguments);
    result.help = flags.help;
    result.version = flags.version;
    result.listGames = flags.listGames;
    auto& settings = result.settings;
    settings.dataDir = defaultDataDir;
    settings.assetsDir = defaultAssetsDir;
    // Before the file, so that both the file and the flags can replace these.
    applyAll(settings, flags.defaults);
    // The data directory first: it says which settings file to read.
    for (const auto& [option, value] : flags.chosen) {
        // If the flag is repeated, the last one decides which file is read, and applying all the
        // flags below ends with the same directory.
        if (std::string(option->name) == "data-dir") {
            option->apply(settings, value);
        }
    }
    // With no data directory yet (the platform's is not opened), no file is read.
    if (!result.help && !result.version && !result.listGames && !settings.dataDir.empty()) {
        const std::filesystem::path file = settings.dataDir / "settings.json";
        // The file is applied to a copy that is taken over only when every value passed; one bad
        // entry leaves no trace of the others.
        Settings withFile = settings;
        try {
            applyAll(withFile, readSettingsFile(file));
            settings = withFile;
        } catch (const SettingsError& error) {
            const std::string reason = error.what();
            // Its bytes may be anything: they are shown only as text.
            result.settingsFileProblem = validUtf8(
                reason.starts_with("settings file ") ? reason : "settings file " + file.string() + ": " + reason);
        }
    }
    // Applied last and in the order given, without the reordering the file gets: "--effects-volume
    // 30 --volume 50" ends with both volumes set from the 50. A bad value here throws to the
    // caller, even beside --help.
    applyAll(settings, flags.chosen);
    return result;
}

}  // namespace qs
