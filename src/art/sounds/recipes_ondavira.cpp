// Ondavira's own sounds: a sea game, so water drops (rising blips), wave
// swells and marimba runs over the shared chimes and horns.

#include "art/sounds/score.h"
#include "art/sounds/sound_recipes.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

Note waterDrop(float atMs, float pitch, float gain, float pan = 0) {
    return {.voice = blip, .atMs = atMs, .pitch = pitch, .lengthMs = 130, .gain = gain, .pan = pan, .glide = 9};
}

SoundRecipe bonusStart() {
    std::vector<Note> drops;
    for (int i = 0; i < 8; ++i) {
        drops.push_back(waterDrop(90.0f * i, 72.0f + 2.0f * i, 0.5f, i % 2 == 0 ? -0.4f : 0.4f));
    }
    return {.name = "SoundOVBonusStart", .lengthMs = 3000, .level = 0.55f, .reverb = 0.25f,
            .notes = join({drops,
                           chord(brass, 800, {60, 64, 67}, 600, 0.3f),
                           melody(brass, 800, 200, {72, 76, 79}, 190, 0.5f),
                           {{.voice = brass, .atMs = 1400, .pitch = 84, .lengthMs = 1200, .gain = 0.5f}},
                           chord(chime, 1400, {84, 88, 91}, 1400, 0.35f),
                           {{.voice = bell, .atMs = 1400, .pitch = 72, .lengthMs = 1500, .gain = 0.35f},
                            {.voice = whoosh, .atMs = 600, .pitch = 80, .lengthMs = 900, .gain = 0.35f}}})};
}

SoundRecipe bonusEnd() {
    return {.name = "SoundOVBonusEnd", .lengthMs = 4000, .level = 0.5f, .reverb = 0.3f,
            .notes = join({melody(marimba, 0, 300, {84, 81, 79, 76, 79, 72}, 600, 0.6f),
                           chord(pad, 0, {60, 64, 67}, 3900, 0.2f),
                           chord(chime, 1900, {72, 76, 79, 84}, 1950, 0.35f),
                           {{.voice = bell, .atMs = 1900, .pitch = 60, .lengthMs = 2000, .gain = 0.3f}}})};
}

// A reel lands on a scatter: a drop and a chime, a step higher for each scatter.
SoundRecipe bonusSlot(int count) {
    static constexpr float rise[] = {0, 2, 4, 7, 9};
    float pitch = 76.0f + rise[count - 1];
    return {.name = "SoundOVBonusSlot" + std::to_string(count), .lengthMs = 700, .level = 0.45f, .reverb = 0.2f,
            .notes = {waterDrop(0, pitch - 12, 0.6f),
                      {.voice = chime, .atMs = 40, .pitch = pitch, .lengthMs = 600, .gain = 0.6f},
                      {.voice = bell, .atMs = 40, .pitch = pitch - 12, .lengthMs = 600, .gain = 0.25f}}};
}

// Symbol 10: a wave rolls in under a marimba run and breaks on a chord.
SoundRecipe slot10() {
    return {.name = "SoundOVSlot10", .lengthMs = 2478, .level = 0.5f, .reverb = 0.25f,
            .notes = join({{{.voice = whoosh, .pitch = 78, .lengthMs = 1200, .gain = 0.5f}},
                           melody(marimba, 0, 110, {72, 74, 76, 79, 81, 84, 86, 88}, 400, 0.55f),
                           chord(chime, 1000, {79, 84, 88}, 1400, 0.4f),
                           {waterDrop(1000, 67, 0.4f, -0.3f), waterDrop(1150, 72, 0.35f, 0.3f)}})};
}

// Wilds alone: a glittering two-octave run and a bell chord.
SoundRecipe slot11() {
    return {.name = "SoundOVSlot11", .lengthMs = 2242, .level = 0.5f, .reverb = 0.3f,
            .notes = join({melody(chime, 0, 50, {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96}, 350, 0.4f),
                           chord(bell, 900, {72, 79, 84}, 1300, 0.4f),
                           chord(pad, 600, {60, 67, 72}, 1600, 0.18f),
                           {waterDrop(600, 79, 0.3f, 0.4f)}})};
}

}  // namespace

std::vector<SoundRecipe> ondaviraSoundRecipes() {
    std::vector<SoundRecipe> recipes = {bonusStart(), bonusEnd(), slot10(), slot11()};
    for (int count = 1; count <= 5; ++count) recipes.push_back(bonusSlot(count));
    return recipes;
}

}  // namespace qs
