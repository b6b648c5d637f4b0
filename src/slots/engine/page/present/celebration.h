#pragma once

#include "account/money.h"
#include "slots/engine/page/big_win_overlay.h"

#include <cstdint>
#include <memory>

namespace qs {

class SlotScene;

// The big-win celebration over the page: shown over the presentation that
// follows a big win, gone when it ends; the round runs exactly as it would
// without it, and START only skips it.
class Celebration {
public:
    explicit Celebration(SlotScene& scene);

    // Celebrates a win (credits) at the round's total bet for about durationMs,
    // when it is big enough and celebrations are on.
    void celebrate(Money win, std::int64_t durationMs);
    void end();

    const BigWinOverlay& overlay() const { return *bigWin; }
    // Off, a big win plays as any other win: the same round without its celebration.
    bool enabled = true;

private:
    SlotScene& scene;
    std::unique_ptr<BigWinOverlay> bigWin;
};

}  // namespace qs
