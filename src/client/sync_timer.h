#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/event_loop.h"
#include "runtime/http.h"

namespace qs {

// The integer at the start of a time service's answer: leading blanks and a
// sign allowed, anything after the digits ignored. Empty when the body does
// not begin that way or the number does not fit.
std::optional<std::int64_t> parseServerTime(std::string_view body);

// A time the clock takes: 0 (the service does not know it) up to the end of
// the year 9999. Anything beyond is a broken or hostile answer, refused like
// one that is no number, so that counting on from it never overflows.
inline constexpr std::int64_t latestServerTime = 253402300799;
inline bool isServerTime(std::int64_t seconds) { return seconds >= 0 && seconds <= latestServerTime; }

// The server clock: learns the time in seconds from the time service (HTTP
// GET of "/"), counts it forward once a second, calls onTick after each
// counted second, and synchronises again every 300 s, 20 s while no time is
// known, and at once on every activation of the application.
//
// While no time is known it also says why, when a synchronisation has failed
// (offline()), so that a page can show it; the next answer clears it.
//
// One instance at a time: the client owns it and sharedInstance() finds it;
// constructing a second while one lives is refused with std::logic_error.
// Everything runs on the event thread.
class SyncTimer {
public:
    // Why no time is known, after a synchronisation failed.
    enum class Offline {
        none,          // a time is known, or no answer has been awaited in vain yet
        notSetUp,      // no time service is set
        noConnection,  // the service cannot be reached (refused, timed out, no network)
        badAnswer,     // it answered, but not with a time
    };

    static constexpr std::int64_t tickDelay = 1000;                // ms
    static constexpr std::int64_t shortSyncTimeoutDelay = 20000;   // ms, while no time is known
    static constexpr std::int64_t longSyncTimeoutDelay = 300000;   // ms
    static constexpr std::int64_t requestTimeout = 10000;          // ms, for each request

    // timeEndpoint is "host:port" (an "http://" or "https://" prefix is kept);
    // empty, no request is sent and every synchronisation fails as notSetUp.
    // Starts the count and the first synchronisation at once.
    SyncTimer(EventLoop& loop, HttpClient& http, std::string timeEndpoint);  // both outlive this
    ~SyncTimer();
    SyncTimer(const SyncTimer&) = delete;
    SyncTimer& operator=(const SyncTimer&) = delete;

    static SyncTimer* sharedInstance();  // the live instance, null when there is none

    // Server time in seconds; 0 until an answer arrives after creation or the
    // last activation.
    std::int64_t time() const { return seconds; }
    // Runs after every counted second; an exception it throws is written to
    // the diagnostic output and the count goes on.
    std::function<void()> onTick = [] {};
    Offline offline() const { return offlineReason; }
    // Runs when offline() changes; installed by the page on show and reset
    // to a no-op on every page change, like onTick.
    std::function<void()> onOfflineChange = [] {};
    // The application came back to the foreground: forget the time and
    // synchronise now; an answer still on its way is ignored.
    void onActivate();

    const std::string& url() const { return timeUrl; }

private:
    // Claims the one-instance slot before any other member is made.
    struct Slot {
        explicit Slot(SyncTimer* owner);
        ~Slot();
    };

    void sync();
    void tick();
    void succeed(std::int64_t value);
    void fail(Offline reason, const std::string& error);
    void setOffline(Offline reason);
    void scheduleSync(std::int64_t delayMs);

    Slot slot;
    EventLoop& loop;
    HttpClient& http;
    std::string timeUrl;
    std::int64_t seconds = 0;
    Offline offlineReason = Offline::none;
    TimerId tickTimer = 0;
    TimerId scheduledSync = 0;
    RequestId pendingRequest = 0;
    std::uint64_t syncGeneration = 0;  // answers of older generations are ignored
};

}  // namespace qs
