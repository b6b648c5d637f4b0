// Silvandro's own sounds: an enchanted forest, so plucked strings, birdsong
// (short bending tones), a hunting horn and glittering magic, in G major
// with a lydian C sharp.

#include "slots/games/silvandro/silvandro.h"

#include <string>

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipe.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

// A small bird: two quick chirps that bend up, the second a little higher.
std::vector<Note> chirp(float atMs, float pitch, float gain, float pan) {
    return {{.voice = blip, .atMs = atMs, .pitch = pitch, .lengthMs = 60, .gain = gain, .pan = pan, .glide = 6},
            {.voice = blip, .atMs = atMs + 85, .pitch = pitch + 2, .lengthMs = 70, .gain = gain * 0.9f, .pan = pan,
             .glide = 7}};
}

// A songbird's trill falling away.
Note trill(float atMs, float pitch, float gain, float pan) {
    return {.voice = blip, .atMs = atMs, .pitch = pitch, .lengthMs = 45, .gain = gain, .pan = pan, .glide = -4,
            .repeat = 6, .everyMs = 55, .pitchStep = -0.5f, .gainStep = 0.88f};
}

// A reel stops on a scatter: a plucked run and a bird, higher and longer
// for the second and third scatter.
SoundRecipe bonusSlot(int count) {
    static constexpr float rise[] = {0, 4, 7};
    float top = 79.0f + rise[count - 1];
    auto notes = join({melody(pluck, 0, 50, {top - 12, top - 5, top}, 550, 0.5f),
                       chirp(160, top + 19, 0.25f, 0.4f),
                       {{.voice = chime, .atMs = 100, .pitch = top + 12, .lengthMs = 450, .gain = 0.25f}}});
    if (count == 3) {
        auto more = join({chord(bell, 150, {79, 83, 86}, 700, 0.25f), {trill(400, 103, 0.22f, -0.4f)}});
        notes.insert(notes.end(), more.begin(), more.end());
    }
    return {.name = "SoundSVBonusSlot" + std::to_string(count), .lengthMs = count == 3 ? 950 : 700,
            .level = 0.45f, .reverb = 0.3f, .notes = notes};
}

// A line win multiplied: a fast glittering sweep up onto a bell.
SoundRecipe bonusWin() {
    return {.name = "SoundSVBonusWin", .lengthMs = 600, .level = 0.47f, .reverb = 0.3f,
            .notes = join({melody(chime, 0, 28, {79, 83, 86, 91, 95, 98, 103}, 300, 0.35f),
                           {{.voice = whoosh, .pitch = 96, .lengthMs = 260, .gain = 0.25f},
                            {.voice = blip, .pitch = 79, .lengthMs = 200, .gain = 0.25f, .glide = 19},
                            {.voice = bell, .atMs = 200, .pitch = 91, .lengthMs = 380, .gain = 0.4f},
                            {.voice = pluck, .atMs = 200, .pitch = 67, .lengthMs = 380, .gain = 0.4f}}})};
}

// Free games won: the forest wakes with birds, a horn call and a harp.
SoundRecipe bonusStart() {
    return {.name = "SoundSVBonusStart", .lengthMs = 4500, .level = 0.5f, .reverb = 0.35f,
            .notes = join({
                chirp(0, 98, 0.25f, -0.5f), {trill(350, 105, 0.22f, 0.5f)},
                melody(brass, 200, 250, {67, 74}, 230, 0.4f),
                {{.voice = brass, .atMs = 700, .pitch = 79, .lengthMs = 900, .gain = 0.45f},
                 {.voice = brass, .atMs = 1600, .pitch = 78, .lengthMs = 250, .gain = 0.35f},
                 {.voice = brass, .atMs = 1850, .pitch = 79, .lengthMs = 1100, .gain = 0.45f}},
                chord(pad, 0, {55, 62, 71}, 4200, 0.14f),
                melody(pluck, 1000, 70, {55, 59, 62, 66, 67, 71, 73, 74, 78, 79, 83, 86}, 900, 0.35f),
                chord(chime, 1850, {83, 86, 91}, 1800, 0.25f),
                {{.voice = bell, .atMs = 1850, .pitch = 67, .lengthMs = 2000, .gain = 0.3f}},
                chirp(2600, 101, 0.2f, 0.5f), chirp(3200, 96, 0.18f, -0.5f),
            })};
}

