// Regalune's own sounds: a royal night under the moon, so harp arpeggios,
// struck bells and soft horns in D major, slow and spacious.

#include "slots/games/regalune/regalune.h"

#include <algorithm>

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipe.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

// A harp sweep over the given chord tones, one string every stepMs.
std::vector<Note> harpSweep(float atMs, float stepMs, std::initializer_list<float> pitches, float gain) {
    auto notes = melody(pluck, atMs, stepMs, pitches, 900, gain);
    float pan = -0.5f;
    for (Note& note : notes) {
        note.pan = pan;
        pan = std::min(0.5f, pan + 0.12f);
    }
    return notes;
}

// A reel lands on a scatter: a short harp run in open fourths and fifths,
// which stays in the key whatever its top note, and a bell, a step higher
// for each scatter so far.
SoundRecipe bonusSlot(int count) {
    static constexpr float rise[] = {0, 2, 4, 7, 9};
    float top = 74.0f + rise[count - 1];
    return {.name = "SoundRGBonusSlot" + std::to_string(count), .lengthMs = 750, .level = 0.45f, .reverb = 0.3f,
            .notes = join({melody(pluck, 0, 45, {top - 12, top - 7, top - 5, top}, 600, 0.5f),
                           {{.voice = bell, .atMs = 135, .pitch = top, .lengthMs = 600, .gain = 0.45f},
                            {.voice = chime, .atMs = 135, .pitch = top + 12, .lengthMs = 450, .gain = 0.2f}}})};
}

// Free games won: a two-octave harp sweep opens on a bell chord, then the
// horns call and the court's bells ring out.
SoundRecipe bonusStart() {
    return {.name = "SoundRGBonusStart", .lengthMs = 4500, .level = 0.5f, .reverb = 0.35f,
            .notes = join({
                harpSweep(0, 60, {62, 66, 69, 74, 78, 81, 86, 90, 93}, 0.5f),
                chord(pad, 0, {50, 57, 62, 66}, 4300, 0.16f),
                chord(bell, 540, {74, 78, 81}, 1800, 0.35f),
                melody(brass, 900, 220, {69, 69, 74}, 200, 0.45f),
                {{.voice = brass, .atMs = 1560, .pitch = 78, .lengthMs = 500, .gain = 0.45f},
                 {.voice = brass, .atMs = 2080, .pitch = 81, .lengthMs = 1300, .gain = 0.5f}},
                chord(brass, 2080, {62, 66, 69}, 1300, 0.25f),
                {{.voice = bell, .atMs = 2080, .pitch = 62, .lengthMs = 2300, .gain = 0.35f},
                 {.voice = bell, .atMs = 2080, .pitch = 86, .lengthMs = 1800, .gain = 0.2f, .pan = 0.4f}},
                melody(chime, 2500, 110, {93, 90, 86, 81, 86, 90, 93, 98}, 700, 0.2f),
            })};
}

// Free games over: a descending harp settles on a bell chord.
SoundRecipe bonusEnd() {
    return {.name = "SoundRGBonusEnd", .lengthMs = 3600, .level = 0.48f, .reverb = 0.35f,
            .notes = join({
                harpSweep(0, 110, {93, 90, 86, 81, 78, 74, 69, 66}, 0.45f),
                chord(pad, 0, {55, 62, 67, 71}, 1200, 0.15f),
                chord(pad, 1100, {57, 64, 67, 73}, 1000, 0.15f),
                chord(pad, 1950, {50, 57, 62, 66}, 1550, 0.18f),
                chord(bell, 1950, {62, 69, 74, 78}, 1550, 0.35f),
                {{.voice = brass, .atMs = 1950, .pitch = 74, .lengthMs = 1300, .gain = 0.3f},
                 {.voice = chime, .atMs = 2150, .pitch = 86, .lengthMs = 1200, .gain = 0.25f, .pan = 0.3f}},
            })};
}

