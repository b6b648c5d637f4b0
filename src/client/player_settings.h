#pragma once

#include <functional>

#include "client/sound_settings.h"

namespace qs {

// What the player chooses on the settings page. The game starts from the
// settings file and the flags; every change applies at once and is kept.
struct PlayerSettings {
    bool sound = true;  // sound effects
    bool music = true;
    int volume = 100;  // master volume, percent 0..100
    bool fullscreen = false;
    // The desktop's notifications of what waits while the window is out of sight.
    bool notifications = true;
    std::string language = "en";  // the code of the language every text is shown in

    bool operator==(const PlayerSettings&) const = default;
    SoundSettings soundSettings() const { return {sound, music, volume}; }
};

// Where the player's choices come from and go to.
struct PlayerSettingsHost {
    PlayerSettings initial;  // as the game starts
    // Runs after every change: keeps it for the next start and applies what
    // only the platform can (the full screen). None: nothing is kept.
    std::function<void(const PlayerSettings&)> keep;
    // Ends the program (the settings page's QUIT); none: the page offers no quit.
    std::function<void()> quit;
    // The host can tell the player through the desktop's notifications (the
    // settings page then offers their switch).
    bool notifies = false;
};

}  // namespace qs
