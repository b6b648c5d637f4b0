#pragma once

#include "client/page.h"
#include "runtime/container.h"

namespace qs {

class GameClient;

// Swaps the page on show in the page frame and, on unloading, takes back
// everything the old page installed on the client: named timers, the panel's
// mask and blockings, sounds, and the display, account and clock hooks.
class PageLoader {
public:
    PageLoader(GameClient& client, Container& pageFrame);

    // Remembers the page and puts it into the page frame.
    void loadPage(PagePtr page);
    // With a page on show: removes it and resets what it installed; else nothing.
    void unloadPage();

    // The page on show, or null.
    Page* page() const { return current.get(); }

private:
    GameClient& client;
    Container& frame;
    PagePtr current;
};

}  // namespace qs
