#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/event_loop.h"
#include "runtime/stage.h"

namespace qs {

class QuillonSlotsAndroid;

// A script line that cannot be run; names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& source, int line, const std::string& message);
    int line() const { return lineNumber; }

private:
    int lineNumber;
};

// Runs a test script against the headless game, one command a line ('#'
// starts a comment):
//
//   wait MS            advance the manual clock (MS up to 600000)
//   code N             feed input code N (0..19) through the control panel
//   button I [HOLD]    press panel button I (0..9) for HOLD ms (100, at most 60000) and release it
//   click PATH         pointer down and up on the object at a dotted path from the stage
//   key NAME           press and release a key ("Return", "Space", "A" ...)
//   open ID            open the game with this id from the lobby, as its tile would
//   shot FILE          write a PNG of the display
//   dump FILE          write the game's state as JSON, with "saved": the account
//                      records the store has confirmed since the previous dump
//   check NAME [PAGE STATE]  check the screen's texts (each fits its box, overlaps
//                      no other text, no ornament, no cover in part, none too small
//                      to read) and, given them, that the page on show is PAGE in
//                      the state STATE (as the dump's page.class and page.state);
//                      every fault is written to the diagnostic output under NAME
//   force S0 .. S14    the next screen the slot page decides (bypasses the payout control)
//   force double-up won|lost  the next doubling's result (bypasses its draw and the bank)
//   window shown|hidden  the player looks at the window, or it is out of sight
//                      (minimised, covered, another window in use)
//   quit               stop here
//
// Before and after every command the driver lets the worker threads' answers
// (the store, the time service) arrive, so a script replays the same way.
class ScriptDriver {
public:
    struct Target {
        EventLoop& loop;
        Stage& stage;
        QuillonSlotsAndroid& app;
        std::function<void(const DrawList& list, const std::string& file)> savePng;
        std::function<void()> settle;  // waits for the workers' pending answers
        std::function<void(bool seen)> showWindow;
    };

    explicit ScriptDriver(Target target);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Throws ScriptError at the first line that fails.
    void run(std::istream& script, const std::string& source);

    // Whether a `force` command was accepted (written to the dump).
    bool forced() const { return forcedScreens > 0; }
    // Faults the `check` commands found.
    int checkFaults() const { return faults; }

private:
    bool runLine(const std::vector<std::string>& words);
    void wait(long long ms);
    void code(int value);
    void button(int index, long long holdMs);
    void click(const std::string& path);
    void key(const std::string& name);
    void open(int gameId);
    void forceDoubleUp(const std::vector<std::string>& words);
    void checkPage(const std::string& name, const std::string& page, const std::string& state);
    void shot(const std::string& file);
    void dump(const std::string& file);
    void check(const std::string& name);
    double pagePixelsPerUnit() const;
    void force(const std::vector<std::string>& words);
    void window(const std::string& state);
    void pressAt(DisplayObject& target, const std::string& what);

    Target target;
    int forcedScreens = 0;
    int storeListener = 0;
    std::vector<std::string> confirmedRecords;  // account records the store confirmed since the last dump
    int faults = 0;
};

}  // namespace qs
