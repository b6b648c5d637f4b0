/*
 * Runs the settings page: it wires the art's parts to actions, lays out the rows of the tab on
 * show, keeps the keyboard's highlight and turns keys into the same actions as touches. The page
 * holds no settings of its own. An edit goes through change, which hands an edited copy to the
 * client and then redraws from what the client holds. The constructor must record where the parts
 * stand before showTab first moves them. Whatever moves the highlight relies on placeRows having
 * set the row's top.
 */
#include "client/settings_page.h"

#include <algorithm>
#include <cmath>

#include "client/game_client.h"
#include "client/settings_choices.h"
#include "client/settings_page_art.h"
#include "runtime/asset_catalogue.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {

namespace {

// Ten volume points for each bar, used both to turn a touched bar into a level and a level into a
// frame.
constexpr int percentPerBar = 100 / volumeBars;

bool isKey(const KeyEvent& event, std::initializer_list<Key> keys) {
    return std::find(keys.begin(), keys.end(), event.key) != keys.end();
}

std::size_t indexOf(SettingsRow row) { return static_cast<std::size_t>(row); }

}  // namespace

SettingsPage::SettingsPage(GameClient& owner, Container& frame)
    : client(owner), art(owner.catalogue().createAs<MovieClip>("SettingsPage")) {
    panel = art->findAs<Container>("panel_mc");
    if (!panel) {
        throw UnknownAssetError("part of SettingsPage", "panel_mc");
    }
    frame.addChild(art);
    for (const SettingsRowSpec& row : settingsRows) {
        // Has to come before the first showTab: partsOf takes the parts' present y as their
        // offsets within a row, and placing the rows overwrites that y.
        rowParts[indexOf(row.row)] = partsOf(row.labelPart, row.controlPart);
    }
    storageParts = partsOf("storage_lbl_txt", "storage_txt");
    wire();
    showTab(Tab::sound);
    refresh();
}

// For parts the page cannot work without: a missing one throws with its path instead of returning
// null. Parts that may be absent are looked up with findAs and tested where they are used.
MovieClip& SettingsPage::clip(const std::string& path) const {
    auto* found = panel->findAs<MovieClip>(path);
    if (!found) {
        throw UnknownAssetError("part of SettingsPage", path);
    }
    return *found;
}

SettingsPage::RowParts SettingsPage::partsOf(const char* label, const char* control) const {
    DisplayObject* labelPart = panel->find(label);
    DisplayObject* controlPart = panel->find(control);
    if (!labelPart || !controlPart) {
        throw UnknownAssetError("part of SettingsPage", std::string(label) + ", " + control);
    }
    // The art draws each part for a row whose top is 0, so these y values are offsets that
    // placeRow adds to the row's real top.
    return {labelPart, controlPart, labelPart->y, controlPart->y};
}

void SettingsPage::onClick(const std::string& path, std::function<void()> action) {
    clip(path).onClick = std::move(action);
}

// A touch on a control also moves the keyboard's highlight to its row.
void SettingsPage::wireRow(const SettingsRowSpec& spec) {
    const Row row = spec.row;
    const std::string control = spec.controlPart;
    // Wraps an action so that the highlight moves first. The row is captured by value because the
    // handler outlives this call.
    auto touched = [this, row](std::function<void()> action) {
        return [this, row, action = std::move(action)] {
            setFocus(row);
            action();
        };
    };
    switch (spec.control) {
        case RowControl::toggle:
        case RowControl::action: onClick(control, touched([this, row] { activate(row); })); break;
        case RowControl::volume:
            onClick(control + ".volume_down_btn", touched([this, row] { step(row, -1); }));
            onClick(control + ".volume_up_btn", touched([this, row] { step(row, 1); }));
            onClick(control + ".bars_btn", touched([this, row] {
                        // Bar 7 sets 70. The lowest bar sets 10, so a touch on the strip never
                        // reaches 0; only a step down does.
                        change([&](PlayerSettings& settings) { volumeOf(row, settings) = barTouched(row) * percentPerBar; });
                    }));
            break;
        case RowControl::stepper:
            onClick(control + ".prev_btn", touched([this, row] { step(row, -1); }));
            onClick(control + ".next_btn", touched([this, row] { step(row, 1); }));
            break;
    }
}

