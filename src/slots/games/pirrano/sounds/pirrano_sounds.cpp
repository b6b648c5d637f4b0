// Pirrano's own sounds: pirates, so a sea shanty in D minor squeezed out on
// accordion-like horns over an oom-pah bass, the ship's bell, creaking wood
// (gliding knocks), splashes (noise swells and falling drops) and a shark.

#include "slots/games/pirrano/pirrano.h"

#include <array>

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipe.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

constexpr float barMs = 1200;  // the shanty's 2/4 bar at 100 beats a minute

Note shipsBell(float atMs, float pitch, float gain) {
    return {.voice = bell, .atMs = atMs, .pitch = pitch, .lengthMs = 1100, .gain = gain, .pan = -0.2f};
}

// A plank or rope under strain: quick knocks whose pitch bends up.
Note creak(float atMs, float pitch, float gain, int knocks = 5) {
    return {.voice = thump, .atMs = atMs, .pitch = pitch, .lengthMs = 70, .gain = gain, .pan = 0.3f, .glide = 5,
            .repeat = knocks, .everyMs = 38, .pitchStep = 0.6f, .gainStep = 0.9f};
}

// Water thrown up and falling back: a short noise swell and a few drops.
std::vector<Note> splash(float atMs, float gain) {
    return {{.voice = whoosh, .atMs = atMs, .pitch = 80, .lengthMs = 320, .gain = gain},
            {.voice = blip, .atMs = atMs + 180, .pitch = 86, .lengthMs = 70, .gain = gain * 0.5f, .pan = -0.3f,
             .glide = -7},
            {.voice = blip, .atMs = atMs + 260, .pitch = 82, .lengthMs = 70, .gain = gain * 0.4f, .pan = 0.3f,
             .glide = -7},
            {.voice = blip, .atMs = atMs + 330, .pitch = 89, .lengthMs = 60, .gain = gain * 0.3f, .glide = -7}};
}

// One bar of oom-pah: bass on the beats, a squeezed chord on the off-beats.
using Triad = std::array<float, 3>;

std::vector<Note> oomPah(float atMs, const Triad& triad, float root, float fifth) {
    return join({
        {{.voice = pluck, .atMs = atMs, .pitch = root, .lengthMs = 500, .gain = 0.55f},
         {.voice = pluck, .atMs = atMs + 600, .pitch = fifth, .lengthMs = 500, .gain = 0.5f},
         {.voice = thump, .atMs = atMs, .pitch = 41, .lengthMs = 160, .gain = 0.4f, .glide = -5},
         {.voice = thump, .atMs = atMs + 600, .pitch = 41, .lengthMs = 160, .gain = 0.3f, .glide = -5}},
        chord(brass, atMs + 300, {triad[0], triad[1], triad[2]}, 230, 0.16f, 0.3f),
        chord(brass, atMs + 900, {triad[0], triad[1], triad[2]}, 230, 0.16f, 0.3f),
    });
}

// A reel stops on the ship: two strokes of the ship's bell and a creak.
SoundRecipe bonusSlot1() {
    return {.name = "SoundPRBonusSlot1", .lengthMs = 900, .level = 0.45f, .reverb = 0.25f,
            .notes = {shipsBell(0, 81, 0.55f), shipsBell(220, 81, 0.45f), creak(40, 47, 0.35f),
                      {.voice = brass, .pitch = 62, .lengthMs = 380, .gain = 0.3f}}};
}

// The island after the ship: a splash on the shore and a brighter call.
SoundRecipe bonusSlot2() {
    return {.name = "SoundPRBonusSlot2", .lengthMs = 1000, .level = 0.45f, .reverb = 0.25f,
            .notes = join({splash(0, 0.45f),
                           {shipsBell(60, 86, 0.5f), shipsBell(280, 81, 0.4f)},
                           melody(brass, 60, 160, {69, 74}, 300, 0.35f)})};
}

// Four or five of symbols 5 or 7: a burst of the shanty and a cheer of horns.
SoundRecipe slot5And7() {
    return {.name = "SoundPRSlot5_7", .lengthMs = 4400, .level = 0.5f, .reverb = 0.2f,
            .notes = join({
                oomPah(0, {62, 65, 69}, 50, 45),
                oomPah(barMs, {60, 64, 67}, 48, 43),
                oomPah(2 * barMs, {61, 64, 69}, 45, 52),
                phrase(brass, 0, 300, {69, 69, 69, 65, 67, 64, 60, 64, 69, 73, 76, 73}, 270, 0.42f),
                chord(brass, 3 * barMs, {62, 65, 69, 74}, 900, 0.3f),
                {{.voice = pluck, .atMs = 3 * barMs, .pitch = 38, .lengthMs = 900, .gain = 0.55f},
                 {.voice = snare, .atMs = 3 * barMs, .pitch = 96, .lengthMs = 200, .gain = 0.4f},
                 shipsBell(3 * barMs, 86, 0.35f)},
            })};
}

