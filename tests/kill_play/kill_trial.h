#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "kill_play/play_script.h"

namespace qs::killplay {

// One trial on a data directory that the trials of a chain share, as a
// player's would be: a script of play is run once to the end on a copy of the
// directory (the reference), noting after each command the records the store
// confirmed; the same script is then run on the directory itself and killed
// with SIGKILL at a random moment; the record found afterwards must be the
// last one confirmed before the command in flight or one that command saved,
// and a restart must load exactly that record. A replay is exact (manual
// clock, fixed seed and start time), which is what lets the reference say
// what the killed run had saved.
struct Trial {
    std::string game;                 // the quillon-slots program
    std::filesystem::path data;       // the shared data directory
    std::filesystem::path scratch;    // scripts, dumps and the reference's copy
    std::uint64_t seed = 1;
    std::int64_t startTime = 0;       // UTC seconds of the run's device clock
    PageTarget target;                // the page to play on
};

struct TrialResult {
    bool killed = false;      // false: the run ended before the moment chosen
    std::string page;         // the page on show when the command in flight began
    int commandsDone = 0;     // commands the killed run had finished
    std::vector<std::string> faults;
};

TrialResult runTrial(const Trial& trial, std::mt19937_64& random);

}  // namespace qs::killplay
