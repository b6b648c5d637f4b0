#include "kill_play/kill_trial.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "kill_play/game_process.h"
#include "kill_play/play_script.h"

namespace qs::killplay {

namespace {

namespace fs = std::filesystem;

using Record = std::optional<std::string>;

// The restart is earlier than every trial, so that no weekly bonus falls due
// in it and the record it loads is the one it shows.
constexpr std::int64_t restartTime = 1797811200;
const std::string newPlayerRecord = "10000#20000#0,0,0,-1#0#-1";

std::string show(const Record& record) { return record ? "\"" + *record + "\"" : "none"; }

// What one dump of the reference says: the page, the records confirmed
// during its command, and the record then held.
struct Moment {
    std::string page;
    std::vector<std::string> saved;
    std::string record;
};

std::optional<nlohmann::json> readDump(const fs::path& file) {
    std::ifstream in(file);
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) {
        return std::nullopt;
    }
    return dump;
}

std::vector<std::string> arguments(const Trial& trial, const fs::path& data, const fs::path& script,
                                   std::int64_t startTime) {
    return {"--headless", "--data-dir", data.string(), "--store", "sandbox", "--seed", std::to_string(trial.seed),
            "--start-time", std::to_string(startTime), "--script", script.string()};
}

fs::path writeScript(const fs::path& file, const std::vector<std::string>& commands, const fs::path& dumps) {
    fs::create_directories(dumps);
    std::ofstream out(file, std::ios::trunc);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        out << commands[i] << "\ndump " << (dumps / (std::to_string(i) + ".json")).string() << "\n";
    }
    return file;
}

std::string errorsOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last command of the killed run that finished: its dump exists (it
// may be cut short, but the command before it was over).
int lastFinished(const fs::path& dumps, int commands) {
    int last = -1;
    while (last + 1 < commands && fs::exists(dumps / (std::to_string(last + 1) + ".json"))) {
        ++last;
    }
    return last;
}

// The records that may be stored after a kill in command `inFlight`: the
// one confirmed last before it, and each the command saved.
std::vector<Record> allowedRecords(const Record& before, const std::vector<Moment>& moments, int inFlight) {
    Record confirmed = before;
    for (int i = 0; i < inFlight && i < static_cast<int>(moments.size()); ++i) {
        if (!moments[static_cast<std::size_t>(i)].saved.empty()) {
            confirmed = moments[static_cast<std::size_t>(i)].saved.back();
        }
    }
    std::vector<Record> allowed{confirmed};
    if (inFlight < static_cast<int>(moments.size())) {
        for (const std::string& record : moments[static_cast<std::size_t>(inFlight)].saved) {
            allowed.emplace_back(record);
        }
    }
    return allowed;
}

}  // namespace

