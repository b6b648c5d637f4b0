/*
 * Asks the browser to enter or leave full screen and reports the state that results. request calls
 * the page's script directly; the script's listeners answer through the exported function at the
 * end, which finds the live object by `instance`. The answer is posted to the loop, so `changed`
 * never runs inside the browser's callback.
 */
#include "platform/web/browser_fullscreen.h"

#include <emscripten.h>


namespace qs {

namespace {

BrowserFullscreen* instance = nullptr;  // one page, one full screen

EM_JS(void, followFullscreen, (), {
    var tell = function () { Module['_qs_fullscreen_changed'](document.fullscreenElement ? 1 : 0); };
    document.addEventListener('fullscreenchange', tell);
    document.addEventListener('fullscreenerror', tell);
});

// A refused request rejects and raises fullscreenerror; either tells the state.
EM_JS(void, requestFullscreen, (int on), {
    var element = document.documentElement;
    if (on && !document.fullscreenElement && element.requestFullscreen) {
        element.requestFullscreen({navigationUI: 'hide'}).catch(function (error) {
            console.debug('Full screen refused: ' + error.message);
        });
    } else if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(function () {});
    }
});

}  // namespace

BrowserFullscreen::BrowserFullscreen(EventLoop& eventLoop) : loop(eventLoop) {
    instance = this;
    // The listeners stay on the document when this object is gone; the null `instance` then makes
    // their calls do nothing.
    followFullscreen();
}

BrowserFullscreen::~BrowserFullscreen() {
    if (instance == this) {
        instance = nullptr;
    }
}

void BrowserFullscreen::request(bool fullscreen) { requestFullscreen(fullscreen ? 1 : 0); }

void BrowserFullscreen::changedTo(bool fullscreen) {
    if (!instance) {
        return;
    }
    instance->loop.post([fullscreen] {
        // Checked again because the object can be destroyed between the post and this task.
        if (instance && instance->changed) {
            instance->changed(fullscreen);
        }
    });
}

}  // namespace qs

extern "C" EMSCRIPTEN_KEEPALIVE void qs_fullscreen_changed(int fullscreen) {
    qs::BrowserFullscreen::changedTo(fullscreen != 0);
}