void SettingsPage::wire() {
    onClick("close_btn", [this] { client.closeSettings(); });
    for (int index = 0; index < settingsTabCount; ++index) {
        onClick(settingsTabParts[static_cast<std::size_t>(index)], [this, index] {
            // The index is cast straight to a Tab, so settingsTabParts must list its parts in the
            // order of the Tab values.
            showTab(static_cast<Tab>(index));
            // showTab has set tab by now, so this is the new tab's first row. front() needs at
            // least one offered row on the tab, here as in stepTab and open.
            setFocus(rowsOf(tab).front());
        });
    }
    for (const SettingsRowSpec& row : settingsRows) {
        wireRow(row);
    }
    onClick("reset_confirm_mc.confirm_btn", [this] { answerReset(true); });
    onClick("reset_confirm_mc.cancel_btn", [this] { answerReset(false); });
    const bool keyboard = client.hasKeyboard();
    panel->find("keys_txt")->visible = keyboard;
    panel->find("keys2_txt")->visible = keyboard;
}

// The bar under the last touch of the strip, 1..10.
int SettingsPage::barTouched(Row row) const {
    const MovieClip& strip = clip(std::string(settingsRow(row).controlPart) + ".bars_btn");
    const Stage* stage = strip.stage();
    const double stageX = stage ? stage->pointerX() : 0;
    const Transform toStage = strip.globalTransform();
    // Undoes the strip's place and scale on the stage. With the strip at x = 300 and scale 0.5, a
    // pointer at 337 is at 74 in the strip; 74 / 15 cuts to 4, which makes bar 5. A zero scale
    // gives 0 instead of a division by zero.
    const double localX = toStage.scaleX != 0 ? (stageX - toStage.x) / toStage.scaleX : 0;
    // The clamp brings a touch just outside the strip to the nearest end bar.
    return std::clamp(static_cast<int>(localX / volumeBarPitch) + 1, 1, volumeBars);
}

// These rows depend on what the client can do at the moment, so the answer is asked for afresh
// each time and not stored.
bool SettingsPage::isOffered(Row row) const {
    switch (row) {
        case Row::quit: return client.canQuit();
        case Row::notifications: return client.notifies();
        case Row::autoPlayStart: return client.canStartAutoPlay();
        default: return true;
    }
}

// Keeps the order of settingsRows, which is thus the order from top to bottom on the page.
std::vector<SettingsPage::Row> SettingsPage::rowsOf(Tab shown) const {
    std::vector<Row> rows;
    for (const SettingsRowSpec& row : settingsRows) {
        if (row.tab == shown && isOffered(row.row)) {
            rows.push_back(row.row);
        }
    }
    return rows;
}

// --- Tabs and rows -------------------------------------------------------------

void SettingsPage::showTab(Tab shown) {
    // Set before placeRows, which reads the tab to decide which rows to show.
    tab = shown;
    for (int index = 0; index < settingsTabCount; ++index) {
        clip(settingsTabParts[static_cast<std::size_t>(index)]).gotoAndStop(index == static_cast<int>(tab) ? 2 : 1);
    }
    if (auto* hint = panel->findAs<TextField>("hint_txt")) {
        hint->setText(tab == Tab::autoPlay ? tr("HOLD START IN A GAME TO BEGIN; THE LIMITS COUNT FROM THERE") : Message());
    }
    placeRows();
}

void SettingsPage::stepTab(int direction) {
    // Adding the count before the second remainder keeps a step back from the first tab from going
    // negative; it lands on the last tab.
    showTab(static_cast<Tab>(((static_cast<int>(tab) + direction) % settingsTabCount + settingsTabCount) %
                             settingsTabCount));
    setFocus(rowsOf(tab).front());
}

void SettingsPage::placeRow(const RowParts& parts, double top) {
    parts.label->y = top + parts.labelY;
    parts.control->y = top + parts.controlY;
    parts.label->visible = true;
    parts.control->visible = true;
}

