#pragma once

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace qs::test {

// A real HTTP server on a free port of 127.0.0.1, answering on a thread of
// its own from start() until it is destroyed. Routes go on `server` before
// start().
class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { stop(); }

    httplib::Server server;

    // The port it listens on. The socket listens at once, so requests queue
    // until the thread takes them; but stop() is ignored until the thread
    // runs, so this waits for it.
    int start() {
        server.set_keep_alive_max_count(1);  // so stopping it waits for no idle connection
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            throw std::runtime_error("no free loopback port");
        }
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int tries = 0; tries < 2000 && !server.is_running(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!server.is_running()) {
            throw std::runtime_error("the loopback server did not start");
        }
        return port;
    }

    void stop() {
        server.stop();
        if (thread.joinable()) {
            thread.join();
        }
    }

    int port = 0;

private:
    std::thread thread;
};

}  // namespace qs::test