// Four or five chests: the lid creaks up and gold pours out.
SoundRecipe slot6() {
    std::vector<Note> notes = {creak(0, 45, 0.45f, 8), creak(350, 47, 0.4f, 6)};
    // D major pentatonic, so the jingle agrees with the chord it lands on.
    const float coins[] = {98, 93, 100, 95, 102, 98, 105, 100, 93, 102, 98, 105, 100, 107};
    for (int i = 0; i < 14; ++i) {
        notes.push_back({.voice = chime, .atMs = 650.0f + 90.0f * i, .pitch = coins[i], .lengthMs = 300,
                         .gain = 0.32f, .pan = i % 2 == 0 ? -0.4f : 0.4f});
    }
    auto glow = join({chord(pad, 650, {62, 69, 74}, 2500, 0.15f), chord(chime, 1950, {86, 90, 93}, 1300, 0.3f),
                      {{.voice = bell, .atMs = 1950, .pitch = 74, .lengthMs = 1300, .gain = 0.3f}}});
    notes.insert(notes.end(), glow.begin(), glow.end());
    return {.name = "SoundPRSlot6", .lengthMs = 3300, .level = 0.48f, .reverb = 0.3f, .notes = notes};
}

// Three or more scatters: wind in the sails, the bell and a "land ho" call.
SoundRecipe slot9() {
    return {.name = "SoundPRSlot9", .lengthMs = 3700, .level = 0.48f, .reverb = 0.3f,
            .notes = join({
                {{.voice = whoosh, .pitch = 70, .lengthMs = 1600, .gain = 0.35f},
                 shipsBell(200, 81, 0.45f), shipsBell(500, 81, 0.4f), shipsBell(800, 81, 0.35f)},
                phrase(brass, 1000, 250, {62, 66, 69, rest, 74}, 230, 0.45f),
                {{.voice = brass, .atMs = 2000, .pitch = 74, .lengthMs = 1400, .gain = 0.45f}},
                chord(brass, 2000, {50, 62, 66, 69}, 1400, 0.2f),
                melody(chime, 2000, 70, {86, 90, 93, 98}, 1100, 0.2f),
            })};
}

// A pirate leaves the ship: the boat is lowered on creaking ropes, hits the
// water, and rows away to a jaunty call.
SoundRecipe pirateLeavesShip() {
    std::vector<Note> notes;
    for (int pull = 0; pull < 5; ++pull) notes.push_back(creak(260.0f * pull, 44.0f + pull, 0.35f, 4));
    auto drop = splash(1400, 0.6f);
    notes.insert(notes.end(), drop.begin(), drop.end());
    for (int stroke = 0; stroke < 4; ++stroke) {
        auto oar = splash(2300.0f + 950.0f * stroke, 0.3f);
        notes.insert(notes.end(), oar.begin(), oar.end());
        notes.push_back(creak(2150.0f + 950.0f * stroke, 48, 0.2f, 3));
    }
    auto call = join({
        phrase(brass, 2200, 300, {62, 65, 69, rest, 67, 65, 64, 62, 61, 64, 69, rest}, 270, 0.38f),
        {{.voice = brass, .atMs = 5800, .pitch = 62, .lengthMs = 500, .gain = 0.35f},
         shipsBell(5000, 81, 0.3f)},
        phrase(pluck, 2200, 600, {50, 45, 48, 43, 45, 52}, 500, 0.4f),
    });
    notes.insert(notes.end(), call.begin(), call.end());
    return {.name = "SoundPRPirateLeavesShip", .lengthMs = 6600, .level = 0.48f, .reverb = 0.25f,
            .notes = notes};
}

