#pragma once

#include <initializer_list>
#include <vector>

#include "art/sounds/sound_recipe.h"

namespace qs {

// Small builders that keep the recipe tables readable.
namespace score {

// A pitch that leaves its step of a phrase silent.
inline constexpr float rest = 0;

// One note per pitch, stepMs apart.
std::vector<Note> melody(Voice voice, float atMs, float stepMs, std::initializer_list<float> pitches,
                         float lengthMs, float gain, float pan = 0);

// The same, where a `rest` leaves its step silent.
std::vector<Note> phrase(Voice voice, float atMs, float stepMs, std::initializer_list<float> pitches,
                         float lengthMs, float gain, float pan = 0);

// All pitches at once, spread across the stereo field by up to `spread`.
std::vector<Note> chord(Voice voice, float atMs, std::initializer_list<float> pitches, float lengthMs,
                        float gain, float spread = 0.5f);

std::vector<Note> join(std::initializer_list<std::vector<Note>> parts);

// The notes placed across the stereo field in turn, from -width (left) to
// width (right), so a run of chimes travels between the speakers.
std::vector<Note> spread(std::vector<Note> notes, float width);

}  // namespace score
}  // namespace qs
