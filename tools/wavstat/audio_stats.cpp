/*
 * Measures level, stereo, silence and spectrum figures over a stretch of decoded samples. analyse
 * clamps the stretch to the file, then hands the same frame range to the helpers, which check no
 * bounds themselves. addLevels and addBands write into the shared AudioStats, while windowLevels
 * returns a list that serves both the silence count and the optional window levels.
 */
#include "audio_stats.h"

#include <algorithm>
#include <cmath>

#include "art/sounds/filters.h"

namespace qs::wavstat {

namespace {

// The floor of -200 dB is where 1e-10 lands, so silence gives a finite figure; 0.5 gives about -6.
double toDb(double level) { return level > 1e-10 ? 20 * std::log10(level) : -200; }

// A fourth-order Butterworth low-pass (two state-variable stages with the
// Butterworth Qs), flat below its cutoff and 24 dB per octave above. The
// stages are tuned for the sound rate, so the cutoff is scaled to keep the
// same share of the file's rate.
class SteepLowPass {
public:
    SteepLowPass(double cutoffHz, int sampleRate) {
        // A file at half the sound rate has its 2000 Hz edge tuned as 4000.
        const auto scaled = static_cast<float>(cutoffHz * StereoBuffer::sampleRate / sampleRate);
        first.tune(scaled, 0.5412f);
        second.tune(scaled, 1.3066f);
    }
    float process(float sample) { return second.process(first.process(sample).low).low; }

private:
    // Both stages carry state between samples, so each filter must be fed one signal, in order.
    StateVariableFilter first;
    StateVariableFilter second;
};

struct Side {
    float left;
    float right;
};

Side frameAt(const WavFile& wav, std::size_t frame) {
    const float* sample = wav.samples.data() + frame * static_cast<std::size_t>(wav.channels);
    return {sample[0], wav.channels > 1 ? sample[1] : sample[0]};
}

void addLevels(const WavFile& wav, std::size_t first, std::size_t last, AudioStats& stats) {
    double energy = 0, side = 0, mid = 0, cross = 0, left = 0, right = 0, peak = 0;
    for (std::size_t frame = first; frame < last; ++frame) {
        const Side s = frameAt(wav, frame);
        energy += s.left * s.left + s.right * s.right;
        side += (s.left - s.right) * (s.left - s.right);
        mid += (s.left + s.right) * (s.left + s.right);
        cross += s.left * s.right;
        left += s.left * s.left;
        right += s.right * s.right;
        peak = std::max({peak, static_cast<double>(std::abs(s.left)), static_cast<double>(std::abs(s.right))});
        // The largest positive 16-bit value reads as 32767/32768, not 1, hence this threshold.
        stats.clippedSamples += (std::abs(s.left) >= 32767.0f / 32768.0f) + (std::abs(s.right) >= 32767.0f / 32768.0f);
    }
    // Keeps an empty stretch from dividing by zero; its levels come out at the floor.
    const double count = static_cast<double>(std::max<std::size_t>(last - first, 1));
    stats.peakDb = toDb(peak);
    stats.rmsDb = toDb(std::sqrt(energy / (2 * count)));
    // A ratio of energies, not amplitudes, so the factor is 10 rather than 20.
    stats.sideToMidDb = mid > 0 && side > 0 ? 10 * std::log10(side / mid) : -200;
    stats.correlation = left > 0 && right > 0 ? cross / std::sqrt(left * right) : 1;
}

std::vector<double> windowLevels(const WavFile& wav, std::size_t first, std::size_t last, int windowMs) {
    std::vector<double> levels;
    // At 44100 Hz, 100 ms is 4410 frames, so 10000 frames give windows of 4410, 4410 and 1180,
    // each averaged over its own length. The minimum of 1 keeps the loop advancing.
    const auto window = static_cast<std::size_t>(std::max(1, wav.sampleRate * windowMs / 1000));
    for (std::size_t start = first; start < last; start += window) {
        const std::size_t end = std::min(start + window, last);
        double energy = 0;
        for (std::size_t frame = start; frame < end; ++frame) {
            const Side s = frameAt(wav, frame);
            energy += s.left * s.left + s.right * s.right;
        }
        levels.push_back(toDb(std::sqrt(energy / (2.0 * static_cast<double>(end - start)))));
    }
    return levels;
}

void addBands(const WavFile& wav, std::size_t first, std::size_t last, AudioStats& stats) {
    std::vector<SteepLowPass> filters;
    for (double edge : AudioStats::bandEdges) filters.emplace_back(edge, wav.sampleRate);
    std::array<double, 4> below{};  // energy under each edge, then the whole
    for (std::size_t frame = first; frame < last; ++frame) {
        const Side s = frameAt(wav, frame);
        const float mono = 0.5f * (s.left + s.right);
        for (std::size_t band = 0; band < filters.size(); ++band) {
            const float low = filters[band].process(mono);
            below[band] += low * low;
        }
        below[3] += mono * mono;
    }
    if (below[3] <= 0) {
        return;
    }
    double previous = 0;
    for (std::size_t band = 0; band < below.size(); ++band) {
        // The energies are cumulative, so a band is the difference of neighbours: 2, 5, 9 and 10
        // give shares 0.2, 0.3, 0.4 and 0.1. Clamping between the previous edge and the whole
        // keeps shares from going negative and their sum at 1.
        const double upTo = std::max(previous, std::min(below[band], below[3]));
        stats.bandShares[band] = (upTo - previous) / below[3];
        previous = upTo;
    }
}

}  // namespace

AudioStats analyse(const WavFile& wav, std::size_t first, std::size_t last, int windowMs) {
    AudioStats stats;
    last = std::min(last, wav.frames());
    // Clamped after last, so that last - first cannot wrap: frames 1200 to 1500 of a 1000-frame
    // file become an empty stretch at 1000.
    first = std::min(first, last);
    stats.seconds = static_cast<double>(last - first) / wav.sampleRate;
    addLevels(wav, first, last, stats);
    const std::vector<double> silence = windowLevels(wav, first, last, AudioStats::silenceWindowMs);
    const auto silent = std::count_if(silence.begin(), silence.end(), [](double db) { return db < AudioStats::silenceDb; });
    stats.silentSeconds = static_cast<double>(silent) * AudioStats::silenceWindowMs / 1000.0;
    stats.silentShare = silence.empty() ? 1.0 : static_cast<double>(silent) / static_cast<double>(silence.size());
    addBands(wav, first, last, stats);
    if (windowMs > 0) {
        stats.windowRmsDb = windowLevels(wav, first, last, windowMs);
    }
    return stats;
}

}  // namespace qs::wavstat