// The shark: a low two-note pulse that closes in faster and faster, the
// strike, then bubbles rising from where the pirate was.
SoundRecipe shark() {
    struct Run {
        float atMs;
        float everyMs;
        int pairs;
    };
    const Run runs[] = {{0, 700, 2}, {1400, 460, 2}, {2320, 300, 2}, {2920, 170, 2}, {3260, 110, 1}};
    std::vector<Note> notes = {{.voice = rumble, .pitch = 38, .lengthMs = 3700, .gain = 0.3f}};
    for (const Run& run : runs) {
        for (int i = 0; i < run.pairs; ++i) {
            float at = run.atMs + 2 * run.everyMs * static_cast<float>(i);
            notes.push_back({.voice = pluck, .atMs = at, .pitch = 40, .lengthMs = 400, .gain = 0.6f});
            notes.push_back({.voice = pluck, .atMs = at + run.everyMs, .pitch = 41, .lengthMs = 400, .gain = 0.6f});
            notes.push_back({.voice = thump, .atMs = at, .pitch = 36, .lengthMs = 200, .gain = 0.4f, .glide = -4});
        }
    }
    const float strike = 3500;
    auto attack = join({
        {{.voice = whoosh, .atMs = strike - 150, .pitch = 76, .lengthMs = 600, .gain = 0.6f},
         {.voice = snare, .atMs = strike, .pitch = 90, .lengthMs = 250, .gain = 0.5f},
         {.voice = thump, .atMs = strike, .pitch = 33, .lengthMs = 500, .gain = 0.8f, .glide = -6}},
        chord(brass, strike, {52, 53, 58, 59}, 260, 0.25f),
        chord(brass, strike + 330, {51, 52, 57, 58}, 260, 0.22f),
        chord(brass, strike + 660, {50, 51, 56, 57}, 900, 0.2f),
        splash(strike + 100, 0.5f),
    });
    notes.insert(notes.end(), attack.begin(), attack.end());
    for (int i = 0; i < 12; ++i) {
        notes.push_back({.voice = blip, .atMs = strike + 900 + 190.0f * i, .pitch = 70.0f + (i * 7) % 11,
                         .lengthMs = 80, .gain = 0.3f * (1.0f - i / 14.0f), .pan = i % 2 == 0 ? -0.3f : 0.3f,
                         .glide = 8});
    }
    return {.name = "SoundPRShark", .lengthMs = 6900, .level = 0.44f, .reverb = 0.25f, .notes = notes};
}

// A chest opens: the lid creaks, a sparkle runs up and coins ring.
SoundRecipe chestWin() {
    return {.name = "SoundPRChestWin", .lengthMs = 1900, .level = 0.46f, .reverb = 0.3f,
            .notes = join({
                {creak(0, 46, 0.4f, 7)},
                melody(chime, 300, 45, {81, 86, 90, 93, 98, 102, 105}, 500, 0.3f),
                melody(chime, 650, 70, {98, 93, 100, 95, 102}, 350, 0.22f),
                chord(bell, 620, {74, 81, 86}, 1200, 0.28f),
                {{.voice = whoosh, .atMs = 200, .pitch = 96, .lengthMs = 500, .gain = 0.2f}},
            })};
}

// A pirate swimming: two strokes a loop, each a splash.
SoundRecipe pirateSwim() {
    return {.name = "SoundPRPirateSwim", .lengthMs = 1200, .looping = true, .level = 0.3f, .reverb = 0.15f,
            .notes = join({splash(0, 0.5f), splash(600, 0.42f)})};
}

// The boats moving: the hull creaks, the oars dip, the sea moves under them.
SoundRecipe boatMove() {
    return {.name = "SoundPRBoatMove", .lengthMs = 2000, .looping = true, .level = 0.3f, .reverb = 0.2f,
            .notes = join({
                {{.voice = rumble, .pitch = 50, .lengthMs = 2060, .gain = 0.3f},
                 creak(0, 46, 0.4f, 5), creak(1000, 48, 0.35f, 4)},
                splash(350, 0.35f),
                splash(1350, 0.3f),
            })};
}

// The free games' shanty: eight bars round and round.
SoundRecipe bonusMusic() {
    struct Bar {
        Triad triad;
        float root;
        float fifth;
    };
    const Bar bars[] = {{{62, 65, 69}, 50, 45}, {{60, 64, 67}, 48, 43}, {{62, 65, 69}, 50, 45},
                        {{61, 64, 69}, 45, 52}, {{62, 65, 69}, 50, 45}, {{60, 64, 67}, 48, 43},
                        {{61, 64, 69}, 45, 52}, {{62, 65, 69}, 50, 45}};
    std::vector<Note> notes = join({
        phrase(brass, 0, 300,
             {69, 69, 69, 65, 67, 64, 60, 64, 65, 69, 74, 72, 69, 67, 64, rest,
              74, 74, 72, 69, 72, 67, 64, 67, 69, 73, 76, 73, 74, rest, 62, rest},
             270, 0.36f, 0.1f),
        phrase(pluck, 0, 300,
             {rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, 61,
              rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, 61},
             250, 0.3f),
        {{.voice = snare, .atMs = 7 * barMs + 900, .pitch = 98, .lengthMs = 120, .gain = 0.2f}},
    });
    for (int i = 0; i < 8; ++i) {
        auto bar = oomPah(barMs * static_cast<float>(i), bars[i].triad, bars[i].root, bars[i].fifth);
        notes.insert(notes.end(), bar.begin(), bar.end());
    }
    return {.name = "SoundPRBonus", .lengthMs = static_cast<int>(8 * barMs), .looping = true, .level = 0.3f,
            .reverb = 0.15f, .notes = notes};
}

