#pragma once

#include "account/random_source.h"

#include <array>

namespace qs {

// The gamble page's history of drawn cards (0..3, newest first). Kept for the
// run only, never saved; the starting cards are drawn from `random`.
class GambleBonusProperties {
public:
    explicit GambleBonusProperties(RandomSource& random);

    std::array<int, 4> gambleIcons{};
};

}  // namespace qs
