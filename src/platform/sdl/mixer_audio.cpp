#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "platform/headless/headless_audio.h"
#include "runtime/log.h"

namespace qs {

namespace {
std::atomic<MixerAudio*> openInstance{nullptr};
constexpr int bytesPerFrame = SoundData::channels * 2;

Mix_Chunk* chunkOf(const SoundData& sound, std::int64_t firstFrame) {
    const std::int64_t frames = sound.frames() - firstFrame;
    if (frames <= 0) {
        return nullptr;
    }
    // The mixer only reads the samples, and never past the length given.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound.samples.data()));
    return Mix_QuickLoad_RAW(bytes + firstFrame * bytesPerFrame,
                             static_cast<Uint32>(frames * bytesPerFrame));
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(EventLoop& loop, std::string& error) {
    if (openInstance.load()) {
        error = "the mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No allowed changes: SDL converts to the device's own format, so the
    // raw chunks are always read as 44100 Hz 16-bit stereo.
    if (Mix_OpenAudioDevice(SoundData::sampleRate, AUDIO_S16SYS, SoundData::channels, 1024, nullptr,
                            0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio(loop));
    openInstance = audio.get();
    Mix_ChannelFinished(&MixerAudio::mixerChannelFinished);
    return audio;
}

MixerAudio::MixerAudio(EventLoop& eventLoop)
    : loop(eventLoop), alive(std::make_shared<int>(0)),
      owners(static_cast<std::size_t>(Mix_AllocateChannels(initialChannels)), 0) {}

MixerAudio::~MixerAudio() {
    openInstance = nullptr;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();  // the audio thread is done once this returns
    for (auto& entry : channels) {
        release(entry.second);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Audio thread or, during a halt, the halting thread: post, touch nothing.
void MixerAudio::mixerChannelFinished(int mixerChannel) {
    MixerAudio* self = openInstance.load();
    if (!self) {
        return;
    }
    std::weak_ptr<int> token = self->alive;
    self->loop.post([self, token, mixerChannel] {
        if (token.lock()) {
            self->mixerChannelDone(mixerChannel);
        }
    });
}

ChannelId MixerAudio::play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions, ChannelMix mix,
                           std::function<void()> onComplete) {
    const ChannelId id = nextChannel++;
    Channel& channel = channels[id];
    channel.sound = sound;
    channel.gain = GainRamp{mix.gain, mix.gain, 0, 0};
    channel.pan = PanGains::of(mix.pan);
    channel.music = mix.music;
    channel.timeline =
        AudioTimeline::make(loop.now(), positionMs, sound ? sound->durationMs() : 0, repetitions);
    channel.onComplete = std::move(onComplete);
    if (sound) {
        const std::int64_t firstFrame = channel.timeline.startPositionMs * SoundData::sampleRate / 1000;
        channel.whole = chunkOf(*sound, 0);
        channel.tail = firstFrame > 0 ? chunkOf(*sound, firstFrame) : nullptr;
    }
    const int repeatsOfWhole = channel.timeline.repetitions - (channel.tail ? 1 : 0);
    const bool started = channel.tail ? start(id, channel, channel.tail, 1)
                                      : start(id, channel, channel.whole, repeatsOfWhole);
    if (!started) {
        // Nothing audible to play (an empty sound, or no channel to be had):
        // still complete when the sound would have ended.
        loop.setTimeout(channel.timeline.totalMs(), [this, token = std::weak_ptr<int>(alive), id] {
            if (token.lock()) {
                complete(id);
            }
        });
    }
    return id;
}

// A mixer channel that no channel of ours holds and that is silent, making
// more channels when all are busy; -1 when the mixer has none to give.
int MixerAudio::freeMixerChannel() {
    for (std::size_t slot = 0; slot < owners.size(); ++slot) {
        if (owners[slot] == 0 && !Mix_Playing(static_cast<int>(slot))) {
            return static_cast<int>(slot);
        }
    }
    const std::size_t first = owners.size();
    owners.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(first) * 2)), 0);
    return owners.size() > first ? static_cast<int>(first) : -1;
}

// The channel's gain now, times the level of its kind (effects or music)
// and the sound-effects switch (music aside), in the mixer's 128 steps.
void MixerAudio::applyVolume(const Channel& channel) const {
    if (channel.mixerChannel < 0) {
        return;
    }
    const double master = channel.music ? musicLevel : muted ? 0.0 : effectsLevel;
    const double gain = master * channel.gain.at(static_cast<double>(loop.now()));
    Mix_Volume(channel.mixerChannel, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5));
}

// Starts the chunk `times` times on a free mixer channel, its volume and
// stereo place set before its first sample.
bool MixerAudio::start(ChannelId id, Channel& channel, Mix_Chunk* chunk, int times) {
    if (!chunk || times < 1) {
        return false;
    }
    const int mixerChannel = freeMixerChannel();
    if (mixerChannel < 0) {
        return false;
    }
    channel.mixerChannel = mixerChannel;
    applyVolume(channel);
    // Equal levels remove the panning effect, so a centred sound is untouched.
    Mix_SetPanning(mixerChannel, static_cast<Uint8>(channel.pan.left * 255 + 0.5f),
                   static_cast<Uint8>(channel.pan.right * 255 + 0.5f));
    if (Mix_PlayChannel(mixerChannel, chunk, times - 1) < 0) {
        channel.mixerChannel = -1;
        return false;
    }
    owners[static_cast<std::size_t>(mixerChannel)] = id;
    return true;
}

void MixerAudio::setGain(ChannelId id, float gain, std::int64_t fadeMs) {
    auto found = channels.find(id);
    if (found == channels.end()) {
        return;
    }
    Channel& channel = found->second;
    channel.gain = channel.gain.towards(static_cast<double>(loop.now()), gain, fadeMs);
    loop.cancel(channel.fading);
    channel.fading = 0;
    applyVolume(channel);
    if (fadeMs > 0) {
        channel.fading = loop.setInterval(fadeStepMs, [this, id] { stepFade(id); });
    }
}

void MixerAudio::stepFade(ChannelId id) {
    auto found = channels.find(id);
    if (found == channels.end()) {
        return;
    }
    Channel& channel = found->second;
    applyVolume(channel);
    if (static_cast<double>(loop.now()) >= channel.gain.endMs) {
        loop.cancel(channel.fading);
        channel.fading = 0;
    }
}

void MixerAudio::mixerChannelDone(int mixerChannel) {
    if (mixerChannel >= 0 && static_cast<std::size_t>(mixerChannel) < owners.size()) {
        const ChannelId id = owners[static_cast<std::size_t>(mixerChannel)];
        if (id != 0) {
            channelDone(id);
        }
    }
}

// A mixer channel of ours stopped by itself: start the remaining repetitions
// after a tail, or complete.
void MixerAudio::channelDone(ChannelId id) {
    auto found = channels.find(id);
    if (found == channels.end()) {
        return;
    }
    Channel& channel = found->second;
    const auto slot = static_cast<std::size_t>(channel.mixerChannel);
    const bool ownsMixerChannel = channel.mixerChannel >= 0 && owners[slot] == id;
    if (ownsMixerChannel && Mix_Playing(channel.mixerChannel)) {
        return;
    }
    if (ownsMixerChannel) {
        owners[slot] = 0;
    }
    channel.mixerChannel = -1;
    if (channel.tail) {
        Mix_FreeChunk(channel.tail);
        channel.tail = nullptr;
        if (start(id, channel, channel.whole, channel.timeline.repetitions - 1)) {
            return;
        }
    }
    complete(id);
}

void MixerAudio::complete(ChannelId id) {
    auto found = channels.find(id);
    if (found == channels.end()) {
        return;
    }
    std::function<void()> handler = std::move(found->second.onComplete);
    stop(id);
    if (handler) {
        handler();
    }
}

std::int64_t MixerAudio::positionMs(ChannelId channel) const {
    auto found = channels.find(channel);
    return found == channels.end() ? 0 : found->second.timeline.positionAt(loop.now());
}

// Forgets the channel before halting it, so the halt's own "finished" call
// finds nothing to complete.
void MixerAudio::stop(ChannelId id) {
    auto found = channels.find(id);
    if (found == channels.end()) {
        return;
    }
    Channel channel = std::move(found->second);
    channels.erase(found);
    loop.cancel(channel.fading);
    if (channel.mixerChannel >= 0 && owners[static_cast<std::size_t>(channel.mixerChannel)] == id) {
        owners[static_cast<std::size_t>(channel.mixerChannel)] = 0;
        Mix_HaltChannel(channel.mixerChannel);
    }
    release(channel);
}

bool MixerAudio::isPlaying(ChannelId channel) const { return channels.count(channel) != 0; }

void MixerAudio::setMuted(bool value) {
    muted = value;
    applyAllVolumes();
}

void MixerAudio::setLevels(float effects, float music) {
    effectsLevel = std::clamp(effects, 0.0f, 1.0f);
    musicLevel = std::clamp(music, 0.0f, 1.0f);
    applyAllVolumes();
}

void MixerAudio::applyAllVolumes() const {
    for (const auto& entry : channels) {
        applyVolume(entry.second);
    }
}

void MixerAudio::release(Channel& channel) {
    if (channel.tail) {
        Mix_FreeChunk(channel.tail);
        channel.tail = nullptr;
    }
    if (channel.whole) {
        Mix_FreeChunk(channel.whole);
        channel.whole = nullptr;
    }
}

std::unique_ptr<AudioDevice> openAudio(EventLoop& loop) {
    std::string error;
    if (auto mixer = MixerAudio::open(loop, error)) {
        return mixer;
    }
    Log::write("No audio device (" + error + "): playing silently");
    return std::make_unique<HeadlessAudio>(loop);
}

}  // namespace qs