// Free games over: the harp drifts down and the birds settle.
SoundRecipe bonusEnd() {
    return {.name = "SoundSVBonusEnd", .lengthMs = 4500, .level = 0.48f, .reverb = 0.35f,
            .notes = join({
                melody(pluck, 0, 130, {86, 83, 79, 78, 74, 71, 67, 66, 62, 59, 55}, 800, 0.4f),
                chord(pad, 0, {52, 59, 67}, 1600, 0.14f),
                chord(pad, 1450, {48, 55, 64}, 1200, 0.14f),
                chord(pad, 2500, {43, 55, 62, 71}, 1900, 0.15f),
                chord(bell, 2500, {67, 71, 74, 79}, 1900, 0.3f),
                {{.voice = brass, .atMs = 2500, .pitch = 67, .lengthMs = 1400, .gain = 0.28f},
                 trill(800, 103, 0.18f, 0.5f)},
                chirp(3100, 96, 0.16f, -0.4f),
            })};
}

// The base game's music: a forest glade. A harp rolls up and down each
// chord of a waltz in G, a marimba sings the tune, birds answer from both
// sides; sixteen bars of 3/4 at 120 (24 s).
SoundRecipe baseMusic() {
    MusicScore music(120, 3);
    struct Bar {
        const char* harp;  // six quavers
        const char* bass;
    };
    const Bar bars[] = {
        {"G3:0.5 D4 G4 B4 G4 D4", "G2:3"},   {"F#3:0.5 D4 A4 D5 A4 D4", "F#2:3"},
        {"E3:0.5 B3 E4 G4 E4 B3", "E2:3"},   {"C3:0.5 G3 C4 E4 C4 G3", "C2:3"},
        {"G3:0.5 D4 G4 B4 G4 D4", "G2:3"},   {"A3:0.5 E4 A4 C5 A4 E4", "A2:3"},
        {"D3:0.5 A3 D4 F#4 D4 A3", "D2:3"},  {"D3:0.5 A3 C4 F#4 C4 A3", "D2:3"},
        {"C3:0.5 G3 C4 E4 C4 G3", "C2:3"},   {"B2:0.5 G3 B3 D4 B3 G3", "B1:3"},
        {"A2:0.5 E3 A3 C4 A3 E3", "A1:3"},   {"D3:0.5 A3 D4 F#4 D4 A3", "D2:3"},
        {"G3:0.5 D4 G4 B4 G4 D4", "G2:3"},   {"C3:0.5 G3 C4 E4 C4 G3", "C2:3"},
        {"D3:0.5 A3 D4 F#4 C4 A3", "D2:3"},  {"G3:0.5 D4 G4 B4 D5 G5", "G2:3"},
    };
    for (int bar = 0; bar < 16; ++bar) {
        const auto at = static_cast<float>(bar * 3);
        music.play(pluck, at, bars[bar].harp, 0.24f, bar % 2 == 0 ? -0.3f : 0.3f, 2.2f);
        music.play(pluck, at, bars[bar].bass, 0.38f, 0, 0.9f);
    }
    music.play(marimba, 0,
               "D5:2 B4:1 | A4:2 F#4:1 | G4:1 B4:1 E5:1 | E5:2 r:1 | D5:1 G5:1 D5:1 | C5:2 E5:1 | D5:1 C5:1 A4:1 |"
               "F#4:3 | E5:2 C5:1 | D5:2 B4:1 | C5:1 A4:1 E4:1 | F#4:2 A4:1 | G4:1 B4:1 D5:1 | E5:2 C5:1 |"
               "A4:1 C5:1 F#4:1 | G4:3",
               0.3f, 0.1f, 1.3f);
    music.play(pad, 0, "G3+B3+D4:12 C4+E4+G4:6 D4+F#4+A4:6 C4+E4+G4:6 G3+B3+D4:6 C4+E4+G4:6 D4+F#4+A4:3 G3+B3+D4:3",
               0.05f, 0, 1.0f);
    const Note bird{.voice = blip, .pitch = 98, .lengthMs = 60, .gain = 0.05f, .pan = 0.6f, .glide = 6,
                    .repeat = 2, .everyMs = 85, .pitchStep = 2};
    music.rhythm(bird, 4.5f, 1.5f, "x.......x...x...........", 1);
    Note answer = bird;
    answer.pan = -0.6f;
    answer.pitch = 101;
    music.rhythm(answer, 5.5f, 1.5f, "x.......x...x...........", 1);
    const Note step{.voice = thump, .pitch = 43, .lengthMs = 180, .gain = 0.18f, .glide = -4};
    music.rhythm(step, 0, 1, "xoo", 16);
    return music.recipe("SoundSilvandroMusic", 16, 0.28f, 0.3f);
}

}  // namespace

std::vector<SoundRecipe> Silvandro::sounds() {
    std::vector<SoundRecipe> recipes = {baseMusic(), bonusWin(), bonusStart(), bonusEnd()};
    for (int count = 1; count <= 3; ++count) recipes.push_back(bonusSlot(count));
    return recipes;
}

}  // namespace qs
