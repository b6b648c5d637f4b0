#pragma once

#include "options.h"

#include <iosfwd>

namespace qs::slotsim {

// Writes the game's PAR sheet as Markdown or HTML; returns the exit status.
int runPar(const Options& options, std::ostream& out);

}  // namespace qs::slotsim
