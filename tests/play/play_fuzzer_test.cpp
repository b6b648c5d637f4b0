#include <gtest/gtest.h>

#include "fuzz_play/play_sequence.h"

namespace qs::play {
namespace {

// A short run of the play fuzzer; `make fuzz-play` runs ten thousand.
TEST(PlayFuzzer, RandomPlayKeepsTheMoneyAndTheRecord) {
    PlayWorld world;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        for (const std::string& violation : PlaySequence(world, seed, 120).run().violations) {
            ADD_FAILURE() << violation;
        }
    }
}

}  // namespace
}  // namespace qs::play
