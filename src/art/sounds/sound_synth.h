#pragma once

#include "art/sounds/sound_recipe.h"
#include "art/sounds/stereo_buffer.h"
#include "runtime/sound_data.h"

namespace qs {

// The recipe played into a float buffer, effects applied, looped or faded,
// levelled to its peak; exactly recipe.lengthMs long.
StereoBuffer renderRecipe(const SoundRecipe& recipe);

// The finished asset: renderRecipe as 16-bit PCM under the recipe's name.
SoundDataPtr synthesizeSound(const SoundRecipe& recipe);

}  // namespace qs
