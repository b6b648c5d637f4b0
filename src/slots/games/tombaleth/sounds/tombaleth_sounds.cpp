// Tombaleth's own sounds: an ancient tomb in the desert, so a mode on E with
// a flat second and a raised third (E F G# A B C D), frame drums, a low gong,
// wind, and plucked strings over a drone.

#include "slots/games/tombaleth/tombaleth.h"

#include <string>

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipe.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

// The deep stroke of a frame drum and the light rim stroke.
Note doum(float atMs, float gain) {
    return {.voice = thump, .atMs = atMs, .pitch = 40, .lengthMs = 260, .gain = gain, .glide = -4};
}
Note tek(float atMs, float gain) {
    return {.voice = thump, .atMs = atMs, .pitch = 57, .lengthMs = 90, .gain = gain, .pan = 0.2f};
}

// A low gong: a bell an octave under the drone, with its long shimmer.
Note gong(float atMs, float pitch, float lengthMs, float gain) {
    return {.voice = bell, .atMs = atMs, .pitch = pitch, .lengthMs = lengthMs, .gain = gain};
}

// A reel lands on a book: a drum stroke and a bell, a step up the mode for
// each book so far.
SoundRecipe bonusSlot(int count) {
    static constexpr float rise[] = {0, 1, 4, 5, 7};
    float pitch = 64.0f + rise[count - 1];
    return {.name = "SoundTBLBonusSlot" + std::to_string(count), .lengthMs = 750, .level = 0.45f,
            .reverb = 0.3f,
            .notes = {doum(0, 0.8f),
                      {.voice = bell, .atMs = 10, .pitch = pitch, .lengthMs = 700, .gain = 0.45f},
                      {.voice = marimba, .atMs = 10, .pitch = pitch + 12, .lengthMs = 450, .gain = 0.4f}}};
}

// One position turns into the bonus symbol: a rising shimmer.
SoundRecipe transformSlot() {
    return {.name = "SoundTBLBonusTransformSlot", .lengthMs = 380, .level = 0.4f, .reverb = 0.25f,
            .notes = {{.voice = blip, .pitch = 76, .lengthMs = 140, .gain = 0.5f, .glide = 12},
                      {.voice = chime, .atMs = 90, .pitch = 88, .lengthMs = 280, .gain = 0.45f},
                      {.voice = bell, .atMs = 90, .pitch = 76, .lengthMs = 280, .gain = 0.25f},
                      {.voice = whoosh, .pitch = 90, .lengthMs = 160, .gain = 0.15f}}};
}

// One line of the bonus symbol's pay: a short bright strike.
SoundRecipe lineWin() {
    return {.name = "SoundTBLBonusLineWin", .lengthMs = 280, .level = 0.4f, .reverb = 0.2f,
            .notes = {{.voice = marimba, .pitch = 83, .lengthMs = 240, .gain = 0.6f},
                      {.voice = chime, .pitch = 95, .lengthMs = 240, .gain = 0.3f},
                      tek(0, 0.3f)}};
}

// The books begin to glow: a drone and a wind rise while the drum quickens,
// until the book opens 10.5 s later.
SoundRecipe bonusInit() {
    std::vector<Note> notes = {
        {.voice = rumble, .pitch = 42, .lengthMs = 10300, .gain = 0.25f},
        {.voice = pad, .pitch = 40, .lengthMs = 10300, .gain = 0.25f},
        {.voice = pad, .pitch = 47, .lengthMs = 10300, .gain = 0.16f},
        {.voice = thump, .pitch = 40, .lengthMs = 300, .gain = 0.6f, .glide = -4, .repeat = 4, .everyMs = 1200},
        {.voice = thump, .atMs = 4800, .pitch = 40, .lengthMs = 260, .gain = 0.6f, .glide = -4, .repeat = 4,
         .everyMs = 600, .gainStep = 1.05f},
        {.voice = thump, .atMs = 7200, .pitch = 40, .lengthMs = 220, .gain = 0.6f, .glide = -4, .repeat = 6,
         .everyMs = 300, .gainStep = 1.04f},
        {.voice = thump, .atMs = 9000, .pitch = 41, .lengthMs = 160, .gain = 0.65f, .glide = -4, .repeat = 6,
         .everyMs = 150, .gainStep = 1.04f},
        gong(0, 40, 4700, 0.4f),
        gong(4800, 41, 2400, 0.35f),
        gong(7200, 44, 2600, 0.35f),
        {.voice = whoosh, .atMs = 6800, .pitch = 74, .lengthMs = 3500, .gain = 0.25f},
    };
    // A marimba figure that creeps in and grows.
    for (int round = 0; round < 6; ++round) {
        float at = 2400.0f + 1200.0f * static_cast<float>(round);
        float gain = 0.18f + 0.05f * static_cast<float>(round);
        auto figure = melody(marimba, at, 300, {64, 65, 68, 65}, 420, gain, round % 2 == 0 ? -0.3f : 0.3f);
        notes.insert(notes.end(), figure.begin(), figure.end());
    }
    auto shimmer = melody(chime, 9600, 70, {76, 77, 80, 83, 88, 89}, 600, 0.2f);
    notes.insert(notes.end(), shimmer.begin(), shimmer.end());
    return {.name = "SoundTBLBonusInit", .lengthMs = 10400, .level = 0.28f, .reverb = 0.35f, .notes = notes};
}

