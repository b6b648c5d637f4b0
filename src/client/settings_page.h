#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/graphics.h"
#include "runtime/input_events.h"
#include "runtime/message.h"
#include "runtime/movie_clip.h"

namespace qs {

class GameClient;

// The settings page `settings_mc` over the whole client frame, opened from
// every page: sound effects, music, volume, full screen, a new game (after a
// confirmation that says what is lost), the language (each named in itself),
// the desktop's notifications (where the host has them) and quitting. A change applies at
// once through the client, which keeps it. The client suspends the control
// panel and gives the page beneath no key while this is open, and the
// backdrop takes every touch; what already runs beneath goes on.
//
// Keys: Up and Down choose a row, Return or Space changes it, Left and Right
// turn a switch off or on, the volume down or up and step through the
// languages, Escape (or S) closes.
// In the confirmation Left and Right choose, Return answers, Escape keeps
// playing.
class SettingsPage {
public:
    enum Row { soundRow = 1, musicRow, volumeRow, fullscreenRow, languageRow, resetRow, notificationsRow, quitRow };
    static constexpr int volumeStep = 10;  // percent per bar and per key

    // Adds `settings_mc` from the catalogue to the frame, hidden. The client
    // outlives this.
    SettingsPage(GameClient& client, Container& frame);
    SettingsPage(const SettingsPage&) = delete;
    SettingsPage& operator=(const SettingsPage&) = delete;

    void open();
    void close();
    bool isOpen() const;
    bool isConfirmingReset() const;
    int focusedRow() const { return focus; }

    // The backdrop over the frame (frameWidth x 600 design units), the panel
    // over the screen rectangle.
    void layout(double frameWidth, const RectF& screen);
    // Every key while open; always true, since nothing passes beneath.
    bool handleKey(const KeyEvent& event);
    // Shows the client's present choices.
    void refresh();

private:
    void wire();
    void onClick(const char* path, int row, std::function<void()> action);
    void activate(int row);
    void step(int row, int direction);  // Left -1, Right +1
    void moveFocus(int direction);
    void setFocus(int row);
    void setVolume(int percent);
    void stepLanguage(int direction);  // to the next (+1) or the previous (-1) language
    int barTouched() const;
    void setSwitch(int row, bool on);
    bool switchOn(int row) const;
    bool isOffered(int row) const;
    void placeRows();
    double rowTop(int slot) const;  // design units, slot 0 the first row shown
    void askReset();
    void answerReset(bool startOver);
    void setConfirmFocus(bool onConfirm);
    Message lostText() const;
    bool confirmKey(const KeyEvent& event);

    MovieClip& clip(const char* path) const;

    GameClient& client;
    std::shared_ptr<MovieClip> art;
    Container* panel = nullptr;
    int focus = soundRow;
    std::array<int, quitRow + 1> rowSlot{};  // where each offered row is shown, 0 first
    double rowStep = 0;                      // design units between the rows shown
    bool confirmFocused = false;  // the confirmation's focus: false on KEEP PLAYING
};

}  // namespace qs
