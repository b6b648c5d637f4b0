// wavstat FILE [--from S] [--to S] [--window MS]: prints, as JSON, the
// levels, the silent share, the stereo width and the spectrum of a WAV
// file (16-bit PCM), or of the stretch between two times in seconds; with
// --window the level of every window of that many ms as well.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "audio_stats.h"
#include "wav_file.h"

namespace {

// Rounded to `digits` decimals, so the JSON reads -24.4 rather than -24.400000000000002.
double roundTo(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

nlohmann::json toJson(const qs::wavstat::AudioStats& stats) {
    nlohmann::json bands = nlohmann::json::array();
    for (double share : stats.bandShares) bands.push_back(roundTo(share, 3));
    nlohmann::json windows = nlohmann::json::array();
    for (double db : stats.windowRmsDb) windows.push_back(roundTo(db, 1));
    return {{"seconds", roundTo(stats.seconds, 3)},
            {"peakDb", roundTo(stats.peakDb, 1)},
            {"rmsDb", roundTo(stats.rmsDb, 1)},
            {"silentSeconds", roundTo(stats.silentSeconds, 1)},
            {"silentShare", roundTo(stats.silentShare, 3)},
            {"clippedSamples", stats.clippedSamples},
            {"sideToMidDb", roundTo(stats.sideToMidDb, 1)},
            {"correlation", roundTo(stats.correlation, 3)},
            {"bandShares", bands},
            {"bandEdgesHz", qs::wavstat::AudioStats::bandEdges},
            {"windowRmsDb", windows}};
}

int usage() {
    std::cerr << "usage: wavstat FILE [--from SECONDS] [--to SECONDS] [--window MS]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    double from = 0, to = -1;
    int window = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        char* end = nullptr;
        const double value = std::strtod(argv[i + 1], &end);
        if (*end != '\0') {
            return usage();
        }
        if (flag == "--from") from = value;
        else if (flag == "--to") to = value;
        else if (flag == "--window") window = static_cast<int>(value);
        else return usage();
    }
    if (argc % 2 != 0) {
        return usage();
    }
    try {
        const qs::wavstat::WavFile wav = qs::wavstat::readWav(argv[1]);
        const auto first = static_cast<std::size_t>(std::max(0.0, from) * wav.sampleRate);
        const std::size_t last = to < 0 ? wav.frames() : static_cast<std::size_t>(to * wav.sampleRate);
        std::cout << toJson(qs::wavstat::analyse(wav, first, last, window)).dump(2) << "\n";
    } catch (const std::exception& error) {
        std::cerr << "wavstat: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
