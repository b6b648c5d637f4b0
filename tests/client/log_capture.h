#pragma once

#include <string>
#include <vector>

#include "client/log.h"

namespace qs {

// Collects the diagnostic output while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](const std::string& line) { lines.push_back(line.substr(line.find('\t') + 1)); });
    }
    ~LogCapture() { Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;  // messages without their time stamps
};

}  // namespace qs
