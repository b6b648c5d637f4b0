#include "slots/engine/page/big_win_overlay.h"

#include "client/money_text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "slots/engine/page/art/big_win_art.h"

namespace qs {

namespace {

// The count reaches the win at this share of the frames, so the full amount
// stands for a moment before the celebration ends.
constexpr double countShare = 0.8;

}  // namespace

BigWinOverlay::BigWinOverlay(std::shared_ptr<MovieClip> clip) : art(std::move(clip)) {
    art->addFrameAnimator([this](int frame) { animate(frame); });
}

Money BigWinOverlay::countAt(Money win, int frame, int frames) {
    const int counted = std::max(1, static_cast<int>(frames * countShare));
    const double t = std::min(1.0, static_cast<double>(frame) / counted);
    const double eased = 1 - (1 - t) * (1 - t);  // fast at first, slowing to the total
    return std::min(win, static_cast<Money>(std::llround(static_cast<double>(win) * eased)));
}

void BigWinOverlay::show(BigWinLevel level, Money win, std::int64_t durationMs) {
    amount = win;
    const int frames = std::max<int>(2, static_cast<int>(durationMs * framesPerSecond / 1000));
    art->setTotalFrames(frames);
    if (auto* title = dynamic_cast<MovieClip*>(art->getChildByName("title_mc"))) {
        title->gotoAndStop(static_cast<int>(level));
    }
    art->visible = true;
    art->gotoAndPlay(1);
}

void BigWinOverlay::hide() {
    art->stop();
    art->visible = false;
}

// The coins fall in columns across the page, each at its own pace and
// start, and wrap to the top; the burst breathes.
void BigWinOverlay::animate(int frame) {
    if (frame >= art->totalFrames()) {
        art->stop();  // the last frame holds until the celebration is hidden
    }
    if (auto* text = dynamic_cast<TextField*>(art->getChildByName("win_txt"))) {
        text->setText(creditsAmount(countAt(amount, frame, art->totalFrames())));
    }
    // With reduced motion the celebration holds still: no breath, no coins.
    const bool still = isMotionReduced(*art);
    if (DisplayObject* burst = art->getChildByName("burst_mc")) {
        burst->alpha = still ? 0.85 : 0.75 + 0.25 * std::sin(frame * 0.25);
    }
    auto* coins = dynamic_cast<Container*>(art->getChildByName("coins_mc"));
    if (!coins) {
        return;
    }
    coins->visible = !still;
    for (int coin = 0; coin < bigWinCoins; ++coin) {
        DisplayObject* picture = coins->getChildByName("coin" + std::to_string(coin) + "_mc");
        if (!picture) {
            continue;
        }
        const double speed = 9 + (coin * 7) % 6;  // design units a frame
        const double start = (coin * 137) % 660;
        picture->x = 20 + (coin * 43 + (coin % 3) * 17) % 740;
        picture->y = std::fmod(start + speed * frame, 660.0) - 60;
    }
}

}  // namespace qs
