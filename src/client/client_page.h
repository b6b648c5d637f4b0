#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/money.h"
#include "client/count_up.h"
#include "client/input_interface.h"
#include "client/page.h"
#include "client/sound_manager.h"
#include "runtime/audio.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace qs {

// What every page built on artwork shares, under one set of names: its
// artwork clip and the look-ups of its named parts, touches that feed input
// codes, masks and blockings, the client's named timers and sounds, and the
// take count-up. The slot pages and the lobby's pages derive from it.
//
// A missing part is an UnknownAssetError naming the artwork and the path, so
// broken artwork fails at once; the find* look-ups are for the parts that
// only some artwork has.
//
// A page may route to another page from its input listener or a timer; the
// client then discards it. Handlers installed here hold the page alive until
// they return, and the page touches nothing of its own after routing.
class ClientPage : public Page {
public:
    using Mask = InputInterface::Mask;  // entry c: input code c accepted
    using Handle = SoundManager::Handle;

    // Builds a mask from the accepted codes.
    static Mask maskOf(std::initializer_list<int> codes);

    // Parts at a dotted path of the artwork, or null where it has none.
    DisplayObject* findPart(std::string_view path) const;
    MovieClip* findClip(std::string_view path) const;
    TextField* findText(std::string_view path) const;

    // The part at a path inside a clip (the artwork, or a panel or marker the
    // page made), of the class asked for, or an UnknownAssetError naming the
    // clip and the path.
    template <class Part = DisplayObject>
    static Part& partIn(const Container* holder, std::string_view path) {
        auto* found = dynamic_cast<Part*>(holder ? holder->find(path) : nullptr);
        if (!found) {
            throwMissingPart(holder, path);
        }
        return *found;
    }

    // Takes a clip the page made (a panel, a marker) off whatever holds it and lets it go.
    template <class Part>
    static void discard(std::shared_ptr<Part>& part) {
        if (!part) {
            return;
        }
        if (Container* holder = part->parent()) {
            holder->removeChild(part.get());
        }
        part.reset();
    }

protected:
    using Page::Page;

    // Adds `clip` as the page's artwork; its name is the one errors give.
    void setArtwork(MovieClipPtr clip);
    const MovieClipPtr& artwork() const { return art; }

    template <class Part = DisplayObject>
    Part& partAs(std::string_view path) const {
        return partIn<Part>(art.get(), path);
    }
    DisplayObject& part(std::string_view path) const { return partAs(path); }
    MovieClip& clip(std::string_view path) const { return partAs<MovieClip>(path); }
    TextField& text(std::string_view path) const { return partAs<TextField>(path); }
    void setText(std::string_view path, std::string value) const;
    void setText(std::string_view path, const Message& value) const;  // shown in the current language
    void show(std::string_view path, bool visible) const;

    // A touch on the part feeds `code`, or runs `action` instead.
    void touchFeeds(std::string_view path, int code);
    void onTouch(std::string_view path, std::function<void()> action);

    void feed(int code);
    void setMask(const Mask& mask);
    void block(const std::string& name, bool blocked);

    // Named timers of the client's holder (ms), cleared at every page change.
    void every(const std::string& name, std::int64_t ms, std::function<void()> handler);
    void after(const std::string& name, std::int64_t ms, std::function<void()> handler);
    void cancelInterval(const std::string& name);
    void cancelTimeout(const std::string& name);

    void playSound(const std::string& asset, std::function<void()> onComplete = {}, ChannelMix mix = {});
    Handle loopSound(const std::string& asset);
    // Stops the loop of `handle` (if any) and clears the handle.
    void stopLoop(Handle& handle);
    void removeAllSounds();
    void removeSimpleSounds();

    // Shows a win of `amount` moving into the balance: every 40 ms, under the
    // timer `name` (also held as a blocking meanwhile), a share of the rest
    // (CountUp with `volume`) is counted, shown(collected, amount) gives the
    // texts, and the ticking loop turns fast from 90 %. The client's credits
    // display is the count-up's until the end; then the sounds stop, the
    // display and the blocking go back and `done` runs.
    void countUp(const std::string& name, Money amount, int volume, std::function<void(Money, Money)> shown,
                 std::function<void()> done);
    // The count-up under way, if any.
    const std::optional<CountUp>& counting() const { return counter; }

    // Runs a handler with the page held alive, since it may route away.
    void guarded(const std::function<void()>& handler);

private:
    [[noreturn]] static void throwMissingPart(const Container* holder, std::string_view path);
    void countStep(const std::string& name, const std::function<void(Money, Money)>& shown,
                   const std::function<void()>& done);

    MovieClipPtr art;
    std::optional<CountUp> counter;
    Handle countLoop = -1;
    std::function<void()> creditsHook;  // the client's, while a count-up holds it
};

}  // namespace qs
