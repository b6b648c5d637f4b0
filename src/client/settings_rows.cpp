/*
 * Gives the settings page its translatable names for rows, action buttons and tabs, each by a
 * plain switch over the enum.
 */
#include "client/settings_rows.h"

namespace qs {

// No default here, so a compiler that checks switches over enums can point out a new row without a
// label. The last row breaks out to the final return, which gives the function a result for any
// value.
Message settingsRowLabel(SettingsRow row) {
    switch (row) {
        case SettingsRow::sound: return tr("SOUND EFFECTS");
        case SettingsRow::effectsVolume: return tr("EFFECTS VOLUME");
        case SettingsRow::music: return tr("MUSIC");
        case SettingsRow::musicVolume: return tr("MUSIC VOLUME");
        case SettingsRow::reducedMotion: return tr("REDUCED MOTION");
        case SettingsRow::keepBet: return tr("KEEP MY BET");
        case SettingsRow::language: return tr("LANGUAGE");
        case SettingsRow::autoPlaySpins: return tr("SPINS");
        case SettingsRow::autoPlayLossLimit: return tr("LOSS LIMIT");
        case SettingsRow::autoPlayWinLimit: return tr("SINGLE WIN LIMIT");
        case SettingsRow::autoPlayFreeGamesStop: return tr("STOP AT FREE GAMES");
        case SettingsRow::autoPlayStart: return tr("AUTOPLAY");
        case SettingsRow::fullscreen: return tr("FULL SCREEN");
        case SettingsRow::notifications: return tr("NOTIFICATIONS");
        case SettingsRow::reset: return tr("NEW GAME");
        case SettingsRow::quit: break;
    }
    return tr("QUIT");
}

Message settingsActionLabel(SettingsRow row) {
    switch (row) {
        case SettingsRow::autoPlayStart: return tr("START");
        case SettingsRow::reset: return tr("START OVER");
        // Serves quit, but also every row that is no action, so ask only for action rows. A new
        // action row reads QUIT GAME until it has a case of its own.
        default: return tr("QUIT GAME");
    }
}

Message settingsTabTitle(SettingsTab tab) {
    switch (tab) {
        case SettingsTab::sound: return tr("SOUND");
        case SettingsTab::play: return tr("PLAY");
        case SettingsTab::autoPlay: return tr("AUTOPLAY");
        case SettingsTab::game: break;
    }
    return tr("GAME");
}

}  // namespace qs
