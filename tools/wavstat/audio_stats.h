#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "wav_file.h"

namespace qs::wavstat {

// Figures of a stretch of stereo sound. Levels are in dB of full scale; a
// window counts as silent below silenceDb.
struct AudioStats {
    static constexpr double silenceDb = -60;
    static constexpr int silenceWindowMs = 100;
    // Upper edges of the spectrum's bands, Hz; the last band runs to the top.
    static constexpr std::array<double, 3> bandEdges{250, 2000, 6000};

    double seconds = 0;
    double peakDb = -200;
    double rmsDb = -200;
    double silentSeconds = 0;
    double silentShare = 0;
    std::size_t clippedSamples = 0;  // at full scale
    double sideToMidDb = -200;       // how much differs between the sides: -200 for mono
    double correlation = 1;          // of the two sides, -1 .. 1
    std::array<double, 4> bandShares{};  // share of the energy in each band
    std::vector<double> windowRmsDb;     // per window of the asked length, if any
};

// Figures of frames [first, last) of a stereo file (mono reads as both sides).
AudioStats analyse(const WavFile& wav, std::size_t first, std::size_t last, int windowMs);

}  // namespace qs::wavstat
