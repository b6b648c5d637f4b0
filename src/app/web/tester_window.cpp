/*
 * Connects script in the browser page to the running Application. openTesterWindow remembers the
 * application and installs functions on Module; each of them calls an exported qs_ function, which
 * returns its answer as text on the heap for the script to read and free. The application works in
 * window pixels and the script in CSS pixels, so the script side converts by the device pixel
 * ratio in both directions.
 */
#include "app/web/tester_window.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "app/application.h"

namespace qs {

namespace {

// Not owned. Null until openTesterWindow runs, and the exported functions then give a null or
// empty answer; afterwards the application has to outlive every call from the page.
const Application* shown = nullptr;

// The caller owns the copy. It comes from malloc because the script releases it with _free, and
// the extra byte holds the terminator that UTF8ToString stops at.
char* copyForScript(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

EM_JS(void, installTesterWindow, (), {
    function taken(pointer) {
        // The text has to be read out before its memory is freed.
        var text = UTF8ToString(pointer);
        _free(pointer);
        return text;
    }
    Module.qsState = function () { return JSON.parse(taken(Module._qs_state())); };
    var scale = function () { return window.devicePixelRatio || 1; };
    Module.qsTouchTargets = function () {
        return JSON.parse(taken(Module._qs_touch_targets())).map(function (target) {
            // Read anew on each call, as zooming the page changes it. At a ratio of 2, a target at
            // x 300 is reported at 150.
            var s = scale();
            return {path: target.path, x: target.x / s, y: target.y / s, width: target.width / s,
                    height: target.height / s};
        });
    };
    Module.qsTexts = function () {
        return JSON.parse(taken(Module._qs_shown_texts())).map(function (shown) {
            return {text: shown.text, size: shown.size / scale()};
        });
    };
    Module.qsTargetAt = function (x, y) { return taken(Module._qs_target_at(x * scale(), y * scale())); };
    Module.qsScreenArea = function (path) {
        // Two allocations are in play: the path copied in is freed here, the answer by taken().
        var name = allocateUTF8(path);
        var area = JSON.parse(taken(Module._qs_screen_area(name)));
        _free(name);
        if (area === null) return null;
        var scale = window.devicePixelRatio || 1;
        return {x: area.x / scale, y: area.y / scale, width: area.width / scale, height: area.height / scale};
    };
});

}  // namespace

void openTesterWindow(const Application& application) {
    // Set before the functions are installed, so they find the application from their first call.
    shown = &application;
    installTesterWindow();
}

}  // namespace qs

extern "C" {

EMSCRIPTEN_KEEPALIVE char* qs_state() { return qs::copyForScript(qs::shown ? qs::shown->stateJson() : "null"); }

EMSCRIPTEN_KEEPALIVE char* qs_touch_targets() {
    nlohmann::json list = nlohmann::json::array();
    // Without an application the loop runs over an empty vector and the answer is [].
    for (const qs::TouchTarget& target : qs::shown ? qs::shown->touchTargets() : std::vector<qs::TouchTarget>()) {
        list.push_back({{"path", target.path},
                        {"x", target.area.x},
                        {"y", target.area.y},
                        {"width", target.area.width},
                        {"height", target.area.height}});
    }
    return qs::copyForScript(list.dump());
}

EMSCRIPTEN_KEEPALIVE char* qs_shown_texts() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& shown : qs::shown ? qs::shown->shownTexts() : std::vector<qs::Application::ShownText>()) {
        list.push_back({{"text", shown.text}, {"size", shown.pixelSize}});
    }
    return qs::copyForScript(list.dump());
}

EMSCRIPTEN_KEEPALIVE char* qs_target_at(double x, double y) {
    // Plain text, not JSON, which is why qsTargetAt returns it without parsing.
    return qs::copyForScript(qs::shown ? qs::shown->targetAt(x, y) : "");
}

EMSCRIPTEN_KEEPALIVE char* qs_screen_area(const char* path) {
    const auto area = qs::shown ? qs::shown->screenArea(path) : std::nullopt;
    if (!area) {
        return qs::copyForScript("null");
    }
    // Only numbers are filled in, so nothing needs escaping.
    return qs::copyForScript("{\"x\":" + std::to_string(area->x) + ",\"y\":" + std::to_string(area->y) +
                             ",\"width\":" + std::to_string(area->width) +
                             ",\"height\":" + std::to_string(area->height) + "}");
}

}
