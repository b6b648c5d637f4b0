#include "platform/headless/headless_audio.h"

namespace qs {

HeadlessAudio::HeadlessAudio(EventLoop& eventLoop) : loop(eventLoop) {}

HeadlessAudio::~HeadlessAudio() {
    for (const auto& entry : channels) {
        loop.cancel(entry.second.completion);
    }
}

ChannelId HeadlessAudio::play(const SoundDataPtr& sound, std::int64_t positionMs, int repetitions,
                              std::function<void()> onComplete) {
    const ChannelId id = nextChannel++;
    Channel& channel = channels[id];
    channel.timeline =
        AudioTimeline::make(loop.now(), positionMs, sound ? sound->durationMs() : 0, repetitions);
    channel.onComplete = std::move(onComplete);
    channel.completion = loop.setTimeout(channel.timeline.totalMs(), [this, id] { complete(id); });
    return id;
}

std::int64_t HeadlessAudio::positionMs(ChannelId channel) const {
    auto found = channels.find(channel);
    return found == channels.end() ? 0 : found->second.timeline.positionAt(loop.now());
}

void HeadlessAudio::stop(ChannelId channel) {
    auto found = channels.find(channel);
    if (found != channels.end()) {
        loop.cancel(found->second.completion);
        channels.erase(found);
    }
}

bool HeadlessAudio::isPlaying(ChannelId channel) const { return channels.count(channel) != 0; }

// The channel is gone before its handler runs, so the handler may play again.
void HeadlessAudio::complete(ChannelId channel) {
    auto found = channels.find(channel);
    if (found == channels.end()) {
        return;
    }
    std::function<void()> handler = std::move(found->second.onComplete);
    channels.erase(found);
    if (handler) {
        handler();
    }
}

}  // namespace qs