// One bar of the free-games music: a harp rocking up and down the chord in
// quavers over a soft pad, a low bell on the downbeat.
std::vector<Note> nightBar(float atMs, std::initializer_list<float> chordTones, float bass) {
    std::vector<float> tones(chordTones);
    const int order[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1};
    std::vector<Note> notes;
    for (int i = 0; i < 12; ++i) {
        notes.push_back({.voice = pluck, .atMs = atMs + 200.0f * i, .pitch = tones[order[i]],
                         .lengthMs = 450, .gain = i % 3 == 0 ? 0.5f : 0.36f, .pan = i % 2 == 0 ? -0.3f : 0.3f});
    }
    auto pad = chord(Voice::pad, atMs, {tones[0], tones[1]}, 2450, 0.16f, 0.6f);
    notes.insert(notes.end(), pad.begin(), pad.end());
    notes.push_back({.voice = bell, .atMs = atMs, .pitch = bass, .lengthMs = 1400, .gain = 0.28f});
    notes.push_back({.voice = pluck, .atMs = atMs, .pitch = bass - 12, .lengthMs = 1200, .gain = 0.4f});
    return notes;
}

// The free spins' loop: D, B minor, G, A, four bars of 2.4 s, with a slow
// chime tune above.
SoundRecipe bonusGame() {
    return {.name = "SoundRGBonusGame", .lengthMs = 9600, .looping = true, .level = 0.3f, .reverb = 0.35f,
            .notes = join({
                nightBar(0, {62, 66, 69, 74}, 50),
                nightBar(2400, {59, 62, 66, 71}, 47),
                nightBar(4800, {55, 59, 62, 67}, 43),
                nightBar(7200, {57, 61, 64, 69}, 45),
                melody(chime, 0, 600, {81, 78, 86, 81, 78, 74, 83, 78, 79, 74, 83, 79, 76, 73, 81, 76}, 900, 0.28f),
            })};
}

// The base game's music: a minuet for a palace by night. A plucked bass
// and marimba chords in the minuet's oom-pa-pa, a chime tune over soft
// horns, a low bell at each half; sixteen bars of 3/4 at 120 (24 s).
SoundRecipe baseMusic() {
    MusicScore music(120, 3);
    struct Bar {
        const char* chord;
        const char* bass;
    };
    const Bar bars[] = {
        {"F#4+A4+D5", "D2"},  {"E4+A4+C#5", "C#2"}, {"D4+F#4+B4", "B1"},  {"C#4+F#4+A4", "F#2"},
        {"D4+G4+B4", "G2"},   {"D4+F#4+A4", "F#2"}, {"E4+G4+B4", "E2"},   {"E4+G4+C#5", "A1"},
        {"F#4+A4+D5", "D2"},  {"D4+G4+B4", "G2"},   {"E4+G4+B4", "E2"},   {"E4+A4+C#5", "A1"},
        {"D4+F#4+B4", "B1"},  {"D4+G4+B4", "G2"},   {"C#4+E4+G4", "A1"},  {"F#4+A4+D5", "D2"},
    };
    for (int bar = 0; bar < 16; ++bar) {
        const auto at = static_cast<float>(bar * 3);
        const std::string chord = bars[bar].chord;
        music.play(pluck, at, std::string(bars[bar].bass) + ":3", 0.42f, 0, 0.6f);
        music.play(marimba, at, "r:1 " + chord + ":1 " + chord, 0.12f, 0.3f, 0.6f);
        music.play(brass, at, chord + ":3", 0.035f, -0.3f, 1.0f);
    }
    music.play(chime, 0,
               "F#5:2 A5:1 | E5:2 A4:1 | D5:1 F#5:1 B5:1 | A5:2 F#5:1 | G5:1 F#5:1 E5:1 | F#5:1 A5:1 D5:1 |"
               "E5:1 G5:1 B4:1 | C#5:3 | A5:2 F#5:1 | G5:1 B5:1 G5:1 | E5:1 G5:1 B5:1 | A5:2 r:1 | F#5:1 D5:1 B4:1 |"
               "G5:1 B5:1 D5:1 | C#5:1 E5:1 G5:1 | D5:3",
               0.26f, -0.1f, 1.4f);
    for (float at : {0.0f, 24.0f}) {
        music.add({.voice = bell, .pitch = 50, .lengthMs = 3000, .gain = 0.18f, .pan = 0.2f}, at);
    }
    const Note tick{.voice = click, .pitch = 103, .lengthMs = 50, .gain = 0.12f, .pan = -0.3f};
    music.rhythm(tick, 0, 1, "xoo", 16);
    return music.recipe("SoundRegaluneMusic", 16, 0.32f, 0.35f);
}

}  // namespace

std::vector<SoundRecipe> Regalune::sounds() {
    std::vector<SoundRecipe> recipes = {baseMusic(), bonusStart(), bonusEnd(), bonusGame()};
    for (int count = 1; count <= 5; ++count) recipes.push_back(bonusSlot(count));
    return recipes;
}

}  // namespace qs
