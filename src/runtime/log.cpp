/*
 * Sends diagnostic lines to a replaceable sink or to standard error. write() first drops the
 * silenced classes; then, like debug() and error(), it hands over to emit(), which checks the
 * level, builds the line and delivers it under one lock shared with setSink().
 */
#include "runtime/log.h"

#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <utility>

namespace qs {

namespace {

// Classes whose "Class->text" traces are too chatty to keep.
constexpr std::array<std::string_view, 6> silencedClasses{
    "GameClient", "PageLoader", "InputInterface", "Common", "Terminal", ""};

// Atomic because shows() reads it without taking the output lock.
std::atomic<LogLevel> least{LogLevel::warning};

struct Output {
    std::mutex guard;
    Log::Sink sink;
};

Output& output() {
    static Output shared;
    return shared;
}

std::string stamped(std::string_view message) {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::system_clock::to_time_t(now);
    const int milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    // localtime_r fills our own struct; localtime's shared buffer could be overwritten by another
    // thread.
    localtime_r(&seconds, &local);
    return Log::line(message, local, milliseconds);
}

void emit(LogLevel level, std::string_view message) {
    if (!Log::shows(level)) {
        return;
    }
    const std::string text = level == LogLevel::error ? std::string(message) : stamped(message);
    Output& out = output();
    // Held while the sink runs, so a sink must not call setSink() or log a shown line itself: this
    // mutex is not recursive.
    const std::lock_guard lock(out.guard);
    if (out.sink) {
        out.sink(level, text);
    } else {
        std::cerr << text << '\n';
    }
}

}  // namespace

void Log::write(std::string_view message) {
    if (accepts(message)) {
        emit(LogLevel::warning, message);
    }
}

void Log::debug(std::string_view message) { emit(LogLevel::debug, message); }

void Log::error(std::string_view message) { emit(LogLevel::error, message); }

bool Log::accepts(std::string_view message) {
    auto arrow = message.find("->");
    if (arrow == std::string_view::npos) {
        return true;
    }
    // The part before the first arrow must match whole: "Common->x" is dropped, "My Common->x" is
    // kept, and "->x" is dropped through the list's empty entry.
    auto classPart = message.substr(0, arrow);
    for (auto silenced : silencedClasses) {
        if (classPart == silenced) {
            return false;
        }
    }
    return true;
}

void Log::showFrom(LogLevel level) { least = level; }

// Relies on LogLevel being declared from least to most serious.
bool Log::shows(LogLevel level) { return level >= least.load(); }

std::string Log::line(std::string_view message, const std::tm& localTime, int milliseconds) {
    return std::to_string(localTime.tm_hour) + ":" + std::to_string(localTime.tm_min) + ":" +
           std::to_string(localTime.tm_sec) + "." + std::to_string(milliseconds) + "\t" +
           std::string(message);
}

void Log::setSink(Sink replacement) {
    Output& out = output();
    const std::lock_guard lock(out.guard);
    out.sink = std::move(replacement);
}

}  // namespace qs
