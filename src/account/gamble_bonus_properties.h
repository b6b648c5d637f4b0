#pragma once

#include <array>

namespace qs {

// The gamble page's history of drawn cards (0..3, newest first). Kept for the
// run only, never saved.
class GambleBonusProperties {
public:
    GambleBonusProperties();

    std::array<int, 4> gambleIcons{};
};

}  // namespace qs
