// Sounds that every page shares: reels, take, gamble, win chimes and rings,
// panel clicks and the drumroll. Pitches are note numbers (60 = C4); most
// melodies keep to C major so that sounds which overlap agree.

#include "art/sounds/score.h"
#include "art/sounds/sound_recipes.h"

namespace qs {
namespace {

using namespace score;
using enum Voice;

// Reels turning: a soft rumble, one tick per reel in turn every 40 ms and a
// plucked bass figure, all repeating every second.
SoundRecipe reeling() {
    // The figures fill the 1000 ms loop in whole steps: 4 thumps 250 ms apart, 5 ticks per reel
    // 200 ms apart and 4 bass notes 250 ms apart. Change one spacing and its repeat count must
    // change too, or the rhythm stumbles where the loop starts again.
    std::vector<Note> notes = {
        {.voice = rumble, .pitch = 54, .lengthMs = 1060, .gain = 0.35f},
        {.voice = thump, .pitch = 40, .lengthMs = 70, .gain = 0.35f, .glide = -5, .repeat = 4, .everyMs = 250},
    };
    // The reels start at 0, 40, 80, 120 and 160 ms and reel 0 comes round again at 200, so the
    // ticks run evenly. Pan goes from -0.6 to 0.6 with the reel, pitch from 99 to 103.
    for (int reel = 0; reel < 5; ++reel) {
        notes.push_back({.voice = click, .atMs = 40.0f * reel, .pitch = 99.0f + reel, .lengthMs = 14,
                         .gain = 0.45f, .pan = -0.6f + 0.3f * reel, .repeat = 5, .everyMs = 200});
    }
    auto bass = melody(pluck, 0, 250, {48, 55, 52, 55}, 240, 0.3f);
    notes.insert(notes.end(), bass.begin(), bass.end());
    return {.name = "SoundReeling", .lengthMs = 1000, .looping = true, .level = 0.3f, .reverb = 0.1f, .notes = notes};
}

// The marimba note comes 5 ms after the thump and click and ends last, at 225 ms of the 260.
SoundRecipe stopSpin() {
    return {.name = "SoundStopSpin", .lengthMs = 260, .level = 0.45f, .reverb = 0.1f,
            .notes = {{.voice = thump, .pitch = 45, .lengthMs = 130, .gain = 1.0f, .glide = -7},
                      {.voice = click, .pitch = 96, .lengthMs = 16, .gain = 0.5f},
                      {.voice = marimba, .atMs = 5, .pitch = 79, .lengthMs = 220, .gain = 0.3f}}};
}

// Waiting for take or gamble: a slow chime arpeggio over two soft chords.
SoundRecipe wait() {
    // The chime melody must stay the first part, as the panning below counts on its eight notes
    // being at the front. Eight steps of 400 ms make the 3200 ms loop, and the two chords overlap
    // by 100 ms so that no gap opens between them.
    auto notes = join({
        melody(chime, 0, 400, {72, 76, 79, 84, 81, 79, 76, 74}, 900, 0.5f),
        chord(pad, 0, {60, 64, 67}, 1700, 0.22f),
        chord(pad, 1600, {60, 65, 69}, 1700, 0.22f),
    });
    // Only the chimes alternate between the sides; the chord notes from index 8 on keep the pans
    // that chord gave them.
    for (std::size_t i = 0; i < 8; ++i) notes[i].pan = (i % 2 == 0) ? -0.3f : 0.3f;
    return {.name = "SoundWait", .lengthMs = 3200, .looping = true, .level = 0.3f, .reverb = 0.3f, .notes = notes};
}

// Count-up ticking: bright coin ticks, four to a loop.
SoundRecipe takeTicks(const char* name, float stepMs, float basePitch) {
    auto notes = melody(chime, 0, stepMs, {basePitch, basePitch + 3, basePitch, basePitch + 5}, stepMs * 1.5f, 0.6f);
    // The count is taken before the loop because each pass appends a click; testing against
    // notes.size() would never end.
    const std::size_t ticks = notes.size();
    for (std::size_t i = 0; i < ticks; ++i) {
        notes[i].pan = (i % 2 == 0) ? -0.2f : 0.2f;
        notes.push_back({.voice = click, .atMs = notes[i].atMs, .pitch = 104, .lengthMs = 8, .gain = 0.25f});
    }
    // The length follows the four steps: 120 ms gives a 480 ms loop, 60 ms gives 240.
    return {.name = name, .lengthMs = static_cast<int>(stepMs * 4), .looping = true, .level = 0.32f,
            .reverb = 0.05f, .notes = notes};
}

// The plucks start at 150, 210, 270 and 330 ms, while the whoosh is still sounding, and the last
// ends at 680 ms, inside the 700.
SoundRecipe showGamble() {
    return {.name = "SoundShowGamble", .lengthMs = 700, .level = 0.45f, .reverb = 0.2f,
            .notes = join({{{.voice = whoosh, .pitch = 84, .lengthMs = 350, .gain = 0.6f}},
                           melody(pluck, 150, 60, {72, 76, 79, 84}, 350, 0.7f)})};
}

// One card flick; as a loop the cards flick past five times a second.
SoundRecipe changeCard() {
    // The flick takes the first half of the 180 ms and the rest stays empty, which keeps one card
    // apart from the next when looped.
    return {.name = "SoundChangeCard", .lengthMs = 180, .looping = true, .level = 0.4f, .reverb = 0,
            .notes = {{.voice = flick, .pitch = 88, .lengthMs = 90, .gain = 1.0f},
                      {.voice = click, .pitch = 104, .lengthMs = 8, .gain = 0.4f}}};
}

// Double-up step won: the higher the step, the longer the rising figure.
SoundRecipe gambleWin(int step) {
    // The step indexes this table directly, so it must lie in 0 to 5; a longer ladder needs more
    // pitches here first.
    static constexpr float run[] = {67, 72, 76, 79, 84, 88};
    std::vector<Note> notes;
    const float stepMs = 80;
    for (int i = 0; i <= step; ++i) {
        float at = stepMs * static_cast<float>(i);
        notes.push_back({.voice = pluck, .atMs = at, .pitch = run[i], .lengthMs = 320, .gain = 0.6f});
        notes.push_back({.voice = chime, .atMs = at, .pitch = run[i] + 12, .lengthMs = 320, .gain = 0.3f});
    }
    // This is the start of the run's last note, not its end, so the closing chord lands together
    // with the top note.
    float end = stepMs * static_cast<float>(step);
    auto final = chord(chime, end, {run[step], run[step] + 4, run[step] + 7}, 420.0f + 100.0f * step, 0.35f);
    notes.insert(notes.end(), final.begin(), final.end());
    // The chord ends 50 ms before the sound does at every step. For step 2 it starts at 160 ms and
    // lasts 620, ending at 780 of 830 ms.
    return {.name = "SoundGambleWin" + std::to_string(step), .lengthMs = static_cast<int>(end + 470 + 100 * step),
            .level = 0.5f, .reverb = 0.2f, .notes = notes};
}

// With two chimes, spread puts the first at -0.35 and the second at 0.35. The second ends at 560
// ms, so a longer note needs a longer sound.
SoundRecipe win0() {
    return {.name = "SoundWin0", .lengthMs = 579, .level = 0.45f, .reverb = 0.15f,
            .notes = join({spread(melody(chime, 0, 110, {79, 84}, 450, 0.7f), 0.35f),
                           {{.voice = marimba, .pitch = 72, .lengthMs = 400, .gain = 0.4f}}})};
}

// The marimba doubles the chimes an octave lower on the same 100 ms steps; the last chime ends at
// 720 ms.
SoundRecipe win1() {
    return {.name = "SoundWin1", .lengthMs = 743, .level = 0.47f, .reverb = 0.15f,
            .notes = join({spread(melody(chime, 0, 100, {76, 79, 84}, 520, 0.7f), 0.4f),
                           melody(marimba, 0, 100, {64, 67, 72}, 400, 0.35f)})};
}

// The fifth pluck starts at 360 ms, and the chord and bell follow one 100 ms breath later. The
// bell ends last, at 1660 ms.
SoundRecipe win2() {
    return {.name = "SoundWin2", .lengthMs = 1718, .level = 0.5f, .reverb = 0.2f,
            .notes = join({spread(melody(pluck, 0, 90, {72, 76, 79, 84, 88}, 450, 0.6f), 0.5f),
                           chord(chime, 460, {84, 88, 91}, 1180, 0.45f),
                           {{.voice = bell, .atMs = 460, .pitch = 72, .lengthMs = 1200, .gain = 0.3f}}})};
}

// The biggest plain win: a horn fanfare, a chime cascade and a ringing chord.
SoundRecipe win3() {
    // The parts are timed by hand to meet. Fifteen snare strokes 40 ms apart fill the 600 ms
    // before the first long horn note, each long horn note starts as the one before ends (600,
    // 1300, 1700), and everything at 2300 starts as the last of them stops. Moving one start means
    // moving those after it.
    return {.name = "SoundWin3", .lengthMs = 4330, .level = 0.55f, .reverb = 0.25f,
            .notes = join({
                {{.voice = snare, .pitch = 100, .lengthMs = 80, .gain = 0.25f, .repeat = 15, .everyMs = 40,
                  .gainStep = 1.04f}},
                melody(brass, 0, 200, {67, 67, 67}, 180, 0.55f),
                {{.voice = brass, .atMs = 600, .pitch = 72, .lengthMs = 700, .gain = 0.6f},
                 {.voice = brass, .atMs = 1300, .pitch = 76, .lengthMs = 400, .gain = 0.6f},
                 {.voice = brass, .atMs = 1700, .pitch = 79, .lengthMs = 600, .gain = 0.6f}},
                chord(brass, 2300, {60, 64, 67, 72}, 1700, 0.35f),
                spread(melody(chime, 2300, 80, {84, 86, 88, 91, 93, 96, 98, 100, 103, 105, 108}, 500, 0.3f), 0.6f),
                {{.voice = bell, .atMs = 2300, .pitch = 72, .lengthMs = 1950, .gain = 0.4f},
                 {.voice = snare, .atMs = 2300, .pitch = 98, .lengthMs = 300, .gain = 0.5f}},
            })};
}

// A ring: a bell struck fast on two alternating pitches, as a mechanical
// bell rings; bigger rings last longer and end on a struck chord.
std::vector<Note> ringing(float lengthMs, float gain) {
    // The length limits the strikes, not their ringing out: 900 ms gives 7 strikes per bell, the
    // last at 780 ms, still sounding until 1000. Callers therefore need a longer sound than the
    // length they pass, and a length under 120 gives no strike at all.
    int strikes = static_cast<int>(lengthMs / 120.0f);
    // The second bell starts half a period late, so the two together strike every 60 ms.
    return {{.voice = bell, .pitch = 88, .lengthMs = 220, .gain = gain, .pan = -0.25f, .repeat = strikes,
             .everyMs = 120, .gainStep = 0.985f},
            {.voice = bell, .atMs = 60, .pitch = 91, .lengthMs = 220, .gain = gain * 0.85f, .pan = 0.25f,
             .repeat = strikes, .everyMs = 120, .gainStep = 0.985f}};
}

SoundRecipe ring0() {
    return {.name = "SoundRing0", .lengthMs = 1136, .level = 0.42f, .reverb = 0.2f, .notes = ringing(900, 0.6f)};
}

// The chord enters at 1900 ms while the last strike, at 1740, still rings until 1960, so no gap is
// heard between them.
SoundRecipe ring1() {
    return {.name = "SoundRing1", .lengthMs = 2591, .level = 0.45f, .reverb = 0.2f,
            .notes = join({ringing(1900, 0.6f), chord(bell, 1900, {76, 84, 88}, 650, 0.45f)})};
}

// The chime run starts during the ringing; its last note and the last bell strike both end at 2800
// ms, 100 ms into the closing chord.
SoundRecipe ring2() {
    return {.name = "SoundRing2", .lengthMs = 3569, .level = 0.48f, .reverb = 0.25f,
            .notes = join({ringing(2650, 0.6f),
                           melody(chime, 2100, 50, {84, 88, 91, 96, 100, 103, 108}, 400, 0.3f),
                           chord(bell, 2700, {72, 79, 84, 88}, 820, 0.45f)})};
}

SoundRecipe bet() {
    return {.name = "SoundBet", .lengthMs = 140, .level = 0.4f, .reverb = 0.05f,
            .notes = {{.voice = pluck, .pitch = 84, .lengthMs = 115, .gain = 0.7f},
                      {.voice = click, .pitch = 100, .lengthMs = 10, .gain = 0.3f}}};
}

SoundRecipe info() {
    return {.name = "SoundInfo", .lengthMs = 450, .level = 0.4f, .reverb = 0.15f,
            .notes = join({melody(marimba, 0, 90, {79, 84}, 340, 0.7f),
                           {{.voice = whoosh, .pitch = 90, .lengthMs = 200, .gain = 0.25f}}})};
}

// The fixed 520 ms suits four pitches, the last pluck running from 210 to 510 ms. A fifth would
// last until 580, past the end, so the length would have to grow with it.
SoundRecipe autoplay(const char* name, std::initializer_list<float> pitches) {
    return {.name = name, .lengthMs = 520, .level = 0.42f, .reverb = 0.15f,
            .notes = join({melody(pluck, 0, 70, pitches, 300, 0.6f), melody(marimba, 0, 70, pitches, 250, 0.3f)})};
}

// A snare roll, hands alternating every 30 ms, with a soft low drum twice a loop.
SoundRecipe drumroll() {
    // Each hand plays 20 strokes 60 ms apart and the drum 2 strokes 600 ms apart, both exactly
    // 1200 ms. The second hand's last stroke runs from 1170 to 1260 ms, past the loop's end.
    return {.name = "SoundDrumroll", .lengthMs = 1200, .looping = true, .level = 0.33f, .reverb = 0.15f,
            .notes = {{.voice = snare, .pitch = 100, .lengthMs = 90, .gain = 0.5f, .pan = -0.15f, .repeat = 20,
                       .everyMs = 60},
                      {.voice = snare, .atMs = 30, .pitch = 101, .lengthMs = 90, .gain = 0.42f, .pan = 0.15f,
                       .repeat = 20, .everyMs = 60},
                      {.voice = thump, .pitch = 43, .lengthMs = 300, .gain = 0.3f, .glide = -3, .repeat = 2,
                       .everyMs = 600}}};
}

// A big win's celebration: a snare roll swelling into a horn fanfare over a
// shower of coins, a ringing chord at the end; the bigger the win, the
// longer the fanfare climbs (big, mega, epic: 1 to 3).
SoundRecipe bigWinFanfare(const char* name, int level) {
    // The climb lasts 700, 1400 or 2100 ms for levels 1 to 3, and the ending, the snare count and
    // the total length all follow from it.
    const float climb = 700.0f * static_cast<float>(level);
    std::vector<Note> notes = {
        {.voice = snare, .pitch = 100, .lengthMs = 80, .gain = 0.2f, .repeat = static_cast<int>(climb / 45),
         .everyMs = 45, .gainStep = 1.02f},
        {.voice = whoosh, .pitch = 84, .lengthMs = climb + 200, .gain = 0.25f},
    };
    static constexpr float fanfare[] = {67, 72, 76, 79, 84, 88};
    // Level 1 climbs 3 notes, level 3 climbs 5, spaced evenly so that the next step would fall on
    // the ending. The table's six pitches allow a level of at most 4.
    for (int step = 0; step < 2 + level; ++step) {
        notes.push_back({.voice = brass, .atMs = climb * static_cast<float>(step) / static_cast<float>(2 + level),
                         .pitch = fanfare[step], .lengthMs = 260, .gain = 0.5f});
    }
    // The highest note the climb reached, 76 for level 1 and 84 for level 3; the final chords are
    // built around it.
    const float top = fanfare[1 + level];
    auto ending = join({chord(brass, climb, {top - 12, top - 8, top - 5, top}, 1600, 0.35f, 0.6f),
                        chord(chime, climb, {top, top + 4, top + 7, top + 12}, 1500, 0.3f, 0.8f),
                        {{.voice = bell, .atMs = climb, .pitch = top - 12, .lengthMs = 1800, .gain = 0.4f},
                         {.voice = snare, .atMs = climb, .pitch = 98, .lengthMs = 300, .gain = 0.5f},
                         {.voice = thump, .atMs = climb, .pitch = 36, .lengthMs = 400, .gain = 0.6f, .glide = -6}}});
    notes.insert(notes.end(), ending.begin(), ending.end());
    // There are 18, 26 or 34 coins, enough at each level for the shower to go on after the final
    // chord has struck.
    const int coins = 10 + 8 * level;
    for (int coin = 0; coin < coins; ++coin) {
        // The remainders scatter the coins without a random source, so the sound is the same on
        // every run. Pitch offsets go 0, 5, 1, 6 and so on through nine values, pans -1, 0.4,
        // -0.4, 1 through eleven, and the pairing repeats only after 99 coins.
        notes.push_back({.voice = chime, .atMs = 40.0f + 75.0f * static_cast<float>(coin),
                         .pitch = 96.0f + static_cast<float>((coin * 5) % 9), .lengthMs = 160, .gain = 0.16f,
                         .pan = static_cast<float>((coin * 7) % 11) / 5.0f - 1.0f});
    }
    // The bell, the longest note of the ending, stops 100 ms before this length.
    return {.name = name, .lengthMs = static_cast<int>(climb + 1900), .level = 0.55f, .reverb = 0.25f,
            .notes = notes};
}

}  // namespace

// Names must be unique, since registerSounds and SoundBank::synthesize both throw on a repeated
// one. The order counts too: without worker threads, sounds nobody asked for are made in this
// order.
std::vector<SoundRecipe> sharedSoundRecipes() {
    std::vector<SoundRecipe> recipes = {
        reeling(), stopSpin(), wait(), takeTicks("SoundTakeSlow", 120, 96), takeTicks("SoundTakeFast", 60, 98),
        showGamble(), changeCard(), win0(), win1(), win2(), win3(), ring0(), ring1(), ring2(), bet(), info(),
        autoplay("SoundAutoStart", {72, 76, 79, 84}), autoplay("SoundAutoStop", {84, 79, 76, 72}), drumroll(),
    };
    for (int step = 1; step <= 5; ++step) recipes.push_back(gambleWin(step));
    recipes.push_back(bigWinFanfare("SoundBigWin", 1));
    recipes.push_back(bigWinFanfare("SoundMegaWin", 2));
    recipes.push_back(bigWinFanfare("SoundEpicWin", 3));
    return recipes;
}

}  // namespace qs
