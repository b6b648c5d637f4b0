#pragma once

#include "options.h"

#include <iosfwd>

namespace qs::slotsim {

// Evaluates every screen of the input; returns the exit status (2 at the first malformed line).
int runEval(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace qs::slotsim