// The rows of the tab on show, one under the other without gaps (the saved
// game's row last on the game's tab, where the platform says how it is
// kept), as far apart as a thumb needs where they fit; every other row hidden.
void SettingsPage::placeRows() {
    // Everything is hidden first, so rows of other tabs and rows no longer offered disappear
    // without being tracked.
    for (const RowParts& parts : rowParts) {
        parts.label->visible = false;
        parts.control->visible = false;
    }
    storageParts.label->visible = false;
    storageParts.control->visible = false;
    const std::vector<Row> rows = rowsOf(tab);
    const bool storage = tab == Tab::game && !client.storageNote().empty();
    const std::size_t shown = rows.size() + (storage ? 1 : 0);
    // The distance the last row's top may lie below the first one's, with the last row's own
    // height already taken off.
    const double room = settingsRowsBottom - settingsRowsTop - settingsRowHeight;
    // Shares the room among the gaps, one fewer than the rows, in whole units and no wider than
    // the thumb's step. With a room of 340, six rows get 340 / 5 = 68 each at most, and eight get
    // 48. A single row has no gap, so the division is skipped.
    const double rowStep =
        shown > 1 ? std::min(settingsThumbRowStep, std::floor(room / static_cast<double>(shown - 1))) : 0;
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const double top = settingsRowsTop + rowStep * static_cast<double>(slot);
        // setFocus puts the highlight at this top. Rows that are not shown keep their old value,
        // so it can be trusted only for rows on the present tab.
        rowTops[indexOf(rows[slot])] = top;
        placeRow(rowParts[indexOf(rows[slot])], top);
    }
    if (storage) {
        placeRow(storageParts, settingsRowsTop + rowStep * static_cast<double>(rows.size()));
    }
}

void SettingsPage::open(Tab shown) {
    // close only hides the page as a whole, so a question left open would otherwise come back with
    // it.
    clip("reset_confirm_mc").visible = false;
    showTab(shown);
    setFocus(rowsOf(tab).front());
    // Settings may have changed while the page was hidden, so the controls are brought up to date
    // before it is shown.
    refresh();
    art->visible = true;
}

void SettingsPage::close() { art->visible = false; }

bool SettingsPage::isOpen() const { return art->visible; }

// The question's own flag can still be set on a closed page, so the page must be open as well.
bool SettingsPage::isConfirmingReset() const { return isOpen() && clip("reset_confirm_mc").visible; }

void SettingsPage::layout(double frameWidth, const RectF& screen) {
    // The backdrop stretches over the whole frame while the panel is fitted to the screen area
    // only. A screen 1000 wide scales the panel by 1000 / 800 = 1.25. The backdrop is optional and
    // skipped when absent.
    if (DisplayObject* backdrop = art->getChildByName("backdrop_mc")) {
        backdrop->scaleX = frameWidth / 100;
        backdrop->scaleY = 600.0 / 100;
    }
    panel->x = screen.x;
    panel->y = screen.y;
    panel->scaleX = screen.width / 800;
    panel->scaleY = screen.height / 600;
}

void SettingsPage::refreshRow(const SettingsRowSpec& row) {
    const PlayerSettings& settings = client.playerSettings();
    MovieClip& control = clip(row.controlPart);
    switch (row.control) {
        case RowControl::toggle: control.gotoAndStop(switchOn(row.row, settings) ? 2 : 1); break;
        // Frames count from 1 and levels round down: 45 gives 45 / 10 + 1 = 5, which lights four
        // bars, and 100 gives frame 11.
        case RowControl::volume: control.gotoAndStop(volumeOf(row.row, settings) / percentPerBar + 1); break;
        case RowControl::stepper:
            if (auto* value = control.findAs<TextField>("value_txt")) {
                value->setText(stepperText(row.row, settings));
            }
            break;
        case RowControl::action: break;
    }
}

void SettingsPage::refresh() {
    for (const SettingsRowSpec& row : settingsRows) {
        refreshRow(row);
    }
    if (auto* note = panel->findAs<TextField>("storage_txt")) {
        note->setText(client.storageNote());
    }
    // Placed again because the offered rows and the storage note come from the client and may
    // differ from the last time.
    placeRows();
}

