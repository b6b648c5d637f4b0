#include "client/music_channel.h"

#include "runtime/asset_catalogue.h"
#include "runtime/log.h"

namespace qs {

MusicChannel::MusicChannel(AudioDevice& device, const AssetCatalogue& assets, EventLoop& eventLoop)
    : audio(device), catalogue(assets), loop(eventLoop) {}

MusicChannel::~MusicChannel() {
    cancelWaiting();
    loop.cancel(retireTimer);
}

void MusicChannel::play(const std::string& track) {
    if (track == wanted) {
        return;
    }
    wanted = track;
    retire();
    start();
}

void MusicChannel::setOn(bool value) {
    if (value == on) {
        return;
    }
    on = value;
    if (on) {
        start();
        return;
    }
    cancelWaiting();
    sound.reset();
}

void MusicChannel::setDucked(bool value) {
    if (value == ducked) {
        return;
    }
    ducked = value;
    if (sound) {
        sound->setGain(targetGain(), ducked ? duckMs : fadeInMs);
    }
}

std::string MusicChannel::playingTrack() const { return sound && sound->isPlaying() ? sound->sound()->name : ""; }

// Starts the wanted track from silence once its sound is made; the poll
// keeps the event thread from waiting for a synthesis still under way.
void MusicChannel::start() {
    cancelWaiting();
    if (!on || wanted.empty() || sound) {
        return;
    }
    if (!catalogue.hasSound(wanted)) {
        Log::write("Music not played: no sound named " + wanted);
        return;
    }
    if (!catalogue.isSoundReady(wanted)) {
        readyTimer = loop.setTimeout(readyPollMs, [this] {
            readyTimer = 0;
            start();
        });
        return;
    }
    sound = std::make_unique<BackgroundSound>(audio, catalogue.sound(wanted), 0, ChannelMix{0, 0, true});
    sound->setGain(targetGain(), fadeInMs);
}

// The track that plays fades out and then stops; one still fading is cut.
void MusicChannel::retire() {
    cancelWaiting();
    loop.cancel(retireTimer);
    retiring = std::move(sound);
    if (!retiring) {
        return;
    }
    retiring->setGain(0, fadeOutMs);
    retireTimer = loop.setTimeout(fadeOutMs, [this] {
        retireTimer = 0;
        retiring.reset();
    });
}

void MusicChannel::cancelWaiting() {
    loop.cancel(readyTimer);
    readyTimer = 0;
}

}  // namespace qs
