/*
 * Plays sounds without a device: a channel is a timeline, a gain ramp and a timer on the event
 * loop that ends it. When a capture file is given, each change is mirrored to the recorder, after
 * capture() has rendered the time before it under the old settings. A channel leaves the table
 * either through stop, which drops its handler, or through complete, which runs it.
 */
#include "platform/headless/headless_audio.h"

namespace qs {

HeadlessAudio::HeadlessAudio(EventLoop& eventLoop, const std::filesystem::path& captureFile) : loop(eventLoop) {
    if (!captureFile.empty()) {
        recorder = std::make_unique<AudioCapture>(captureFile);
    }
}

HeadlessAudio::~HeadlessAudio() {
    finishCapture();
    // The pending timers hold this object's pointer, so they must not outlive it.
    for (const auto& entry : channels) {
        loop.cancel(entry.second.completion);
    }
}

void HeadlessAudio::capture() {
    if (recorder) {
        recorder->renderUntil(loop.now());
    }
}

void HeadlessAudio::finishCapture() {
    if (recorder) {
        // Renders the stretch since the last change first; once the recorder is finished it takes
        // no more sound.
        capture();
        recorder->finish();
    }
}

ChannelId HeadlessAudio::play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions, ChannelMix mix,
                              std::function<void()> onComplete) {
    capture();
    const ChannelId id = nextChannel++;
    Channel& channel = channels[id];
    // A null sound counts as 0 ms long, so its completion is set with no delay and its handler
    // still runs.
    channel.timeline =
        AudioTimeline::make(loop.now(), positionMs, sound ? sound->durationMs() : 0, repetitions);
    channel.onComplete = std::move(onComplete);
    channel.gain = GainRamp{mix.gain, mix.gain, 0, 0};
    // A 400 ms sound played twice from 100 ms ends after 400 * 2 - 100 = 700 ms.
    channel.completion = loop.setTimeout(channel.timeline.totalMs(), [this, id] { complete(id); });
    if (recorder) {
        // The recorder gets the timeline's limited position and repetitions, so the file matches
        // what positionMs reports.
        recorder->start(id, sound, loop.now(), channel.timeline.startPositionMs, channel.timeline.repetitions, mix);
    }
    return id;
}

std::int64_t HeadlessAudio::positionMs(ChannelId channel) const {
    auto found = channels.find(channel);
    return found == channels.end() ? 0 : found->second.timeline.positionAt(loop.now());
}

void HeadlessAudio::stop(ChannelId channel) {
    auto found = channels.find(channel);
    if (found != channels.end()) {
        capture();
        // Without this the timer would stay pending for a channel that is gone; complete would
        // ignore it, as ids are not reused.
        loop.cancel(found->second.completion);
        channels.erase(found);
        if (recorder) {
            recorder->stop(channel);
        }
    }
}

bool HeadlessAudio::isPlaying(ChannelId channel) const { return channels.count(channel) != 0; }

void HeadlessAudio::setGain(ChannelId channel, float gain, std::int64_t fadeMs) {
    auto found = channels.find(channel);
    if (found == channels.end()) {
        return;
    }
    capture();
    const auto now = static_cast<double>(loop.now());
    // The new fade starts at the level reached now: halfway through a fade from 0 to 1, a fade to
    // 0 starts at 0.5. The recorder keeps its own ramp and is given the same change below.
    found->second.gain = found->second.gain.towards(now, gain, fadeMs);
    if (recorder) {
        recorder->setGain(channel, loop.now(), gain, fadeMs);
    }
}

float HeadlessAudio::gainOf(ChannelId channel) const {
    auto found = channels.find(channel);
    return found == channels.end() ? 0.0f : static_cast<float>(found->second.gain.at(static_cast<double>(loop.now())));
}

void HeadlessAudio::setMuted(bool value) {
    capture();
    muted = value;
    if (recorder) {
        recorder->setMuted(value);
    }
}

void HeadlessAudio::setLevels(float effects, float music) {
    capture();
    levels = {effects, music};
    if (recorder) {
        recorder->setLevels(effects, music);
    }
}

// The channel is gone before its handler runs, so the handler may play again.
void HeadlessAudio::complete(ChannelId channel) {
    auto found = channels.find(channel);
    if (found == channels.end()) {
        return;
    }
    capture();
    // Moved out before the erase, which destroys the channel and the handler stored in it.
    std::function<void()> handler = std::move(found->second.onComplete);
    channels.erase(found);
    if (recorder) {
        recorder->stop(channel);
    }
    if (handler) {
        handler();
    }
}

}  // namespace qs
