#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/sounds/sound_recipe.h"

namespace qs {

// Music written in beats at a tempo and turned into the notes of a looping
// recipe. Tunes are text, so a part reads like a lead sheet:
//
//   "C5:1 E5:0.5 G5 | A5:2 r:1 C5+E5+G5:4"
//
// A token is a note name (C, D, E, F, G, A, B; # or b; the octave, C4 = 60),
// several joined by + for a chord, or r for a rest, with an optional :beats
// (the note's length; without it the previous token's). Bar lines | are for
// the reader. Throws std::invalid_argument naming a token it cannot read.
class MusicScore {
public:
    MusicScore(float beatsPerMinute, int beatsPerBar);

    float msAt(float beat) const { return beat * beatMs; }
    float barMs() const { return beatMs * static_cast<float>(beatsPerBar); }

    // Plays a tune from a beat: each note sounds `sustain` times its written
    // length (percussive voices decay over that time), at `gain`, placed at `pan`.
    void play(Voice voice, float atBeat, std::string_view tune, float gain, float pan = 0, float sustain = 1);
    // The same tune once a bar for `bars` bars from the bar `fromBar`.
    void everyBar(Voice voice, int fromBar, int bars, std::string_view tune, float gain, float pan = 0,
                  float sustain = 1);
    // Hits of one note on a grid of stepBeats from a beat, one character a
    // step: X an accent, x a hit, o a soft hit, anything else a rest. The
    // pattern repeats `times` times.
    void rhythm(const Note& hit, float atBeat, float stepBeats, std::string_view pattern, int times = 1);
    void add(Note note, float atBeat);

    // The finished loop of `bars` bars.
    SoundRecipe recipe(std::string name, int bars, float level, float reverb, float echoMs = 0,
                       float echoFeedback = 0.3f) const;

    const std::vector<Note>& notes() const { return written; }

private:
    float beatMs;
    int beatsPerBar;
    std::vector<Note> written;
};

// A note name ("C4", "F#5", "Bb3") as a note number; throws std::invalid_argument.
float noteNumber(std::string_view name);

}  // namespace qs
