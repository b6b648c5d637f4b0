/*
 * Filters trace messages by the class named before their arrow, stamps the accepted ones with the
 * local time and hands each to the replaceable sink or to standard error. write() runs the whole
 * path, with accepts() and line() as its steps.
 */
#include "client/log.h"

#include <array>
#include <chrono>
#include <iostream>
#include <utility>

namespace qs {

namespace {

// Classes whose "Class->text" traces are too chatty to keep.
constexpr std::array<std::string_view, 6> silencedClasses{
    "GameClient", "PageLoader", "InputInterface", "Common", "Terminal", ""};

// A static inside a function is built on first use, so logging also works while other globals are
// still being initialised.
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}

}  // namespace

bool Log::accepts(std::string_view message) {
    // Only the first arrow counts, and the part before it must match a silenced name exactly:
    // "Common->x" is dropped, "Common2->x" is kept, and so is a message with no arrow.
    auto arrow = message.find("->");
    if (arrow == std::string_view::npos) {
        return true;
    }
    auto classPart = message.substr(0, arrow);
    for (auto silenced : silencedClasses) {
        if (classPart == silenced) {
            return false;
        }
    }
    return true;
}

std::string Log::line(std::string_view message, const std::tm& localTime, int milliseconds) {
    return std::to_string(localTime.tm_hour) + ":" + std::to_string(localTime.tm_min) + ":" +
           std::to_string(localTime.tm_sec) + "." + std::to_string(milliseconds) + "\t" +
           std::string(message);
}

void Log::write(std::string_view message) {
    if (!accepts(message)) {
        return;
    }
    auto now = std::chrono::system_clock::now();
    auto seconds = std::chrono::system_clock::to_time_t(now);
    auto sinceEpoch = now.time_since_epoch();
    // The remainder is the part within the second: 1234567 ms gives 567. It comes from the same
    // clock reading as the seconds, so the two belong together.
    int milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto text = line(message, local, milliseconds);
    if (sink()) {
        sink()(text);
    } else {
        std::cerr << text << '\n';
    }
}

void Log::setSink(std::function<void(const std::string& line)> replacement) {
    // An empty function brings back standard error, since write() tests the sink before calling
    // it.
    sink() = std::move(replacement);
}

}  // namespace qs
