#include "platform/web/animation_frame_loop.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <utility>

namespace qs {

namespace {

EM_JS(int, holdsAccount, (), { return Module.qsHoldsAccount() ? 1 : 0; });

}  // namespace

AnimationFrameLoop::AnimationFrameLoop(EventLoop& eventLoop, SdlWindow& shownWindow)
    : loop(eventLoop), window(shownWindow) {}

AnimationFrameLoop::~AnimationFrameLoop() { stop(); }

void AnimationFrameLoop::start() {
    running = true;
    // Both run on the page's one thread: SDL's input handlers push events
    // from the browser's own callbacks, and tasks are posted by them too.
    SDL_AddEventWatch(&AnimationFrameLoop::onEvent, this);
    loop.setWakeHandler([this] { askForFrame(); });
    askForFrame();
}

void AnimationFrameLoop::stop() {
    if (!running) {
        return;
    }
    running = false;
    SDL_DelEventWatch(&AnimationFrameLoop::onEvent, this);
    loop.setWakeHandler(nullptr);
    if (frameRequest) {
        emscripten_cancel_animation_frame(frameRequest);
        frameRequest = 0;
    }
    if (timeout) {
        emscripten_clear_timeout(timeout);
        timeout = 0;
    }
}

int AnimationFrameLoop::onAnimationFrame(double, void* self) {
    auto* frames = static_cast<AnimationFrameLoop*>(self);
    frames->frameRequest = 0;
    frames->turn();
    return 0;  // one frame per request
}

// A timer fell due: its turn runs now, where the page can be seen; a hidden
// page waits for its next animation frame.
void AnimationFrameLoop::onTimeout(void* self) {
    auto* frames = static_cast<AnimationFrameLoop*>(self);
    frames->timeout = 0;
    if (frames->window.isSeen()) {
        frames->turn();
    } else {
        frames->askForFrame();
    }
}

// Input arrives from the browser's handlers between turns. What SDL pushes
// itself while a turn polls (its sentinel at every poll) is no news.
int AnimationFrameLoop::onEvent(void* self, SDL_Event* event) {
    auto* frames = static_cast<AnimationFrameLoop*>(self);
    if (!frames->turning && event->type != SDL_POLLSENTINEL) {
        frames->askForFrame();
    }
    return 0;
}

void AnimationFrameLoop::askForFrame() {
    if (running && !frameRequest) {
        frameRequest = emscripten_request_animation_frame(&AnimationFrameLoop::onAnimationFrame, this);
    }
}

// What fell due since the last turn runs first, so input meets the game as
// it stands now.
void AnimationFrameLoop::turn() {
    if (!running) {
        return;
    }
    if (!holdsAccount()) {
        stop();
        return;
    }
    turning = true;
    bool ran = std::exchange(firstTurn, false);
    ran = loop.drainPosted() || loop.msUntilNextDue() == 0 || loop.pollersBusy() || ran;
    loop.runDue();
    SDL_Event event;
    bool input = false;
    while (!loop.isQuitting() && SDL_PollEvent(&event)) {
        window.dispatch(event);
        input = true;
    }
    turning = false;
    if (input) {
        loop.runDue();
        ran = true;
    }
    if (loop.isQuitting()) {
        stop();
        return;
    }
    if (ran && buildFrame && window.isSeen()) {
        buildFrame(list);
        if (window.present(list) && presented) {
            presented();
        }
    }
    waitForWhatIsNext();
}

// Only painting happened since the loop ran: it knows what is wanted.
void AnimationFrameLoop::waitForWhatIsNext() {
    if (timeout) {
        emscripten_clear_timeout(timeout);
        timeout = 0;
    }
    const std::int64_t wait = loop.msUntilNextDueAsLeft();  // -1: nothing due, input or a task wakes it
    if (wait == 0 || loop.pollersBusy() || (wait > 0 && loop.framesWantedAsLeft())) {
        askForFrame();
    } else if (wait > 0) {
        timeout = emscripten_set_timeout(&AnimationFrameLoop::onTimeout, static_cast<double>(wait), this);
    }
}

}  // namespace qs
