/*
 * Checks a log reached through static functions: which messages it drops, which levels reach its
 * sink and how a stamped line is laid out. The layout and the filter can be asked directly, while
 * the level test installs a sink and a threshold and has to put both back, because they outlast
 * the test.
 */
#include "runtime/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace qs {
namespace {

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
        // The filter is asked directly as well, so that its answer and what is really written
        // cannot drift apart.
        EXPECT_EQ(Log::accepts(c.message), c.written) << c.message;
    }
}

// A normal run shows warnings and errors; a verbose one the debug lines too.
// Only an error goes out without its time stamp.
TEST(Log, ShowsTheLevelsAskedForAndStampsAllButErrors) {
    struct Written {
        LogLevel level;
        std::string line;
    };
    for (const LogLevel least : {LogLevel::warning, LogLevel::debug}) {
        std::vector<Written> written;
        Log::showFrom(least);
        Log::setSink([&](LogLevel level, const std::string& line) { written.push_back({level, line}); });
        Log::debug("the file opened");
        Log::write("a sound is missing");
        Log::error("quillon-slots: it stops");
        // The sink holds a reference to written, which ends with this pass of the loop. It is
        // taken out before the ASSERT below, which leaves the test at once when it fails.
        Log::setSink({});
        Log::showFrom(LogLevel::warning);

        // The debug line, when shown, comes first and shifts the others by one: warning and error
        // sit at 0 and 1 without it, at 1 and 2 with it.
        const std::size_t debugLines = least == LogLevel::debug ? 1 : 0;
        ASSERT_EQ(written.size(), 2 + debugLines);
        if (debugLines) {
            EXPECT_EQ(written[0].level, LogLevel::debug);
            EXPECT_TRUE(written[0].line.ends_with("\tthe file opened")) << written[0].line;
        }
        EXPECT_EQ(written[debugLines].level, LogLevel::warning);
        EXPECT_TRUE(written[debugLines].line.ends_with("\ta sound is missing")) << written[debugLines].line;
        EXPECT_EQ(written[debugLines + 1].level, LogLevel::error);
        EXPECT_EQ(written[debugLines + 1].line, "quillon-slots: it stops");
    }
}

TEST(Log, StampsLocalTimeWithoutLeadingZeros) {
    std::tm time{};
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 3;
    // The milliseconds are a bare number, not a decimal fraction: 7 of them give .7 and not .007.
    EXPECT_EQ(Log::line("hello", time, 7), "9:5:3.7\thello");
    time.tm_hour = 23;
    time.tm_min = 59;
    time.tm_sec = 58;
    EXPECT_EQ(Log::line("x", time, 999), "23:59:58.999\tx");
}

}  // namespace
}  // namespace qs
