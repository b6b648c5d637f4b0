#pragma once

#include <cstdint>

#include "art/sounds/sound_recipe.h"
#include "art/sounds/stereo_buffer.h"

namespace qs {

// Adds one note (a single occurrence; repeats are the caller's) into `out`,
// starting at note.atMs. What would sound past the buffer's end is dropped.
// `seed` drives the noise voices.
void renderNote(const Note& note, std::uint32_t seed, StereoBuffer& out);

}  // namespace qs