// The book opens: the cover creaks, dust blows off and a chord rings out.
SoundRecipe bookOpen() {
    return {.name = "SoundTBLBonusBookOpen", .lengthMs = 3000, .level = 0.48f, .reverb = 0.35f,
            .notes = join({
                {{.voice = thump, .pitch = 50, .lengthMs = 60, .gain = 0.35f, .glide = 3, .repeat = 9, .everyMs = 45,
                  .pitchStep = -0.4f, .gainStep = 0.93f},
                 {.voice = flick, .atMs = 380, .pitch = 76, .lengthMs = 220, .gain = 0.5f},
                 {.voice = whoosh, .atMs = 300, .pitch = 82, .lengthMs = 900, .gain = 0.35f},
                 gong(450, 40, 2500, 0.4f)},
                chord(bell, 450, {64, 68, 71}, 2400, 0.3f),
                chord(pad, 450, {52, 56, 59, 64}, 2500, 0.16f),
                melody(chime, 600, 90, {76, 77, 80, 83, 88}, 1200, 0.28f),
            })};
}

// The symbols race round on the open book.
SoundRecipe symbolChange() {
    auto notes = melody(marimba, 0, 100, {76, 77, 80, 81, 80, 77}, 160, 0.5f);
    for (std::size_t i = 0; i < 6; ++i) {
        notes[i].pan = i % 2 == 0 ? -0.25f : 0.25f;
        notes.push_back({.voice = click, .atMs = 100.0f * static_cast<float>(i), .pitch = 98, .lengthMs = 10,
                         .gain = 0.3f});
    }
    return {.name = "SoundTBLBonusSymbolChange", .lengthMs = 600, .looping = true, .level = 0.32f,
            .reverb = 0.1f, .notes = notes};
}

// The bonus symbol is chosen, or more free games are won: gong and horns.
SoundRecipe bonusStart() {
    return {.name = "SoundTBLBonusStart", .lengthMs = 2400, .level = 0.5f, .reverb = 0.3f,
            .notes = join({
                {gong(0, 40, 2300, 0.5f), doum(0, 0.7f)},
                melody(brass, 0, 120, {64, 68, 71}, 160, 0.45f),
                {{.voice = brass, .atMs = 360, .pitch = 76, .lengthMs = 1500, .gain = 0.5f}},
                chord(brass, 360, {52, 56, 59, 64}, 1500, 0.25f),
                melody(chime, 360, 60, {76, 80, 83, 88, 92, 95}, 900, 0.22f),
            })};
}

// Free games over: the tune sinks down the mode onto a held E major chord.
SoundRecipe bonusEnd() {
    return {.name = "SoundTBLBonusEnd", .lengthMs = 4800, .level = 0.48f, .reverb = 0.35f,
            .notes = join({
                melody(marimba, 0, 250, {76, 74, 72, 71, 69, 68, 65, 64}, 500, 0.5f),
                melody(pluck, 0, 250, {64, 62, 60, 59, 57, 56, 53, 52}, 600, 0.35f),
                {doum(0, 0.6f), doum(1000, 0.6f), gong(2000, 40, 2750, 0.45f), doum(2000, 0.7f)},
                chord(pad, 0, {40, 47, 52}, 2100, 0.15f),
                chord(brass, 2000, {40, 52, 56, 59, 64}, 2500, 0.22f),
                chord(bell, 2000, {64, 68, 71, 76}, 2750, 0.25f),
                melody(chime, 2200, 120, {88, 83, 80, 76}, 1300, 0.18f),
            })};
}

// One bar (2.4 s) of the free-games drum pattern: deep, rim, rim, deep, rim.
std::vector<Note> drumBar(float atMs) {
    return {doum(atMs, 0.55f), tek(atMs + 300, 0.3f), tek(atMs + 900, 0.3f), doum(atMs + 1200, 0.5f),
            tek(atMs + 1800, 0.35f), tek(atMs + 2100, 0.2f)};
}

