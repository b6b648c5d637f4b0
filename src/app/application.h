#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "runtime/graphics.h"
#include "runtime/touch_reach.h"

namespace qs {

// The whole program for one run: the platform (window or headless surface,
// audio, HTTP, storage), the artwork, the page registry, the store, the host
// services and the start-up object, driven in real time in a window or by a
// script on a manual clock.
class Application {
public:
    // With a settings-file problem, or when another process holds the data
    // directory, the game does not start: run() shows why on the splash (and
    // on standard error), touches nothing in the data directory and returns
    // a non-zero status.
    explicit Application(Settings settings, std::string settingsFileProblem = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until the window closes or the script ends; the exit status
    // (2 for a script error or a settings-file problem, 3 when the game is
    // already running on the data directory or its save, and when the save
    // is refused at start: 4 damaged or not the game's, 5 it cannot be used
    // here (read-only, no regular file), 6 the disk is full). Pending store writes are
    // finished before it returns. Where the host runs the window on by itself
    // (the browser), it returns once the game is shown, and the game lives as
    // long as the page.
    int run();

    // What a tester sees of the running game: the state as the script's
    // dump writes it (JSON), and where the object at a dotted path from the
    // stage is shown (window pixels; none when it is hidden or not on the stage).
    std::string stateJson() const;
    std::optional<RectF> screenArea(const std::string& path) const;
    // Every button a touch can reach now, with where it is drawn (window
    // pixels), and the path of what a touch at a window point would reach
    // ("" for nothing).
    std::vector<TouchTarget> touchTargets() const;
    std::string targetAt(double windowX, double windowY) const;
    // Every text drawn now and the size its letters are drawn at (window
    // pixels per em, after any shrinking to fit).
    struct ShownText {
        std::string text;
        int pixelSize = 0;
    };
    std::vector<ShownText> shownTexts() const;

    // The program's parts, in the order they are made (application.cpp).
    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

}  // namespace qs
