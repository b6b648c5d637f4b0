/*
 * Tests parseServerTime and SyncTimer against a real HTTP server on the loopback interface, while
 * timer delays run on a manual clock. Network answers therefore take real time, but seconds and
 * retry delays pass only when a test calls loop.advance with more than zero. A typical test sets
 * the answer on the service, builds the timer through start(), pumps the loop with
 * waitForAnswers() and then advances the clock to reach a tick or the next request. The results
 * are read from the timer, the tick counter, the server's request count and the captured log.
 */
#include "client/sync_timer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "platform/services/curl_http_client.h"
#include "runtime/clock.h"

namespace qs {
namespace {

// The rule pinned here is leading whitespace, then at most one sign directly followed by digits,
// with whatever comes after the number ignored. The twenty-digit case exceeds the 64-bit maximum
// of 9223372036854775807 and must give no value, not a clamped one.
TEST(ParseServerTime, TakesTheIntegerAtTheStart) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1767225600", 1767225600},
        {"1767225600 seconds since 1970", 1767225600},
        {"  \t\n42", 42},
        {"-5", -5},
        {"+7x", 7},
        {"0", 0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"x123", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(parseServerTime(body), expected) << '"' << body << '"';
}

// A time service on 127.0.0.1 whose answer the test sets, for all requests
// or for the n-th (counting from 1). With the gate closed, requests wait
// inside the server until it opens or the test releases them one by one.
class TimeService {
public:
    TimeService() {
        loopback.server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // The number is taken on arrival, before the wait, so it follows the order in which
            // requests reach the server and not the order in which they are let go.
            int number = ++requestCount;
            // Waiting gives up the mutex, so further requests can arrive and the test can still
            // call the setters while this one is held.
            opened.wait(lock, [&] { return gateOpen || stopping || released.count(number) > 0; });
            // Status and body are read after the wait: an answer set while a request is held still
            // applies to it. A numbered body replaces only the text; the status is shared by all
            // requests.
            response.status = status;
            auto own = bodies.find(number);
            response.set_content(own != bodies.end() ? own->second : body, "text/plain");
        });
        port = loopback.start();
    }
    ~TimeService() {
        {
            std::lock_guard lock(mutex);
            // This must come before the server is stopped, so that a handler still held by a
            // closed gate wakes and finishes. The flag changes under the mutex because a handler
            // could otherwise test its condition, miss the notification and sleep on.
            stopping = true;
        }
        opened.notify_all();
        loopback.stop();
    }

    void answer(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        body = std::move(text);
        status = code;
    }
    void answerRequest(int number, std::string text) {
        std::lock_guard lock(mutex);
        bodies[number] = std::move(text);
    }
    void release(int number) {
        {
            std::lock_guard lock(mutex);
            // Numbers stay in the set, so a request released before it arrives passes straight
            // through.
            released.insert(number);
        }
        opened.notify_all();
    }
    void setGate(bool open) {
        {
            std::lock_guard lock(mutex);
            gateOpen = open;
        }
        opened.notify_all();
    }
    int requests() {
        std::lock_guard lock(mutex);
        return requestCount;
    }
    std::string endpoint() const { return "127.0.0.1:" + std::to_string(port); }

private:
    test::LoopbackServer loopback;
    int port = 0;
    std::mutex mutex;
    std::condition_variable opened;
    std::string body = "0";
    std::map<int, std::string> bodies;
    std::set<int> released;
    int status = 200;
    int requestCount = 0;
    bool gateOpen = true;
    bool stopping = false;
};

// A port on 127.0.0.1 with nothing listening: connections are refused.
class RefusingPort {
public:
    // The zeroed address leaves the port at 0, which makes bind pick a free one, and getsockname
    // then reads back which it was. listen() is never called, so connections are refused, and
    // holding the descriptor open keeps the port from being given to another socket during the
    // test.
    RefusingPort() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd); }
    std::string endpoint() const { return "127.0.0.1:" + std::to_string(port); }

private:
    int fd;
    int port = 0;
};

// Forwards to the real client but never cancels, as a client that has
// already queued an answer would behave.
class NonCancellingHttp : public HttpClient {
public:
    // Only a reference is kept, so the real client has to outlive this object.
    explicit NonCancellingHttp(HttpClient& real) : inner(real) {}
    RequestId get(const std::string& url, std::int64_t timeoutMs, std::function<void(const HttpResponse&)> onResponse,
                  std::function<void(const std::string&)> onError) override {
        return inner.get(url, timeoutMs, std::move(onResponse), std::move(onError));
    }
    void cancel(RequestId) override {}

private:
    HttpClient& inner;
};

