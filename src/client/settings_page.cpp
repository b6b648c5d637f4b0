#include "client/settings_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "account/account_record.h"
#include "client/money_text.h"
#include "account/common.h"
#include "client/game_client.h"
#include "client/settings_page_art.h"
#include "runtime/asset_catalogue.h"
#include "runtime/language.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {

namespace {

constexpr int percentPerFrame = SettingsPage::volumeStep;

bool isKey(const KeyEvent& event, std::initializer_list<Key> keys) {
    return std::find(keys.begin(), keys.end(), event.key) != keys.end();
}

}  // namespace

SettingsPage::SettingsPage(GameClient& owner, Container& frame)
    : client(owner), art(owner.catalogue().createAs<MovieClip>("SettingsPage")) {
    panel = art->findAs<Container>("panel_mc");
    if (!panel) {
        throw UnknownAssetError("part of SettingsPage", "panel_mc");
    }
    frame.addChild(art);
    wire();
    refresh();
}

MovieClip& SettingsPage::clip(const char* path) const {
    auto* found = panel->findAs<MovieClip>(path);
    if (!found) {
        throw UnknownAssetError("part of SettingsPage", path);
    }
    return *found;
}

// A touch on a control also moves the keyboard's highlight to its row.
void SettingsPage::onClick(const char* path, int row, std::function<void()> action) {
    clip(path).onClick = [this, row, action = std::move(action)] {
        if (row != 0) {
            setFocus(row);
        }
        action();
    };
}

void SettingsPage::wire() {
    onClick("close_btn", 0, [this] { client.closeSettings(); });
    onClick("sound_btn", soundRow, [this] { activate(soundRow); });
    onClick("music_btn", musicRow, [this] { activate(musicRow); });
    onClick("fullscreen_btn", fullscreenRow, [this] { activate(fullscreenRow); });
    onClick("notifications_btn", notificationsRow, [this] { activate(notificationsRow); });
    onClick("volume_mc.volume_down_btn", volumeRow, [this] { step(volumeRow, -1); });
    onClick("volume_mc.volume_up_btn", volumeRow, [this] { step(volumeRow, 1); });
    onClick("volume_mc.bars_btn", volumeRow, [this] { setVolume(barTouched() * percentPerFrame); });
    onClick("language_mc.language_btn", languageRow, [this] { activate(languageRow); });
    onClick("reset_btn", resetRow, [this] { activate(resetRow); });
    onClick("quit_btn", quitRow, [this] { activate(quitRow); });
    onClick("reset_confirm_mc.confirm_btn", 0, [this] { answerReset(true); });
    onClick("reset_confirm_mc.cancel_btn", 0, [this] { answerReset(false); });
    panel->find("quit_txt")->visible = isOffered(quitRow);
    clip("quit_btn").visible = isOffered(quitRow);
    panel->find("notifications_txt")->visible = isOffered(notificationsRow);
    clip("notifications_btn").visible = isOffered(notificationsRow);
    const bool keyboard = client.hasKeyboard();
    panel->find("keys_txt")->visible = keyboard;
    panel->find("keys2_txt")->visible = keyboard;
    placeRows();
}

namespace {

// The parts of each row, as the art places it (row n at settingsRowTop(n)).
struct RowParts {
    int artRow;
    std::array<const char*, 2> parts;
};
constexpr std::array<RowParts, 8> rowParts{{
    {SettingsPage::soundRow, {"sound_txt", "sound_btn"}},
    {SettingsPage::musicRow, {"music_txt", "music_btn"}},
    {SettingsPage::volumeRow, {"volume_lbl_txt", "volume_mc"}},
    {SettingsPage::fullscreenRow, {"fullscreen_txt", "fullscreen_btn"}},
    {SettingsPage::languageRow, {"language_lbl_txt", "language_mc"}},
    {SettingsPage::resetRow, {"reset_txt", "reset_btn"}},
    {SettingsPage::notificationsRow, {"notifications_txt", "notifications_btn"}},
    {SettingsPage::quitRow, {"quit_txt", "quit_btn"}},
}};
constexpr RowParts storageParts{SettingsPage::quitRow, {"storage_lbl_txt", "storage_txt"}};

}  // namespace

// The rows the host offers, one under the other without gaps (the saved
// game's row last, where the platform says how it is kept), as far apart as
// a thumb needs where they fit above the key hints.
void SettingsPage::placeRows() {
    std::vector<const RowParts*> shown;
    for (const RowParts& row : rowParts) {
        if (isOffered(row.artRow)) {
            rowSlot[static_cast<std::size_t>(row.artRow)] = static_cast<int>(shown.size());
            shown.push_back(&row);
        }
    }
    if (client.tellsStorage()) {
        shown.push_back(&storageParts);
    }
    const double bottom = client.hasKeyboard() ? settingsRowsBottom : settingsRowsBottomWithoutKeys;
    const double room = bottom - settingsRowTop(1, 0) - settingsRowHeight;
    rowStep = std::min(settingsThumbRowStep, std::floor(room / static_cast<double>(shown.size() - 1)));
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
        const double moved = rowTop(static_cast<int>(slot)) - settingsRowTop(shown[slot]->artRow, settingsRowStep);
        for (const char* name : shown[slot]->parts) {
            panel->find(name)->y += moved;
        }
    }
}