// The free games' loop, 19.2 s: eight bars over a drone whose chord moves
// E, F, D minor, E; a plucked tune in the first half, answered an octave up
// on marimba and chime in the second, with the desert wind passing twice.
SoundRecipe bonusBackground() {
    std::vector<Note> notes = join({
        chord(pad, 0, {40, 47}, 4900, 0.17f),
        chord(pad, 4800, {41, 48}, 4900, 0.17f),
        chord(pad, 9600, {38, 45}, 4900, 0.17f),
        chord(pad, 14400, {40, 47}, 4900, 0.17f),
        phrase(pluck, 0, 300, {64, 65, 68, 65, 64, rest, 62, 64, 65, 64, 62, 60, 59, rest, rest, rest}, 500, 0.45f,
               -0.2f),
        phrase(pluck, 4800, 300, {65, 68, 69, 71, 72, 71, 69, 68, 69, 68, 65, 64, 65, rest, rest, rest}, 500, 0.45f,
               -0.2f),
        phrase(marimba, 9600, 300, {81, rest, 84, 83, 81, 80, 77, rest, 74, 77, 80, 77, 76, rest, rest, rest}, 450,
               0.4f, 0.2f),
        phrase(marimba, 14400, 300, {76, 80, 83, 84, 83, 80, 77, 76, 77, 76, rest, rest, 76, rest, rest, rest}, 450,
               0.4f, 0.2f),
        phrase(chime, 9600, 600, {93, rest, 89, rest, 86, rest, 88, rest}, 800, 0.15f, 0.4f),
        phrase(chime, 14400, 600, {88, rest, 92, rest, 89, rest, 88, rest}, 800, 0.15f, 0.4f),
        {gong(0, 40, 3000, 0.3f), gong(9600, 38, 3000, 0.3f),
         {.voice = whoosh, .atMs = 5500, .pitch = 70, .lengthMs = 4000, .gain = 0.2f, .pan = -0.4f},
         {.voice = whoosh, .atMs = 15000, .pitch = 72, .lengthMs = 4000, .gain = 0.2f, .pan = 0.4f}},
    });
    for (int bar = 0; bar < 8; ++bar) {
        auto drums = drumBar(2400.0f * static_cast<float>(bar));
        notes.insert(notes.end(), drums.begin(), drums.end());
    }
    return {.name = "SoundTBLBonusBackground", .lengthMs = 19200, .looping = true, .level = 0.3f,
            .reverb = 0.3f, .notes = notes};
}

// The base game's music: the tomb in the desert. An oud-like tune in the
// mode on E with a flat second and a raised third over a drone, the frame
// drum's maqsum (doum tek - tek doum - tek -), a gong at the turns; ten
// bars of 4/4 at 100 (24 s).
SoundRecipe baseMusic() {
    MusicScore music(100, 4);
    music.play(pluck, 0,
               "E4:0.5 F4 G#4 A4 B4:1 A4:0.5 G#4 | F4:1 E4:2 r:1 | A4:0.5 B4 C5 B4 A4:1 G#4:0.5 F4 | E4:3 r:1 |"
               "B4:0.5 C5 D5 C5 B4:1 A4:0.5 G#4 | A4:1 F4:1 E4:2 | G#4:0.5 A4 B4 C5 D5:1 C5:0.5 B4 |"
               "C5:1 B4:1 A4:1 G#4:1 | A4:0.5 G#4 F4 E4 F4:1 G#4:1 | E4:4",
               0.4f, -0.2f, 1.4f);
    music.play(marimba, 16,
               "B5:0.5 C6 D6 C6 B5:1 A5:0.5 G#5 | A5:1 F5:1 E5:2 | G#5:0.5 A5 B5 C6 D6:1 C6:0.5 B5 |"
               "C6:1 B5:1 A5:1 G#5:1",
               0.13f, 0.35f, 1.2f);
    const char* chords[] = {"E3+G#3+B3:4", "F3+A3+C4:4", "A3+C4+E4:4", "E3+G#3+B3:4", "D3+F3+A3:4",
                            "F3+A3+C4:4", "E3+G#3+B3:4", "A3+C4+E4:4", "F3+A3+C4:4", "E3+G#3+B3:4"};
    for (int bar = 0; bar < 10; ++bar) {
        music.play(pad, static_cast<float>(bar * 4), chords[bar], 0.06f, 0.2f, 1.1f);
        music.play(pluck, static_cast<float>(bar * 4), "E2:2 B1:2", 0.3f, 0, 1.0f);
    }
    music.add({.voice = pad, .pitch = 40, .lengthMs = 24200, .gain = 0.07f}, 0);
    music.add({.voice = pad, .pitch = 47, .lengthMs = 24200, .gain = 0.07f}, 0);
    const Note doum{.voice = thump, .pitch = 40, .lengthMs = 260, .gain = 0.32f, .glide = -4};
    const Note tek{.voice = thump, .pitch = 57, .lengthMs = 90, .gain = 0.22f, .pan = 0.25f};
    music.rhythm(doum, 0, 0.5f, "X...x...", 10);
    music.rhythm(tek, 0, 0.5f, ".x.x..xo", 10);
    for (float at : {0.0f, 20.0f}) {
        music.add({.voice = bell, .pitch = 40, .lengthMs = 4000, .gain = 0.22f, .pan = -0.15f}, at);
    }
    return music.recipe("SoundTombalethMusic", 10, 0.28f, 0.35f);
}

}  // namespace

std::vector<SoundRecipe> Tombaleth::sounds() {
    std::vector<SoundRecipe> recipes = {baseMusic(), transformSlot(), lineWin(),    bonusInit(), bookOpen(),
                                        symbolChange(),  bonusStart(), bonusEnd(),  bonusBackground()};
    for (int count = 1; count <= 5; ++count) recipes.push_back(bonusSlot(count));
    return recipes;
}

}  // namespace qs
