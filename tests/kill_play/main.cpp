// kill_play: the headless game killed with SIGKILL at random moments of play
// on every page (the lobby, each game the program lists, the cards bonus and
// the gamble page), each restart checked against the last confirmed record.
//
//   kill_play --game PROGRAM [--kills N] [--jobs J] [--seed S]
//
// J chains (2) each keep a data directory of their own across their trials,
// as a player's would be, and play on the pages in turn until N kills (200)
// have been made in all. Prints the kills by page and every fault; exit
// status 1 when anything was found.
#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kill_play/kill_trial.h"
#include "kill_play/play_script.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string game;
    int kills = 200;
    int jobs = 2;
    std::uint64_t seed = 1;
};

// Reads the arguments as pairs of flag and value; an unknown flag, or a count that is not a
// positive number, throws.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        long long number = 0;
        const bool numeric = std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc();
        if (flag == "--game") {
            options.game = value;
        } else if (flag == "--kills" && numeric && number > 0) {
            options.kills = static_cast<int>(number);
        } else if (flag == "--jobs" && numeric && number > 0) {
            options.jobs = static_cast<int>(number);
        } else if (flag == "--seed" && numeric) {
            options.seed = static_cast<std::uint64_t>(number);
        } else {
            throw std::invalid_argument("bad argument " + flag + " " + value);
        }
    }
    // argc counts the program name too, so complete pairs make it odd. With `kill_play --game`
    // alone it is 2: the loop never runs and the usage is thrown here.
    if (argc % 2 == 0 || options.game.empty()) {
        throw std::invalid_argument("usage: kill_play --game PROGRAM [--kills N] [--jobs J] [--seed S]");
    }
    return options;
}

// What the chains add up together. They change it under the mutex; main prints it after joining
// them all.
struct Totals {
    std::mutex mutex;
    int kills = 0;
    int ranToTheEnd = 0;
    std::map<std::string, int> byPage;
    std::vector<std::string> faults;
};

fs::path freshDirectory(const std::string& stem) {
    // mkdtemp writes the unique name over the X's in place, so the pattern has to be a writable
    // string of our own.
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    return pattern;
}

void chain(const Options& options, const std::vector<qs::killplay::PageTarget>& targets, int job, Totals& totals) {
    const fs::path home = freshDirectory("qs-kill-play");
    std::mt19937_64 random(options.seed * 1000 + static_cast<std::uint64_t>(job));
    for (int trial = 0;; ++trial) {
        {
            const std::lock_guard lock(totals.mutex);
            if (totals.kills >= options.kills || !totals.faults.empty()) {
                break;
            }
        }
        qs::killplay::Trial setup{options.game, home / "data", home / "scratch",
                                  options.seed * 100000 + static_cast<std::uint64_t>(job * 1000 + trial),
                                  1797811200 + static_cast<std::int64_t>(trial) * 43200,
                                  targets[static_cast<std::size_t>(trial + job * 4) % targets.size()]};
        fs::create_directories(setup.data);
        const qs::killplay::TrialResult result = qs::killplay::runTrial(setup, random);
        const std::lock_guard lock(totals.mutex);
        if (result.killed && totals.kills < options.kills) {
            ++totals.kills;
            ++totals.byPage[result.page];
        } else if (!result.killed) {
            ++totals.ranToTheEnd;
        }
        for (const std::string& fault : result.faults) {
            totals.faults.push_back("chain " + std::to_string(job) + ", trial " + std::to_string(trial) + " (" +
                                    setup.target.name + "): " + fault);
        }
    }
    if (totals.faults.empty()) {
        fs::remove_all(home);
    } else {
        std::cerr << "kill_play: chain " << job << " kept in " << home.string() << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<qs::killplay::PageTarget> targets;
    try {
        options = parse(argc, argv);
        targets = qs::killplay::pageTargets(options.game);
    } catch (const std::exception& error) {
        std::cerr << "kill_play: " << error.what() << "\n";
        return 2;
    }
    Totals totals;
    std::vector<std::thread> chains;
    for (int job = 0; job < options.jobs; ++job) {
        chains.emplace_back([&, job] { chain(options, targets, job, totals); });
    }
    for (std::thread& thread : chains) {
        thread.join();
    }
    std::cout << "kill_play: " << totals.kills << " kills (" << totals.ranToTheEnd
              << " runs ended before their moment), " << totals.faults.size() << " faults\n";
    for (const auto& [page, count] : totals.byPage) {
        std::cout << "  killed on " << page << ": " << count << "\n";
    }
    for (const std::string& fault : totals.faults) {
        std::cout << "FAULT " << fault << "\n";
    }
    return totals.faults.empty() ? 0 : 1;
}
