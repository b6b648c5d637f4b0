/*
 * Passes text between the C++ code and the page's script. Lists come in as one heap string with an
 * item per line, which taken() copies and frees before the callers split it again. Messages and
 * log lines go out as C strings that the script decodes during the call, so the caller's buffer
 * need not live longer.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "runtime/log.h"

namespace qs::page {

namespace {

EM_JS(char*, queryLines, (), {
    var lines = [];
    new URLSearchParams(location.search).forEach(function (value, key) {
        // An empty value leaves out the equals sign: "?mute" and "?mute=" both give "--mute".
        lines.push("--" + key + (value === "" ? "" : "=" + value));
    });
    return allocateUTF8(lines.join("\n"));
});

EM_JS(char*, pageOrigin, (), { return allocateUTF8(location.origin); });

EM_JS(char*, browserLanguageLines, (), {
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return allocateUTF8(Array.prototype.join.call(wanted, "\n"));
});

EM_JS(void, showPageMessage, (const char* text), { Module.qsShowMessage(UTF8ToString(text)); });

EM_JS(void, writeToConsole, (int level, const char* line), {
    var text = UTF8ToString(line);
    if (level === 2) console.error(text); else if (level === 1) console.warn(text); else console.debug(text);
});

// Takes ownership of a string the script allocated on the C heap, hence free() and not delete;
// null reads as empty.
std::string taken(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::vector<std::string> queryArguments() {
    std::vector<std::string> arguments;
    std::istringstream lines(taken(queryLines()));
    for (std::string line; std::getline(lines, line);) {
        arguments.push_back(line);
    }
    return arguments;
}

std::string origin() { return taken(pageOrigin()); }

std::vector<std::string> browserLanguages() {
    std::vector<std::string> languages;
    std::istringstream lines(taken(browserLanguageLines()));
    for (std::string line; std::getline(lines, line);) {
        languages.push_back(line);
    }
    return languages;
}

void showMessage(const std::string& text) { showPageMessage(text.c_str()); }

void logToConsole() {
    Log::setSink([](LogLevel level, const std::string& line) {
        // These numbers must match the levels writeToConsole tests for: 2 is an error, 1 a
        // warning, the rest debug.
        writeToConsole(level == LogLevel::error ? 2 : level == LogLevel::warning ? 1 : 0, line.c_str());
    });
}

}  // namespace qs::page