double SettingsPage::rowTop(int slot) const { return settingsRowTop(slot + 1, rowStep); }

// The bar under the last touch of the strip, 1..10.
int SettingsPage::barTouched() const {
    const MovieClip& strip = clip("volume_mc.bars_btn");
    const Stage* stage = strip.stage();
    const double stageX = stage ? stage->pointerX() : 0;
    const Transform toStage = strip.globalTransform();
    const double localX = toStage.scaleX != 0 ? (stageX - toStage.x) / toStage.scaleX : 0;
    return std::clamp(static_cast<int>(localX / volumeBarPitch) + 1, 1, 100 / percentPerFrame);
}

// The rows a host may not have are the last but one and the last, so that
// leaving them out leaves no gap.
bool SettingsPage::isOffered(int row) const {
    return row == quitRow ? client.canQuit() : row == notificationsRow ? client.notifies() : true;
}

void SettingsPage::open() {
    clip("reset_confirm_mc").visible = false;
    setFocus(soundRow);
    refresh();
    art->visible = true;
}

void SettingsPage::close() { art->visible = false; }

bool SettingsPage::isOpen() const { return art->visible; }

bool SettingsPage::isConfirmingReset() const { return isOpen() && clip("reset_confirm_mc").visible; }

void SettingsPage::layout(double frameWidth, const RectF& screen) {
    if (DisplayObject* backdrop = art->getChildByName("backdrop_mc")) {
        backdrop->scaleX = frameWidth / 100;
        backdrop->scaleY = 600.0 / 100;
    }
    panel->x = screen.x;
    panel->y = screen.y;
    panel->scaleX = screen.width / 800;
    panel->scaleY = screen.height / 600;
}

void SettingsPage::refresh() {
    const PlayerSettings& settings = client.playerSettings();
    clip("sound_btn").gotoAndStop(settings.sound ? 2 : 1);
    clip("music_btn").gotoAndStop(settings.music ? 2 : 1);
    clip("fullscreen_btn").gotoAndStop(settings.fullscreen ? 2 : 1);
    clip("notifications_btn").gotoAndStop(settings.notifications ? 2 : 1);
    MovieClip& volume = clip("volume_mc");
    volume.gotoAndStop(settings.volume / percentPerFrame + 1);
    if (auto* percent = volume.findAs<TextField>("volume_txt")) {
        percent->setText(std::to_string(settings.volume) + "%");
    }
    if (auto* language = panel->findAs<TextField>("language_mc.language_btn.label_txt")) {
        const Language* shown = findLanguage(settings.language);
        language->setText(shown ? shown->name : settings.language);
    }
    const std::string storage = client.storageNote();
    panel->find("storage_lbl_txt")->visible = !storage.empty();
    if (auto* note = panel->findAs<TextField>("storage_txt")) {
        note->setText(storage);
        note->visible = !storage.empty();
    }
}

// --- Changes -----------------------------------------------------------------

bool SettingsPage::switchOn(int row) const {
    const PlayerSettings& settings = client.playerSettings();
    switch (row) {
        case soundRow: return settings.sound;
        case musicRow: return settings.music;
        case notificationsRow: return settings.notifications;
        default: return settings.fullscreen;
    }
}

void SettingsPage::setSwitch(int row, bool on) {
    if (row == fullscreenRow) {
        if (on != switchOn(row)) {
            client.toggleFullscreen();
        }
        return;
    }
    PlayerSettings settings = client.playerSettings();
    (row == soundRow ? settings.sound : row == musicRow ? settings.music : settings.notifications) = on;
    client.changeSettings(settings);
    refresh();
}

void SettingsPage::setVolume(int percent) {
    PlayerSettings settings = client.playerSettings();
    settings.volume = std::clamp(percent, 0, 100);
    client.changeSettings(settings);
    refresh();
}

void SettingsPage::stepLanguage(int direction) {
    const std::vector<Language>& all = languages();
    const Language* shown = findLanguage(client.playerSettings().language);
    const auto count = static_cast<std::ptrdiff_t>(all.size());
    const std::ptrdiff_t at = shown ? shown - all.data() : 0;
    PlayerSettings settings = client.playerSettings();
    settings.language = all[static_cast<std::size_t>((at + direction + count) % count)].code;
    client.changeSettings(settings);
    refresh();
}

