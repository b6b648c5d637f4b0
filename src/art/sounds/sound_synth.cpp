/*
 * Turns a recipe into a finished sound. Each note is spread into its repeats and mixed into one
 * float buffer; echo and reverb then run over the whole mix. A looping sound is rendered with
 * extra room at the end, which foldLoop wraps back, while a one-shot is faded out.
 */
#include "art/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "art/sounds/sound_effects.h"
#include "art/sounds/voices.h"

namespace qs {
namespace {

constexpr float oneShotFadeMs = 25;

// FNV-1a hash of the name, the base seed of the noise voices: the same name gives the same noise,
// and renaming a recipe changes it.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

Note occurrence(const Note& note, int index) {
    Note one = note;
    one.atMs = note.atMs + note.everyMs * static_cast<float>(index);
    one.pitch = note.pitch + note.pitchStep * static_cast<float>(index);
    one.gain = note.gain * std::pow(note.gainStep, static_cast<float>(index));
    return one;
}

// How long a looping sound keeps sounding past its loop length, so that the
// fold can wrap all of it round.
float loopOverhangMs(const SoundRecipe& recipe) {
    float lastEnd = 0;
    for (const Note& note : recipe.notes) {
        float start = note.atMs + note.everyMs * static_cast<float>(std::max(0, note.repeat - 1));
        lastEnd = std::max(lastEnd, start + note.lengthMs);
    }
    float overhang = std::max(0.0f, lastEnd - static_cast<float>(recipe.lengthMs));
    if (recipe.echoMs > 0 && recipe.echoFeedback > 0 && recipe.echoFeedback < 1) {
        // Counts the repeats until the echo is below a thousandth: with feedback 0.3 the quotient
        // 5.7 rounds up to 6, so a 200 ms echo adds 1200 ms.
        overhang += recipe.echoMs * std::ceil(std::log(1e-3f) / std::log(recipe.echoFeedback));
    }
    if (recipe.reverb > 0) overhang += reverbTailMs;
    return overhang;
}

}  // namespace

StereoBuffer renderRecipe(const SoundRecipe& recipe) {
    std::size_t lengthFrames = framesForMs(recipe.lengthMs);
    float overhangMs = recipe.looping ? loopOverhangMs(recipe) : 0.0f;
    StereoBuffer buffer(lengthFrames + framesForMs(overhangMs));
    std::uint32_t seed = nameHash(recipe.name);
    for (std::size_t n = 0; n < recipe.notes.size(); ++n) {
        const Note& note = recipe.notes[n];
        for (int k = 0; k < note.repeat; ++k) {
            // Note and repeat index both enter the seed, so the strokes of a run don't repeat
            // identical noise.
            renderNote(occurrence(note, k), seed + static_cast<std::uint32_t>(n * 7919 + k * 104729), buffer);
        }
    }
    addEcho(buffer, recipe.echoMs, recipe.echoFeedback);
    addReverb(buffer, recipe.reverb);
    if (recipe.looping) {
        foldLoop(buffer, lengthFrames);
    } else {
        fadeOutEnd(buffer, oneShotFadeMs);
    }
    // Levelling comes last because the effects and the fold change the peak.
    normalizePeak(buffer, recipe.level);
    return buffer;
}

SoundDataPtr synthesizeSound(const SoundRecipe& recipe) {
    auto sound = std::make_shared<SoundData>();
    sound->name = recipe.name;
    sound->samples = toPcm16(renderRecipe(recipe));
    return sound;
}

}  // namespace qs
