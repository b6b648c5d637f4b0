/*
 * Checks which messages the log lets through and how it builds a line from a time and a text.
 */
#include "client/log.h"

#include <gtest/gtest.h>

#include "log_capture.h"

namespace qs {
namespace {

// An arrow alone does not drop a message: the name before it decides, so GameSelectorMc is written
// while GameClient is not. write and accepts must agree.
TEST(Log, DropsTheFramesOwnClassTracesOnly) {
    struct Case {
        const char* message;
        bool written;
    };
    const Case cases[] = {
        {"GameClient->initGame", false}, {"PageLoader->loadPage", false},
        {"InputInterface->press 7", false}, {"Common->rand", false},
        {"Terminal->save->now", false},  {"->no class", false},
        {"GameSelectorMc->open", true},  {"plain text", true},
        {"Terminal - > spaced", true},   {"Error while connecting time server: x", true},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        Log::write(c.message);
        EXPECT_EQ(capture.lines.size(), c.written ? 1u : 0u) << c.message;
        EXPECT_EQ(Log::accepts(c.message), c.written) << c.message;
    }
}

// The milliseconds are passed separately because std::tm has no field for them. They are not
// padded either, so 7 stays "7".
TEST(Log, StampsLocalTimeWithoutLeadingZeros) {
    std::tm time{};
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 3;
    EXPECT_EQ(Log::line("hello", time, 7), "9:5:3.7\thello");
    time.tm_hour = 23;
    time.tm_min = 59;
    time.tm_sec = 58;
    EXPECT_EQ(Log::line("x", time, 999), "23:59:58.999\tx");
}

}  // namespace
}  // namespace qs