class SyncTimerTest : public testing::Test {
protected:
    // The tick callback writes to the fixture, so the returned timer must not outlive it; tests
    // hold it in a local variable. A test that needs another callback replaces onTick afterwards.
    std::unique_ptr<SyncTimer> start(const std::string& endpoint, HttpClient* client = nullptr) {
        auto timer = std::make_unique<SyncTimer>(loop, client ? *client : http, endpoint);
        timer->onTick = [this] { ++ticks; };
        return timer;
    }

    // Runs the loop without moving its clock until every request has had its
    // answer (the server answers in milliseconds of real time).
    void waitForAnswers() {
        // The limit uses the real steady clock because the loop's own clock stands still here and
        // would never reach a deadline.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (http.pendingCount() > 0) {
            // A failed ASSERT in a helper returns from the helper only; the calling test goes on
            // to its next line.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answer from the time service";
            loop.advance(0);
        }
        // One more pass after the last request is no longer pending runs work that may still be
        // queued in the loop.
        loop.advance(0);
    }

    // Waits until the server has received `count` requests in all.
    void waitForRequests(int count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The server counts a request before holding it at the gate, so this also works with the
        // gate closed, where waitForAnswers() would run into its deadline.
        while (service.requests() < count) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request never reached the server";
            loop.advance(0);
        }
    }

    int errorsLogged() const {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.rfind("Error while connecting time server: ", 0) == 0;
        }));
    }

    // The order of these members matters. The loop uses the clock and the client uses the loop, so
    // they are built in that order. Destruction runs backwards: the service goes first and lets
    // held requests finish, and the log goes last, after everything that might still write to it.
    LogCapture log{LogLevel::debug};
    ManualClock clock;
    EventLoop loop{clock};
    CurlHttpClient http{loop};
    TimeService service;
    int ticks = 0;
};

