#pragma once

#include <array>
#include <span>

#include "client/settings_controls_art.h"
#include "runtime/message.h"

namespace qs {

// The settings page's rows, each on one of its tabs, in the order the keys
// walk through them; the artwork draws them and the page places, wires and
// shows them from this one table.
enum class SettingsTab { sound, play, autoPlay, game };
inline constexpr int settingsTabCount = 4;

enum class SettingsRow {
    sound,
    effectsVolume,
    music,
    musicVolume,
    reducedMotion,
    keepBet,
    language,
    autoPlaySpins,
    autoPlayLossLimit,
    autoPlayWinLimit,
    autoPlayFreeGamesStop,
    autoPlayStart,
    fullscreen,
    notifications,
    reset,
    quit,
};
inline constexpr int settingsRowCount = 16;

enum class RowControl { toggle, volume, stepper, action };

struct SettingsRowSpec {
    SettingsRow row;
    SettingsTab tab;
    RowControl control;
    const char* labelPart;  // the names of its label and its control in the artwork
    const char* controlPart;
    ActionLook look = ActionLook::plain;  // an action's button
};

inline constexpr std::array<SettingsRowSpec, settingsRowCount> settingsRows{{
    {SettingsRow::sound, SettingsTab::sound, RowControl::toggle, "sound_txt", "sound_btn"},
    {SettingsRow::effectsVolume, SettingsTab::sound, RowControl::volume, "effects_volume_lbl_txt", "effects_volume_mc"},
    {SettingsRow::music, SettingsTab::sound, RowControl::toggle, "music_txt", "music_btn"},
    {SettingsRow::musicVolume, SettingsTab::sound, RowControl::volume, "music_volume_lbl_txt", "music_volume_mc"},
    {SettingsRow::reducedMotion, SettingsTab::play, RowControl::toggle, "reduced_motion_txt", "reduced_motion_btn"},
    {SettingsRow::keepBet, SettingsTab::play, RowControl::toggle, "keep_bet_txt", "keep_bet_btn"},
    {SettingsRow::language, SettingsTab::play, RowControl::stepper, "language_lbl_txt", "language_mc"},
    {SettingsRow::autoPlaySpins, SettingsTab::autoPlay, RowControl::stepper, "autoplay_spins_lbl_txt",
     "autoplay_spins_mc"},
    {SettingsRow::autoPlayLossLimit, SettingsTab::autoPlay, RowControl::stepper, "autoplay_loss_lbl_txt",
     "autoplay_loss_mc"},
    {SettingsRow::autoPlayWinLimit, SettingsTab::autoPlay, RowControl::stepper, "autoplay_win_lbl_txt",
     "autoplay_win_mc"},
    {SettingsRow::autoPlayFreeGamesStop, SettingsTab::autoPlay, RowControl::toggle, "autoplay_free_games_txt",
     "autoplay_free_games_btn"},
    {SettingsRow::autoPlayStart, SettingsTab::autoPlay, RowControl::action, "autoplay_start_txt", "autoplay_start_btn",
     ActionLook::go},
    {SettingsRow::fullscreen, SettingsTab::game, RowControl::toggle, "fullscreen_txt", "fullscreen_btn"},
    {SettingsRow::notifications, SettingsTab::game, RowControl::toggle, "notifications_txt", "notifications_btn"},
    {SettingsRow::reset, SettingsTab::game, RowControl::action, "reset_txt", "reset_btn", ActionLook::warning},
    {SettingsRow::quit, SettingsTab::game, RowControl::action, "quit_txt", "quit_btn"},
}};

inline constexpr std::array<const char*, settingsTabCount> settingsTabParts{"tab_sound_btn", "tab_play_btn",
                                                                            "tab_autoplay_btn", "tab_game_btn"};

constexpr const SettingsRowSpec& settingsRow(SettingsRow row) { return settingsRows[static_cast<std::size_t>(row)]; }

// What the page calls each row, the button of an action and each tab.
Message settingsRowLabel(SettingsRow row);
Message settingsActionLabel(SettingsRow row);
Message settingsTabTitle(SettingsTab tab);

}  // namespace qs
