#pragma once

#include <string>
#include <vector>

namespace qs {

// The instruments a sound recipe plays. Tonal voices sound the note's pitch;
// noise voices use it as the centre of their filter.
enum class Voice {
    chime,    // glockenspiel-like bar, bright and short
    bell,     // inharmonic bell with a slow shimmer
    marimba,  // soft wooden bar
    pluck,    // harp-like string
    brass,    // sustained horn for fanfares
    pad,      // slow swelling chord tone
    blip,     // pure tone; with a glide it is a water drop or a sweep
    thump,    // low knock; give it a downward glide
    click,    // very short filtered tick
    snare,    // drum stroke: noise with a small tonal body
    flick,    // card flick: a falling filtered noise burst
    whoosh,   // rising filtered noise swell
    rumble,   // steady filtered noise bed, fades in and out over 60 ms
};

// One note, or a run of `repeat` notes `everyMs` apart whose pitch moves by
// `pitchStep` and whose gain is multiplied by `gainStep` from one to the next.
struct Note {
    Voice voice = Voice::chime;
    float atMs = 0;
    float pitch = 69;        // note number, 69 = A4 = 440 Hz, fractional allowed
    float lengthMs = 200;    // how long it sounds; percussive voices decay over it
    float gain = 1;          // linear, before the sound is levelled
    float pan = 0;           // -1 left .. 1 right
    float glide = 0;         // semitones the pitch moves over the note's length
    int repeat = 1;
    float everyMs = 0;
    float pitchStep = 0;
    float gainStep = 1;
};

// A sound asset made from notes. A one-shot sound is exactly lengthMs long and
// fades out over its last 25 ms; a looping one repeats every lengthMs and
// whatever sounds past the end wraps round to the start, so it loops without
// a seam.
struct SoundRecipe {
    std::string name;        // asset name, "Sound" + stem
    int lengthMs = 500;
    bool looping = false;
    float level = 0.5f;      // peak, share of full scale (0.5 = -6 dBFS)
    float reverb = 0.15f;    // wet share 0..1
    float echoMs = 0;        // ping-pong echo delay; 0 for none
    float echoFeedback = 0.3f;
    std::vector<Note> notes;
};

}  // namespace qs
