#pragma once

#include <string>

#include "client/player_settings.h"
#include "client/settings_rows.h"
#include "runtime/message.h"

namespace qs {

// What the settings page's rows hold among the player's choices, without
// the page: whether a switch is on, the text of a choice among values and
// the next one either way. The full screen and the actions are the page's.

// Whether a switch row is on (the full screen included).
bool switchOn(SettingsRow row, const PlayerSettings& settings);
// Turns a switch row other than the full screen on or off.
void setSwitch(SettingsRow row, bool on, PlayerSettings& settings);

// The volume row's level, 0..100.
int& volumeOf(SettingsRow row, PlayerSettings& settings);
int volumeOf(SettingsRow row, const PlayerSettings& settings);
// A step of a volume (Left -1, Right +1) from any level lands on the next bar's.
int steppedVolume(int volume, int direction);

// A choice among values as its row shows it ("25", "UNTIL STOPPED", "OFF",
// "5,000", a language named in itself).
Message stepperText(SettingsRow row, const PlayerSettings& settings);
// The next choice (+1) or the one before (-1), round from the last to the first.
void stepChoice(SettingsRow row, int direction, PlayerSettings& settings);

}  // namespace qs
