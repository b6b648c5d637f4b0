/*
 * Turns the loaded settings into the player's choices and writes later changes back to the
 * settings file. A change goes through keep(): the new choices are compared with the last known
 * ones, the differing keys become a small JSON object, and updateSettingsFile() reads the whole
 * file, lays those keys over it and replaces it. Trouble in reading or replacing the file arrives
 * as SettingsError, which keep() logs.
 */
#include "app/player_settings_file.h"

#include <fstream>
#include <utility>

#include "platform/services/file_replacement.h"
#include "runtime/language.h"
#include "runtime/log.h"
#include "runtime/regular_file.h"

namespace qs {

// An empty language setting becomes the code of the language in use, and the stored mute is turned
// round into sound.
PlayerSettings playerSettingsOf(const Settings& settings, bool reducedMotionPreferred) {
    return {.sound = !settings.mute,
            .music = settings.music,
            .effectsVolume = settings.effectsVolume,
            .musicVolume = settings.musicVolume,
            .fullscreen = settings.fullscreen,
            .notifications = settings.notifications,
            .reducedMotion = settings.reducedMotion.value_or(reducedMotionPreferred),
            .keepBet = settings.keepBet,
            .keptBets = settings.keptBets,
            .lastGame = settings.lastGame,
            .autoPlay = settings.autoPlay,
            .language = settings.language.empty() ? currentLanguage().code : settings.language};
}

namespace {

nlohmann::json readObject(const std::filesystem::path& file) {
    std::optional<std::string> contents;
    try {
        contents = readRegularFile(file, maxSettingsFileBytes);
    } catch (const RegularFileError& error) {
        throw SettingsError(std::string("settings file ") + error.what() + "; left as it is");
    }
    if (!contents) {
        return nlohmann::json::object();  // no file yet
    }
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // either, so an empty or broken file ends in the same error as a file holding, say, an array.
    nlohmann::json document = nlohmann::json::parse(*contents, nullptr, false);
    if (!document.is_object()) {
        throw SettingsError("settings file " + file.string() + " is not one JSON object; left as it is");
    }
    return document;
}

}  // namespace

void updateSettingsFile(const std::filesystem::path& file, const nlohmann::json& changes) {
    nlohmann::json document = readObject(file);
    // Merges by top-level key: with music true and fullscreen true on file and a change of music
    // to false, music is replaced and fullscreen stays.
    document.update(changes);
    try {
        replaceFile(file, document.dump(2) + '\n');
    } catch (const FileReplacementError& error) {
        throw SettingsError(error.what());
    }
}

PlayerSettingsFile::PlayerSettingsFile(std::filesystem::path settingsFile, const PlayerSettings& current)
    : file(std::move(settingsFile)), known(current) {}

namespace {

// Each choice that differs from the last known, under its flag's key.
nlohmann::json changedKeys(const PlayerSettings& chosen, const PlayerSettings& known) {
    nlohmann::json changes = nlohmann::json::object();
    // The compared values and the stored value are separate arguments because two choices are
    // stored in another form: mute is the opposite of sound, and the bets are written as text.
    auto note = [&changes](const char* key, const auto& now, const auto& before, auto value) {
        if (now != before) {
            changes[key] = value;
        }
    };
    // Turning the sound off (true to false) writes mute as true.
    note("mute", chosen.sound, known.sound, !chosen.sound);
    note("music", chosen.music, known.music, chosen.music);
    note("effects-volume", chosen.effectsVolume, known.effectsVolume, chosen.effectsVolume);
    note("music-volume", chosen.musicVolume, known.musicVolume, chosen.musicVolume);
    note("fullscreen", chosen.fullscreen, known.fullscreen, chosen.fullscreen);
    note("notifications", chosen.notifications, known.notifications, chosen.notifications);
    note("reduced-motion", chosen.reducedMotion, known.reducedMotion, chosen.reducedMotion);
    note("keep-bet", chosen.keepBet, known.keepBet, chosen.keepBet);
    note("bets", chosen.keptBets, known.keptBets, keptBetsText(chosen.keptBets));
    note("last-game", chosen.lastGame, known.lastGame, chosen.lastGame);
    const AutoPlayOptions& autoPlay = chosen.autoPlay;
    const AutoPlayOptions& before = known.autoPlay;
    note("autoplay-spins", autoPlay.spins, before.spins, autoPlay.spins);
    note("autoplay-loss-limit", autoPlay.lossLimit, before.lossLimit, autoPlay.lossLimit);
    note("autoplay-win-limit", autoPlay.winLimit, before.winLimit, autoPlay.winLimit);
    note("autoplay-free-games-stop", autoPlay.stopOnFreeGames, before.stopOnFreeGames, autoPlay.stopOnFreeGames);
    note("language", chosen.language, known.language, chosen.language);
    return changes;
}

}  // namespace

void PlayerSettingsFile::keep(const PlayerSettings& chosen) {
    const nlohmann::json changes = changedKeys(chosen, known);
    if (changes.empty()) {
        return;
    }
    try {
        updateSettingsFile(file, changes);
        // Updated only once the file is written, so a choice whose write failed still differs and
        // is tried again at the next call.
        known = chosen;
    } catch (const SettingsError& error) {
        Log::write(std::string("Settings not kept: ") + error.what());
    }
}

}  // namespace qs
