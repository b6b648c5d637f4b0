// Nautaro's own sounds: the deep sea, so rising bubbles, slow whale-like
// calls on swelling pads, deep bells and a low swell, in A minor.

#include "slots/games/nautaro/nautaro.h"

#include <string>

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipe.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

// A stream of small bubbles rising, each a short upward-bending tone.
std::vector<Note> bubbles(float atMs, int count, float everyMs, float lowPitch, float gain) {
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) {
        notes.push_back({.voice = blip, .atMs = atMs + everyMs * static_cast<float>(i),
                         .pitch = lowPitch + static_cast<float>((i * 5) % 9), .lengthMs = 70, .gain = gain,
                         .pan = (i % 3 - 1) * 0.4f, .glide = 7});
    }
    return notes;
}

// A whale-like call: a slow pad that bends up, then sinks further down.
std::vector<Note> whaleCall(float atMs, float pitch, float gain, float pan) {
    return {{.voice = pad, .atMs = atMs, .pitch = pitch, .lengthMs = 1000, .gain = gain, .pan = pan, .glide = 5},
            {.voice = pad, .atMs = atMs + 850, .pitch = pitch + 5, .lengthMs = 1200, .gain = gain * 0.8f,
             .pan = -pan, .glide = -8}};
}

// A reel stops on a scatter while three can still come: a deep bell and bubbles.
SoundRecipe bonusSlot() {
    return {.name = "SoundNTBonusSlot", .lengthMs = 800, .level = 0.45f, .reverb = 0.35f,
            .notes = join({{{.voice = bell, .pitch = 57, .lengthMs = 750, .gain = 0.5f},
                            {.voice = chime, .atMs = 20, .pitch = 81, .lengthMs = 600, .gain = 0.35f}},
                           bubbles(60, 5, 70, 79, 0.3f)})};
}

// The third scatter: a swelling call over a ringing A minor chord.
SoundRecipe bonusSlotLast() {
    return {.name = "SoundNTBonusSlotLast", .lengthMs = 1400, .level = 0.47f, .reverb = 0.35f,
            .notes = join({{{.voice = pad, .pitch = 62, .lengthMs = 1300, .gain = 0.35f, .glide = 5},
                            {.voice = bell, .pitch = 57, .lengthMs = 1300, .gain = 0.4f}},
                           chord(bell, 20, {69, 72, 76}, 1300, 0.3f),
                           melody(chime, 40, 80, {81, 84, 88}, 900, 0.3f),
                           bubbles(100, 9, 60, 80, 0.28f)})};
}

// Free games won: the deep swell, two calls answering each other, a burst
// of bubbles and a marimba rising to the light.
SoundRecipe bonusStart() {
    return {.name = "SoundNTBonusStart", .lengthMs = 4200, .level = 0.5f, .reverb = 0.4f,
            .notes = join({
                {{.voice = rumble, .pitch = 45, .lengthMs = 3600, .gain = 0.3f}},
                whaleCall(0, 57, 0.35f, -0.4f),
                bubbles(300, 24, 55, 78, 0.28f),
                melody(marimba, 1500, 110, {57, 60, 64, 67, 71, 72, 76, 79, 84}, 500, 0.45f),
                chord(chime, 2500, {81, 84, 88}, 1600, 0.3f),
                {{.voice = bell, .atMs = 2500, .pitch = 57, .lengthMs = 1600, .gain = 0.35f}},
                chord(pad, 2400, {57, 64, 72}, 1700, 0.15f),
            })};
}

// Free games over: the marimba sinks back, a last call, the chord opens to C.
SoundRecipe bonusEnd() {
    return {.name = "SoundNTBonusEnd", .lengthMs = 4800, .level = 0.48f, .reverb = 0.4f,
            .notes = join({
                melody(marimba, 0, 220, {88, 84, 81, 79, 76, 72, 69, 67}, 600, 0.45f),
                whaleCall(600, 55, 0.3f, 0.3f),
                chord(pad, 0, {53, 60, 69}, 2000, 0.15f),
                chord(pad, 1900, {48, 55, 64}, 2850, 0.17f),
                chord(bell, 1900, {60, 64, 67, 72}, 2500, 0.3f),
                melody(chime, 2100, 150, {79, 84, 88}, 1500, 0.22f),
                bubbles(2200, 10, 150, 82, 0.2f),
            })};
}

// The base game's music: the deep sea. Slow pads in A minor over a low
// current, a bell tune whose echo answers from the dark, sonar blips and a
// slow heartbeat; eight bars of 4/4 at 80 (24 s).
SoundRecipe baseMusic() {
    MusicScore music(80, 4);
    const char* pads[] = {"A3+C4+E4:4", "A3+C4+F4:4", "G3+C4+E4:4", "G3+B3+D4:4",
                          "A3+C4+E4:4", "A3+C4+F4:4", "A3+D4+F4:4", "G#3+B3+E4:4"};
    const char* bass[] = {"A1:3 E2:1", "F1:3 C2:1", "C2:3 G1:1", "G1:3 D2:1",
                          "A1:3 E2:1", "F1:3 A1:1", "D2:3 A1:1", "E1:2 E2:2"};
    for (int bar = 0; bar < 8; ++bar) {
        const auto at = static_cast<float>(bar * 4);
        music.play(pad, at, pads[bar], 0.11f, bar % 2 == 0 ? -0.25f : 0.25f, 1.15f);
        music.play(pluck, at, bass[bar], 0.42f, 0, 1.0f);
        music.play(marimba, at + 2, "A3:0.5 E4 A4 r", 0.1f, 0.4f, 2.0f);
    }
    music.play(bell, 0,
               "E5:2 C5:1 B4:1 | A4:4 | G4:2 E5:1 D5:1 | B4:4 | C5:1.5 B4:0.5 A4:2 | C5:2 F5:2 | D5:2 E5:1 F5:1 |"
               "E5:3 G#4:1",
               0.2f, -0.2f, 1.5f);
    const Note sonar{.voice = blip, .pitch = 91, .lengthMs = 160, .gain = 0.06f, .pan = 0.45f};
    music.rhythm(sonar, 1, 4, "x.x.x.x.");
    const Note heartbeat{.voice = thump, .pitch = 34, .lengthMs = 260, .gain = 0.28f, .glide = -4};
    music.rhythm(heartbeat, 0, 0.5f, "x.o.....", 8);
    music.add({.voice = rumble, .pitch = 40, .lengthMs = 24100, .gain = 0.08f}, 0);
    return music.recipe("SoundNautaroMusic", 8, 0.27f, 0.4f, 375, 0.35f);
}

}  // namespace

std::vector<SoundRecipe> Nautaro::sounds() {
    return {baseMusic(), bonusSlot(), bonusSlotLast(), bonusStart(), bonusEnd()};
}

}  // namespace qs
