#include "app/player_settings_file.h"

#include <fstream>
#include <utility>

#include "platform/services/file_replacement.h"
#include "runtime/language.h"
#include "runtime/log.h"
#include "runtime/regular_file.h"

namespace qs {

PlayerSettings playerSettingsOf(const Settings& settings) {
    return {.sound = !settings.mute, .music = settings.music, .volume = settings.volume,
            .fullscreen = settings.fullscreen, .notifications = settings.notifications,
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
    nlohmann::json document = nlohmann::json::parse(*contents, nullptr, false);
    if (!document.is_object()) {
        throw SettingsError("settings file " + file.string() + " is not one JSON object; left as it is");
    }
    return document;
}

}  // namespace

void updateSettingsFile(const std::filesystem::path& file, const nlohmann::json& changes) {
    nlohmann::json document = readObject(file);
    document.update(changes);
    try {
        replaceFile(file, document.dump(2) + '\n');
    } catch (const FileReplacementError& error) {
        throw SettingsError(error.what());
    }
}

PlayerSettingsFile::PlayerSettingsFile(std::filesystem::path settingsFile, const PlayerSettings& current)
    : file(std::move(settingsFile)), known(current) {}

void PlayerSettingsFile::keep(const PlayerSettings& chosen) {
    nlohmann::json changes = nlohmann::json::object();
    if (chosen.sound != known.sound) {
        changes["mute"] = !chosen.sound;
    }
    if (chosen.music != known.music) {
        changes["music"] = chosen.music;
    }
    if (chosen.volume != known.volume) {
        changes["volume"] = chosen.volume;
    }
    if (chosen.fullscreen != known.fullscreen) {
        changes["fullscreen"] = chosen.fullscreen;
    }
    if (chosen.notifications != known.notifications) {
        changes["notifications"] = chosen.notifications;
    }
    if (chosen.language != known.language) {
        changes["language"] = chosen.language;
    }
    if (changes.empty()) {
        return;
    }
    try {
        updateSettingsFile(file, changes);
        known = chosen;
    } catch (const SettingsError& error) {
        Log::write(std::string("Settings not kept: ") + error.what());
    }
}

}  // namespace qs
