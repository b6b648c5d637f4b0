#include "app/host.h"

#include <emscripten.h>

#include "platform/web/animation_frame_loop.h"
#include "platform/web/browser_fullscreen.h"
#include "platform/web/browser_storage.h"
#include "platform/web/fetch_http_client.h"
#include "platform/web/page.h"
#include "properties/inline_properties_worker.h"
#include "runtime/log.h"
#include "runtime/message.h"

namespace qs {

namespace {

// A touch-only device (a phone, a tablet) points coarsely and hovers over
// nothing; one with no pointer at all (a television, a headless browser) is
// taken to have keys.
EM_JS(int, keyboardLikely, (), {
    var touchOnly = matchMedia('(any-pointer: coarse)').matches &&
                    !matchMedia('(any-hover: hover), (any-pointer: fine)').matches;
    return touchOnly ? 0 : 1;
});

EM_JS(int, reducedMotionAsked, (), { return matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; });

// A thumb needs about 44 CSS pixels; the window counts the screen's own.
EM_JS(double, thumbInWindowPixels, (), { return 44 * (window.devicePixelRatio || 1); });

}  // namespace

struct Host::State {
    explicit State(EventLoop& loop) : storage(loop), fullscreen(loop) {}

    BrowserStorage storage;
    BrowserFullscreen fullscreen;
    // Empty until runWindow() fills it.
    std::unique_ptr<AnimationFrameLoop> frames;
};

Host::Host(EventLoop& eventLoop) : loop(eventLoop), state(std::make_unique<State>(eventLoop)) {}

// Defined here because State must be a complete type where its owning pointer is destroyed.
Host::~Host() = default;

// A page without cross-origin isolation has no threads.
unsigned Host::backgroundThreads() const { return 0; }

std::unique_ptr<HttpClient> Host::openHttpClient() { return std::make_unique<FetchHttpClient>(loop); }

// The page tells its news on its own screen.
std::unique_ptr<DesktopNotifier> Host::openDesktopNotifier() { return nullptr; }

PropertiesWorker::Factory Host::propertiesWorkers() {
    return InlinePropertiesWorker::factory(
        [this](std::function<void()> task) { loop.post(std::move(task)); },
        [this](InlinePropertiesWorker::DurableDone done) {
            state->storage.persist([done = std::move(done)](std::optional<BrowserStorage::Failure> failure) {
                if (!failure) {
                    done(std::nullopt);
                    return;
                }
                done(PropertiesFailure{failure->reason,
                                       failure->quotaExceeded ? PropertiesFault::diskFull : PropertiesFault::unusable});
            });
        });
}

std::function<void()> Host::dataFileChanged() {
    return [this] {
        // A failure is only logged, so the game plays on with its data unsaved by the browser.
        state->storage.persist([](std::optional<BrowserStorage::Failure> failure) {
            if (failure) {
                Log::write("Cannot keep the data directory in this browser: " + failure->reason);
            }
        });
    };
}

// The canvas fills the page, drawn at the screen's own density, however
// small; on a phone held upright the game shows turned, as a landscape app does.
WindowSettings Host::window(WindowSettings wanted) const {
    wanted.fullscreen = false;
    wanted.minimumWidth = 0;
    wanted.minimumHeight = 0;
    wanted.icon = nullptr;  // the page's icon is the manifest's
    wanted.highDpi = true;
    wanted.turnsPortrait = true;
    return wanted;
}

bool Host::canQuit() const { return false; }

std::vector<std::string> Host::preferredLanguages() const { return page::browserLanguages(); }

double Host::touchTarget() const { return thumbInWindowPixels(); }

bool Host::hasKeyboard() const { return keyboardLikely() != 0; }

bool Host::prefersReducedMotion() const { return reducedMotionAsked() != 0; }

// The settings page's SAVED GAME row: whether the browser granted to keep it
// or may clear it when short of room.
std::string Host::storageNote() const {
    switch (state->storage.keeping()) {
    case BrowserStorage::Keeping::kept: return tr("KEPT FOR GOOD").text();
    case BrowserStorage::Keeping::mayBeCleared: return tr("MAY BE CLEARED").text();
    case BrowserStorage::Keeping::unknown: break;
    }
    return {};
}

// Asked in the turn of the click that asked for it, so the browser grants it.
bool Host::setFullscreen(SdlWindow&, bool fullscreen) {
    state->fullscreen.request(fullscreen);
    return true;
}

void Host::followFullscreen(SdlWindow&, std::function<void(bool)> changed) {
    state->fullscreen.changed = std::move(changed);
}

bool Host::runWindow(SdlWindow& window, std::function<void(DrawList&)> buildFrame, std::function<void()> presented) {
    // Held in the state and not on the stack, so the frame loop lives on after this call returns.
    // Both callbacks are set before start(), so that no frame runs without them.
    state->frames = std::make_unique<AnimationFrameLoop>(loop, window);
    state->frames->buildFrame = std::move(buildFrame);
    state->frames->presented = std::move(presented);
    state->frames->start();
    return false;
}

}  // namespace qs
