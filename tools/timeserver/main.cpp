// timeserver: the game's time endpoint. Answers GET "/" with the current UTC
// time in whole seconds as plain text; --offset shifts it to try a clock that
// runs ahead or behind. With --web-root it also serves the browser build
// under /play/, so the page's clock is its own origin.

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

#include "page_files.h"

namespace {

// The largest shift either way: the time answered stays within the years 0
// to 9999, far inside 64 bits, whatever the clock says.
constexpr long long largestOffsetSeconds = 253402300799;
// Each connection holds a worker while it is open, and a client that sends
// nothing is dropped after the read timeout: this many idle connections at
// once leave the rest answered at once.
constexpr std::size_t workers = 64;
constexpr time_t readTimeoutSeconds = 5;

struct Options {
    int port = 8080;
    std::string bind = "127.0.0.1";
    long long offsetSeconds = 0;
    std::string webRoot;  // empty: no page
    std::string frameAncestors = "'none'";  // who may show the page in a frame
    bool help = false;
};

const char* const usage =
    "usage: timeserver [--port P] [--bind ADDRESS] [--offset S] [--web-root DIR] [--frame-ancestors SOURCES]\n"
    "  --port P        TCP port to listen on (default 8080; 0 picks a free one)\n"
    "  --bind ADDRESS  address to listen on (default 127.0.0.1)\n"
    "  --offset S      seconds added to the time answered (may be negative, at most 253402300799 either way)\n"
    "  --web-root DIR  also serve the files of DIR under /play/ (the browser build)\n"
    "  --frame-ancestors SOURCES\n"
    "                  the pages that may show it in a frame, as a Content-Security-Policy\n"
    "                  source list (default 'none': no page may)\n"
    "  --help          show this text\n"
    "GET / answers the current UTC time in whole seconds as text/plain.\n";

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns the options, or an error text for the first bad argument.
std::optional<std::string> parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag != "--port" && flag != "--bind" && flag != "--offset" && flag != "--web-root" &&
            flag != "--frame-ancestors") {
            return "unknown option " + std::string(flag);
        }
        if (i + 1 >= argc) return std::string(flag) + " needs a value";
        std::string_view value = argv[++i];
        if (flag == "--bind") {
            options.bind = value;
        } else if (flag == "--web-root") {
            options.webRoot = value;
        } else if (flag == "--frame-ancestors") {
            if (value.empty() || value.find_first_of(";,\r\n") != std::string_view::npos) {
                return "bad frame ancestors " + std::string(value);
            }
            options.frameAncestors = value;
        } else if (flag == "--port") {
            auto port = parseNumber<int>(value);
            if (!port || *port < 0 || *port > 65535) return "bad port " + std::string(value);
            options.port = *port;
        } else {
            auto offset = parseNumber<long long>(value);
            if (!offset || *offset < -largestOffsetSeconds || *offset > largestOffsetSeconds) {
                return "bad offset " + std::string(value) + " (seconds, " + std::to_string(-largestOffsetSeconds) +
                       " to " + std::to_string(largestOffsetSeconds) + ")";
            }
            options.offsetSeconds = *offset;
        }
    }
    return std::nullopt;
}

long long utcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

httplib::Server* runningServer = nullptr;

void stopOnSignal(int) {
    if (runningServer) runningServer->stop();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto error = parseOptions(argc, argv, options)) {
        std::cerr << "timeserver: " << *error << "\n" << usage;
        return 2;
    }
    if (options.help) {
        std::cout << usage;
        return 0;
    }

    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(workers); };
    server.set_read_timeout(readTimeoutSeconds);
    server.set_keep_alive_timeout(readTimeoutSeconds);
    server.Get("/", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "no-store");
        response.set_content(std::to_string(utcSeconds() + options.offsetSeconds), "text/plain");
    });
    std::optional<qs::timeserver::PageFiles> page;
    if (!options.webRoot.empty()) {
        page = qs::timeserver::PageFiles::open(options.webRoot, options.frameAncestors);
        if (!page) {
            std::cerr << "timeserver: cannot serve " << options.webRoot << ": not a folder\n";
            return 1;
        }
        page->serveOn(server);
    }

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.bind);
    } else if (!server.bind_to_port(options.bind, port)) {
        port = -1;
    }
    if (port < 0) {
        std::cerr << "timeserver: cannot listen on " << options.bind << ":" << options.port << "\n";
        return 1;
    }
    runningServer = &server;
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
    std::cout << "timeserver listening on " << options.bind << ":" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
