#pragma once

#include <string>
#include <vector>

#include "runtime/log.h"

namespace qs {

// Collects the diagnostic output while it lives, from `least` up (then the
// normal warnings and errors again).
class LogCapture {
public:
    explicit LogCapture(LogLevel least = LogLevel::warning) {
        Log::showFrom(least);
        Log::setSink([this](LogLevel level, const std::string& line) {
            levels.push_back(level);
            lines.push_back(line.substr(line.find('\t') + 1));
        });
    }
    ~LogCapture() {
        Log::setSink({});
        Log::showFrom(LogLevel::warning);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;  // messages without their time stamps
    std::vector<LogLevel> levels;    // each one's
};

}  // namespace qs