TEST_F(SyncTimerTest, GoodAnswerSetsTheTimeAndCountsEverySecond) {
    service.answer("1767225600");
    auto timer = start(service.endpoint());
    EXPECT_EQ(timer->url(), "http://" + service.endpoint() + "/");
    EXPECT_EQ(timer->time(), 0);
    waitForAnswers();
    EXPECT_EQ(timer->time(), 1767225600);
    EXPECT_EQ(ticks, 0);
    // The first second is counted from the answer: nothing at 999 ms, one tick at 1000 ms.
    loop.advance(999);
    EXPECT_EQ(timer->time(), 1767225600);
    loop.advance(1);
    EXPECT_EQ(timer->time(), 1767225601);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(service.requests(), 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SyncTimerTest, AnswerWithTextAfterTheNumberParses) {
    service.answer("1767225600 rest of text");
    auto timer = start(service.endpoint());
    waitForAnswers();
    EXPECT_EQ(timer->time(), 1767225600);
}

TEST_F(SyncTimerTest, SynchronisesAgainAfterFiveMinutes) {
    service.answer("1000");
    auto timer = start(service.endpoint());
    waitForAnswers();
    service.answer("5000");
    loop.advance(SyncTimer::longSyncTimeoutDelay - 1);
    EXPECT_EQ(service.requests(), 1);
    // One millisecond short of 300 s holds 299 whole seconds, so 1000 has become 1299. The last
    // millisecond then starts the second request, whose answer replaces the counted value.
    EXPECT_EQ(timer->time(), 1000 + 299);
    loop.advance(1);
    waitForAnswers();
    EXPECT_EQ(service.requests(), 2);
    EXPECT_EQ(timer->time(), 5000);
}

TEST_F(SyncTimerTest, BodyThatIsNotANumberFailsAndRetriesSoon) {
    service.answer("not a time");
    auto timer = start(service.endpoint());
    waitForAnswers();
    EXPECT_EQ(timer->time(), 0);
    // ASSERT and not EXPECT, because the next line indexes the first element and needs it to
    // exist.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Error while connecting time server: Incorrect time format: not a time");
    loop.advance(SyncTimer::shortSyncTimeoutDelay - 1);
    EXPECT_EQ(service.requests(), 1);
    EXPECT_EQ(ticks, 0);
    service.answer("77");
    loop.advance(1);
    waitForAnswers();
    EXPECT_EQ(service.requests(), 2);
    EXPECT_EQ(timer->time(), 77);
}

// Counting on from these would pass the 64-bit range or stand for no real time.
TEST_F(SyncTimerTest, TimesBeyondTheClocksRangeAreRefused) {
    for (const char* body : {"9223372036854775807", "253402300800", "-1", "-9223372036854775807"}) {
        service.answer(body);
        // The timer lives inside the loop body so that it is gone before the next pass builds
        // another; a second live instance would throw.
        auto timer = start(service.endpoint());
        waitForAnswers();
        // Three seconds would give three ticks if a refused value were counted.
        loop.advance(3000);
        EXPECT_EQ(timer->time(), 0) << body;
        EXPECT_EQ(timer->offline(), SyncTimer::Offline::badAnswer) << body;
        EXPECT_EQ(ticks, 0) << body;
        // The log keeps growing over the passes, so the newest line is the one belonging to this
        // body.
        EXPECT_EQ(log.lines.back(), std::string("Error while connecting time server: Server time out of range: ") + body);
    }
    // The largest accepted answer. The limit applies to what the server sends, not to the count,
    // which may step past it to 253402300800.
    service.answer("253402300799");
    auto timer = start(service.endpoint());
    waitForAnswers();
    loop.advance(1000);
    EXPECT_EQ(timer->time(), 253402300800);
}

TEST_F(SyncTimerTest, ErrorStatusIsAFailure) {
    // The body is a valid time on purpose, so only the status can make this attempt fail.
    service.answer("1767225600", 500);
    auto timer = start(service.endpoint());
    waitForAnswers();
    EXPECT_EQ(timer->time(), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Error while connecting time server: HTTP status 500");
}

TEST_F(SyncTimerTest, ZeroIsAnAnswerThatCountsNothing) {
    service.answer("0");
    auto timer = start(service.endpoint());
    waitForAnswers();
    loop.advance(SyncTimer::shortSyncTimeoutDelay * 2);
    EXPECT_EQ(timer->time(), 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(service.requests(), 1);  // a success: the next attempt is the long one
    EXPECT_TRUE(log.lines.empty());
    // Together with the two short delays already passed, this adds up to exactly one long delay
    // since the answer.
    loop.advance(SyncTimer::longSyncTimeoutDelay - SyncTimer::shortSyncTimeoutDelay * 2);
    waitForAnswers();
    EXPECT_EQ(service.requests(), 2);
}

TEST_F(SyncTimerTest, NoServerKeepsRetryingEveryTwentySeconds) {
    RefusingPort nobody;
    auto timer = start(nobody.endpoint());
    waitForAnswers();
    EXPECT_EQ(errorsLogged(), 1);
    for (int attempt = 2; attempt <= 4; ++attempt) {
        loop.advance(SyncTimer::shortSyncTimeoutDelay - 1);
        // The refusing port cannot count requests, so logged errors stand in for attempts: still
        // attempt - 1 just before the delay ends, and one more after it.
        EXPECT_EQ(errorsLogged(), attempt - 1);
        loop.advance(1);
        waitForAnswers();
        EXPECT_EQ(errorsLogged(), attempt);
    }
    EXPECT_EQ(timer->time(), 0);
    EXPECT_EQ(ticks, 0);
}

TEST_F(SyncTimerTest, FailureWhileRunningKeepsTheTimeAndWaitsLong) {
    service.answer("1000");
    auto timer = start(service.endpoint());
    waitForAnswers();
    service.answer("garbage");
    loop.advance(SyncTimer::longSyncTimeoutDelay);
    waitForAnswers();
    EXPECT_EQ(errorsLogged(), 1);
    EXPECT_EQ(timer->time(), 1300);
    // With a time already running, a failure must not bring the short retry: the request count
    // stays at 2 until the full long delay has passed. The service still answers garbage the third
    // time, so 1600 comes from counting alone, 1000 + 300 + 300.
    loop.advance(SyncTimer::shortSyncTimeoutDelay);
    EXPECT_EQ(service.requests(), 2);
    loop.advance(SyncTimer::longSyncTimeoutDelay - SyncTimer::shortSyncTimeoutDelay);
    waitForAnswers();
    EXPECT_EQ(service.requests(), 3);
    EXPECT_EQ(timer->time(), 1600);
}

// Why no time is known, as a real service fails in each way, and back to
// none when it answers; a failure while a time is counted changes nothing.
TEST_F(SyncTimerTest, OfflineSaysWhyUntilTheServiceAnswers) {
    using Offline = SyncTimer::Offline;
    std::vector<Offline> changes;
    auto watch = [&](SyncTimer& timer) { timer.onOfflineChange = [&] { changes.push_back(timer.offline()); }; };
    {
        // The block ends this timer before the next one is started, since only one may exist.
        RefusingPort nobody;
        auto timer = start(nobody.endpoint());
        watch(*timer);
        EXPECT_EQ(timer->offline(), Offline::none) << "nothing has failed yet";
        waitForAnswers();
        EXPECT_EQ(timer->offline(), Offline::noConnection);
    }
    service.answer("busy", 503);
    auto timer = start(service.endpoint());
    watch(*timer);
    waitForAnswers();
    EXPECT_EQ(timer->offline(), Offline::badAnswer);
    service.answer("1000");
    loop.advance(SyncTimer::shortSyncTimeoutDelay);
    waitForAnswers();
    EXPECT_EQ(timer->offline(), Offline::none);
    service.answer("garbage");
    loop.advance(SyncTimer::longSyncTimeoutDelay);
    waitForAnswers();
    EXPECT_EQ(timer->offline(), Offline::none) << "the counted time goes on";
    // The last failure adds no fourth entry, because the reason stayed none while the time was
    // counted.
    EXPECT_EQ(changes, (std::vector<Offline>{Offline::noConnection, Offline::badAnswer, Offline::none}));
}

TEST_F(SyncTimerTest, WithoutAnEndpointItAsksNobodyAndSaysSo) {
    auto timer = start("");
    EXPECT_EQ(timer->offline(), SyncTimer::Offline::notSetUp);
    // Long enough for several short retries, had one been scheduled.
    loop.advance(SyncTimer::shortSyncTimeoutDelay * 3);
    EXPECT_EQ(http.pendingCount(), 0u);
    EXPECT_EQ(timer->time(), 0);
}

TEST_F(SyncTimerTest, ActivationForgetsTheTimeUntilTheNewAnswer) {
    service.answer("1000");
    auto timer = start(service.endpoint());
    waitForAnswers();
    loop.advance(3000);
    service.setGate(false);
    service.answer("2000");
    timer->onActivate();
    EXPECT_EQ(timer->time(), 0);
    waitForRequests(2);
    loop.advance(5000);  // counting stands still while the answer is held back
    EXPECT_EQ(timer->time(), 0);
    EXPECT_EQ(ticks, 3);
    service.setGate(true);
    waitForAnswers();
    EXPECT_EQ(timer->time(), 2000);
    // the schedule from the first answer was cancelled: the next sync is 300 s after this one
    loop.advance(SyncTimer::longSyncTimeoutDelay - 1);
    // The schedule from the first answer would have fired 292 s after the second one, since 3 s
    // and 5 s of its 300 s had already passed. A count of 2 shows it is gone.
    EXPECT_EQ(service.requests(), 2);
}

// The first answer is held at the server while the application is
// activated and arrives only after the second; even from a client that
// cannot cancel, the older answer is ignored.
TEST_F(SyncTimerTest, ActivationSupersedesAnAnswerInFlight) {
    // Declared before the timer, so it is destroyed after the timer that uses it.
    NonCancellingHttp stubborn(http);
    service.setGate(false);
    service.answerRequest(1, "1111");
    service.answerRequest(2, "2222");
    auto timer = start(service.endpoint(), &stubborn);
    // Waiting here fixes the numbering: the request made before the activation is number 1, and
    // the one made after it is number 2.
    waitForRequests(1);
    timer->onActivate();
    waitForRequests(2);
    service.release(2);
    // waitForAnswers() cannot be used yet, because request 1 is still held and stays pending in
    // the real client.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (timer->time() == 0 && std::chrono::steady_clock::now() < deadline) loop.advance(0);
    EXPECT_EQ(timer->time(), 2222);
    service.release(1);
    waitForAnswers();
    EXPECT_EQ(timer->time(), 2222);
    EXPECT_TRUE(log.lines.empty());
    // Request 3 was not released by number, so the gate has to open for it.
    service.setGate(true);
    loop.advance(SyncTimer::longSyncTimeoutDelay);
    waitForAnswers();
    // Exactly one further request: the ignored answer did not start a schedule of its own.
    EXPECT_EQ(service.requests(), 3);
}

TEST_F(SyncTimerTest, ErrorInOnTickDoesNotStopTheCount) {
    service.answer("500");
    auto timer = start(service.endpoint());
    timer->onTick = [this] {
        // Counted before the throw, so the failing tick is included in the three.
        ++ticks;
        if (ticks == 1) throw std::runtime_error("countdown broke");
    };
    waitForAnswers();
    loop.advance(3000);
    EXPECT_EQ(timer->time(), 503);
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("countdown broke"), std::string::npos);
}

TEST_F(SyncTimerTest, OnlyOneInstanceAtATime) {
    auto first = start(service.endpoint());
    EXPECT_EQ(SyncTimer::sharedInstance(), first.get());
    try {
        SyncTimer second(loop, http, service.endpoint());
        FAIL() << "a second instance was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Incorrect singletone SyncTimer initializing");
    }
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "Incorrect singletone SyncTimer initializing. Use sharedInstance."),
              log.lines.end());
    // The failed construction must leave the first instance registered.
    EXPECT_EQ(SyncTimer::sharedInstance(), first.get());
    first.reset();
    EXPECT_EQ(SyncTimer::sharedInstance(), nullptr);
    auto again = start(service.endpoint());
    EXPECT_EQ(SyncTimer::sharedInstance(), again.get());
}

}  // namespace
}  // namespace qs