// Free games over: the shanty's last line, slower, ending bright in D major
// with the ship's bell.
SoundRecipe bonusEnd() {
    return {.name = "SoundPRBonusEnd", .lengthMs = 5200, .level = 0.48f, .reverb = 0.3f,
            .notes = join({
                phrase(brass, 0, 400, {74, 72, 69, 65, 67, 64, 61, 64}, 370, 0.4f),
                phrase(pluck, 0, 800, {50, 48, 45, 45}, 700, 0.45f),
                chord(brass, 3200, {50, 62, 66, 69, 74}, 1900, 0.25f),
                {{.voice = pluck, .atMs = 3200, .pitch = 38, .lengthMs = 1500, .gain = 0.5f},
                 {.voice = snare, .atMs = 3200, .pitch = 96, .lengthMs = 250, .gain = 0.35f},
                 shipsBell(3200, 81, 0.4f), shipsBell(3600, 81, 0.35f), shipsBell(4000, 81, 0.3f)},
                melody(chime, 3300, 80, {86, 90, 93, 98}, 1500, 0.18f),
                splash(4600, 0.25f),
            })};
}

// The base game's music: a jig in D minor as the ship rides the swell.
// Horns carry the tune over a bass on the bar's two beats and chords on
// the quavers between, a soft snare and the ship's bell; sixteen bars of
// 6/8 counted in quavers at 240 (24 s).
SoundRecipe baseMusic() {
    MusicScore music(240, 6);
    struct Bar {
        const char* chord;
        const char* bass;
    };
    const Bar bars[] = {
        {"D4+F4+A4", "D2:3 A1:3"}, {"D4+F4+A4", "D2:3 A1:3"}, {"C4+E4+G4", "C2:3 G1:3"}, {"C4+E4+G4", "C2:3 G1:3"},
        {"D4+F4+A4", "D2:3 A1:3"}, {"D4+F4+A4", "D2:3 F2:3"}, {"C4+E4+A4", "A1:3 E2:3"}, {"C#4+E4+A4", "A1:3 C#2:3"},
        {"D4+F4+A4", "D2:3 A1:3"}, {"C4+F4+A4", "F2:3 C2:3"}, {"C4+E4+G4", "C2:3 G1:3"}, {"C4+E4+A4", "A1:3 E2:3"},
        {"D4+F4+Bb4", "Bb1:3 F2:3"}, {"C4+E4+G4", "C2:3 G1:3"}, {"C#4+E4+A4", "A1:3 E2:3"}, {"D4+F4+A4", "D2:3 A1:3"},
    };
    for (int bar = 0; bar < 16; ++bar) {
        const auto at = static_cast<float>(bar * 6);
        const std::string chord = bars[bar].chord;
        music.play(marimba, at, "r:1 " + chord + ":1 " + chord + " r " + chord + " " + chord, 0.12f, 0.3f, 0.8f);
        music.play(pluck, at, bars[bar].bass, 0.45f, 0, 0.8f);
    }
    music.play(brass, 0,
               "A4:2 D5:1 D5:2 E5:1 | F5:2 E5:1 D5:3 | C5:2 E5:1 G5:2 E5:1 | C5:3 r:3 | A4:2 D5:1 F5:2 A5:1 |"
               "G5:2 F5:1 E5:3 | E5:2 C5:1 A4:2 C5:1 | C#5:3 r:3 | D5:2 F5:1 A5:2 F5:1 | C5:2 F5:1 A5:3 |"
               "G5:2 E5:1 C5:2 E5:1 | A4:3 C5:3 | D5:2 Bb4:1 D5:2 F5:1 | E5:2 C5:1 G5:3 | E5:2 C#5:1 A4:2 C#5:1 |"
               "D5:6",
               0.2f, -0.15f, 0.85f);
    const Note snareHit{.voice = snare, .pitch = 98, .lengthMs = 110, .gain = 0.08f, .pan = 0.15f};
    music.rhythm(snareHit, 0, 1, "...x.o", 16);
    const Note kick{.voice = thump, .pitch = 38, .lengthMs = 200, .gain = 0.25f, .glide = -5};
    music.rhythm(kick, 0, 1, "x..o..", 16);
    for (float at : {0.0f, 48.0f}) {
        music.add({.voice = bell, .pitch = 81, .lengthMs = 1100, .gain = 0.14f, .pan = -0.4f}, at);
        music.add({.voice = bell, .pitch = 81, .lengthMs = 1100, .gain = 0.11f, .pan = -0.4f}, at + 2);
    }
    return music.recipe("SoundPirranoMusic", 16, 0.28f, 0.25f);
}

}  // namespace

std::vector<SoundRecipe> Pirrano::sounds() {
    return {baseMusic(), bonusSlot1(), bonusSlot2(), slot5And7(), slot6(),      slot9(),      pirateLeavesShip(),
            shark(),      chestWin(),   pirateSwim(), boatMove(), bonusMusic(), bonusEnd()};
}

}  // namespace qs
