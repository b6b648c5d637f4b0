/*
 * Checks the synthesized sounds against their recipes: names, lengths, loudness, silent ends, loop
 * joins and stereo width. It also checks that an AssetCatalogue hands out the same samples by
 * whichever route they were made. The tests share one reference bank, built once by bank(). Those
 * on the catalogue fill a catalogue of their own and compare it sample by sample with that bank,
 * which only works because synthesis gives the same result each time. The last tests feed tiny
 * handmade buffers to the loop folding and the PCM conversion, where the results can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "art/sounds/register_sounds.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_bank.h"
#include "art/sounds/sound_effects.h"
#include "art/sounds/sound_recipes.h"
#include "slots/games/registry/page/slot_game_pages.h"
#include "art/sounds/sound_synth.h"
#include "runtime/asset_catalogue.h"

namespace qs {
namespace {

// The function-local static is built on the first call and kept until the process ends, so the
// tests of one run pay for the synthesis once. They only read from it.
const SoundBank& bank() {
    static const SoundBank sounds = SoundBank::synthesize(allSoundRecipes());
    return sounds;
}

int peakOf(const SoundData& sound) {
    int peak = 0;
    // Widened to int so that -32768 can yield 32768, which a 16-bit value cannot hold.
    for (std::int16_t sample : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// Takes the mean square over both channels against the square of full scale, hence 10 and not 20
// before the logarithm. A constant 16384 gives about -6 dB; a sound of zeros gives minus infinity
// and so fails any lower limit.
double rmsDbfs(const SoundData& sound) {
    double sum = 0;
    for (std::int16_t sample : sound.samples) sum += static_cast<double>(sample) * sample;
    return 10.0 * std::log10(sum / static_cast<double>(sound.samples.size()) / (32767.0 * 32767.0));
}

// Largest change between neighbouring frames of one channel; `wrap` also
// counts the step from the last frame back to the first.
std::vector<int> frameSteps(const SoundData& sound, bool wrap) {
    std::vector<int> steps;
    const auto& s = sound.samples;
    // Samples alternate left and right, so s[i - 2] is the same channel one frame earlier. The
    // first frame has no predecessor. Every step goes into the list, two per frame, and the caller
    // picks from it.
    for (std::size_t i = 2; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 2]));
    if (wrap) {
        steps.push_back(std::abs(s[0] - s[s.size() - 2]));
        steps.push_back(std::abs(s[1] - s[s.size() - 1]));
    }
    return steps;
}

TEST(SoundCatalogue, HoldsEverySharedAndOndaviraSound) {
    std::vector<std::string> expected = {
        "SoundReeling", "SoundStopSpin", "SoundWait", "SoundTakeSlow", "SoundTakeFast", "SoundShowGamble",
        "SoundChangeCard", "SoundBet", "SoundInfo", "SoundAutoStart", "SoundAutoStop", "SoundDrumroll",
        "SoundOVBonusStart", "SoundOVBonusEnd", "SoundOVSlot10", "SoundOVSlot11"};
    for (int i = 1; i <= 5; ++i) {
        expected.push_back("SoundGambleWin" + std::to_string(i));
        expected.push_back("SoundOVBonusSlot" + std::to_string(i));
    }
    for (int i = 0; i <= 3; ++i) expected.push_back("SoundWin" + std::to_string(i));
    for (int i = 0; i <= 2; ++i) expected.push_back("SoundRing" + std::to_string(i));
    // The list is a lower bound: further sounds in the bank do not fail this test.
    for (const std::string& name : expected) EXPECT_NE(bank().find(name), nullptr) << name;
    EXPECT_EQ(bank().find("SoundNoSuchThing"), nullptr);
}

TEST(SoundCatalogue, CombinationSoundsLastExactlyTheirTimeout) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"SoundWin0", 579},      {"SoundWin1", 743},      {"SoundWin2", 1718},
        {"SoundWin3", 4330},     {"SoundOVSlot10", 2478}, {"SoundOVSlot11", 2242},
        {"SoundRing0", 1136},    {"SoundRing1", 2591},    {"SoundRing2", 3569},
    };
    for (auto [name, ms] : cases) {
        SoundDataPtr sound = bank().find(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_EQ(sound->durationMs(), ms) << name;
        // At 44100 frames a second a millisecond is 44.1 frames, rounded to the nearest whole one:
        // 579 ms is 25533.9, so 25534 frames.
        EXPECT_EQ(sound->frames(), std::llround(ms * 44.1)) << name;
    }
}

TEST(SoundCatalogue, EverySoundIsAudibleAndNeverClips) {
    for (const SoundRecipe& recipe : allSoundRecipes()) {
        SoundDataPtr sound = bank().find(recipe.name);
        ASSERT_NE(sound, nullptr) << recipe.name;
        EXPECT_EQ(sound->durationMs(), recipe.lengthMs) << recipe.name;
        int peak = peakOf(*sound);
        // The recipe's level is the peak as a share of full scale, so level 0.5 must peak within 2
        // of 16383.5. The limit of 0.6 below keeps peaks to about 19660.
        EXPECT_NEAR(peak, recipe.level * 32767, 2) << recipe.name;
        EXPECT_LE(recipe.level, 0.6f) << recipe.name;
        // A single click could reach the right peak, so the average energy is checked as well.
        EXPECT_GT(rmsDbfs(*sound), -40.0) << recipe.name;
    }
}

TEST(SoundCatalogue, OneShotsStartAndEndInSilence) {
    for (const SoundRecipe& recipe : allSoundRecipes()) {
        // A loop runs on from its last frame into its first and need not be silent at either; its
        // join has a test of its own.
        if (recipe.looping) continue;
        const SoundData& sound = *bank().find(recipe.name);
        // Both channels of the last frame must be exactly zero, so that the sound does not stop
        // with a jump. The first frame only has to be near zero, with the two channels together
        // under 200.
        EXPECT_EQ(sound.samples[sound.samples.size() - 1], 0) << recipe.name;
        EXPECT_EQ(sound.samples[sound.samples.size() - 2], 0) << recipe.name;
        EXPECT_LT(std::abs(sound.samples[0]) + std::abs(sound.samples[1]), 200) << recipe.name;
    }
}

// A seam would show as a step from the last frame to the first far larger
// than the sound's ordinary steps.
TEST(SoundCatalogue, LoopsJoinWithoutASeam) {
    for (const SoundRecipe& recipe : allSoundRecipes()) {
        if (!recipe.looping) continue;
        const SoundData& sound = *bank().find(recipe.name);
        // The seam is left out of the list, or it would be part of the measure it is held against.
        std::vector<int> steps = frameSteps(sound, false);
        // Puts the 99th percentile at its index without sorting the rest: of 1000 steps, the one
        // at index 990. Taking this instead of the maximum keeps a few unusually large steps from
        // hiding a seam.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        int usual = steps[steps.size() * 99 / 100];
        const auto& s = sound.samples;
        int seam = std::max(std::abs(s[0] - s[s.size() - 2]), std::abs(s[1] - s[s.size() - 1]));
        EXPECT_LE(seam, usual) << recipe.name;
    }
}

// Side (left minus right) against middle energy, in dB; very low for a sound
// that is the same on both sides.
double sideToMidDb(const SoundData& sound) {
    double side = 0, mid = 0;
    for (std::size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        const double left = sound.samples[i], right = sound.samples[i + 1];
        side += (left - right) * (left - right);
        mid += (left + right) * (left + right);
    }
    // The floor of 1.0 keeps both the division and the logarithm defined. Equal channels leave
    // side at 0 and give a large negative figure, left 1000 against right 500 gives about -9.5 dB,
    // and pure silence gives 0 dB.
    return 10.0 * std::log10(std::max(side, 1.0) / std::max(mid, 1.0));
}

// Win chimes, reel noise and the music travel between the speakers.
TEST(SoundCatalogue, ChimesReelsAndMusicUseBothSides) {
    // Three notes over a width of 0.4 land at the left edge, the centre and the right edge, in the
    // order they are played.
    const auto placed = score::spread(score::melody(Voice::chime, 0, 100, {60, 64, 67}, 200, 1), 0.4f);
    EXPECT_FLOAT_EQ(placed[0].pan, -0.4f);
    EXPECT_FLOAT_EQ(placed[1].pan, 0.0f);
    EXPECT_FLOAT_EQ(placed[2].pan, 0.4f);
    for (const char* name : {"SoundWin0", "SoundWin1", "SoundWin2", "SoundWin3", "SoundReeling", "SoundLobbyMusic"}) {
        const SoundDataPtr sound = bank().find(name);
        ASSERT_NE(sound, nullptr) << name;
        // -25 dB means the side holds at least about 1/316 of the middle's energy.
        EXPECT_GT(sideToMidDb(*sound), -25.0) << name;
    }
}

TEST(SoundCatalogue, SynthesisIsDeterministic) {
    // Kept in one local so that the iterator found and the end() it is compared with belong to the
    // same container.
    auto recipes = allSoundRecipes();
    for (const char* name : {"SoundReeling", "SoundDrumroll", "SoundWin3"}) {
        auto recipe = std::find_if(recipes.begin(), recipes.end(), [&](const auto& r) { return r.name == name; });
        ASSERT_NE(recipe, recipes.end());
        EXPECT_EQ(synthesizeSound(*recipe)->samples, bank().find(name)->samples) << name;
    }
}

TEST(SoundCatalogue, RegistersEverySoundInTheAssetCatalogue) {
    AssetCatalogue catalogue;
    registerSounds(catalogue, allSoundRecipes(), 2);
    EXPECT_EQ(catalogue.soundNames(), bank().names());
    EXPECT_EQ(catalogue.sound("SoundRing1")->samples, bank().find("SoundRing1")->samples);
}

TEST(SoundCatalogue, CatalogueMayGoWhileSoundsAreStillBeingMade) {
    auto catalogue = std::make_unique<AssetCatalogue>();
    registerSounds(*catalogue, allSoundRecipes(), 1);
    const SoundDataPtr first = catalogue->sound(allSoundRecipes().front().name);
    catalogue.reset();  // the workers stop after the sound in hand
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->samples, bank().find(allSoundRecipes().front().name)->samples)
        << "a sound handed out stays whole after its catalogue is gone";
}

// A host without threads makes the sounds a step at a time, in the recipes'
// order; a look-up that comes first makes its own sound, which the steps
// then pass over. Each sound is the one the threads would have made.
TEST(SoundCatalogue, WithoutThreadsTheCallerMakesTheSoundsStepByStep) {
    const std::vector<SoundRecipe> all = allSoundRecipes();
    const std::vector<SoundRecipe> recipes(all.begin(), all.begin() + 4);
    AssetCatalogue catalogue;
    const auto makeNext = registerSounds(catalogue, recipes, 0).makeNext;
    ASSERT_TRUE(makeNext);
    for (const auto& recipe : recipes) {
        // Without threads, asking does not start the making: the second recipe is asked about here
        // and is still unmade after the first step below.
        EXPECT_FALSE(catalogue.isSoundReady(recipe.name)) << recipe.name << " made before any step";
    }
    EXPECT_EQ(catalogue.sound(recipes[2].name)->samples, bank().find(recipes[2].name)->samples);
    // The result tells whether work is left after the step, not whether the step made something,
    // so the four calls give true, true, false, false.
    EXPECT_TRUE(makeNext());
    EXPECT_TRUE(catalogue.isSoundReady(recipes[0].name));
    EXPECT_FALSE(catalogue.isSoundReady(recipes[1].name));
    EXPECT_TRUE(makeNext());   // the second; the third is made already
    EXPECT_FALSE(makeNext());  // the fourth, the last
    EXPECT_FALSE(makeNext());
    for (const auto& recipe : recipes) {
        EXPECT_TRUE(catalogue.isSoundReady(recipe.name)) << recipe.name;
        EXPECT_EQ(catalogue.sound(recipe.name)->samples, bank().find(recipe.name)->samples) << recipe.name;
    }
    EXPECT_FALSE(registerSounds(catalogue, {}, 2).makeNext) << "threads need no steps";
}

TEST(SoundCatalogue, AReleasedSoundIsMadeAgainOnItsNextLookupWhileTheOldOneStaysWhole) {
    AssetCatalogue catalogue;
    registerSounds(catalogue, allSoundRecipes(), 2);
    catalogue.prepareSounds({"SoundRing1", "SoundRing2"});
    const SoundDataPtr first = catalogue.sound("SoundRing1");
    catalogue.releaseSounds({"SoundRing1"});
    const SoundDataPtr again = catalogue.sound("SoundRing1");
    // The addresses can be compared because `first` still holds the old sound, so its memory
    // cannot have been reused for the new one.
    EXPECT_NE(again.get(), first.get());
    EXPECT_EQ(again->samples, first->samples);
    EXPECT_EQ(catalogue.sound("SoundRing2")->samples, bank().find("SoundRing2")->samples);
}

// Held, nothing asked for is made until the start, but a look-up that
// cannot wait for it starts the threads rather than waiting for ever.
TEST(SoundCatalogue, HeldThreadsMakeNothingUntilStartedOrALookUpNeedsASound) {
    AssetCatalogue catalogue;
    SoundMaking making = registerSounds(catalogue, allSoundRecipes(), 2, true, true);
    catalogue.prepareSounds({"SoundRing1", "SoundRing2"});
    // With the threads held this answer is certain and does not depend on timing.
    EXPECT_FALSE(catalogue.isSoundReady("SoundRing1"));
    EXPECT_EQ(catalogue.sound("SoundWin3")->samples, bank().find("SoundWin3")->samples);
    making.start();  // once more: nothing to do
    EXPECT_EQ(catalogue.sound("SoundRing2")->samples, bank().find("SoundRing2")->samples);
}

TEST(SoundCatalogue, AskingWhetherASoundIsReadyStartsMakingIt) {
    AssetCatalogue catalogue;
    registerSounds(catalogue, allSoundRecipes(), 1);
    EXPECT_FALSE(catalogue.isSoundReady("SoundWin3"));  // nothing is made before it is asked for
    // The look-up returns only once the sound is there, which makes the check after it certain
    // too.
    EXPECT_EQ(catalogue.sound("SoundWin3")->samples, bank().find("SoundWin3")->samples);
    EXPECT_TRUE(catalogue.isSoundReady("SoundWin3"));
}

TEST(SoundBank, RefusesTwoRecipesOfOneName) {
    std::vector<SoundRecipe> recipes(2);
    recipes[0].name = recipes[1].name = "SoundTwice";
    EXPECT_THROW(SoundBank::synthesize(recipes, 2), std::invalid_argument);
}

TEST(SoundEffects, FoldWrapsTheTailOntoTheStart) {
    StereoBuffer buffer(6);
    for (std::size_t i = 0; i < 6; ++i) buffer.frame(i)[0] = buffer.frame(i)[1] = static_cast<float>(i + 1);
    // Frames 5 and 6 lie beyond the loop length of 4 and are added to frames 1 and 2, so the
    // values 1 to 6 become 6, 8, 3, 4.
    foldLoop(buffer, 4);
    ASSERT_EQ(buffer.frames(), 4u);
    EXPECT_EQ(buffer.frame(0)[0], 1 + 5);
    EXPECT_EQ(buffer.frame(1)[1], 2 + 6);
    EXPECT_EQ(buffer.frame(2)[0], 3);
}

TEST(SoundEffects, PcmRoundsAndClampsToFullScale) {
    StereoBuffer buffer(2);
    buffer.samples = {0.5f, -0.5f, 1.5f, -2.0f};
    // 0.5 * 32767 is 16383.5 and rounds away from zero on both sides. Values beyond 1 are cut to
    // 32767 or -32767, so -32768 does not come out.
    EXPECT_EQ(toPcm16(buffer), (std::vector<std::int16_t>{16384, -16384, 32767, -32767}));
}

}  // namespace
}  // namespace qs
