/*
 * Turns short lists of pitches into the flat note lists that recipes hold. Times are absolute
 * milliseconds from the sound's start, so join only concatenates and shifts nothing. Results come
 * back by value and keep their order, which lets callers address notes by index or pass a melody
 * through spread.
 */
#include "art/sounds/score.h"

#include <algorithm>

namespace qs::score {

std::vector<Note> melody(Voice voice, float atMs, float stepMs, std::initializer_list<float> pitches,
                         float lengthMs, float gain, float pan) {
    std::vector<Note> notes;
    float at = atMs;
    for (float pitch : pitches) {
        notes.push_back({.voice = voice, .atMs = at, .pitch = pitch, .lengthMs = lengthMs, .gain = gain, .pan = pan});
        at += stepMs;
    }
    return notes;
}

std::vector<Note> phrase(Voice voice, float atMs, float stepMs, std::initializer_list<float> pitches,
                         float lengthMs, float gain, float pan) {
    std::vector<Note> notes;
    float at = atMs;
    for (float pitch : pitches) {
        // The exact comparison works because rest is a constant passed through unchanged. Time
        // advances below even for a silent step.
        if (pitch != rest) {
            notes.push_back({.voice = voice, .atMs = at, .pitch = pitch, .lengthMs = lengthMs, .gain = gain, .pan = pan});
        }
        at += stepMs;
    }
    return notes;
}

std::vector<Note> chord(Voice voice, float atMs, std::initializer_list<float> pitches, float lengthMs,
                        float gain, float spread) {
    std::vector<Note> notes;
    float count = static_cast<float>(pitches.size());
    float index = 0;
    for (float pitch : pitches) {
        // Three pitches with a spread of 0.5 get -0.5, 0 and 0.5; a lone pitch stays in the
        // middle, avoiding a division by zero.
        float pan = count > 1 ? spread * (2.0f * index / (count - 1.0f) - 1.0f) : 0.0f;
        notes.push_back({.voice = voice, .atMs = atMs, .pitch = pitch, .lengthMs = lengthMs, .gain = gain, .pan = pan});
        index += 1;
    }
    return notes;
}

std::vector<Note> join(std::initializer_list<std::vector<Note>> parts) {
    std::vector<Note> notes;
    for (const auto& part : parts) notes.insert(notes.end(), part.begin(), part.end());
    return notes;
}

std::vector<Note> spread(std::vector<Note> notes, float width) {
    // Taking at least 2 keeps the divisor at 1 or more; a single note then lands at -width.
    const float last = static_cast<float>(std::max<std::size_t>(notes.size(), 2) - 1);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i].pan = width * (2.0f * static_cast<float>(i) / last - 1.0f);
    }
    return notes;
}

}  // namespace qs::score
