/*
 * Replays a text script against the running game. Each line is cut into words, checked, turned
 * into one action on the target, and followed by a settle so that pending answers arrive before
 * the next line starts. Pointer and key commands enter through the stage and input codes through
 * the started client, while `wait` and `button` advance the loop's clock. A command reports
 * trouble by throwing, and run() adds the source and line number, so the first failing line ends
 * the script. Faults found by `check` are only logged and counted. Store records gather through a
 * listener until the next `dump` takes them.
 */
#include "app/script_driver.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "app/quillon_slots_android.h"
#include "app/state_dump.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/page_loader.h"
#include "lobby/game_selector_mc.h"
#include "runtime/layout_audit.h"
#include "runtime/log.h"

namespace qs {

namespace {

// Used when `button` is given no HOLD_MS.
constexpr long long defaultHoldMs = 100;
// A script moves time in steps a scenario needs; an hour in one line is a
// mistake (and every timer on the way would run). Longer spans take more lines.
constexpr long long longestWaitMs = 600000;
// A hold advances the same clock as `wait`, so it is capped as well.
constexpr long long longestHoldMs = 60000;

// Cuts the line at the first '#', even one in the middle of a word, so "shot a#b.png" yields
// "shot" and "a". Without a '#', find() gives npos and substr() keeps the whole line. Words split
// at white space with no quoting, so an argument can't contain a space. A blank or comment line
// gives an empty list.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Accepts the text only if from_chars uses all of it and the value lies in min to max, both
// included. "12ms" stops early, "+5" and an empty word don't parse, and a number too big for long
// long sets the error, so all of them are refused. Callers rely on the range when they narrow the
// result to int.
long long number(const std::string& text, const char* what, long long min, long long max) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw std::invalid_argument(std::string(what) + " must be a whole number from " +
                                    std::to_string(min) + " to " + std::to_string(max) +
                                    ", not \"" + text + "\"");
    }
    return value;
}

// The counts include the command word itself: "wait 100" has 2 words.
void expectWords(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                 const char* usage) {
    if (words.size() < least || words.size() > most) {
        throw std::invalid_argument(std::string("usage: ") + usage);
    }
}

// Walks up the parents from the object, which counts as inside itself. A null object gives false,
// so a hit test that finds nothing needs no check of its own.
bool isInside(const DisplayObject* object, const DisplayObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

ScriptError::ScriptError(const std::string& source, int line, const std::string& message)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + message), lineNumber(line) {}

// The target holds references to the loop, stage and app, so these must outlive the driver; the
// destructor still uses the app's store.
ScriptDriver::ScriptDriver(Target given) : target(std::move(given)) {
    storeListener = target.app.store().addEventListener(PropertiesEvent::WRITE_RESULT, [this](const PropertiesEvent& event) {
        // Other properties are written through the same store, so only the terminal data record is
        // kept, and only when the event carries a value.
        if (event.data.name == QuillonSlotsAndroid::TERMINAL_DATA_PROPERTY && event.data.value) {
            confirmedRecords.push_back(*event.data.value);
        }
    });
}

// The listener captures this driver, so it must not stay registered after the driver is gone.
ScriptDriver::~ScriptDriver() { target.app.store().removeEventListener(storeListener); }

void ScriptDriver::run(std::istream& script, const std::string& source) {
    int lineNumber = 0;
    // Answers still pending from startup arrive before the first command looks at the game.
    target.settle();
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines are counted too, so that a reported number matches the script as
        // an editor shows it.
        ++lineNumber;
        auto words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        try {
            if (!runLine(words)) {
                return;
            }
            // Inside the try, so a failure while settling is reported against the command that led
            // to it. It also runs before the quit test, which therefore sees a quit that arrives
            // with an answer.
            target.settle();
            if (target.loop.isQuitting()) {
                return;  // the player quit the game
            }
        } catch (const std::exception& error) {
            throw ScriptError(source, lineNumber, words[0] + ": " + error.what());
        }
    }
}

// False at `quit`.
bool ScriptDriver::runLine(const std::vector<std::string>& words) {
    const auto& command = words[0];
    if (command == "wait") {
        expectWords(words, 2, 2, "wait MS");
        wait(number(words[1], "MS", 0, longestWaitMs));
    } else if (command == "code") {
        expectWords(words, 2, 2, "code N");
        code(static_cast<int>(number(words[1], "N", 0, 19)));
    } else if (command == "button") {
        expectWords(words, 2, 3, "button I [HOLD_MS]");
        auto hold = words.size() == 3 ? number(words[2], "HOLD_MS", 0, longestHoldMs) : defaultHoldMs;
        button(static_cast<int>(number(words[1], "I", 0, 9)), hold);
    } else if (command == "click") {
        expectWords(words, 2, 2, "click PATH");
        click(words[1]);
    } else if (command == "key") {
        expectWords(words, 2, 2, "key NAME");
        key(words[1]);
    } else if (command == "open") {
        expectWords(words, 2, 2, "open ID");
        open(static_cast<int>(number(words[1], "ID", 0, std::numeric_limits<int>::max())));
    } else if (command == "shot") {
        expectWords(words, 2, 2, "shot FILE");
        shot(words[1]);
    } else if (command == "dump") {
        expectWords(words, 2, 2, "dump FILE");
        dump(words[1]);
    } else if (command == "check") {
        expectWords(words, 2, 4, "check NAME [PAGE STATE]");
        // The range 2 to 4 lets 3 words through, but a page without its state can't be compared.
        if (words.size() == 3) {
            throw std::invalid_argument("usage: check NAME [PAGE STATE]: a page is checked with its state");
        }
        // The layout is audited first and the page compared after it. Neither throws for a fault
        // it finds, so one `check` can report both kinds.
        check(words[1]);
        if (words.size() == 4) {
            checkPage(words[1], words[2], words[3]);
        }
    } else if (command == "force") {
        force(words);
    } else if (command == "window") {
        expectWords(words, 2, 2, "window shown|hidden");
        window(words[1]);
    } else if (command == "quit") {
        expectWords(words, 1, 1, "quit");
        return false;
    } else {
        throw std::invalid_argument("unknown command (wait, code, button, click, key, open, shot, dump, check, force, window, quit)");
    }
    return true;
}