// --- Changes -----------------------------------------------------------------

void SettingsPage::change(const std::function<void(PlayerSettings&)>& edit) {
    // The edit works on a copy, so the client receives one complete new set. refresh then reads
    // the client's settings again, not this copy.
    PlayerSettings settings = client.playerSettings();
    edit(settings);
    client.changeSettings(settings);
    refresh();
}

void SettingsPage::activate(Row row) {
    switch (settingsRow(row).control) {
        case RowControl::toggle:
            // Full screen is the client's to switch, so it does not pass through change like the
            // other switches.
            if (row == Row::fullscreen) {
                client.toggleFullscreen();
            } else {
                change([row](PlayerSettings& settings) { setSwitch(row, !switchOn(row, settings), settings); });
            }
            break;
        case RowControl::stepper: step(row, 1); break;
        case RowControl::volume: break;
        case RowControl::action:
            if (row == Row::reset) {
                askReset();
            } else if (row == Row::quit) {
                client.quit();
            } else {
                // Takes every action row other than reset and quit, so a new action row needs a
                // branch of its own above.
                client.startAutoPlay();
            }
            break;
    }
}

void SettingsPage::step(Row row, int direction) {
    switch (settingsRow(row).control) {
        case RowControl::toggle:
            // Right means on and left means off. A switch already standing that way is left alone,
            // so holding the key does not flip it back and forth.
            if (switchOn(row, client.playerSettings()) != (direction > 0)) {
                activate(row);
            }
            break;
        case RowControl::volume:
            // The lambda runs before change returns; it steps the level in the copy, not in the
            // client's settings.
            change([=](PlayerSettings& settings) {
                volumeOf(row, settings) = steppedVolume(volumeOf(row, settings), direction);
            });
            break;
        case RowControl::stepper:
            change([=](PlayerSettings& settings) { stepChoice(row, direction, settings); });
            break;
        case RowControl::action: break;
    }
}

// --- Focus -------------------------------------------------------------------

void SettingsPage::setFocus(Row row) {
    // The row's tab must be on show first, since that is what gives rowTops a current value for
    // the row.
    if (settingsRow(row).tab != tab) {
        showTab(settingsRow(row).tab);
    }
    focus = row;
    clip("focus_mc").y = rowTops[indexOf(row)];
}

// Through every offered row of every tab in turn, round from the last to the first.
void SettingsPage::moveFocus(int direction) {
    int row = static_cast<int>(focus);
    do {
        // Walks the Row values as numbers from 0 to settingsRowCount - 1, wrapping both ways. The
        // loop ends because the rows that isOffered does not name are always offered.
        row = ((row + direction) % settingsRowCount + settingsRowCount) % settingsRowCount;
    } while (!isOffered(static_cast<Row>(row)));
    setFocus(static_cast<Row>(row));
}

// --- Keys --------------------------------------------------------------------

bool SettingsPage::handleKey(const KeyEvent& event) {
    if (event.kind != KeyEvent::Kind::down) {
        // Key releases are taken without doing anything.
        return true;
    }
    if (isConfirmingReset()) {
        // While the question is open, no key reaches the rows behind it. Repeats are swallowed, so
        // a key still held from asking cannot also answer.
        return event.repeat || confirmKey(event);
    }
    if (isKey(event, {Key::up})) {
        moveFocus(-1);
    } else if (isKey(event, {Key::down})) {
        moveFocus(1);
    } else if (isKey(event, {Key::left})) {
        step(focus, -1);
    } else if (isKey(event, {Key::right})) {
        step(focus, 1);
    } else if (event.repeat) {
        return true;  // held keys repeat moves only, never a change or a close
    } else if (isKey(event, {Key::tab})) {
        stepTab(1);
    } else if (isKey(event, {Key::enter, Key::space})) {
        activate(focus);
    } else if (isKey(event, {Key::escape, GameClient::settingsKey})) {
        client.closeSettings();
    }
    // Keys without a meaning here count as handled too.
    return true;
}

}  // namespace qs
