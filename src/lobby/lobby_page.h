#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/input_interface.h"
#include "client/page.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace qs {

// What the lobby, the gamble page and the cards bonus share: their artwork
// clip from the catalogue, look-ups of its named parts, touches that feed
// input codes through the control panel, the "click" block round every
// handled code, masks, named timers and sounds.
//
// A page may route to another page from its input listener or a timer; the
// client then discards it. Handlers here hold the page alive until they
// return, and the page touches nothing of its own after routing.
class LobbyPage : public Page {
public:
    static constexpr const char* lobbyMusic = "SoundLobbyMusic";
    static constexpr const char* buttonSound = "SoundClick";  // every accepted code

    using Mask = InputInterface::Mask;  // entry c: input code c accepted

    // Builds a mask from the accepted codes.
    static Mask maskOf(std::initializer_list<int> codes);

protected:
    // Adds the catalogue clip `artClass` as the page's artwork.
    LobbyPage(GameClient& client, const std::string& artClass);

    // The part at a dotted path of the artwork; a missing part is an
    // UnknownAssetError naming it, so broken artwork fails at once.
    DisplayObject& part(std::string_view path) const;
    MovieClip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;
    void setText(std::string_view path, std::string value) const;
    void show(std::string_view path, bool visible) const;

    // A touch on the part feeds `code`, or runs `action` instead.
    void touchFeeds(std::string_view path, int code);
    void onTouch(std::string_view path, std::function<void()> action);

    void feed(int code);
    void setMask(const Mask& mask);
    void block(const std::string& name, bool blocked);
    // Installs the listener: every accepted code clicks and reaches onInput
    // inside the "click" block.
    void installInput();
    virtual void onInput(int code) = 0;

    // Named timers of the client's holder, cleared at every page change.
    void addInterval(const std::string& name, std::int64_t ms, std::function<void()> handler);
    void addTimeout(const std::string& name, std::int64_t ms, std::function<void()> handler);
    void removeInterval(const std::string& name);

    // The page's one looping sound: starting another replaces it.
    void startLoop(const std::string& asset);
    void playSound(const std::string& asset);
    void removeAllSounds();


private:
    // Runs a handler with the page held alive, since it may route away.
    void guarded(const std::function<void()>& handler);

    MovieClipPtr art;
    int loopHandle = 0;  // 0: none
};

}  // namespace qs
