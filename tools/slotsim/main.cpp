/*
 * Turns the command line into a single run: the arguments are parsed once into an Options, and the
 * chosen command's runner takes it and returns the exit status.
 */
#include "eval.h"
#include "exact.h"
#include "options.h"
#include "par.h"
#include "simulate.h"

#include "slots/games/registry/math/slot_games.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace qs::slotsim;
    const ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "slotsim: " << parsed.error << "\n(see slotsim --help)\n";
        return 2;
    }
    const Options& options = parsed.options;
    switch (options.command) {
        case Command::eval:
            // Must come before the first read or write; eval uses only the C++ streams, so they
            // need not keep step with stdio.
            std::ios::sync_with_stdio(false);
            return runEval(options, std::cin, std::cout, std::cerr);
        case Command::simulate:
            return runSimulate(options, std::cout);
        case Command::exact:
            return runExact(options, std::cout);
        case Command::par:
            return runPar(options, std::cout);
        case Command::games:
            std::cout << qs::gameTableText();
            return 0;
        // Leaves the switch for the usage text, with status 0.
        case Command::help:
            break;
    }
    std::cout << usageText(options.helpTopic);
    return 0;
}
