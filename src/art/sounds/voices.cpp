/*
 * Synthesises single notes. renderNote makes a mono buffer as long as the note, fills it by one of
 * two routes and mixes it into the stereo output. Tonal voices take partials and edge times from
 * toneShape, add up decaying sine waves and get their ends ramped. Noise voices send seeded noise
 * through a filter and multiply it by an envelope. Neither route applies the note's gain or pan,
 * which is left to mixInto.
 */
#include "art/sounds/voices.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "art/sounds/filters.h"

namespace qs {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// A partial of a tonal voice: its frequency as a multiple of the note's, its
// share of the level, and how far it falls over the note's length.
struct Partial {
    float ratio;
    float amplitude;
    float dropDb;
};

struct ToneShape {
    std::span<const Partial> partials;
    float attackMs;
    float releaseMs;
};

constexpr Partial chimePartials[] = {
    {1.0f, 1.0f, 60}, {2.0f, 0.32f, 75}, {3.0f, 0.16f, 90}, {4.16f, 0.08f, 110}, {5.43f, 0.05f, 130}};
// The close pair 1 / 1.003 beats slowly, which gives a bell its shimmer.
constexpr Partial bellPartials[] = {
    {0.5f, 0.25f, 45},  {1.0f, 1.0f, 55},    {1.003f, 0.6f, 55}, {1.19f, 0.35f, 65}, {1.5f, 0.3f, 70},
    {2.0f, 0.35f, 75},  {2.52f, 0.15f, 90},  {3.01f, 0.12f, 100}, {4.17f, 0.07f, 120}};
constexpr Partial marimbaPartials[] = {{1.0f, 1.0f, 60}, {3.93f, 0.22f, 110}, {9.2f, 0.05f, 160}};
constexpr Partial pluckPartials[] = {{1, 1.0f, 50},  {2, 0.45f, 62}, {3, 0.22f, 75},
                                     {4, 0.12f, 88}, {5, 0.07f, 100}, {6, 0.04f, 115}};
// Horn: a full harmonic series whose upper partials dim as the note is held.
constexpr Partial brassPartials[] = {{1, 1.0f, 3},   {2, 0.7f, 5},   {3, 0.5f, 7},   {4, 0.36f, 9},
                                     {5, 0.25f, 11}, {6, 0.17f, 13}, {7, 0.11f, 15}, {8, 0.07f, 17}};
// The close pairs beat slowly: at 440 Hz, ratios 1 and 1.004 lie 1.76 Hz apart, so a held chord
// wavers gently.
constexpr Partial padPartials[] = {{1.0f, 1.0f, 3},    {1.004f, 0.7f, 3}, {2.0f, 0.3f, 6},
                                   {2.006f, 0.2f, 6},  {3.0f, 0.1f, 9},   {4.0f, 0.04f, 12}};
constexpr Partial blipPartials[] = {{1.0f, 1.0f, 40}, {2.0f, 0.12f, 60}};
constexpr Partial thumpPartials[] = {{1.0f, 1.0f, 50}, {1.5f, 0.3f, 80}, {2.3f, 0.1f, 100}};

ToneShape toneShape(Voice voice) {
    switch (voice) {
    case Voice::chime: return {chimePartials, 1.5f, 8};
    case Voice::bell: return {bellPartials, 1.0f, 20};
    case Voice::marimba: return {marimbaPartials, 2.0f, 10};
    case Voice::pluck: return {pluckPartials, 1.0f, 10};
    case Voice::brass: return {brassPartials, 28.0f, 70};
    case Voice::pad: return {padPartials, 400.0f, 600};
    case Voice::blip: return {blipPartials, 1.5f, 10};
    default: return {thumpPartials, 1.0f, 10};
    }
}

// A glide moves one way, so the highest pitch is at one of its ends. The limit is 19845 Hz;
// partials beyond half the sample rate would fold back as false lower tones. One that starts at
// 12000 Hz with a glide of 12 would end at 24000 Hz and is left out for the whole note.
bool isAudible(float hz, const Note& note) {
    float endHz = hz * std::exp2(note.glide / 12.0f);
    return std::max(hz, endHz) < StereoBuffer::sampleRate * 0.45f;
}

// Steady partials each rotate a phasor. They advance in fixed groups of
// eight lanes (unused lanes stay at zero), which the compiler turns into
// vector arithmetic; a single partial at a time would wait on its own chain.
void addSteadyPartials(std::span<const Partial> partials, const Note& note, std::span<float> mono) {
    constexpr std::size_t lanes = 8;
    for (std::size_t first = 0; first < partials.size(); first += lanes) {
        float re[lanes] = {}, im[lanes] = {}, stepRe[lanes] = {}, stepIm[lanes] = {};
        for (std::size_t p = 0; p < lanes && first + p < partials.size(); ++p) {
            const Partial& partial = partials[first + p];
            float hz = pitchToHz(note.pitch) * partial.ratio;
            if (!isAudible(hz, note)) continue;
            double decay = decayFactor(partial.dropDb, mono.size());
            double omega = twoPi * hz / StereoBuffer::sampleRate;
            // With re at 0 and im at full amplitude the wave starts at its crest; the attack in
            // applyEdges is what brings the first sample to zero.
            im[p] = partial.amplitude;
            // Rotation and decay share one complex factor, so a single multiplication per sample
            // both turns the phasor and shrinks it.
            stepRe[p] = static_cast<float>(decay * std::cos(omega));
            stepIm[p] = static_cast<float>(decay * std::sin(omega));
        }
        for (float& sample : mono) {
            // a balanced sum keeps the additions independent of each other
            sample += ((im[0] + im[1]) + (im[2] + im[3])) + ((im[4] + im[5]) + (im[6] + im[7]));
            for (std::size_t p = 0; p < lanes; ++p) {
                float nextRe = re[p] * stepRe[p] - im[p] * stepIm[p];
                im[p] = re[p] * stepIm[p] + im[p] * stepRe[p];
                re[p] = nextRe;
            }
        }
    }
}

// A gliding partial steps a phase whose increment grows by a constant ratio.
void addGlidingPartial(const Partial& partial, const Note& note, std::span<float> mono) {
    float hz = pitchToHz(note.pitch) * partial.ratio;
    if (!isAudible(hz, note)) return;
    double decay = decayFactor(partial.dropDb, mono.size());
    double omega = twoPi * hz / StereoBuffer::sampleRate;
    // Applied once per sample, this completes the glide over the note: 12 semitones across 8820
    // samples is a factor of about 1.00008 each time, doubling the frequency in all. Factors this
    // close to 1 need double precision.
    double growth = std::exp2(note.glide / 12.0 / static_cast<double>(mono.size()));
    double amplitude = partial.amplitude;
    double phase = 0;
    for (float& sample : mono) {
        sample += static_cast<float>(amplitude * std::sin(phase));
        phase += omega;
        omega *= growth;
        amplitude *= decay;
    }
}

void addPartials(std::span<const Partial> partials, const Note& note, std::span<float> mono) {
    if (note.glide == 0) {
        addSteadyPartials(partials, note, mono);
        return;
    }
    for (const Partial& partial : partials) addGlidingPartial(partial, note, mono);
}

// Linear attack, raised-cosine release: no clicks at either end.
void applyEdges(std::span<float> mono, float attackMs, float releaseMs) {
    // Each ramp gets at most half the note, so the two never overlap: a 600 ms pad, with 400 ms
    // attack and 600 ms release in its shape, gets 300 ms for each.
    std::size_t attack = std::min(framesForMs(attackMs), mono.size() / 2);
    std::size_t release = std::min(framesForMs(releaseMs), mono.size() / 2);
    for (std::size_t i = 0; i < attack; ++i) mono[i] *= static_cast<float>(i) / static_cast<float>(attack);
    for (std::size_t i = 0; i < release; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(release);
        mono[mono.size() - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    }
}

void renderTone(const Note& note, std::span<float> mono) {
    ToneShape shape = toneShape(note.voice);
    addPartials(shape.partials, note, mono);
    applyEdges(mono, shape.attackMs, shape.releaseMs);
}

float fallingTo(float dropDb, float t) { return std::pow(10.0f, -dropDb * t / 20.0f); }

// Multiplies by envelope(t), t in [0, 1) over the span; the envelope is
// evaluated every 32 samples and interpolated in between.
template <typename Envelope>
void applyEnvelope(std::span<float> mono, Envelope envelope) {
    constexpr std::size_t block = 32;
    float scale = 1.0f / static_cast<float>(mono.size());
    for (std::size_t start = 0; start < mono.size(); start += block) {
        std::size_t end = std::min(start + block, mono.size());
        // Each block evaluates its start afresh, so rounding in the steps doesn't build up over a
        // long note. The last block also asks for the envelope at about t = 1, where it must be
        // finite.
        float from = envelope(static_cast<float>(start) * scale);
        float to = envelope(static_cast<float>(end) * scale);
        float step = (to - from) / static_cast<float>(end - start);
        for (std::size_t i = start; i < end; ++i, from += step) mono[i] *= from;
    }
}

// Filtered noise whose cutoff moves from startHz to endHz, shaped by `envelope`.
template <typename Envelope>
void renderNoise(std::span<float> mono, std::uint32_t seed, float startHz, float endHz, float q,
                 bool lowPass, Envelope envelope) {
    NoiseSource noise(seed);
    StateVariableFilter filter;
    // The cutoff moves by an equal ratio every 16 samples, which makes the sweep even in pitch and
    // brings it to endHz at the end. Both frequencies must be above zero.
    float ratio = std::pow(endHz / startHz, 16.0f / static_cast<float>(mono.size()));
    float cutoff = startHz;
    filter.tune(cutoff, q);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        if (startHz != endHz && i % 16 == 0) {
            filter.tune(cutoff, q);
            cutoff *= ratio;
        }
        auto out = filter.process(noise.next());
        // This overwrites the span instead of adding to it, so another layer must be mixed in
        // after the call, as the snare's shell is.
        mono[i] = lowPass ? out.low : out.band;
    }
    applyEnvelope(mono, envelope);
}

void renderNoiseVoice(const Note& note, std::uint32_t seed, std::span<float> mono) {
    float hz = pitchToHz(note.pitch);
    std::size_t length = mono.size();
    float attackShare = std::min(1.0f, framesForMs(2) / static_cast<float>(length));
    switch (note.voice) {
    case Voice::click:
        renderNoise(mono, seed, hz, hz, 1.5f, false, [&](float t) {
            // A quarter of the attack is at most 22 samples, less than one 32-sample envelope
            // block, so the click in effect rises in a straight line over its first block.
            return 2.0f * fallingTo(60, t) * std::min(1.0f, t / (attackShare * 0.25f));
        });
        break;
    case Voice::snare: {
        renderNoise(mono, seed, hz, hz * 0.8f, 0.8f, false, [&](float t) {
            return 1.6f * fallingTo(60, t) * std::min(1.0f, t / attackShare);
        });
        // Pitch and glide are fixed for the body: the note's own pitch steers only the noise
        // filter, so a pitchStep leaves the drum's tone alone.
        Note body = note;
        body.pitch = 54.5f;  // the drum shell, about 185 Hz
        body.glide = -2;
        std::vector<float> shell(length, 0.0f);
        static constexpr Partial shellPartial[] = {{1.0f, 0.35f, 90}};
        addPartials(shellPartial, body, shell);
        applyEdges(shell, 1.0f, 5.0f);
        for (std::size_t i = 0; i < length; ++i) mono[i] += shell[i];
        break;
    }
    case Voice::flick:
        renderNoise(mono, seed, hz * 2.0f, hz * 0.5f, 2.0f, false, [&](float t) {
            return 2.2f * fallingTo(50, t) * std::min(1.0f, t / attackShare);
        });
        break;
    case Voice::whoosh:
        renderNoise(mono, seed, hz * 0.5f, hz * 2.0f, 1.2f, false, [](float t) {
            // The power of 0.75 brings the crest forward to about 40 % of the note, where the
            // sine's argument passes a quarter turn; squaring makes the swell leave and reach zero
            // smoothly.
            float rise = std::sin(std::numbers::pi_v<float> * std::pow(t, 0.75f));
            return 1.5f * rise * rise;
        });
        break;
    default: {  // rumble: equal-power fades so that a wrapped end crossfades evenly
        float fade = std::min(0.5f, framesForMs(60) / static_cast<float>(length));
        renderNoise(mono, seed, hz, hz, 0.7f, true, [fade](float t) {
            float in = std::min(1.0f, t / fade);
            float out = std::min(1.0f, (1.0f - t) / fade);
            return std::sin(std::numbers::pi_v<float> * 0.5f * std::min(in, out));
        });
        break;
    }
    }
}

// A new noise voice must be listed here and given a case in renderNoiseVoice. Without the first it
// sounds as a thump through toneShape's default, without the second as a rumble.
bool isTonal(Voice voice) {
    switch (voice) {
    case Voice::click:
    case Voice::snare:
    case Voice::flick:
    case Voice::whoosh:
    case Voice::rumble: return false;
    default: return true;
    }
}

// Constant-power pan into the stereo buffer, clipped to its end.
void mixInto(std::span<const float> mono, const Note& note, StereoBuffer& out) {
    std::size_t start = framesForMs(note.atMs);
    if (start >= out.frames()) return;
    // Maps pan -1 .. 1 to an angle of 0 .. 90 degrees. In the centre each side gets 0.707 of the
    // gain, and the squares of both sides add up to the same power at every position.
    float angle = (std::clamp(note.pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> * 0.25f;
    float left = std::cos(angle) * note.gain;
    float right = std::sin(angle) * note.gain;
    std::size_t count = std::min(mono.size(), out.frames() - start);
    float* frame = out.frame(start);
    for (std::size_t i = 0; i < count; ++i, frame += 2) {
        frame[0] += mono[i] * left;
        frame[1] += mono[i] * right;
    }
}

}  // namespace

void renderNote(const Note& note, std::uint32_t seed, StereoBuffer& out) {
    std::size_t length = framesForMs(note.lengthMs);
    // The steps below divide by the buffer's length, so an empty note has to stop here.
    if (length < 2 || note.gain == 0) return;
    std::vector<float> mono(length, 0.0f);
    if (isTonal(note.voice)) {
        renderTone(note, mono);
    } else {
        renderNoiseVoice(note, seed, mono);
    }
    mixInto(mono, note, out);
}

}  // namespace qs
