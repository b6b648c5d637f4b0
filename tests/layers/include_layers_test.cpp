/*
 * Runs the include check on the real source tree, which must have no faults, and then on copies of
 * it with one forbidden include added. The second test shows that the check can fail, and for the
 * right reason. It depends on the first: a fault already in the tree would turn up in each copy
 * and break the count of one.
 */
#include "layers/include_layers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "properties/temp_directory.h"

namespace qs::layers {
namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = QS_SOURCE_DIR;

std::string listed(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& fault : faults) {
        text += "\n  " + describe(fault);
    }
    return text;
}

TEST(IncludeLayers, EveryIncludePointsDownTheLayers) {
    const std::vector<Fault> faults = includeFaults(sourceRoot);
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes against the layers:" << listed(faults);
}

// One include planted in a copy of the tree is found, by its file and line.
struct Plant {
    const char* file;     // from the root
    const char* include;  // written as its last line
    const char* why;      // part of the fault's reason
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Plant's namespace.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Plant& plant, std::ostream* out) { *out << plant.file << " with " << plant.include; }

class PlantedInclude : public testing::TestWithParam<Plant> {};

TEST_P(PlantedInclude, IsTheOneFault) {
    const Plant& plant = GetParam();
    TempDirectory copy;
    for (const char* top : {"src", "tools"}) {
        fs::copy(sourceRoot / top, copy.path / top, fs::copy_options::recursive);
    }
    // Counted before the include is appended, which puts the planted line at lines + 1. This
    // relies on the file ending in a newline; otherwise the include would join its last line.
    int lines = 0;
    {
        std::ifstream in(copy.path / plant.file);
        for (std::string line; std::getline(in, line);) {
            ++lines;
        }
    }
    std::ofstream(copy.path / plant.file, std::ios::app) << "#include \"" << plant.include << "\"\n";

    const std::vector<Fault> faults = includeFaults(copy.path);
    // An ASSERT, because the lines below index faults[0].
    ASSERT_EQ(faults.size(), 1U) << listed(faults);
    EXPECT_EQ(faults[0].file, plant.file);
    EXPECT_EQ(faults[0].line, lines + 1);
    EXPECT_EQ(faults[0].include, plant.include);
    EXPECT_NE(faults[0].why.find(plant.why), std::string::npos) << faults[0].why;
}

// The pirrano.h row is the one that meets the rule between games, as both headers are game math.
// The last row names a file that does not exist and so fails in resolve(), before layers are
// compared.
INSTANTIATE_TEST_SUITE_P(
    UpwardIncludes, PlantedInclude,
    testing::Values(Plant{"src/runtime/clock.cpp", "client/game_client.h", "runtime may not include client"},
                    Plant{"src/account/terminal.h", "properties/database_requests.h", "account may not include properties"},
                    Plant{"src/slots/engine/math/slot_round.cpp", "runtime/clock.h",
                          "engine math may not include runtime"},
                    Plant{"src/slots/engine/page/slot_presentation.h", "slots/games/ondavira/ondavira.h",
                          "engine may not include game math (ondavira)"},
                    Plant{"src/slots/games/pirrano/art/pirrano_art.cpp", "slots/games/registry/math/slot_games.h",
                          "game (pirrano) may not include table"},
                    Plant{"src/slots/games/pirrano/pirrano.h", "slots/games/tombaleth/tombaleth.h",
                          "another game's (tombaleth)"},
                    Plant{"src/lobby/cards_bonus.cpp", "slots/engine/page/slot_page.h", "lobby may not include engine"},
                    Plant{"tools/slotsim/main.cpp", "client/game_client.h", "slotsim may not include client"},
                    Plant{"src/client/log.cpp", "client/no_such_file.h", "no such file"}));

}  // namespace
}  // namespace qs::layers
