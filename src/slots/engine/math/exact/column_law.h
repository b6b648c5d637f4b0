#pragma once

#include "slots/engine/math/slot_types.h"

#include <array>
#include <vector>

namespace qs {

// One reel's column as it can land, with its probability.
struct ColumnOutcome {
    Column rows{};
    double probability = 0;
};

// The exact law of one reel's column under a ReelDraw: three different
// symbols drawn one after another from the flat distribution (refused ones
// drawn again), put in a uniformly random order, and the whole column drawn
// again while the guarded row holds a guarded symbol.
class ColumnLaw {
public:
    ColumnLaw(const std::vector<int>& distribution, const ReelDraw& draw);

    const std::vector<ColumnOutcome>& outcomes() const { return all; }

private:
    std::vector<ColumnOutcome> all;
};

}  // namespace qs