void ScriptDriver::wait(long long ms) { target.loop.advance(ms); }

void ScriptDriver::window(const std::string& state) {
    if (state != "shown" && state != "hidden") {
        throw std::invalid_argument("the window is shown or hidden, not \"" + state + "\"");
    }
    target.showWindow(state == "shown");
}

// The client is null until the game has started. Commands that need it come through here, so that
// a script running too early, or after a failed start, ends with a message rather than a null
// dereference.
static GameClient& startedClient(QuillonSlotsAndroid& app) {
    auto* client = app.gameClient();
    if (!client) {
        throw std::runtime_error(app.startupFailure().empty()
                                     ? "the game has not started yet"
                                     : "the game did not start: " + app.startupFailure());
    }
    return *client;
}

void ScriptDriver::code(int value) { startedClient(target.app).inputInterface().ctrlInput(value); }

// Down and up go through the stage's hit testing, as a player's finger would.
void ScriptDriver::pressAt(DisplayObject& object, const std::string& what) {
    if (!object.stage()) {
        throw std::runtime_error(what + " is not on the stage");
    }
    // The bounds are in the object's own coordinates; the global transform turns them into stage
    // coordinates, where the pointer works.
    auto area = object.globalTransform().apply(object.bounds());
    if (area.empty()) {
        throw std::runtime_error(what + " has nothing drawn to press");
    }
    double x = area.x + area.width / 2;
    double y = area.y + area.height / 2;
    // Tests the centre of the area before sending anything. The hit may be the object or something
    // inside it, such as a button's face; any other hit means a player couldn't press it there,
    // and the message names what lies on top if that has a name.
    auto* hit = target.stage.hitTest(x, y, Transform{});
    if (!isInside(hit, &object)) {
        throw std::runtime_error(what + " is hidden or covered" +
                                 (hit && !hit->name.empty() ? " by " + hit->name : std::string()));
    }
    // The pointer moves to the point before it goes down there. The release is left to the caller,
    // which decides how much time passes first.
    target.stage.pointer({PointerEvent::Kind::move, x, y});
    target.stage.pointer({PointerEvent::Kind::down, x, y});
}

void ScriptDriver::button(int index, long long holdMs) {
    auto& client = startedClient(target.app);
    auto name = "button" + std::to_string(index) + "_mc";
    // Buttons 2 to 6 sit in the left frame, and 0, 1 and 7 to 9 in the right one. So index 4 looks
    // up "buttons_left_mc.buttons_frame_mc.button4_mc" below the client's display.
    auto* object = client.display()->find(
        (index >= 2 && index <= 6 ? "buttons_left_mc.buttons_frame_mc." : "buttons_right_mc.buttons_frame_mc.") + name);
    if (!object) {
        throw std::runtime_error("no panel button " + name);
    }
    pressAt(*object, name);
    auto area = object->globalTransform().apply(object->bounds());
    // Time passes between down and up, so timers that depend on a held button run as they would
    // under a finger.
    target.loop.advance(holdMs);
    target.stage.pointer({PointerEvent::Kind::up, area.x + area.width / 2, area.y + area.height / 2});
}

void ScriptDriver::click(const std::string& path) {
    auto* object = target.stage.find(path);
    if (!object) {
        throw std::runtime_error("nothing at " + path);
    }
    // Unlike a panel button, the object is released with no clock time in between.
    pressAt(*object, path);
    auto area = object->globalTransform().apply(object->bounds());
    target.stage.pointer({PointerEvent::Kind::up, area.x + area.width / 2, area.y + area.height / 2});
}

void ScriptDriver::key(const std::string& name) {
    const std::optional<Key> key = keyNamed(name);
    if (!key) {
        throw std::invalid_argument("no key is named \"" + name +
                                    "\" (Return, Space, Escape, Tab, Left, Right, Up, Down, F11, 0 to 9, A to Z)");
    }
    // Sent as a first press, not a repeat: listeners that ignore repeats, as the sandbox store's
    // dialog does, still act on it.
    target.stage.key({KeyEvent::Kind::down, *key, false});
    target.stage.key({KeyEvent::Kind::up, *key, false});
}

