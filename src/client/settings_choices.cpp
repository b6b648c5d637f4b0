/*
 * Reads and changes single values in PlayerSettings on behalf of a settings row, knowing nothing
 * of how the row is drawn. Switches go through switchField, which maps a row to its field, and
 * volumes through volumeOf. Choices among values are found in a fixed list or the list of
 * languages and stepped round its ends. A row of the wrong sort is mostly ignored: it reads as off
 * or as empty text, and a change leaves the settings alone.
 */
#include "client/settings_choices.h"

#include <algorithm>
#include <span>

#include "client/money_text.h"
#include "runtime/language.h"

namespace qs {

namespace {

constexpr int volumePerBar = 100 / volumeBars;

// The one place that ties a switch row to its field, so reading and writing cannot disagree. Null
// means the row is no switch; both callers test for it.
bool* switchField(SettingsRow row, PlayerSettings& settings) {
    switch (row) {
        case SettingsRow::sound: return &settings.sound;
        case SettingsRow::music: return &settings.music;
        case SettingsRow::reducedMotion: return &settings.reducedMotion;
        case SettingsRow::keepBet: return &settings.keepBet;
        case SettingsRow::autoPlayFreeGamesStop: return &settings.autoPlay.stopOnFreeGames;
        case SettingsRow::notifications: return &settings.notifications;
        case SettingsRow::fullscreen: return &settings.fullscreen;
        default: return nullptr;
    }
}

// The index of the choice a value stands at, or of the last below it (a
// value written by hand between two choices).
template <class T, std::size_t N>
std::size_t choiceAt(const std::array<T, N>& choices, T value) {
    // Relies on the choices being in ascending order. Among 10, 25 and 50, a value of 30 stands at
    // index 1, and a value below them all stands at index 0.
    std::size_t at = 0;
    for (std::size_t index = 0; index < N; ++index) {
        if (choices[index] == value) {
            return index;
        }
        if (choices[index] < value) {
            at = index;
        }
    }
    return at;
}

template <class T, std::size_t N>
T stepped(const std::array<T, N>& choices, T value, int direction) {
    const auto count = static_cast<std::ptrdiff_t>(N);
    const auto at = static_cast<std::ptrdiff_t>(choiceAt(choices, value));
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 3 choices, a step of -1 from index 0 gives -1, then 2, the last one.
    return choices[static_cast<std::size_t>(((at + direction) % count + count) % count)];
}

Message limitText(long long credits) { return credits == 0 ? tr("NONE") : Message::verbatim(creditsAmount(credits)); }

// Each language named in itself; one the game no longer has, by its code.
Message languageName(const std::string& code) {
    const Language* named = findLanguage(code);
    return Message::verbatim(named ? named->name : code);
}

std::string steppedLanguage(const std::string& code, int direction) {
    const std::vector<Language>& all = languages();
    const Language* shown = findLanguage(code);
    const auto count = static_cast<std::ptrdiff_t>(all.size());
    // The subtraction gives an index only if findLanguage points into the same vector that
    // languages() returns. A code that is not found counts as standing at the first language.
    const std::ptrdiff_t at = shown ? shown - all.data() : 0;
    return all[static_cast<std::size_t>(((at + direction) % count + count) % count)].code;
}

}  // namespace

bool switchOn(SettingsRow row, const PlayerSettings& settings) {
    // Only read through: the field is found the same way as for a change.
    const bool* field = switchField(row, const_cast<PlayerSettings&>(settings));
    return field && *field;
}

void setSwitch(SettingsRow row, bool on, PlayerSettings& settings) {
    if (bool* field = switchField(row, settings)) {
        *field = on;
    }
}

// Any row but musicVolume gets the effects volume, so callers must pass volume rows only.
int& volumeOf(SettingsRow row, PlayerSettings& settings) {
    return row == SettingsRow::musicVolume ? settings.musicVolume : settings.effectsVolume;
}

int volumeOf(SettingsRow row, const PlayerSettings& settings) {
    return row == SettingsRow::musicVolume ? settings.musicVolume : settings.effectsVolume;
}

int steppedVolume(int volume, int direction) {
    // Going up rounds down first and going down rounds up first, so 45 steps to 50 or 40, and an
    // exact 40 to 50 or 30. The clamp holds 0 and 100 at the ends, where the bar would come out as
    // -1 or 11.
    const int bar = direction > 0 ? volume / volumePerBar + 1 : (volume + volumePerBar - 1) / volumePerBar - 1;
    return std::clamp(bar * volumePerBar, 0, 100);
}

Message stepperText(SettingsRow row, const PlayerSettings& settings) {
    const AutoPlayOptions& options = settings.autoPlay;
    switch (row) {
        case SettingsRow::autoPlaySpins:
            // Zero spins stands for no limit and gets words instead of a number, as a zero loss or
            // win limit does in limitText.
            return options.spins == 0 ? tr("UNTIL STOPPED") : Message::verbatim(std::to_string(options.spins));
        case SettingsRow::autoPlayLossLimit: return limitText(options.lossLimit);
        case SettingsRow::autoPlayWinLimit: return limitText(options.winLimit);
        case SettingsRow::language: return languageName(settings.language);
        default: return {};
    }
}

void stepChoice(SettingsRow row, int direction, PlayerSettings& settings) {
    AutoPlayOptions& options = settings.autoPlay;
    switch (row) {
        case SettingsRow::autoPlaySpins:
            options.spins = stepped(AutoPlayOptions::spinChoices, options.spins, direction);
            break;
        case SettingsRow::autoPlayLossLimit:
            options.lossLimit = stepped(AutoPlayOptions::limitChoices, options.lossLimit, direction);
            break;
        case SettingsRow::autoPlayWinLimit:
            options.winLimit = stepped(AutoPlayOptions::limitChoices, options.winLimit, direction);
            break;
        case SettingsRow::language: settings.language = steppedLanguage(settings.language, direction); break;
        default: break;
    }
}

}  // namespace qs
