#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/player_settings.h"
#include "client/settings_rows.h"
#include "runtime/graphics.h"
#include "runtime/input_events.h"
#include "runtime/message.h"
#include "runtime/movie_clip.h"

namespace qs {

class GameClient;

// The settings page `settings_mc` over the whole client frame, opened from
// every page, its rows on four tabs (settingsRows): the sound (effects and
// music, each with its volume), play (reduced motion, keeping the bet, the
// language, each named in itself),
// autoplay (its spins, limits and start, where a game beneath can start
// one) and the game (full screen, the desktop's notifications where the
// host has them, a new game after a confirmation that says what is lost,
// quitting where the host lets the game end). A change applies at once
// through the client, which keeps it. The client suspends the control panel
// and gives the page beneath no key while this is open, and the backdrop
// takes every touch; what already runs beneath goes on.
//
// Keys: Up and Down choose a row, walking from one tab into the next, Tab
// shows the next tab, Return or Space changes a row, Left and Right turn a
// switch off or on, a volume down or up and step through a choice, Escape
// (or S) closes. In the confirmation Left and Right choose, Return answers,
// Escape keeps playing.
class SettingsPage {
public:
    using Row = SettingsRow;
    using Tab = SettingsTab;

    // Adds `settings_mc` from the catalogue to the frame, hidden. The client
    // outlives this.
    SettingsPage(GameClient& client, Container& frame);
    SettingsPage(const SettingsPage&) = delete;
    SettingsPage& operator=(const SettingsPage&) = delete;

    // Opens on a tab, its first row chosen.
    void open(Tab tab = Tab::sound);
    void close();
    bool isOpen() const;
    bool isConfirmingReset() const;
    Row focusedRow() const { return focus; }
    Tab shownTab() const { return tab; }
    // The previous (-1) or next (+1) tab, its first row chosen.
    void stepTab(int direction);

    // The backdrop over the frame (frameWidth x 600 design units), the panel
    // over the screen rectangle.
    void layout(double frameWidth, const RectF& screen);
    // Every key while open; always true, since nothing passes beneath.
    bool handleKey(const KeyEvent& event);
    // Shows the client's present choices.
    void refresh();

private:
    struct RowParts {
        DisplayObject* label = nullptr;
        DisplayObject* control = nullptr;
        double labelY = 0;    // their places in a row whose top is 0
        double controlY = 0;
    };

    void wire();
    void wireRow(const SettingsRowSpec& row);
    void onClick(const std::string& path, std::function<void()> action);
    void activate(Row row);
    void step(Row row, int direction);  // Left -1, Right +1
    void moveFocus(int direction);
    void setFocus(Row row);
    void showTab(Tab shown);
    void change(const std::function<void(PlayerSettings&)>& edit);
    int barTouched(Row row) const;
    bool isOffered(Row row) const;
    void placeRows();
    void placeRow(const RowParts& parts, double top);
    std::vector<Row> rowsOf(Tab shown) const;
    void refreshRow(const SettingsRowSpec& row);

    // The confirmation of a new game.
    void askReset();
    void answerReset(bool startOver);
    void setConfirmFocus(bool onConfirm);
    Message lostText() const;
    bool confirmKey(const KeyEvent& event);

    MovieClip& clip(const std::string& path) const;
    RowParts partsOf(const char* label, const char* control) const;

    GameClient& client;
    std::shared_ptr<MovieClip> art;
    Container* panel = nullptr;
    std::array<RowParts, settingsRowCount> rowParts{};
    RowParts storageParts;
    std::array<double, settingsRowCount> rowTops{};  // design units, where each row of the tab on show is
    Tab tab = Tab::sound;
    Row focus = Row::sound;
    bool confirmFocused = false;  // the confirmation's focus: false on KEEP PLAYING
};

}  // namespace qs
