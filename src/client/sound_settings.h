#pragma once

namespace qs {

// The player's sound choices. Effects off mutes the device's effect channels
// (sounds still keep time, so every completion arrives as with sound on);
// music is held by the SoundManager for whatever plays music to follow.
// Each volume is a position 0..100 on a scale that sounds even: every ten
// is volumeStepDecibels, 100 is full level and 0 silence.
struct SoundSettings {
    bool effects = true;
    bool music = true;
    int effectsVolume = 100;  // 0..100
    int musicVolume = 100;    // 0..100

    bool operator==(const SoundSettings&) const = default;
};

inline constexpr double volumeStepDecibels = 4;  // per ten of a volume: 10 is -36 dB

// The linear gain of a volume position (0..100; outside, the nearest end).
float volumeGain(int position);
// The position whose gain is nearest a linear amplitude (0..1), in tens:
// how a volume kept as an amplitude percent is heard on the even scale.
int volumeOfAmplitude(double amplitude);

}  // namespace qs
