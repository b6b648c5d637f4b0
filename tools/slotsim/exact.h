#pragma once

#include "options.h"

#include <iosfwd>

namespace qs::slotsim {

// Writes the game's exact uncapped return; returns the exit status.
int runExact(const Options& options, std::ostream& out);

}  // namespace qs::slotsim
