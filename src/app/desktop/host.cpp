#include "app/host.h"

#include <cstdlib>

#include "platform/sdl/real_time_loop.h"
#include "platform/services/curl_http_client.h"
#include "platform/services/dbus_notifier.h"
#include "properties/thread_properties_worker.h"
#include "runtime/language.h"
#include "runtime/log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qs {

namespace {

// Pictures, their textures and sounds are large blocks that come and go with
// the pages. glibc raises its threshold for giving such blocks their own
// mapping each time one is freed, and then keeps later ones in heaps (one per
// thread that made them) that seldom shrink: what a closed page let go stayed
// in the process. A fixed threshold keeps them mapped apart, returned to the
// system as they are freed.
void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int largeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

}  // namespace

struct Host::State {};

Host::Host(EventLoop& eventLoop) : loop(eventLoop), state(std::make_unique<State>()) { returnLargeBlocksWhenFreed(); }

Host::~Host() = default;

unsigned Host::backgroundThreads() const { return 4; }

std::unique_ptr<HttpClient> Host::openHttpClient() { return std::make_unique<CurlHttpClient>(loop); }

// Named as the desktop entry names the game.
std::unique_ptr<DesktopNotifier> Host::openDesktopNotifier() {
    return std::make_unique<DbusNotifier>(loop, "Quillon Slots", "quillon-slots");
}

PropertiesWorker::Factory Host::propertiesWorkers() { return ThreadPropertiesWorker::factory(); }

// Files are written in place and replaced whole: nothing more to do.
std::function<void()> Host::dataFileChanged() { return {}; }

WindowSettings Host::window(WindowSettings wanted) const { return wanted; }

bool Host::canQuit() const { return true; }

std::vector<std::string> Host::preferredLanguages() const {
    return environmentLanguages([](const char* name) -> const char* { return std::getenv(name); });
}

double Host::touchTarget() const { return 0; }

bool Host::hasKeyboard() const { return true; }

// The desktops keep it in settings of their own, which the game leaves to its switch.
bool Host::prefersReducedMotion() const { return false; }

// Files in a folder of the player's: nothing clears them behind the game's back.
std::string Host::storageNote() const { return {}; }

bool Host::setFullscreen(SdlWindow& window, bool fullscreen) {
    if (window.setFullscreen(fullscreen)) {
        return true;
    }
    Log::write("Cannot switch the full screen: " + SdlWindow::lastError());
    return false;
}

void Host::followFullscreen(SdlWindow& window, std::function<void(bool)> changed) {
    window.onFullscreen = std::move(changed);
}

bool Host::runWindow(SdlWindow& window, std::function<void(DrawList&)> buildFrame, std::function<void()> presented) {
    RealTimeLoop driver(loop, window);
    driver.buildFrame = std::move(buildFrame);
    driver.presented = std::move(presented);
    driver.run();
    return true;
}

}  // namespace qs
