#include "platform/sdl/real_time_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/painter_test_support.h"
#include "platform/sdl_event_support.h"
#include "runtime/clock.h"

namespace qs {
namespace {

// Needs a video driver; ctest runs with SDL's dummy one.
class RealTimeLoopTest : public ::testing::Test {
protected:
    RealClock clock;
    EventLoop loop{clock};
    std::unique_ptr<SdlWindow> window;

    void SetUp() override {
        try {
            window = std::make_unique<SdlWindow>(WindowSettings{320, 200, false, "test"});
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no video driver here (set SDL_VIDEODRIVER=dummy): " << error.what();
        }
    }
};

TEST_F(RealTimeLoopTest, ATaskPostedFromAnotherThreadWakesTheLoop) {
    RealTimeLoop driver(loop, *window);
    int framesShown = 0;
    bool ran = false;
    std::thread worker;
    // The task is posted once the first picture is up, so that it reaches a
    // loop already asleep in its wait (posted earlier, it could end the loop
    // before anything is shown).
    driver.buildFrame = [&](DrawList& list) {
        list.width = 320;
        list.height = 200;
        if (++framesShown == 1) {
            worker = std::thread([&] {
                loop.post([&] {
                    ran = true;
                    loop.quit();
                });
            });
        }
    };
    driver.run();  // with nothing scheduled, only the posted task can end this
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_GE(framesShown, 1);
}

TEST_F(RealTimeLoopTest, ATimerThatQuitsEndsTheLoopWithNothingElseToWaitFor) {
    RealTimeLoop driver(loop, *window);
    loop.setTimeout(1, [&] { loop.quit(); });
    driver.run();  // would sleep until input if it waited after the quit
    EXPECT_TRUE(loop.isQuitting());
}

TEST_F(RealTimeLoopTest, ClosingTheWindowReachesTheQuitCallback) {
    RealTimeLoop driver(loop, *window);
    window->onQuit = [&] { loop.quit(); };
    loop.setTimeout(1, [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    driver.run();
    EXPECT_TRUE(loop.isQuitting());
}

TEST_F(RealTimeLoopTest, ShowsANewPictureAfterDisplayFramesRun) {
    RealTimeLoop driver(loop, *window);
    loop.setFrameHandler([] {});
    bool gaveUp = false;
    loop.setTimeout(5000, [&] {
        gaveUp = true;
        loop.quit();
    });
    std::int64_t framesAtLastPicture = 0;
    driver.buildFrame = [&](DrawList&) {
        framesAtLastPicture = loop.framesRun();
        if (framesAtLastPicture >= 2) {
            loop.quit();
        }
    };
    driver.run();
    EXPECT_FALSE(gaveUp);
    EXPECT_GE(framesAtLastPicture, 2);
}

// A list that shows one picture at `pictureX`, and the count of the pictures
// shown. The picture is rasterised on a worker thread, so the first one shows
// whenever that is done (later under load), and the window's own first events
// (shown, exposed) may add one at the start: the ticks start counting once the
// first picture is up.
struct PictureScene {
    PictureScene(EventLoop& eventLoop, SdlWindow& window) : loop(eventLoop), driver(eventLoop, window) {
        driver.buildFrame = [this](DrawList& list) {
            list.width = 320;
            list.height = 200;
            list.commands.assign(1, test::imageAt(*picture, {pictureX, 10, 20, 20}));
        };
        driver.presented = [this] { ++shown; };
    }

    // Runs the loop with ticks 5 ms apart that, from the first picture shown
    // on, call step(tick) for ticks 1 to lastTick, then end it. Each tick is
    // set from the one before, never as an interval: a loop held up under load
    // would catch up on an interval's ticks in one turn, showing one picture
    // for two moves.
    void runTicks(int lastTick, const std::function<void(int)>& step) {
        int tick = 0;
        std::function<void()> next = [&] {
            if (shown > 0) {
                step(++tick);
            }
            if (tick == lastTick) {
                loop.quit();
            } else {
                loop.setTimeout(5, next);
            }
        };
        loop.setTimeout(5, next);
        driver.run();
    }

    EventLoop& loop;
    RealTimeLoop driver;
    std::shared_ptr<VectorImage> picture = test::solidPicture("square", 20, 20, "#ff0000");
    double pictureX = 10;
    int shown = 0;
};

void pushWindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event = test::windowEvent(what, data1, data2);
    SDL_PushEvent(&event);
}

TEST_F(RealTimeLoopTest, ShowsAPictureOnlyWhenWhatIsShownChanged) {
    PictureScene scene(loop, *window);
    int atFirstTick = 0;
    scene.runTicks(10, [&](int tick) {
        if (tick == 1) {
            atFirstTick = scene.shown;
        } else if (tick == 3 || tick == 6) {
            scene.pictureX += 30;
        }
    });
    EXPECT_EQ(scene.shown - atFirstTick, 2);  // the two moves; the other ticks changed nothing
}

TEST_F(RealTimeLoopTest, PaintsNothingWhileHiddenThenAllOfItOnceWhenShownAgain) {
    PictureScene scene(loop, *window);
    int atMinimising = 0;
    int shownWhileHidden = -1;
    scene.runTicks(12, [&](int tick) {
        if (tick == 2) {
            atMinimising = scene.shown;
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        } else if (tick >= 4 && tick <= 6) {
            scene.pictureX += 10;
        } else if (tick == 8) {
            shownWhileHidden = scene.shown - atMinimising;
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
        }
    });
    EXPECT_EQ(shownWhileHidden, 0);
    EXPECT_EQ(scene.shown - atMinimising, 1);  // restored and exposed: one whole picture
}

TEST_F(RealTimeLoopTest, AResizeShowsOnePicture) {
    PictureScene scene(loop, *window);
    int atResize = 0;
    scene.runTicks(6, [&](int tick) {
        if (tick == 2) {
            atResize = scene.shown;
            pushWindowEvent(SDL_WINDOWEVENT_RESIZED, 320, 200);
            pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 320, 200);
            pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
        }
    });
    EXPECT_EQ(scene.shown - atResize, 1);
}

}  // namespace
}  // namespace qs
