#pragma once

#include <cstdint>
#include <memory>

#include "account/money.h"
#include "runtime/movie_clip.h"
#include "slots/engine/math/big_win.h"

namespace qs {

// The fanfare of each level, big to epic.
inline constexpr const char* bigWinSounds[] = {"SoundBigWin", "SoundMegaWin", "SoundEpicWin"};

// Runs the big-win celebration on its clip: the title of its level, the
// win counted up from 0 over most of the time it is given, coins falling
// and the light pulsing, all on the clip's own display frames, so it takes
// no timer and no input of the round. Hidden, it costs nothing.
class BigWinOverlay {
public:
    static constexpr int framesPerSecond = 30;

    explicit BigWinOverlay(std::shared_ptr<MovieClip> art);  // the clip of makeBigWinArt

    // Shows the celebration for about durationMs.
    void show(BigWinLevel level, Money win, std::int64_t durationMs);
    // Hidden at once; the count goes no further.
    void hide();
    bool isShown() const { return art->visible; }
    const std::shared_ptr<MovieClip>& clip() const { return art; }
    // The amount the count shows at a frame of the celebration (1..frames).
    static Money countAt(Money win, int frame, int frames);

private:
    void animate(int frame);

    std::shared_ptr<MovieClip> art;
    Money amount = 0;
};

}  // namespace qs
