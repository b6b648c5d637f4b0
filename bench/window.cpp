// The game in a real window under Xvfb, measured from outside the process:
// launch to the first lobby frame, CPU share idle in the lobby and on a game
// page and during autoplay, resident memory at start and after every game
// was opened. CPU is the process's own CPU time over wall time (all its
// threads, the software renderer's included), so other load on the machine
// does not change it. Prints figures; it passes or fails nothing.
//
//   bench_window [--runs N] [--seconds S] [--renderer opengl|opengles2|software]
//                [--shots DIR]   (a picture of the screen after each step)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lobby/game_selector_btn.h"
#include "runtime/event_loop.h"
#include "window/child_process.h"
#include "window/fake_input.h"
#include "window/process_usage.h"
#include "window/screen_shot.h"

namespace qs::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;
const std::string lobbyPage = "GameSelectorMc";

struct Options {
    int runs = 3;
    int seconds = 10;          // length of each CPU measurement
    std::string renderer;      // SDL render driver; empty: the game's own choice
    std::string shots;         // folder for a picture of the screen at each step; empty: none
};

struct Point {
    int x, y;
};

// Where the lobby shows its six tiles and the first-purchase banner's close
// button in a 1280x800 window.
const std::vector<Point> tiles{{350, 240}, {640, 240}, {928, 240}, {350, 460}, {640, 460}, {928, 460}};
constexpr Point bannerClose{961, 257};
constexpr Point ondaviraTile{350, 240};

std::filesystem::path ownFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

void sleepFor(std::chrono::milliseconds period) { std::this_thread::sleep_for(period); }

class BenchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one run of the game measured.
struct Figures {
    std::map<std::string, double> values;
};

class GameRun {
public:
    GameRun(const Options& options, const std::string& display, int timePort)
        : folder(std::filesystem::temp_directory_path() /
                 ("bench-window-" + std::to_string(getpid()) + "-" + std::to_string(counter++))),
          input(display) {
        std::filesystem::create_directories(folder / "data");
        std::vector<std::string> environment{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"};
        if (!options.renderer.empty()) {
            environment.push_back("SDL_RENDER_DRIVER=" + options.renderer);
        }
        started = Clock::now();
        game.emplace((ownFolder() / "quillon-slots").string(),
                     std::vector<std::string>{"--data-dir", (folder / "data").string(), "--time-endpoint",
                                              "127.0.0.1:" + std::to_string(timePort), "--store", "sandbox",
                                              "--size", "1280x800", "--report-pages"},
                     environment, (folder / "stderr.txt").string());
    }
    ~GameRun() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    pid_t pid() const { return game->pid(); }

    // Waits for the page to be shown; the ms since launch, and in `ownCount`
    // the ms the game itself counts from its start.
    double waitShown(const std::string& page, double& ownCount, std::chrono::milliseconds timeout = 20s) {
        const auto line = game->waitForLine("shown " + page + " ", timeout);
        if (!line) {
            throw BenchError("the game never showed " + page + " (see its output in " + folder.string() + ")");
        }
        const double sinceLaunch = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        ownCount = std::stod(line->substr(line->find(" after ") + 7));
        return sinceLaunch;
    }
    std::string waitAnyShown(std::chrono::milliseconds timeout = 20s) {
        const auto line = game->waitForLine("shown ", timeout);
        if (!line) {
            throw BenchError("no page was shown");
        }
        return line->substr(6, line->find(' ', 6) - 6);
    }

    // Back to the lobby from a game page: the lobby button is blocked while
    // a spin ends or a win waits to be taken, so it takes the win (START)
    // and tries again until the lobby shows.
    void backToLobby() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            input.tap("Escape");
            if (game->waitForLine("shown " + lobbyPage + " ", 1500ms)) {
                return;
            }
            input.tap("space");
            sleepFor(1500ms);
        }
        throw BenchError("the game did not go back to the lobby");
    }

    FakeInput& keys() { return input; }

private:
    static inline int counter = 0;
    std::filesystem::path folder;
    FakeInput input;
    Clock::time_point started;
    std::optional<ChildProcess> game;
};

