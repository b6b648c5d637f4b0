#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "platform/services/desktop_notifier.h"
#include "properties/properties_worker.h"
#include "runtime/draw_list.h"
#include "runtime/event_loop.h"
#include "runtime/http.h"

namespace qs {

// What differs between the machines the game runs on; the build picks one
// implementation: desktop/host.cpp (a window driven by a blocking loop, the
// store's work on a thread of its own, files that are kept where they are
// written) or web/host.cpp (the page's animation frames, no threads, the
// data directory kept in the browser's IndexedDB).
class Host {
public:
    explicit Host(EventLoop& loop);  // the loop must outlive the host
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Threads the host can give work in the background (0: none, all work
    // runs on the event thread).
    unsigned backgroundThreads() const;
    std::unique_ptr<HttpClient> openHttpClient();
    // The desktop's notifications; null where the host has none.
    std::unique_ptr<DesktopNotifier> openDesktopNotifier();
    PropertiesWorker::Factory propertiesWorkers();
    // To call after the program changed a file of its data directory other
    // than the store's, so that the change is kept as the store's are.
    std::function<void()> dataFileChanged();
    // The window as this host shows it.
    WindowSettings window(WindowSettings wanted) const;
    // The languages the player's system asks for, most wanted first: the
    // environment's locale on the desktop, the browser's languages in a page.
    std::vector<std::string> preferredLanguages() const;
    // Whether the player may end the game from within it (a page in a
    // browser is closed by the browser).
    bool canQuit() const;
    // The least size, in the window's pixels, of what a touch reaches (a
    // thumb's width), or 0 where the pointer is precise (a mouse).
    double touchTarget() const;
    // Whether the machine has a keyboard, so that key hints mean something
    // (not on a phone or tablet that only takes touches).
    bool hasKeyboard() const;
    // Whether the player asked the system for less motion (the browser's
    // prefers-reduced-motion): the game's reduced motion, until they choose.
    bool prefersReducedMotion() const;
    // What the player should know of how the saved game is kept, for the
    // settings page ("" when there is nothing to say).
    std::string storageNote() const;
    // Full screen or back; false when refused at once (a refusal may also
    // come later, through followFullscreen).
    bool setFullscreen(SdlWindow& window, bool fullscreen);
    // changed(on) runs on the loop whenever the window enters or leaves full
    // screen by other means too: the window manager's own key, the browser's
    // Escape, a refused request.
    void followFullscreen(SdlWindow& window, std::function<void(bool fullscreen)> changed);
    // Shows the window, painting what buildFrame fills; presented (optional)
    // runs after each picture that showed a change. True once the player
    // closed it; false when the host goes on running it after this returns.
    bool runWindow(SdlWindow& window, std::function<void(DrawList&)> buildFrame, std::function<void()> presented);

private:
    struct State;
    EventLoop& loop;
    std::unique_ptr<State> state;
};

}  // namespace qs
