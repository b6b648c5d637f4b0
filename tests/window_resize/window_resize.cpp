// The game's real window under Xvfb, resized at random as a player dragging
// its border would: after every resize the game must still run, and at every
// check it must paint the whole window at its new size. Fails (status 1) on
// the first resize it does not survive or a size it leaves unpainted.
//
//   window_resize --game PATH [--renderer software|opengl] [--resizes N]
//                 [--check-every K] [--seed S]
//
// The window's background is set to a colour the game never paints, so that
// whatever the game has not painted shows in it: X fills a grown window's new
// part with it, and a check clears the whole window to it and asks for a
// repaint; the check passes once no pixel of that colour is left.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "window/child_process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using qs::bench::ChildProcess;

constexpr unsigned long unpaintedColour = 0xFF00FE;  // 24-bit RGB, in no artwork of the game
constexpr int screenWidth = 1600;
constexpr int screenHeight = 1000;
constexpr int smallestWidth = 320;
constexpr int smallestHeight = 240;

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string game;
    std::string renderer = "software";
    int resizes = 500;
    int checkEvery = 10;
    std::uint32_t seed = 1;
};

int wholeNumber(const std::string& text, const std::string& flag) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        throw Failure(flag + " needs a whole number above 0, not \"" + text + "\"");
    }
    return value;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            throw Failure(flag + " needs a value");
        }
        const std::string value = argv[++i];
        if (flag == "--game") {
            options.game = value;
        } else if (flag == "--renderer") {
            options.renderer = value;
        } else if (flag == "--resizes") {
            options.resizes = wholeNumber(value, flag);
        } else if (flag == "--check-every") {
            options.checkEvery = wholeNumber(value, flag);
        } else if (flag == "--seed") {
            options.seed = static_cast<std::uint32_t>(wholeNumber(value, flag));
        } else {
            throw Failure("unknown option " + flag);
        }
    }
    if (options.game.empty()) {
        throw Failure("--game PATH is needed");
    }
    return options;
}

// A request on a window that has just gone (the game ended) fails; the
// caller finds out from the game, so the error only goes on the record.
extern "C" int noteXError(Display*, XErrorEvent* error) {
    std::fprintf(stderr, "window_resize: X error %d on request %d\n", error->error_code, error->request_code);
    return 0;
}

// The X display, and the game's window on it.
class GameWindow {
public:
    GameWindow(const std::string& displayName, pid_t game) : display(XOpenDisplay(displayName.c_str())) {
        if (!display) {
            throw Failure("cannot open the display " + displayName);
        }
        XSetErrorHandler(noteXError);
        pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        const auto deadline = Clock::now() + 20s;
        while (!(window = find(game))) {
            if (Clock::now() > deadline) {
                throw Failure("the game's window never appeared");
            }
            std::this_thread::sleep_for(20ms);
        }
        XSetWindowBackground(display, window, unpaintedColour);
    }
    ~GameWindow() { XCloseDisplay(display); }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // At the screen's corner, so that the whole window can be read back.
    void resize(int width, int height) {
        XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(display, False);
    }

    // Fills the window with the unpainted colour and tells the game it was exposed.
    void clear() {
        XClearArea(display, window, 0, 0, 0, 0, True);
        XSync(display, False);
    }

    // Pixels of the unpainted colour in the window as it shows now; -1 when
    // its picture cannot be read.
    long unpaintedPixels(int width, int height) {
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image) {
            return -1;
        }
        long count = 0;
        for (int y = 0; y < image->height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x) {
                count += (row[x] & 0xFFFFFF) == unpaintedColour ? 1 : 0;
            }
        }
        XDestroyImage(image);
        return count;
    }

private:
    // The top-level window that names the game's process as its owner.
    Window find(pid_t game) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            return 0;
        }
        for (unsigned i = 0; i < count && !found; ++i) {
            found = ownerOf(children[i]) == game ? children[i] : 0;
        }
        XFree(children);
        return found;
    }

    long ownerOf(Window candidate) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        long owner = -1;
        if (XGetWindowProperty(display, candidate, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && format == 32) {
            owner = *reinterpret_cast<const long*>(data);
        }
        XFree(data);
        return owner;
    }

    Display* display;
    Atom pidAtom = 0;
    Window window = 0;
};

void expectRunning(ChildProcess& game, int resize, const std::string& log) {
    if (game.hasEnded()) {
        throw Failure("the game ended with status " + std::to_string(game.endStatus()) + " after resize " +
                      std::to_string(resize) + " (its output: " + log + ")");
    }
}

// Waits until the game has painted every pixel of the window at this size.
void expectPainted(GameWindow& window, ChildProcess& game, int width, int height, int resize,
                   const std::string& log) {
    window.clear();
    const auto deadline = Clock::now() + 20s;
    long left = 0;
    while ((left = window.unpaintedPixels(width, height)) != 0) {
        expectRunning(game, resize, log);
        if (Clock::now() > deadline) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            throw Failure("after resize " + std::to_string(resize) + " to " + size + ", " +
                          (left < 0 ? "the window could not be read" : std::to_string(left) + " pixels stayed unpainted"));
        }
        std::this_thread::sleep_for(20ms);
    }
}

int run(const Options& options) {
    ChildProcess::stopChildrenOnSignal();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("window-resize-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "data");
    const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    ChildProcess xServer("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"}, {},
                         (folder / "xvfb.txt").string());
    const auto number = xServer.waitForLine("", 10000ms);
    if (!number) {
        throw Failure("Xvfb did not start (see " + (folder / "xvfb.txt").string() + ")");
    }
    const std::string display = ":" + *number;
    const std::string log = (folder / "game.txt").string();
    ChildProcess game(options.game,
                      {"--data-dir", (folder / "data").string(), "--size", "1280x800", "--mute", "--music", "off",
                       "--report-pages"},
                      {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=" + options.renderer},
                      log);
    if (!game.waitForLine("shown GameSelectorMc ", 60s)) {
        throw Failure("the lobby was never shown (see " + log + ")");
    }
    GameWindow window(display, game.pid());
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> widths(smallestWidth, screenWidth);
    std::uniform_int_distribution<int> heights(smallestHeight, screenHeight);
    std::uniform_int_distribution<int> pauseMs(0, 30);
    for (int resize = 1; resize <= options.resizes; ++resize) {
        const int width = widths(random);
        const int height = heights(random);
        window.resize(width, height);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
        expectRunning(game, resize, log);
        if (resize % options.checkEvery == 0 || resize == options.resizes) {
            expectPainted(window, game, width, height, resize, log);
        }
    }
    if (!game.stop(20s) || game.endStatus() != 0) {
        throw Failure("the game did not end cleanly when asked (status " + std::to_string(game.endStatus()) +
                      ", see " + log + ")");
    }
    std::filesystem::remove_all(folder);
    std::printf("%d resizes with the %s renderer: the game ran on and painted every size checked\n",
                options.resizes, options.renderer.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "window_resize: " << error.what() << "\n";
        return 1;
    }
}