Figures runOnce(const Options& options, const std::string& display, int timePort, pid_t xServer) {
    static int runNumber = 0;
    ++runNumber;
    auto shot = [&](const std::string& step) {
        if (!options.shots.empty()) {
            std::filesystem::create_directories(options.shots);
            saveScreen(display, options.shots + "/run" + std::to_string(runNumber) + "-" + step + ".png");
        }
    };
    Figures figures;
    auto& values = figures.values;
    const std::chrono::milliseconds period(options.seconds * 1000);
    GameRun run(options, display, timePort);
    values["launch"] = run.waitShown(lobbyPage, values["launchOwn"]);

    sleepFor(1000ms);
    run.keys().click(bannerClose.x, bannerClose.y);
    sleepFor(2000ms);
    shot("lobby");
    values["rssStart"] = residentMegabytes(run.pid());
    values["cpuLobby"] = cpuShare(run.pid(), period);
    // The selected tile's glow rests at its brightest breath once nobody has
    // touched anything for a while; the last touch was the banner's close.
    const std::chrono::milliseconds restsBy(
        (GameSelectorBtn::restFrames + GameSelectorBtn::breathFrames) * 1000 / EventLoop::defaultFrameRate + 1000);
    const auto sinceTouch = 2000ms + period;
    if (restsBy > sinceTouch) {
        sleepFor(restsBy - sinceTouch);
    }
    shot("lobby-resting");
    const double xBefore = cpuSeconds(xServer);
    values["cpuLobbyIdle"] = cpuShare(run.pid(), period);
    values["xLobby"] = 100.0 * (cpuSeconds(xServer) - xBefore) / (period.count() / 1000.0);

    run.keys().click(ondaviraTile.x, ondaviraTile.y);
    run.waitAnyShown();
    sleepFor(3000ms);
    shot("game");
    values["cpuGame"] = cpuShare(run.pid(), period);

    // One line keeps the credits going; START held over two seconds starts
    // autoplay, a brief press stops it.
    run.keys().tap("1");
    sleepFor(500ms);
    run.keys().keyDown("space");
    sleepFor(2600ms);
    run.keys().keyUp("space");
    values["cpuAutoplay"] = cpuShare(run.pid(), 2 * period);
    shot("autoplay");
    run.keys().tap("space");
    sleepFor(3000ms);
    run.backToLobby();

    for (const Point& tile : tiles) {
        sleepFor(1000ms);
        run.keys().click(tile.x, tile.y);
        const std::string page = run.waitAnyShown();
        sleepFor(2000ms);
        shot(page);
        run.backToLobby();
    }
    sleepFor(2000ms);
    values["rssAllGames"] = residentMegabytes(run.pid());
    return figures;
}

struct Row {
    const char* key;
    const char* label;
    const char* unit;
};

const std::vector<Row> rows{
    {"launch", "launch to the first lobby frame", "ms"},
    {"launchOwn", "  (as the game counts from its start)", "ms"},
    {"cpuLobby", "CPU in the lobby, its glow breathing", "%"},
    {"cpuLobbyIdle", "CPU idle in the lobby (the glow at rest)", "%"},
    {"xLobby", "  (the X server meanwhile)", "%"},
    {"cpuGame", "CPU idle on a game page (Ondavira)", "%"},
    {"cpuAutoplay", "CPU during Ondavira autoplay", "%"},
    {"rssStart", "resident memory, lobby after start", "MB"},
    {"rssAllGames", "resident memory after all six games", "MB"},
};

void printRange(const Row& row, const std::vector<Figures>& runs) {
    std::vector<double> seen;
    for (const auto& figures : runs) {
        seen.push_back(figures.values.at(row.key));
    }
    const auto [low, high] = std::minmax_element(seen.begin(), seen.end());
    std::printf("  %-40s %8.1f - %-8.1f %s   (", row.label, *low, *high, row.unit);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        std::printf(i ? " %.1f" : "%.1f", seen[i]);
    }
    std::printf(")\n");
}

constexpr const char* usage =
    "usage: bench_window [--runs N] [--seconds S] [--renderer opengl|opengles2|software] [--shots DIR]\n"
    "  --runs N        runs of the whole sequence (default 3); figures are given as ranges\n"
    "  --seconds S     length of each CPU measurement (default 10; autoplay twice that)\n"
    "  --renderer R    passed to the game as SDL_RENDER_DRIVER (default: the game's own choice)\n"
    "  --shots DIR     a PNG of the screen after each step\n";

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help") {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            throw BenchError(usage);
        }
        const std::string value = argv[++i];
        if (flag == "--runs") {
            options.runs = std::max(1, std::stoi(value));
        } else if (flag == "--seconds") {
            options.seconds = std::max(1, std::stoi(value));
        } else if (flag == "--renderer") {
            options.renderer = value;
        } else if (flag == "--shots") {
            options.shots = value;
        } else {
            throw BenchError("unknown flag " + flag);
        }
    }
    return options;
}

int port(ChildProcess& timeServer) {
    const auto line = timeServer.waitForLine("timeserver listening on ", 5000ms);
    if (!line) {
        throw BenchError("the time service did not start");
    }
    return std::stoi(line->substr(line->rfind(':') + 1));
}

int benchMain(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    ChildProcess::stopChildrenOnSignal();
    const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    const std::string log = (std::filesystem::temp_directory_path() / "bench-window-xvfb.txt").string();
    ChildProcess xServer("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"}, {}, log);
    const auto number = xServer.waitForLine("", 10000ms);
    if (!number) {
        throw BenchError("Xvfb did not start (see " + log + ")");
    }
    const std::string display = ":" + *number;
    ChildProcess timeServer((ownFolder() / "timeserver").string(), {"--port", "0"}, {}, "/dev/null");
    const int timePort = port(timeServer);

    std::printf("The game in a %dx%d window on Xvfb (Mesa software GL), renderer %s, %d runs of %d s "
                "each measurement;\nCPU is the process's CPU time over wall time, in %% of one core.\n",
                screenWidth, screenHeight, options.renderer.empty() ? "as the game picks" : options.renderer.c_str(),
                options.runs, options.seconds);
    std::fflush(stdout);
    std::vector<Figures> runs;
    for (int i = 0; i < options.runs; ++i) {
        runs.push_back(runOnce(options, display, timePort, xServer.pid()));
    }
    std::printf("  %-40s %19s       (each run)\n", "", "lowest - highest");
    for (const Row& row : rows) {
        printRange(row, runs);
    }
    return 0;
}

}  // namespace
}  // namespace qs::bench

int main(int argc, char** argv) {
    try {
        return qs::bench::benchMain(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bench_window: " << error.what() << "\n";
        return 1;
    }
}
