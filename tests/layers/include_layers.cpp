/*
 * Checks the quoted includes of the sources under src and tools against a table of which layer may
 * include which. includeFaults() gathers and sorts the files, and checkFile() reads each one line
 * by line. An include goes through quotedInclude() and resolve() to a path, placeOf() turns that
 * path into a layer and perhaps a game, and refusal() compares it with the including file's place.
 * Includes are not followed further, because an included source under these folders gets a check
 * of its own. The tables are constant, and faults collect in one vector in file and line order.
 */
#include "layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace qs::layers {

namespace {

namespace fs = std::filesystem;

// Where a source sits: its layer ("" for none) and, in a game's folder, the game.
struct Place {
    std::string layer;
    std::string game;
};

// Folders directly under src whose name is also their layer's name. A new one needs an entry here
// and a row in mayInclude().
const std::set<std::string> plainLayers{"runtime", "platform", "properties", "account",
                                        "art",     "client",   "lobby",      "app"};

const std::set<std::string>& everyLayerUnderSrc() {
    static const std::set<std::string> layers = [] {
        std::set<std::string> all = plainLayers;
        all.insert({"engine math", "engine", "game math", "game", "table", "game pages"});
        return all;
    }();
    return layers;
}

// Nothing is inferred from one row to another: client lists runtime itself, although art may
// already include it. A layer's own name can be left out, since refusal() compares the two layers
// first. Each layer that placeOf() can return needs a row, because at() throws without one.
const std::map<std::string, std::set<std::string>>& mayInclude() {
    static const std::map<std::string, std::set<std::string>> rules{
        {"runtime", {}},
        {"platform", {"runtime"}},
        {"properties", {"runtime"}},
        {"account", {"runtime"}},
        {"art", {"runtime"}},
        {"client", {"account", "art", "runtime"}},
        {"engine math", {"account"}},
        {"game math", {"engine math", "account"}},
        {"table", {"game math", "engine math", "account"}},
        {"engine", {"engine math", "client", "art", "account", "runtime"}},
        {"game", {"game math", "engine", "engine math", "client", "art", "account", "runtime"}},
        {"game pages", {"table", "game", "game math", "engine", "engine math", "client", "art", "account", "runtime"}},
        {"lobby", {"client", "art", "account", "runtime"}},
        {"app", everyLayerUnderSrc()},
        {"tools", everyLayerUnderSrc()},
        {"slotsim", {"table", "game math", "engine math", "account"}},
    };
    return rules;
}

std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) {
        parts.push_back(part.string());
    }
    return parts;
}

Place gamePlace(const std::vector<std::string>& parts) {
    // src slots games GAME ...
    if (parts.size() == 4) {
        return {parts[3] == "slot_game_table.h" ? "table" : "", ""};
    }
    if (parts[3] == "registry") {
        return {parts[4] == "math" ? "table" : parts[4] == "page" ? "game pages" : "", ""};
    }
    const bool math = parts.size() == 5 || parts[4] == "math";
    return {math ? "game math" : "game", parts[3]};
}

Place placeOf(const std::string& path) {
    const std::vector<std::string> parts = partsOf(path);
    // A file directly under src or tools has only two parts and belongs to no layer.
    if (parts.size() < 3) {
        return {};
    }
    if (parts[0] == "tools") {
        return {parts[1] == "slotsim" ? "slotsim" : "tools", ""};
    }
    if (parts[0] != "src") {
        return {};
    }
    if (parts[1] == "slots" && parts.size() >= 4 && parts[2] == "engine") {
        return {parts[3] == "math" ? "engine math" : "engine", ""};
    }
    if (parts[1] == "slots" && parts.size() >= 4 && parts[2] == "games") {
        return gamePlace(parts);
    }
    return {plainLayers.contains(parts[1]) ? parts[1] : "", ""};
}

std::string nameOf(const Place& place) {
    return place.game.empty() ? place.layer : place.layer + " (" + place.game + ")";
}

// Why `from` may not include `to`, or nothing when it may.
std::optional<std::string> refusal(const Place& from, const Place& to) {
    // Must come before the layer test: two games' headers are both game math, and equal layers
    // would let one include the other. Places without a game, such as the registry and the engine,
    // go straight on to the table.
    if (!from.game.empty() && !to.game.empty() && from.game != to.game) {
        return "a game's folder reaches into another game's (" + to.game + ")";
    }
    if (from.layer == to.layer || mayInclude().at(from.layer).contains(to.layer)) {
        return std::nullopt;
    }
    return nameOf(from) + " may not include " + nameOf(to) + ", which is not below it";
}

// The quoted include of a line, if it has one.
std::optional<std::string> quotedInclude(const std::string& line) {
    // Looks at one line alone, so blanks around the # and after the word are accepted, and an
    // include inside an #if block counts whether or not the block is compiled.
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return std::nullopt;
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return std::nullopt;
    }
    const std::size_t open = line.find_first_not_of(" \t", at + 7);
    if (open == std::string::npos || line[open] != '"') {
        return std::nullopt;  // a system header
    }
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    return line.substr(open + 1, close - open - 1);
}

// The included file's path from the root: beside the including file, else under src/.
std::optional<std::string> resolve(const fs::path& root, const std::string& file, const std::string& include) {
    const fs::path beside = fs::path(file).parent_path() / include;
    if (fs::exists(root / beside)) {
        // Normalised so that placeOf() sees the real folders: "../runtime/clock.h" in
        // src/client/log.cpp becomes src/runtime/clock.h.
        return beside.lexically_normal().generic_string();
    }
    if (fs::exists(root / "src" / include)) {
        return "src/" + include;
    }
    return std::nullopt;
}

void checkFile(const fs::path& root, const std::string& file, std::vector<Fault>& faults) {
    const Place from = placeOf(file);
    if (from.layer.empty()) {
        faults.push_back({file, 0, "", "the file is in no layer"});
        return;
    }
    std::ifstream in(root / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the first continue, so lines without an include keep the number right.
        ++number;
        const std::optional<std::string> include = quotedInclude(line);
        if (!include) {
            continue;
        }
        const std::optional<std::string> target = resolve(root, file, *include);
        if (!target) {
            faults.push_back({file, number, *include, "no such file beside it or under src/"});
            continue;
        }
        const Place to = placeOf(*target);
        if (to.layer.empty()) {
            faults.push_back({file, number, *include, "the file it names is in no layer"});
        } else if (const auto why = refusal(from, to)) {
            faults.push_back({file, number, *include, *why});
        }
    }
}

bool isSource(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

}  // namespace

std::vector<Fault> includeFaults(const fs::path& root) {
    std::vector<std::string> files;
    for (const char* top : {"src", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && isSource(entry.path())) {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    // Directory iteration has no specified order; sorting makes the report the same on each run.
    std::sort(files.begin(), files.end());
    std::vector<Fault> faults;
    for (const std::string& file : files) {
        checkFile(root, file, faults);
    }
    return faults;
}

std::string describe(const Fault& fault) {
    return fault.file + ":" + std::to_string(fault.line) + ": #include \"" + fault.include + "\": " + fault.why;
}

}  // namespace qs::layers
