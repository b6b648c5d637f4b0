#pragma once

namespace qs {

// The player's sound choices. Effects off mutes the device's effect channels
// (sounds still keep time, so every completion arrives as with sound on);
// volume is the master level of everything played; music is held by the
// SoundManager for whatever plays music to follow.
struct SoundSettings {
    bool effects = true;
    bool music = true;
    int volume = 100;  // percent, 0..100

    bool operator==(const SoundSettings&) const = default;
};

}  // namespace qs
