#pragma once

#include "client/client_page.h"
#include "slots/engine/math/slot_math.h"
#include "slots/engine/page/slot_page_names.h"
#include "slots/engine/page/slot_presentation.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qs {

class GameClient;
class SlotPage;

// The slot page as its presenters and a game's hooks see it: the game's
// math, presentation and state, the parts of the page's artwork, the
// client's named timers, blockings and sounds, and the message area. Every
// call goes to the page; it lives as long as the page.
class SlotScene {
public:
    using Handle = ClientPage::Handle;

    explicit SlotScene(SlotPage& page);

    GameClient& client() const;
    const SlotMath& math() const;
    const SlotTables& tables() const;
    const SlotPresentation& presentation() const;
    SlotGameProperties& game() const;
    // The state as the game's own class; std::bad_cast for another class.
    template <class State>
    State& gameAs() const {
        return dynamic_cast<State&>(game());
    }
    const SlotPageNames& names() const;

    // Parts of the artwork by dotted path; a missing one is an UnknownAssetError.
    template <class Part = DisplayObject>
    Part& partAs(std::string_view path) const {
        return ClientPage::partIn<Part>(artwork(), path);
    }
    DisplayObject& part(std::string_view path) const { return partAs(path); }
    MovieClip& clip(std::string_view path) const { return partAs<MovieClip>(path); }
    void setText(std::string_view path, std::string value) const;
    void show(std::string_view path, bool visible) const;
    const MovieClip* artwork() const;
    // A text of the artwork, or null where it has none.
    TextField* findText(std::string_view path) const;

    // The client's named timers (ms) and blockings, cleared at every page change.
    void every(const std::string& name, std::int64_t ms, std::function<void()> handler) const;
    void after(const std::string& name, std::int64_t ms, std::function<void()> handler) const;
    void cancelInterval(const std::string& name) const;
    void cancelTimeout(const std::string& name) const;
    void block(const std::string& name, bool blocked) const;
    // Feeds an input code through the control panel, as its button would.
    void feed(int code) const;

    void playSound(const std::string& asset, std::function<void()> onComplete = {}, ChannelMix mix = {}) const;
    Handle loopSound(const std::string& asset) const;
    void stopLoop(Handle& handle) const;
    void removeAllSounds() const;
    void removeSimpleSounds() const;
    // A win moving into the balance, counted up under the timer `name` (ClientPage::countUp).
    void countUp(const std::string& name, Money amount, int volume, std::function<void(Money, Money)> shown,
                 std::function<void()> done) const;

    // The message area (message_mc): a frame, or the line of text on frame 1.
    void showMessageFrame(MessageFrame frame) const;
    void setMessageText(const std::string& text) const;
    // The win plaque: empty, a win (on show or being counted) or the win just paid.
    void showWin(WinPlaque kind, Money credits) const;
    // The frame of the large free-games message.
    void showAwardMessageFrame(AwardMessageFrame frame) const;

private:
    SlotPage& page;
};

}  // namespace qs