TrialResult runTrial(const Trial& trial, std::mt19937_64& random) {
    TrialResult result;
    const PlayScript script = playScript(trial.target, random);
    const std::vector<std::string>& commands = script.commands;
    const int count = static_cast<int>(commands.size());
    const std::string arrived = std::to_string(script.arrival - 1) + ".json";
    fs::remove_all(trial.scratch);
    const fs::path referenceData = trial.scratch / "reference-data";
    fs::create_directories(referenceData);
    fs::copy(trial.data, referenceData, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const Record before = storedRecord(trial.data);

    // The reference: the whole script on a copy, to see what each command
    // saves, and how long the start-up and the script take.
    const fs::path referenceDumps = trial.scratch / "reference";
    const auto began = std::chrono::steady_clock::now();
    GameProcess reference(trial.game,
                          arguments(trial, referenceData,
                                    writeScript(trial.scratch / "reference.script", commands, referenceDumps),
                                    trial.startTime),
                          trial.scratch / "reference.err");
    reference.waitForFile(referenceDumps / "0.json");
    const auto startUp = std::chrono::steady_clock::now() - began;
    reference.waitForFile(referenceDumps / arrived);
    const auto getThere = std::chrono::steady_clock::now() - began - startUp;
    if (reference.wait() != 0) {
        result.faults.push_back("the reference run failed (" + reference.ending() +
                                "): " + errorsOf(trial.scratch / "reference.err"));
        return result;
    }
    const auto play = std::chrono::steady_clock::now() - began - startUp - getThere;
    std::vector<Moment> moments;
    Record confirmed = before;
    for (int i = 0; i < count; ++i) {
        const auto dump = readDump(referenceDumps / (std::to_string(i) + ".json"));
        if (!dump) {
            result.faults.push_back("the reference wrote no dump " + std::to_string(i));
            return result;
        }
        const nlohmann::json& page = (*dump)["page"];
        moments.push_back({page.is_object() ? page["class"].get<std::string>() : "splash",
                           (*dump)["saved"].get<std::vector<std::string>>(),
                           (*dump)["account"].is_object() ? (*dump)["account"]["record"].get<std::string>() : ""});
        // Between commands every save is confirmed: the store holds the account folded.
        const Moment& now = moments.back();
        confirmed = now.saved.empty() ? confirmed : Record(now.saved.back());
        if (!now.record.empty() && confirmed.value_or(newPlayerRecord) != now.record) {
            result.faults.push_back("after \"" + commands[static_cast<std::size_t>(i)] + "\" the store holds " +
                                    show(confirmed) + " while the account folds to \"" + now.record + "\"");
        }
    }

    // The same script on the directory itself, killed somewhere along the way.
    const fs::path killedDumps = trial.scratch / "killed";
    GameProcess killed(trial.game,
                       arguments(trial, trial.data, writeScript(trial.scratch / "killed.script", commands, killedDumps),
                                 trial.startTime),
                       trial.scratch / "killed.err");
    // One kill in ten falls in the start-up, one in ten on the way to the
    // target page, the rest anywhere in the play there.
    const double share = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    std::chrono::duration<double, std::micro> moment;
    if (share < 0.1) {
        moment = startUp * (share / 0.1);
    } else if (share < 0.2) {
        killed.waitForFile(killedDumps / "0.json");
        moment = getThere * ((share - 0.1) / 0.1);
    } else {
        killed.waitForFile(killedDumps / arrived);
        moment = play * ((share - 0.2) / 0.8);
    }
    result.killed = !killed.endsWithin(std::chrono::duration_cast<std::chrono::microseconds>(moment));
    killed.kill();
    const int finished = result.killed ? lastFinished(killedDumps, count) : count - 1;
    result.commandsDone = finished + 1;
    result.page = finished < 0 ? "start-up" : moments[static_cast<std::size_t>(finished)].page;
    for (int i = 0; i < finished; ++i) {
        const auto dump = readDump(killedDumps / (std::to_string(i) + ".json"));
        if (dump && (*dump)["saved"] != nlohmann::json(moments[static_cast<std::size_t>(i)].saved)) {
            result.faults.push_back("the killed run did not replay the reference at command " + std::to_string(i));
        }
    }

    const Record stored = storedRecord(trial.data);
    const std::vector<Record> allowed = allowedRecords(before, moments, finished + 1);
    if (std::find(allowed.begin(), allowed.end(), stored) == allowed.end()) {
        std::string expected;
        for (const Record& record : allowed) {
            expected += " " + show(record);
        }
        result.faults.push_back("killed in command " + std::to_string(finished + 1) + " (\"" +
                                (finished + 1 < count ? commands[static_cast<std::size_t>(finished + 1)] : "the end") +
                                "\" on the " + result.page + "): stored " + show(stored) + ", expected one of" + expected);
    }

    // A restart loads exactly what is stored.
    const fs::path restartDump = trial.scratch / "restart.json";
    {
        std::ofstream(trial.scratch / "restart.script") << "dump " << restartDump.string() << "\n";
    }
    GameProcess restart(trial.game, arguments(trial, trial.data, trial.scratch / "restart.script", restartTime),
                        trial.scratch / "restart.err");
    if (restart.wait() != 0) {
        result.faults.push_back("the restart failed (" + restart.ending() + "): " +
                                errorsOf(trial.scratch / "restart.err"));
        return result;
    }
    const auto dump = readDump(restartDump);
    const std::string loaded =
        dump && (*dump)["account"].is_object() ? (*dump)["account"]["record"].get<std::string>() : "(not started)";
    if (loaded != stored.value_or(newPlayerRecord)) {
        result.faults.push_back("the restart after a kill in command " + std::to_string(finished + 1) + " loaded \"" +
                                loaded + "\" for the stored " + show(stored));
    }
    if (!loaded.empty() && loaded.front() == '-') {
        result.faults.push_back("the restart holds a negative balance: " + loaded);
    }
    return result;
}

}  // namespace qs::killplay
