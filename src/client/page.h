#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/slot_game_properties.h"
#include "runtime/input_events.h"
#include "runtime/movie_clip.h"

namespace qs {

class GameClient;

// One page of the game: the lobby, a slot game, the cards bonus or the gamble
// page. A page is a clip drawn in the page frame's own 800x600 design units;
// the client scales the frame into the screen rectangle, so a page never
// looks at the display size.
//
// Lifetime: a page is made by its factory (see page_registry.h) on every
// visit and discarded at the next routing step. Its constructor installs the
// page's input listener, enable mask and client hooks; it must not route to
// another page from the constructor. Everything the page installed on the
// client (hooks, listener, mask, blockings, named timers, sounds, the clock's
// tick) is reset by the client when the page is unloaded, so a page needs no
// clean-up of its own for those. A page must not keep timers of its own on
// the event loop: it uses the client's IntervalsHolder, which is cleared.
// A page's destructor must not use the client: a page left by a routing step
// is let go on a later turn of the event loop, which at exit may come after
// the client is gone.
class Page : public MovieClip {
public:
    static constexpr double designWidth = 800;   // design units
    static constexpr double designHeight = 600;  // design units

    explicit Page(GameClient& client, int frames = 1) : MovieClip(frames), owner(client) {}

    GameClient& client() const { return owner; }

    // The page's status: -1 busy, 0 and up its waiting states. Written to the
    // script driver's dump.
    virtual int status() const = 0;
    // What the page shows now, in a word or two joined by hyphens: its
    // waiting states by name and, while busy, what it is busy with. Written
    // to the dump; the tour checks every screen against the state it names.
    virtual std::string stateName() const { return std::to_string(status()); }

    // The music asset the page plays under everything else ("" for none).
    // The client starts it when the page opens; a page whose choice changes
    // later asks the sound manager's music channel itself.
    virtual std::string musicTrack() const { return ""; }

    // Test aid of the script driver's `force double-up` (headless runs only):
    // the next doubling this page plays is won or lost as given, bypassing its
    // draw and the bank. Returns "" when taken, else why not.
    virtual std::string forceNextDoubleUp(bool won) {
        static_cast<void>(won);
        return "the page on show has no double-up";
    }

    // Test aid of the script driver's `force` command (headless runs only):
    // the next screen this page decides is `screen`, bypassing the payout
    // control. Returns "" when taken, else why not: the page decides no
    // screens (lobby, bonus pages), or a cell holds no symbol of the game.
    // The driver reports it as a script error.
    virtual std::string forceNextScreen(const Screen& screen) {
        static_cast<void>(screen);
        return "the page on show decides no screens";
    }

    // A key pressed (auto-repeats included) that the page answers itself,
    // before the control panel's keys; true when the page took it. The
    // client does not call it while the settings page covers the page.
    virtual bool handleKey(const KeyEvent& event) {
        static_cast<void>(event);
        return false;
    }

    // The settings page has just covered this page: nothing reaches it until
    // it closes. A page with something that would go on unseen stops it here.
    virtual void onCovered() {}

    // Whether an autoplay could start now (a slot game at rest), and starting
    // it: the settings page's START of the autoplay.
    virtual bool canStartAutoPlay() const { return false; }
    virtual void startAutoPlay() {}

private:
    GameClient& owner;
};

using PagePtr = std::shared_ptr<Page>;

}  // namespace qs
