#include "platform/web/animation_frame_loop.h"

#include <emscripten.h>

#include <utility>

namespace qs {

AnimationFrameLoop::AnimationFrameLoop(EventLoop& eventLoop, SdlWindow& shownWindow)
    : loop(eventLoop), window(shownWindow) {}

AnimationFrameLoop::~AnimationFrameLoop() {
    if (running) {
        emscripten_cancel_main_loop();
    }
}

void AnimationFrameLoop::start() {
    running = true;
    // Frame rate 0: the browser's animation frames; false: return to the caller.
    emscripten_set_main_loop_arg(&AnimationFrameLoop::onAnimationFrame, this, 0, false);
}

void AnimationFrameLoop::onAnimationFrame(void* self) { static_cast<AnimationFrameLoop*>(self)->turn(); }

// What fell due since the last frame runs first, so input meets the game as
// it stands now. Most frames of a still page find nothing to do (no input,
// nothing posted, nothing due) and build no picture.
void AnimationFrameLoop::turn() {
    bool ran = std::exchange(firstTurn, false);
    ran = loop.drainPosted() || loop.msUntilNextDue() == 0 || loop.pollersBusy() || ran;
    loop.runDue();
    SDL_Event event;
    bool input = false;
    while (!loop.isQuitting() && SDL_PollEvent(&event)) {
        window.dispatch(event);
        input = true;
    }
    if (input) {
        loop.runDue();
        ran = true;
    }
    if (loop.isQuitting()) {
        running = false;
        emscripten_cancel_main_loop();
        return;
    }
    if (ran && buildFrame && window.isSeen()) {
        buildFrame(list);
        if (window.present(list) && presented) {
            presented();
        }
    }
}

}  // namespace qs
