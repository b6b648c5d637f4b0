#include "platform/sdl/real_time_loop.h"

#include <gtest/gtest.h>

#include <thread>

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
    driver.buildFrame = [&](DrawList& list) {
        list.width = 320;
        list.height = 200;
        ++framesShown;
    };
    bool ran = false;
    std::thread worker([&] {
        loop.post([&] {
            ran = true;
            loop.quit();
        });
    });
    driver.run();  // with nothing scheduled, only the posted task can end this
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_GE(framesShown, 1);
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

}  // namespace
}  // namespace qs
