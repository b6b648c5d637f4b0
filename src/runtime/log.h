#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace qs {

// How much a diagnostic matters. A normal run shows warnings and errors;
// --verbose shows the debug lines too.
enum class LogLevel { debug, warning, error };

// The one path of the diagnostic output: standard error unless a sink
// replaces it. Debug lines and warnings are stamped with the local time;
// an error (what the program says as it refuses a flag or a script line,
// or stops) goes out as it is, for the person or script that ran it.
// Callable from any thread: lines do not interleave.
class Log {
public:
    Log() = delete;

    // The diagnostic trace, at the warning level. "Class->text" messages of
    // the frame's own chatty classes are dropped.
    static void write(std::string_view message);
    // Whether write() lets the message through.
    static bool accepts(std::string_view message);

    static void debug(std::string_view message);
    static void error(std::string_view message);

    // The least level shown (warning unless changed).
    static void showFrom(LogLevel least);
    static bool shows(LogLevel level);

    // "h:m:s.ms<TAB>message" without leading zeros, e.g. "9:5:3.7\tmessage".
    static std::string line(std::string_view message, const std::tm& localTime, int milliseconds);

    // Where shown lines go, as they would be written; standard error unless
    // replaced (tests, the browser's console). An empty sink restores it.
    using Sink = std::function<void(LogLevel level, const std::string& line)>;
    static void setSink(Sink sink);
};

}  // namespace qs
