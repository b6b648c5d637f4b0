/*
 * Gives page scripts two functions that read the running game as JSON. Each calls an exported C
 * function, which writes its answer into a malloc'd buffer; the script copies that text into a
 * JavaScript string, frees the buffer and parses the copy. Both exports read one file-level
 * pointer, set by openTesterWindow; while it is null they answer "null".
 */
#include "app/web/tester_window.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/application.h"

namespace qs {

namespace {

// Borrowed, not owned: the application has to outlive every later call from the page.
const Application* shown = nullptr;

char* copyForScript(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

EM_JS(void, installTesterWindow, (), {
    function taken(pointer) {
        var text = UTF8ToString(pointer);
        _free(pointer);
        return text;
    }
    Module.qsState = function () { return JSON.parse(taken(Module._qs_state())); };
    Module.qsScreenArea = function (path) {
        var name = allocateUTF8(path);
        var area = JSON.parse(taken(Module._qs_screen_area(name)));
        _free(name);
        if (area === null) return null;
        // Dividing by the pixel ratio gives CSS pixels: a width of 300 at ratio 2 becomes 150.
        var scale = window.devicePixelRatio || 1;
        return {x: area.x / scale, y: area.y / scale, width: area.width / scale, height: area.height / scale};
    };
});

}  // namespace

void openTesterWindow(const Application& application) {
    shown = &application;
    installTesterWindow();
}

}  // namespace qs

extern "C" {

EMSCRIPTEN_KEEPALIVE char* qs_state() { return qs::copyForScript(qs::shown ? qs::shown->stateJson() : "null"); }

EMSCRIPTEN_KEEPALIVE char* qs_screen_area(const char* path) {
    const auto area = qs::shown ? qs::shown->screenArea(path) : std::nullopt;
    if (!area) {
        return qs::copyForScript("null");
    }
    return qs::copyForScript("{\"x\":" + std::to_string(area->x) + ",\"y\":" + std::to_string(area->y) +
                             ",\"width\":" + std::to_string(area->width) +
                             ",\"height\":" + std::to_string(area->height) + "}");
}

}
