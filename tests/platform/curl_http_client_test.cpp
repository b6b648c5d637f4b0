/*
 * Runs the curl-based HTTP client against a server on the loopback interface and checks what
 * reaches its two handlers. The fixture registers the routes and starts the server; a test then
 * starts requests and serves the event loop, since answers and errors are delivered through that
 * loop. The handlers write into an Outcome on the test's stack, which must outlive its request.
 * Failures that a working server cannot produce come from bare sockets and malformed addresses.
 */
#include "platform/services/curl_http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <chrono>
#include <thread>

#include "runtime/clock.h"
#include "support/loopback_server.h"

namespace qs {
namespace {

// A port on 127.0.0.1 that takes connections but never answers; or, with
// listening off, one that refuses them.
class LoopbackSocket {
public:
    // The address keeps port 0, so bind takes a free port from the system and getsockname reads
    // back which one. Without listen the port stays reserved but refuses connections, so no other
    // program can start answering on it during the test.
    explicit LoopbackSocket(bool listening) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        if (listening) {
            // The kernel completes connections into this queue although accept is never called, so
            // a client connects and then waits for an answer until its own timeout.
            listen(fd, 4);
        }
    }
    ~LoopbackSocket() { close(fd); }
    // A copy would close the same descriptor a second time.
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int port = 0;

private:
    int fd;
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    // The order of these members matters: the client uses the loop and the loop uses the clock, so
    // each is built after what it needs and destroyed before it. Likewise the server reference
    // needs loopback to exist first.
    RealClock clock;
    EventLoop loop{clock};
    CurlHttpClient client{loop};
    test::LoopbackServer loopback;
    httplib::Server& server = loopback.server;
    int port = 0;

    void SetUp() override {
        server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("1767225600", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/");
        });
        port = loopback.start();
    }

    void TearDown() override { loopback.stop(); }

    // Port 0 stands for the fixture's own server, whose port is known only after SetUp.
    std::string url(const std::string& path, int onPort = 0) const {
        return "http://127.0.0.1:" + std::to_string(onPort ? onPort : port) + path;
    }

    struct Outcome {
        std::optional<HttpResponse> response;
        std::optional<std::string> error;
        // Counts both handlers together, so a request that reported an answer and an error, or the
        // same one twice, shows as 2.
        int calls = 0;
        bool done() const { return calls > 0; }
    };

    // Both handlers hold the outcome by reference, so it must live until one has run or the
    // request is cancelled.
    RequestId fetch(const std::string& address, Outcome& outcome, std::int64_t timeoutMs = 2000) {
        return client.get(
            address, timeoutMs,
            [&outcome](const HttpResponse& response) {
                outcome.response = response;
                ++outcome.calls;
            },
            [&outcome](const std::string& error) {
                outcome.error = error;
                ++outcome.calls;
            });
    }

    // Serves the loop as the real game does until `done` or a generous limit.
    template <class Predicate>
    bool serveUntil(Predicate done, std::int64_t limitMs = 5000) {
        const std::int64_t end = clock.nowMs() + limitMs;
        while (!done() && clock.nowMs() < end) {
            loop.runDue();
            loop.waitForPosted(1);
        }
        // Asks once more, so that a condition met in the last turn before the limit still counts
        // as success.
        return done();
    }
};

TEST_F(CurlHttpClientTest, DeliversTheAnswerOnTheEventThread) {
    Outcome outcome;
    const auto eventThread = std::this_thread::get_id();
    std::thread::id handlerThread;
    // Calls the client directly instead of through fetch, because the handler must also note which
    // thread it runs on.
    client.get(
        url("/"), 2000,
        [&](const HttpResponse& response) {
            handlerThread = std::this_thread::get_id();
            outcome.response = response;
            ++outcome.calls;
        },
        [&](const std::string& error) {
            outcome.error = error;
            ++outcome.calls;
        });
    ASSERT_TRUE(serveUntil([&] { return outcome.done(); }));
    ASSERT_TRUE(outcome.response) << outcome.error.value_or("");
    EXPECT_EQ(outcome.response->status, 200);
    EXPECT_EQ(outcome.response->body, "1767225600");
    EXPECT_EQ(handlerThread, eventThread);
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_FALSE(loop.pollersBusy());
}

// A 404 is an answer with a status, not an error, and a redirect is followed: the caller sees the
// 200 and the body of "/" rather than the redirect itself. Both requests are under way together.
TEST_F(CurlHttpClientTest, HttpStatusesAndRedirectsArriveAsAnswers) {
    Outcome missing;
    Outcome moved;
    fetch(url("/missing"), missing);
    fetch(url("/moved"), moved);
    ASSERT_TRUE(serveUntil([&] { return missing.done() && moved.done(); }));
    ASSERT_TRUE(missing.response);
    EXPECT_EQ(missing.response->status, 404);
    ASSERT_TRUE(moved.response);
    EXPECT_EQ(moved.response->status, 200);
    EXPECT_EQ(moved.response->body, "1767225600");
}

TEST_F(CurlHttpClientTest, FailuresArriveAsErrorsOnce) {
    LoopbackSocket refusing(false);
    LoopbackSocket silent(true);
    struct Case {
        std::string address;
        std::int64_t timeoutMs;
    };
    const Case cases[] = {
        {url("/", refusing.port), 2000},  // connection refused
        {url("/", silent.port), 100},     // never answers: times out
        {"file:///etc/hostname", 2000},   // not a web address
        {"http://", 2000},                // malformed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Outcome outcome;
        fetch(c.address, outcome, c.timeoutMs);
        ASSERT_TRUE(serveUntil([&] { return outcome.done(); }));
        // The condition is never true, so this serves the loop for the full 20 ms and gives a
        // second call the chance to show up in the count.
        serveUntil([] { return false; }, 20);  // nothing more may arrive
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.response);
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.error->empty());
    }
}

TEST_F(CurlHttpClientTest, ACancelledRequestRunsNoHandler) {
    Outcome cancelled;
    Outcome other;
    const RequestId id = fetch(url("/"), cancelled);
    // The second request shows that the loop was served long enough for an answer to arrive;
    // without it, zero calls could just mean that nothing had come yet.
    fetch(url("/"), other);
    client.cancel(id);
    client.cancel(id);  // twice is harmless
    ASSERT_TRUE(serveUntil([&] { return other.done(); }));
    serveUntil([] { return false; }, 20);
    EXPECT_EQ(cancelled.calls, 0);
}

// The second request starts while the client is still inside the first one's handler. Only the
// second is waited for: if the first failed, it would never start and the wait would run out.
TEST_F(CurlHttpClientTest, AHandlerMayStartTheNextRequest) {
    Outcome second;
    Outcome first;
    client.get(
        url("/"), 2000,
        [&](const HttpResponse&) {
            ++first.calls;
            fetch(url("/missing"), second);
        },
        [&](const std::string&) { ++first.calls; });
    ASSERT_TRUE(serveUntil([&] { return second.done(); }));
    ASSERT_TRUE(second.response);
    EXPECT_EQ(second.response->status, 404);
}

}  // namespace
}  // namespace qs