// Through the lobby, as a player would open the game, so that a game on a
// later lobby page is reached as directly as the first.
void ScriptDriver::open(int gameId) {
    PageLoader& pages = startedClient(target.app).pageLoader();
    auto* lobby = dynamic_cast<GameSelectorMc*>(pages.page());
    if (!lobby) {
        throw std::runtime_error("the lobby is not on show");
    }
    if (!lobby->openGame(gameId)) {
        throw std::runtime_error("no game has the id " + std::to_string(gameId) + " (--list-games lists them)");
    }
    // openGame() accepts a known id even when the lobby doesn't act on it, so the page is looked
    // at again. If a lobby is still the current page, the command fails here instead of letting
    // later lines play against the wrong screen.
    if (dynamic_cast<GameSelectorMc*>(pages.page())) {
        throw std::runtime_error("the lobby takes no input now: game " + std::to_string(gameId) + " did not open");
    }
}

void ScriptDriver::shot(const std::string& file) {
    DrawList list;
    target.stage.buildDrawList(list);
    target.savePng(list, file);
}

void ScriptDriver::dump(const std::string& file) {
    nlohmann::json state = stateDump(target.app, target.stage, forced());
    // Taking the list leaves it empty, so each confirmed record appears in one dump only, and a
    // dump with nothing new has an empty "saved".
    state["saved"] = std::exchange(confirmedRecords, {});
    std::ofstream out(file, std::ios::trunc);
    out << state.dump(2) << '\n';
    if (!out) {
        throw std::runtime_error("cannot write " + file);
    }
}

void ScriptDriver::check(const std::string& name) {
    // The audit needs the widths of texts, which only a display with a text measure can give.
    if (!target.stage.textMeasure) {
        throw std::runtime_error("this display cannot measure its texts");
    }
    DrawList list;
    target.stage.buildDrawList(list);
    for (const auto& fault : auditLayout(list, *target.stage.textMeasure, pagePixelsPerUnit())) {
        Log::error("check " + name + ": " + fault);
        ++faults;
    }
}

// A screen taken for a state the game is not in shows something else.
void ScriptDriver::checkPage(const std::string& name, const std::string& page, const std::string& state) {
    const ShownPage shown = shownPage(target.app);
    if (shown.page != page || shown.state != state) {
        Log::error("check " + name + ": the screen shows " + shown.page + " in the state " + shown.state +
                   ", not " + page + " in the state " + state);
        ++faults;
    }
}

// How large the page's design units are drawn: the game screen's scale once
// the client shows, else the splash's (its height is the display's).
double ScriptDriver::pagePixelsPerUnit() const {
    // The scale can be negative on a mirrored screen, so its size alone is used. Before the client
    // shows, the shorter side counts as 600 units: a 1280 by 720 stage gives 720 / 600 = 1.2
    // pixels per unit.
    if (const DisplayObject* screen = target.stage.find("client_mc.screen_mc")) {
        return std::abs(screen->globalTransform().scaleY);
    }
    return std::min(target.stage.width(), target.stage.height()) / 600.0;
}

void ScriptDriver::force(const std::vector<std::string>& words) {
    // Looked at before the word count, since this form has 3 words and the screen form has 16: the
    // command and 15 symbols.
    if (words.size() > 1 && words[1] == "double-up") {
        forceDoubleUp(words);
        return;
    }
    expectWords(words, 16, 16, "force S0 .. S14 (15 symbol indexes), or force double-up won|lost");
    Screen screen{};
    for (std::size_t cell = 0; cell < screen.size(); ++cell) {
        // Names the symbol in the error message. Cell 7 is read from words[8], because words[0] is
        // the command, and is reported as "S7".
        const std::string what = "S" + std::to_string(cell);
        // The page says which symbols its game has.
        screen[cell] = static_cast<int>(number(words[cell + 1], what.c_str(), 0, std::numeric_limits<int>::max()));
    }
    auto* page = startedClient(target.app).pageLoader().page();
    // An empty string means the page took the screen; otherwise it holds the reason for the
    // refusal.
    const std::string refused = page ? page->forceNextScreen(screen) : "no page is on show";
    if (!refused.empty()) {
        throw std::runtime_error(refused);
    }
    // Counted only once accepted, so a refused `force` doesn't mark later dumps as forced.
    ++forcedScreens;
}

void ScriptDriver::forceDoubleUp(const std::vector<std::string>& words) {
    expectWords(words, 3, 3, "force double-up won|lost");
    if (words[2] != "won" && words[2] != "lost") {
        throw std::invalid_argument("a doubling is won or lost, not \"" + words[2] + "\"");
    }
    // Same contract as for a forced screen: an empty answer means accepted, and the shared counter
    // then marks the run as forced.
    auto* page = startedClient(target.app).pageLoader().page();
    const std::string refused = page ? page->forceNextDoubleUp(words[2] == "won") : "no page is on show";
    if (!refused.empty()) {
        throw std::runtime_error(refused);
    }
    ++forcedScreens;
}

}  // namespace qs
