/*
 * Keeps a running copy of a remote clock. A steady timer adds one second at a time, and a one-shot
 * timer starts the next request. sync() sends that request, and its outcome ends in succeed() or
 * fail(), which update the count and the offline reason and then book the next attempt. A count of
 * 0 stands for a time not known: it stops the ticking and, after a failure, selects the shorter
 * retry delay.
 */
#include "client/sync_timer.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "runtime/log.h"

namespace qs {
namespace {

SyncTimer* liveInstance = nullptr;

std::string urlOf(const std::string& endpoint) {
    if (endpoint.empty()) {
        return "";
    }
    bool hasScheme = endpoint.rfind("http://", 0) == 0 || endpoint.rfind("https://", 0) == 0;
    return (hasScheme ? endpoint : "http://" + endpoint) + "/";
}

}  // namespace

std::optional<std::int64_t> parseServerTime(std::string_view body) {
    std::size_t start = 0;
    while (start < body.size() && std::isspace(static_cast<unsigned char>(body[start]))) ++start;
    bool negative = start < body.size() && body[start] == '-';
    if (start < body.size() && (body[start] == '+' || body[start] == '-')) ++start;
    // The digits are read as unsigned after the sign has been taken by hand, because
    // std::from_chars accepts no plus sign. A second sign fails: "+-5" gives no value, while "
    // -12abc" gives -12.
    std::uint64_t magnitude = 0;
    const char* first = body.data() + start;
    const char* last = body.data() + body.size();
    auto [end, error] = std::from_chars(first, last, magnitude);
    if (error != std::errc{} || end == first) return std::nullopt;
    constexpr auto largest = static_cast<std::uint64_t>(INT64_MAX);
    // Keeps the cast and the negation below in range; INT64_MIN, whose magnitude is one larger, is
    // refused as well.
    if (magnitude > largest) return std::nullopt;
    auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

SyncTimer::Slot::Slot(SyncTimer* owner) {
    // Throwing here leaves the first instance registered: a Slot whose constructor throws never
    // runs its destructor, so liveInstance is not cleared.
    if (liveInstance) {
        Log::write("Incorrect singletone SyncTimer initializing. Use sharedInstance.");
        throw std::logic_error("Incorrect singletone SyncTimer initializing");
    }
    liveInstance = owner;
}

// The slot is the first member declared, so it is released after the other members are destroyed.
SyncTimer::Slot::~Slot() { liveInstance = nullptr; }

SyncTimer::SyncTimer(EventLoop& eventLoop, HttpClient& client, std::string timeEndpoint)
    : slot(this), loop(eventLoop), http(client), timeUrl(urlOf(timeEndpoint)) {
    tickTimer = loop.setInterval(tickDelay, [this] { tick(); });
    sync();
}

SyncTimer::~SyncTimer() {
    // The timers and the request hold callbacks that capture this, so they are withdrawn before
    // the members go.
    loop.cancel(tickTimer);
    loop.cancel(scheduledSync);
    if (pendingRequest) http.cancel(pendingRequest);
}

SyncTimer* SyncTimer::sharedInstance() { return liveInstance; }

void SyncTimer::onActivate() {
    // Zeroing the count stops tick() and makes a failed request report its reason and retry after
    // 20 s. offlineReason stays as it was until the request ends.
    seconds = 0;
    loop.cancel(scheduledSync);
    scheduledSync = 0;
    sync();
}

void SyncTimer::tick() {
    if (seconds == 0) return;
    ++seconds;
    try {
        onTick();
    } catch (const std::exception& error) {
        Log::write(std::string("SyncTimer tick handler failed: ") + error.what());
    } catch (...) {
        Log::write("SyncTimer tick handler failed with an unknown error");
    }
}

// Each synchronisation gets a new generation; an answer carries the
// generation it was asked in and is dropped when a later one has begun, so an
// activation never leaves two chains of synchronisations running.
void SyncTimer::sync() {
    if (pendingRequest) http.cancel(pendingRequest);
    pendingRequest = 0;
    std::uint64_t generation = ++syncGeneration;
    auto current = [this, generation] { return generation == syncGeneration; };
    if (timeUrl.empty()) {
        fail(Offline::notSetUp, "no time service is set");
        return;
    }
    try {
        pendingRequest = http.get(
            timeUrl, requestTimeout,
            [this, current](const HttpResponse& response) {
                if (!current()) return;
                pendingRequest = 0;
                if (response.status < 200 || response.status > 299) {
                    fail(Offline::badAnswer, "HTTP status " + std::to_string(response.status));
                } else if (auto value = parseServerTime(response.body); value && isServerTime(*value)) {
                    succeed(*value);
                } else if (value) {
                    fail(Offline::badAnswer, "Server time out of range: " + response.body);
                } else {
                    fail(Offline::badAnswer, "Incorrect time format: " + response.body);
                }
            },
            [this, current](const std::string& error) {
                if (!current()) return;
                pendingRequest = 0;
                fail(Offline::noConnection, error);
            });
    } catch (const std::exception& error) {
        fail(Offline::noConnection, error.what());
    }
}

// An answer of 0 is a time not known: the clock stays waiting, but honest
// about the answer it had.
void SyncTimer::succeed(std::int64_t value) {
    seconds = value;
    setOffline(value == 0 ? Offline::badAnswer : Offline::none);
    scheduleSync(longSyncTimeoutDelay);
}

// With a time counted on, a failed resynchronisation is no news to the
// player; without one the lobby says why. Either way each attempt is a
// debug line, not a warning at every retry.
void SyncTimer::fail(Offline reason, const std::string& error) {
    Log::debug("Error while connecting time server: " + error);
    // With a time known, tick() goes on counting from the last good answer and the next attempt
    // waits 300 s instead of 20 s.
    if (seconds == 0) {
        setOffline(reason);
    }
    scheduleSync(seconds == 0 ? shortSyncTimeoutDelay : longSyncTimeoutDelay);
}

void SyncTimer::setOffline(Offline reason) {
    if (reason == offlineReason) return;
    offlineReason = reason;
    // An exception caught here cannot keep succeed() or fail() from booking the next
    // synchronisation, which they do after this call.
    try {
        onOfflineChange();
    } catch (const std::exception& error) {
        Log::write(std::string("SyncTimer offline handler failed: ") + error.what());
    }
}

void SyncTimer::scheduleSync(std::int64_t delayMs) {
    loop.cancel(scheduledSync);
    scheduledSync = loop.setTimeout(delayMs, [this] {
        scheduledSync = 0;
        sync();
    });
}

}  // namespace qs
