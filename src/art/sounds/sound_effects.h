#pragma once

#include <cstdint>
#include <vector>

#include "art/sounds/stereo_buffer.h"

namespace qs {

// Ping-pong echo in place: each repeat crosses to the other side, `feedback`
// times as loud as the one before.
void addEcho(StereoBuffer& buffer, float delayMs, float feedback);

// Small-room reverb in place, `wet` of the reverberated signal added to the dry.
void addReverb(StereoBuffer& buffer, float wet);

// Longest time a reverb keeps sounding after its input stops, in ms.
constexpr float reverbTailMs = 1500;

// Folds everything from loopFrames on back onto the start (frame i adds to
// i mod loopFrames) and cuts the buffer there: the steady state of the sound
// played round and round.
void foldLoop(StereoBuffer& buffer, std::size_t loopFrames);

// Raised-cosine fade to silence over the last fadeMs.
void fadeOutEnd(StereoBuffer& buffer, float fadeMs);

// Scales to the given peak (share of full scale); a silent buffer stays silent.
void normalizePeak(StereoBuffer& buffer, float peak);

// 16-bit PCM with rounding; values beyond full scale are clamped.
std::vector<std::int16_t> toPcm16(const StereoBuffer& buffer);

}  // namespace qs
