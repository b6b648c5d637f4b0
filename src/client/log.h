#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace qs {

// The diagnostic trace. Messages of the form "Class->text" from the frame's
// own classes are dropped; everything else goes to the diagnostic output
// (standard error) stamped with the local time.
class Log {
public:
    Log() = delete;

    static void write(std::string_view message);

    // Whether write() lets the message through.
    static bool accepts(std::string_view message);
    // "h:m:s.ms<TAB>message" without leading zeros, e.g. "9:5:3.7\tmessage".
    static std::string line(std::string_view message, const std::tm& localTime, int milliseconds);

    // Where accepted lines go; standard error unless replaced (tests).
    static void setSink(std::function<void(const std::string& line)> sink);
};

}  // namespace qs
