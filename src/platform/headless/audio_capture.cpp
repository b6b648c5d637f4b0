/*
 * Mixes the playing voices into one stereo stream and writes it out as PCM behind a WAV header.
 * start, stop and setGain only change the voice table; renderUntil turns the time since the last
 * written frame into samples, block by block, calling mixBlock for each audible voice. The count
 * of written frames is the capture's clock, so a change made before rendering up to its moment
 * would reach back into earlier sound.
 */
#include "platform/headless/audio_capture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace qs {

namespace {

// The samples go out as they are held: WAV is little-endian.
static_assert(std::endian::native == std::endian::little);

// Bounds the mixing buffers, however long the stretch to render is.
constexpr std::int64_t blockFrames = 4096;
constexpr int headerBytes = 44;

std::int64_t frameAt(std::int64_t ms) { return ms * SoundData::sampleRate / 1000; }

double msAt(std::int64_t frame) { return static_cast<double>(frame) * 1000.0 / SoundData::sampleRate; }

void put16(std::array<char, headerBytes>& header, int at, std::uint16_t value) {
    header[at] = static_cast<char>(value & 0xff);
    header[at + 1] = static_cast<char>(value >> 8);
}

// Low byte first, as WAV wants it: 0x01020304 goes out as 04 03 02 01.
void put32(std::array<char, headerBytes>& header, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        header[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

}  // namespace

AudioCapture::AudioCapture(const std::filesystem::path& file) : out(file, std::ios::binary | std::ios::trunc) {
    if (!out) {
        throw std::runtime_error("cannot write the audio capture " + file.string());
    }
    writeHeader(0);
}

AudioCapture::~AudioCapture() { finish(); }

// Runs twice: with 0 at the start, to reserve the 44 bytes before the samples, and from finish
// with the real size. The seek to 0 means no samples may be written after the second call.
void AudioCapture::writeHeader(std::uint32_t dataBytes) {
    std::array<char, headerBytes> header{};
    const std::uint32_t rate = SoundData::sampleRate;
    const std::uint16_t channels = SoundData::channels;
    std::copy_n("RIFF", 4, header.begin());
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
    // data.
    put32(header, 4, 36 + dataBytes);
    std::copy_n("WAVEfmt ", 8, header.begin() + 8);
    put32(header, 16, 16);
    put16(header, 20, 1);  // PCM
    put16(header, 22, channels);
    put32(header, 24, rate);
    put32(header, 28, rate * channels * 2);
    put16(header, 32, static_cast<std::uint16_t>(channels * 2));
    put16(header, 34, 16);
    std::copy_n("data", 4, header.begin() + 36);
    put32(header, 40, dataBytes);
    out.seekp(0);
    out.write(header.data(), header.size());
}

void AudioCapture::start(ChannelId id, const SoundDataPtr& sound, std::int64_t nowMs, std::int64_t positionMs,
                         int repetitions, ChannelMix mix) {
    // A sound without frames never becomes a voice, because mixBlock divides by the frame count.
    if (!sound || sound->frames() == 0) {
        return;
    }
    Voice voice;
    voice.sound = sound;
    voice.startFrame = frameAt(nowMs);
    voice.firstSample = std::min(frameAt(positionMs), sound->frames());
    // Only the first repetition is shortened by the start position: 1000 frames played 3 times
    // from frame 200 last 2800 frames.
    voice.length = sound->frames() * std::max(repetitions, 1) - voice.firstSample;
    voice.pan = PanGains::of(mix.pan);
    voice.gain = GainRamp{mix.gain, mix.gain, 0, 0};
    voice.music = mix.music;
    voices[id] = std::move(voice);
}

void AudioCapture::stop(ChannelId id) { voices.erase(id); }

void AudioCapture::setGain(ChannelId id, std::int64_t nowMs, float gain, std::int64_t fadeMs) {
    if (auto found = voices.find(id); found != voices.end()) {
        found->second.gain = found->second.gain.towards(static_cast<double>(nowMs), gain, fadeMs);
    }
}

void AudioCapture::mixBlock(Voice& voice, std::int64_t from, std::int64_t count, std::vector<float>& mix) const {
    const std::int64_t soundFrames = voice.sound->frames();
    const std::int16_t* samples = voice.sound->samples.data();
    // Clips the block to the voice's own span; a voice that has ended, or not begun, gives an
    // empty range and adds nothing.
    const std::int64_t begin = std::max(from, voice.startFrame);
    const std::int64_t end = std::min(from + count, voice.startFrame + voice.length);
    for (std::int64_t frame = begin; frame < end; ++frame) {
        // For a 1000-frame sound started at capture frame 500 from its frame 200, capture frame
        // 1400 is 200 + 1400 - 500 = 1100, which wraps to index 100 of the second repetition.
        const std::int64_t played = voice.firstSample + frame - voice.startFrame;
        const std::int64_t index = played % soundFrames;
        // Ramps run on clock milliseconds, so the frame is converted back; the gain is worked out
        // per frame, which keeps fades smooth inside a block.
        const auto gain = (voice.music ? musicLevel : effectsLevel) * static_cast<float>(voice.gain.at(msAt(frame)));
        float* target = mix.data() + (frame - from) * 2;
        target[0] += static_cast<float>(samples[index * 2]) * gain * voice.pan.left;
        target[1] += static_cast<float>(samples[index * 2 + 1]) * gain * voice.pan.right;
    }
}

void AudioCapture::renderUntil(std::int64_t nowMs) {
    if (finished) {
        return;
    }
    const std::int64_t until = frameAt(nowMs);
    std::vector<float> mix;
    std::vector<std::int16_t> pcm;
    while (written < until) {
        const std::int64_t count = std::min(blockFrames, until - written);
        mix.assign(static_cast<std::size_t>(count * 2), 0.0f);
        for (auto& [id, voice] : voices) {
            // A muted voice is skipped but keeps its place, since positions come from the frame
            // number; unmuted, it is heard further on.
            if (!silent || voice.music) {
                mixBlock(voice, written, count, mix);
            }
        }
        pcm.resize(mix.size());
        std::transform(mix.begin(), mix.end(), pcm.begin(), [](float sample) {
            // Voices are summed as floats and limited only here, so loud overlaps flatten at full
            // scale instead of wrapping round.
            return static_cast<std::int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
        });
        out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
        written += count;
    }
}

void AudioCapture::finish() {
    if (finished) {
        return;
    }
    // Set first, so the destructor's call after an explicit finish does nothing.
    finished = true;
    writeHeader(static_cast<std::uint32_t>(written * SoundData::channels * 2));
    out.close();
}

}  // namespace qs
