#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "client/sound_settings.h"

namespace qs {

// How an autoplay runs and what ends it, besides START and the balance.
struct AutoPlayOptions {
    static constexpr std::array<int, 5> spinChoices{10, 25, 50, 100, 0};  // 0: until stopped
    // The amounts (credits) a limit may be set to; 0: no limit.
    static constexpr std::array<long long, 11> limitChoices{0,    100,   250,   500,   1000,  2500,
                                                            5000, 10000, 25000, 50000, 100000};

    int spins = 0;              // base spins in all, 0 until stopped
    long long lossLimit = 0;    // credits the balance may fall by at most, 0 none
    long long winLimit = 0;     // a win above this many credits ends it, 0 none
    bool stopOnFreeGames = false;

    bool operator==(const AutoPlayOptions&) const = default;
};

// A game's lines and bet per line, as the player last chose them.
struct KeptBet {
    int lines = 0;
    int betPerLine = 0;

    bool operator==(const KeptBet&) const = default;
};

// What the player chooses on the settings page, and the choices the game
// remembers for them. The game starts from the settings file and the flags;
// every change applies at once and is kept.
struct PlayerSettings {
    bool sound = true;  // sound effects
    bool music = true;
    int effectsVolume = 100;  // 0..100 on the even scale (SoundSettings)
    int musicVolume = 100;
    bool fullscreen = false;
    // The desktop's notifications of what waits while the window is out of sight.
    bool notifications = true;
    // Celebrations, strobing and glows held still; nothing of a round changes.
    bool reducedMotion = false;
    // Each game opens with the lines and bet it was left at (keptBets), where
    // the balance still covers them.
    bool keepBet = false;
    std::map<int, KeptBet> keptBets{};  // by game id
    int lastGame = 0;                 // the game last opened, 0 for none
    AutoPlayOptions autoPlay{};
    std::string language = "en";  // the code of the language every text is shown in

    bool operator==(const PlayerSettings&) const = default;
    SoundSettings soundSettings() const { return {sound, music, effectsVolume, musicVolume}; }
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
