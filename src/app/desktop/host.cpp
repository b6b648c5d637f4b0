#include "app/host.h"

#include "platform/sdl/real_time_loop.h"
#include "platform/services/curl_http_client.h"
#include "properties/thread_properties_worker.h"

namespace qs {

struct Host::State {};

Host::Host(EventLoop& eventLoop) : loop(eventLoop), state(std::make_unique<State>()) {}

Host::~Host() = default;

unsigned Host::backgroundThreads() const { return 4; }

std::unique_ptr<HttpClient> Host::openHttpClient() { return std::make_unique<CurlHttpClient>(loop); }

PropertiesWorker::Factory Host::propertiesWorkers() { return ThreadPropertiesWorker::factory(); }

// Files are written in place and replaced whole: nothing more to do.
std::function<void()> Host::dataFileChanged() { return {}; }

WindowSettings Host::window(WindowSettings wanted) const { return wanted; }

bool Host::canQuit() const { return true; }

bool Host::runWindow(SdlWindow& window, std::function<void(DrawList&)> buildFrame, std::function<void()> presented) {
    RealTimeLoop driver(loop, window);
    driver.buildFrame = std::move(buildFrame);
    driver.presented = std::move(presented);
    driver.run();
    return true;
}

}  // namespace qs
