// The lobby's sounds: a warm lounge tune in F major under the game tiles,
// soft clicks for its buttons, and the two bits of good news it brings:
// credits bought and a free ticket ready.

#include "art/sounds/music_score.h"
#include "art/sounds/score.h"
#include "art/sounds/sound_recipes.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

// Twelve bars of swung lounge at 120 beats a minute (24 s): walking bass,
// brushes and a ride, marimba chords on the Charleston rhythm under a chime
// tune, the changes those of a standard in F.
SoundRecipe lobbyMusic() {
    MusicScore music(120, 4);
    struct Bar {
        const char* comp;  // the chord, as played on each stab
        const char* bass;  // four walking quarters
    };
    const Bar bars[] = {
        {"A3+C4+E4+F4", "F2 A2 C3 A2"},   {"F3+A3+C4+D4", "D2 F2 A2 C3"},
        {"F3+Bb3+D4+G4", "G2 A2 Bb2 B2"}, {"E3+G3+Bb3+D4", "C3 Bb2 G2 E2"},
        {"A3+C4+E4+F4", "F2 C3 A2 F2"},   {"A3+D4+F4+Bb4", "Bb1 D2 F2 A2"},
        {"G3+C4+E4+A4", "A2 E2 D2 F#2"},  {"F3+Bb3+D4+G4", "G2 D2 C2 E2"},
        {"A3+D4+F4+Bb4", "Bb1 F2 Bb2 A2"}, {"G3+C4+E4+A4", "A2 E2 A2 Ab2"},
        {"F3+Bb3+D4+G4", "G2 D2 C2 Bb1"}, {"A3+C4+D4+F4", "F2 A2 C3 E2"},
    };
    for (int bar = 0; bar < 12; ++bar) {
        const float at = static_cast<float>(bar * 4);
        const std::string chord = bars[bar].comp;
        music.play(marimba, at, chord + ":1.667 " + chord + ":2.333", 0.16f, 0.35f, 0.35f);
        music.play(pad, at, chord + ":4", 0.07f, -0.2f, 1.05f);
        music.play(pluck, at, std::string(bars[bar].bass), 0.5f, 0, 0.95f);
    }
    music.play(chime, 0,
               "A4:1.5 C5:0.5 E5:1 D5:1 | C5:1 A4:1 F4:1 r:1 | Bb4:1.5 D5:0.5 F5:1 E5:1 | D5:2 C5:1 r:1 |"
               "A4:0.5 C5:0.5 F5:1 E5:1 C5:1 | D5:1.5 F5:0.5 A5:2 | G5:1 E5:1 C5:1 A4:1 | Bb4:1 A4:1 G4:2 |"
               "D5:1.5 F5:0.5 A5:1 G5:1 | E5:1 C5:1 A4:2 | Bb4:1 D5:1 G5:1 E5:1 | F5:3 r:1",
               0.3f, -0.15f, 1.6f);
    music.play(bell, 32, "D5:1.5 F5:0.5 A5:1 G5:1 | E5:1 C5:1 A4:2 | Bb4:1 D5:1 G5:1 E5:1 | F5:3 r:1", 0.1f, 0.3f,
               1.2f);
    const Note kick{.voice = thump, .pitch = 38, .lengthMs = 220, .gain = 0.32f, .glide = -6};
    const Note brush{.voice = snare, .pitch = 96, .lengthMs = 140, .gain = 0.12f, .pan = 0.15f};
    const Note ride{.voice = click, .pitch = 105, .lengthMs = 70, .gain = 0.3f, .pan = -0.35f};
    music.rhythm(kick, 0, 0.5f, "x...o...", 12);
    music.rhythm(brush, 0, 0.5f, "..x...x.", 12);
    music.rhythm(ride, 0, 1.0f / 3, "x.ox.oX.ox.o", 12);
    return music.recipe("SoundLobbyMusic", 12, 0.3f, 0.3f);
}

// A lobby button: a soft wooden tick with a little pitch.
SoundRecipe buttonClick() {
    return {.name = "SoundClick", .lengthMs = 90, .level = 0.35f, .reverb = 0.05f,
            .notes = {{.voice = marimba, .pitch = 84, .lengthMs = 80, .gain = 0.6f},
                      {.voice = click, .pitch = 100, .lengthMs = 10, .gain = 0.4f}}};
}

// Credits bought: coins pour into the balance over a bright rising chord.
SoundRecipe packBought() {
    auto notes = join({melody(pluck, 0, 70, {65, 69, 72, 77, 81}, 500, 0.5f),
                       chord(chime, 350, {77, 81, 84, 89}, 1100, 0.35f, 0.7f),
                       {{.voice = bell, .atMs = 350, .pitch = 65, .lengthMs = 1100, .gain = 0.3f}}});
    for (int coin = 0; coin < 9; ++coin) {
        notes.push_back({.voice = chime, .atMs = 60.0f + 55.0f * static_cast<float>(coin),
                         .pitch = 96.0f + static_cast<float>((coin * 5) % 7), .lengthMs = 140, .gain = 0.18f,
                         .pan = coin % 2 == 0 ? -0.5f : 0.5f});
    }
    return {.name = "SoundPackBought", .lengthMs = 1500, .level = 0.45f, .reverb = 0.25f, .notes = notes};
}

// A free ticket is ready: two bell strokes, the second answering the first.
SoundRecipe ticketReady() {
    return {.name = "SoundTicketReady", .lengthMs = 1300, .level = 0.42f, .reverb = 0.3f,
            .notes = join({{{.voice = bell, .pitch = 81, .lengthMs = 900, .gain = 0.5f, .pan = -0.3f},
                            {.voice = bell, .atMs = 260, .pitch = 86, .lengthMs = 1000, .gain = 0.5f, .pan = 0.3f}},
                           chord(chime, 260, {77, 81, 86}, 900, 0.2f)})};
}

}  // namespace

std::vector<SoundRecipe> lobbySoundRecipes() { return {lobbyMusic(), buttonClick(), packBought(), ticketReady()}; }

}  // namespace qs
