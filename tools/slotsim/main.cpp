#include "eval.h"
#include "options.h"
#include "simulate.h"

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
            std::ios::sync_with_stdio(false);
            return runEval(options, std::cin, std::cout, std::cerr);
        case Command::simulate:
            return runSimulate(options, std::cout);
        case Command::help:
            break;
    }
    std::cout << usageText(options.helpTopic);
    return 0;
}
