#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/settings.h"
#include "client/player_settings.h"

namespace qs {

// The player's choices as the game starts: the settings file with the flags
// over it; reduced motion, unless they choose it, as the host prefers.
PlayerSettings playerSettingsOf(const Settings& settings, bool reducedMotionPreferred = false);

// Sets `changes` (keys of the settings file with their new values) in the
// settings file and keeps every other key it holds. The file is replaced
// whole (replaceFile), so that it is never left half written. A file that is
// not one JSON object, or that cannot be replaced, is left alone: SettingsError.
void updateSettingsFile(const std::filesystem::path& file, const nlohmann::json& changes);

// Keeps the player's choices in the settings file, under the keys the flags
// use ("mute", "music", "effects-volume", "music-volume", "fullscreen",
// "notifications", "reduced-motion", "keep-bet", "bets", "last-game" and
// the autoplay's). Only what changed is written, so a choice made by a flag
// stays the flag's until the player changes it.
class PlayerSettingsFile {
public:
    PlayerSettingsFile(std::filesystem::path file, const PlayerSettings& current);

    // Writes the choices that differ from the last known; a failure goes to
    // the diagnostic output and the game goes on with the choice applied.
    void keep(const PlayerSettings& chosen);

private:
    std::filesystem::path file;
    PlayerSettings known;
};

}  // namespace qs
