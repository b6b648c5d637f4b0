// Ondavira's own sounds: a sea game, so water drops (rising blips), wave
// swells and marimba runs over the shared chimes and horns.

#include "slots/games/ondavira/ondavira.h"

#include <string>

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipe.h"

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

// The base game's music: the sea on a calm day. Marimba ripples in
// quavers over slow pads and a plucked bass, a bell tune floating above,
// drops and a wave now and then; twelve bars of 3/4 at 100 (21.6 s).
SoundRecipe baseMusic() {
    MusicScore music(100, 3);
    struct Bar {
        const char* ripple;  // six quavers up and down the chord
        const char* pad;
        const char* bass;
    };
    const Bar bars[] = {
        {"C4:0.5 G4 E5 B4 G4 E4", "E4+G4+B4:3", "C2:3"},   {"A3:0.5 E4 C5 G4 E4 C4", "E4+G4+C5:3", "A1:3"},
        {"F3:0.5 C4 A4 E5 C5 A4", "F4+A4+E5:3", "F2:3"},   {"G3:0.5 D4 B4 E5 B4 D4", "D4+G4+B4:3", "G1:3"},
        {"C4:0.5 G4 E5 B4 G4 E4", "E4+G4+B4:3", "C2:3"},   {"E3:0.5 B3 G4 D5 B4 G4", "D4+G4+B4:3", "E2:3"},
        {"F3:0.5 C4 A4 E5 C5 A4", "F4+A4+E5:3", "F2:3"},   {"D4:0.5 A4 F5 G3 D4 B4", "D4+F4+A4:1.5 D4+G4+B4", "D2:1.5 G1"},
        {"A3:0.5 E4 C5 G4 E4 C4", "E4+G4+C5:3", "A1:3"},   {"F3:0.5 C4 A4 E5 C5 A4", "F4+A4+C5:3", "F2:3"},
        {"D3:0.5 A3 F4 C5 A4 F4", "D4+F4+A4+C5:3", "D2:3"}, {"G3:0.5 D4 C5 G3 D4 B4", "F4+G4+C5:1.5 F4+G4+B4", "G1:3"},
    };
    for (int bar = 0; bar < 12; ++bar) {
        const auto at = static_cast<float>(bar * 3);
        music.play(marimba, at, bars[bar].ripple, 0.22f, bar % 2 == 0 ? 0.35f : -0.35f, 2.0f);
        music.play(pad, at, bars[bar].pad, 0.07f, 0, 1.1f);
        music.play(pluck, at, bars[bar].bass, 0.45f, 0, 0.9f);
    }
    music.play(bell, 0,
               "E5:3 | C5:3 | A4:2 C5:1 | D5:3 | E5:2 G5:1 | B4:3 | A4:2 C5:1 | D5:1.5 F5:1.5 |"
               "E5:3 | C5:3 | F5:2 E5:1 | D5:3",
               0.16f, -0.1f, 1.3f);
    const Note drop{.voice = blip, .pitch = 84, .lengthMs = 130, .gain = 0.08f, .pan = 0.5f, .glide = 9};
    music.rhythm(drop, 1.5f, 3, "x..x.x..x..x");
    const Note shaker{.voice = click, .pitch = 102, .lengthMs = 40, .gain = 0.12f, .pan = -0.3f};
    music.rhythm(shaker, 0, 0.5f, "xooxoo", 12);
    for (int wave = 0; wave < 3; ++wave) {
        music.add({.voice = whoosh, .pitch = 72, .lengthMs = 3600, .gain = 0.07f, .pan = wave % 2 ? 0.4f : -0.4f},
                  static_cast<float>(wave * 12 + 6));
    }
    return music.recipe("SoundOndaviraMusic", 12, 0.28f, 0.35f);
}

}  // namespace

std::vector<SoundRecipe> Ondavira::sounds() {
    std::vector<SoundRecipe> recipes = {baseMusic(), bonusStart(), bonusEnd(), slot10(), slot11()};
    for (int count = 1; count <= 5; ++count) recipes.push_back(bonusSlot(count));
    return recipes;
}

}  // namespace qs
