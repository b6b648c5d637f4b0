/*
 * Decodes a WAV file into interleaved floats by walking its chunks in file order. The format chunk
 * must come before the data chunk, since it sets the channels and rate and is checked there. The
 * first data chunk ends the walk, and what follows it is not read.
 */
#include "wav_file.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qs::wavstat {

// The samples are read as they lie in the file: WAV is little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

std::uint32_t little32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Starts from the last byte, the most significant: 44 AC 00 00 in hex gives 44100. The
        // unsigned cast stops bytes above 127 from sign-extending.
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

std::uint16_t little16(const char* bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      (static_cast<unsigned char>(bytes[1]) << 8));
}

}  // namespace

WavFile readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    auto refuse = [&](const std::string& why) {
        return std::runtime_error(file.string() + ": " + why);
    };
    if (!in) {
        throw refuse("cannot be read");
    }
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        throw refuse("not a WAV file");
    }
    WavFile wav;
    bool format = false;
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        const std::uint32_t size = little32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::vector<char> body(size);
            if (size < 16 || !in.read(body.data(), size)) {
                throw refuse("a damaged format chunk");
            }
            if (little16(body.data()) != 1 || little16(body.data() + 14) != 16) {
                throw refuse("not 16-bit PCM");
            }
            wav.channels = little16(body.data() + 2);
            wav.sampleRate = static_cast<int>(little32(body.data() + 4));
            // With zero channels or a zero rate this stays false, and the data chunk is then
            // refused.
            format = wav.channels > 0 && wav.sampleRate > 0;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!format) {
                throw refuse("data before its format");
            }
            std::vector<std::int16_t> pcm(size / 2);
            in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
            // Keeps only the whole samples actually read, so a file cut short yields what it holds
            // instead of trailing zeros.
            pcm.resize(static_cast<std::size_t>(in.gcount()) / 2);
            wav.samples.reserve(pcm.size());
            for (std::int16_t value : pcm) {
                // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
                wav.samples.push_back(static_cast<float>(value) / 32768.0f);
            }
            return wav;
        } else {
            // Chunks are padded to an even length, so one of 5 bytes is skipped as 6.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    throw refuse("no data chunk");
}

}  // namespace qs::wavstat