void SettingsPage::activate(int row) {
    switch (row) {
        case soundRow:
        case musicRow:
        case fullscreenRow:
        case notificationsRow: setSwitch(row, !switchOn(row)); break;
        case languageRow: stepLanguage(1); break;
        case resetRow: askReset(); break;
        case quitRow: client.quit(); break;
        default: break;
    }
}

void SettingsPage::step(int row, int direction) {
    if (row == volumeRow) {
        // From a level between two bars, a step lands on the next bar.
        const int volume = client.playerSettings().volume;
        const int bar = direction > 0 ? volume / percentPerFrame + 1 : (volume + percentPerFrame - 1) / percentPerFrame - 1;
        setVolume(bar * percentPerFrame);
    } else if (row == languageRow) {
        stepLanguage(direction);
    } else if (row == soundRow || row == musicRow || row == fullscreenRow || row == notificationsRow) {
        setSwitch(row, direction > 0);
    }
}

// --- Focus -------------------------------------------------------------------

void SettingsPage::setFocus(int row) {
    focus = row;
    MovieClip& outline = clip("focus_mc");
    outline.gotoAndStop(row);
    outline.y = rowTop(rowSlot[static_cast<std::size_t>(row)]);
}

void SettingsPage::moveFocus(int direction) {
    int row = focus;
    do {
        row += direction;
        if (row < soundRow) {
            row = quitRow;
        } else if (row > quitRow) {
            row = soundRow;
        }
    } while (!isOffered(row));
    setFocus(row);
}

// --- A new game --------------------------------------------------------------

// What the player loses: the balance with every win not yet taken (the saved
// record folds them in) and the bought tickets; the new game's balance.
Message SettingsPage::lostText() const {
    Terminal& account = client.terminal();
    const int denomination = account.denomination;
    const auto& tickets = account.cardsBonusProperties;
    const int bought = tickets.bronzeTicketsCount() + tickets.silverTicketsCount() + tickets.goldTicketsCount();
    const std::string balance =
        balanceText(parseAccountRecord(account.record()).credits, denomination, UnitCase::lower);
    const std::string fresh = balanceText(parseAccountRecord("").credits, denomination, UnitCase::lower);
    if (bought == 0) {
        return tr("Your balance of %s and any free games or win still in play are lost for good. The new game starts "
                  "with %s.",
                  balance, fresh);
    }
    return trn("Your balance of %s, your %d bought ticket and any free games or win still in play are lost for good. "
               "The new game starts with %s.",
               "Your balance of %s, your %d bought tickets and any free games or win still in play are lost for good. "
               "The new game starts with %s.",
               static_cast<std::uint64_t>(bought), balance, bought, fresh);
}

void SettingsPage::askReset() {
    MovieClip& confirm = clip("reset_confirm_mc");
    if (auto* lost = confirm.findAs<TextField>("lost_txt")) {
        lost->setText(lostText());
    }
    setConfirmFocus(false);
    confirm.visible = true;
}

void SettingsPage::setConfirmFocus(bool onConfirm) {
    confirmFocused = onConfirm;
    clip("reset_confirm_mc.confirm_focus_mc").gotoAndStop(onConfirm ? 2 : 1);
}

void SettingsPage::answerReset(bool startOver) {
    clip("reset_confirm_mc").visible = false;
    if (startOver) {
        client.startNewGame();
    }
}

// --- Keys --------------------------------------------------------------------

bool SettingsPage::confirmKey(const KeyEvent& event) {
    if (isKey(event, {Key::escape})) {
        answerReset(false);
    } else if (isKey(event, {Key::left, Key::right, Key::up, Key::down, Key::tab})) {
        setConfirmFocus(!confirmFocused);
    } else if (isKey(event, {Key::enter, Key::space})) {
        answerReset(confirmFocused);
    }
    return true;
}

bool SettingsPage::handleKey(const KeyEvent& event) {
    if (event.kind != KeyEvent::Kind::down) {
        return true;
    }
    if (isConfirmingReset()) {
        return event.repeat || confirmKey(event);
    }
    if (isKey(event, {Key::up})) {
        moveFocus(-1);
    } else if (isKey(event, {Key::down, Key::tab})) {
        moveFocus(1);
    } else if (isKey(event, {Key::left})) {
        step(focus, -1);
    } else if (isKey(event, {Key::right})) {
        step(focus, 1);
    } else if (event.repeat) {
        return true;  // held keys repeat moves only, never a change or a close
    } else if (isKey(event, {Key::enter, Key::space})) {
        activate(focus);
    } else if (isKey(event, {Key::escape, GameClient::settingsKey})) {
        client.closeSettings();
    }
    return true;
}

}  // namespace qs
