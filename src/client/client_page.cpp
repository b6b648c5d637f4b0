/*
 * Backs the pages built on artwork: looks parts up by path, and passes input, timers and sounds on
 * to the client. Touch and timer handlers go through guarded(), which keeps the page alive while
 * they run. The win count-up joins these pieces: countUp() takes over the blocking, credits hook
 * and ticking loop, a named timer drives countStep(), and its last step gives everything back
 * before calling the page's own handler.
 */
#include "client/client_page.h"

#include <utility>

#include "client/game_client.h"
#include "client/intervals_holder.h"
#include "runtime/asset_catalogue.h"

namespace qs {

ClientPage::Mask ClientPage::maskOf(std::initializer_list<int> codes) {
    Mask mask{};
    for (int code : codes) {
        // The cast makes a negative code a huge index instead of wrapping it onto a valid entry.
        mask.at(static_cast<std::size_t>(code)) = true;
    }
    return mask;
}

void ClientPage::setArtwork(MovieClipPtr clip) {
    if (art) {
        removeChild(art.get());
    }
    art = std::move(clip);
    addChild(art);
}

// --- Parts ---------------------------------------------------------------------

DisplayObject* ClientPage::findPart(std::string_view path) const { return art ? art->find(path) : nullptr; }

// Null both for a missing part and for one of another class, since the cast of a null pointer is
// null too.
MovieClip* ClientPage::findClip(std::string_view path) const { return dynamic_cast<MovieClip*>(findPart(path)); }

TextField* ClientPage::findText(std::string_view path) const { return dynamic_cast<TextField*>(findPart(path)); }

void ClientPage::throwMissingPart(const Container* holder, std::string_view path) {
    throw UnknownAssetError("artwork part", (holder ? holder->className : std::string("no artwork")) + " " +
                                                std::string(path));
}

void ClientPage::setText(std::string_view path, std::string value) const { text(path).setText(std::move(value)); }

void ClientPage::setText(std::string_view path, const Message& value) const { text(path).setText(value); }

void ClientPage::show(std::string_view path, bool visible) const { part(path).visible = visible; }

// --- Input ---------------------------------------------------------------------

void ClientPage::touchFeeds(std::string_view path, int code) {
    onTouch(path, [this, code] { feed(code); });
}

void ClientPage::onTouch(std::string_view path, std::function<void()> action) {
    DisplayObject& target = part(path);
    target.buttonMode = true;
    // Replaces the part's earlier click handler. The lambda holds a bare `this`, so the page's
    // ownership is taken only while the action runs; a stored shared pointer would form a cycle
    // through the artwork.
    target.onClick = [this, action = std::move(action)] { guarded(action); };
}

void ClientPage::feed(int code) { client().inputInterface().ctrlInput(code); }

void ClientPage::setMask(const Mask& mask) { client().inputInterface().setCtrlBtnsEnabled(mask); }

void ClientPage::block(const std::string& name, bool blocked) {
    client().inputInterface().setCtrlBlocking(name, blocked);
}

void ClientPage::guarded(const std::function<void()>& handler) {
    // Needs a page owned by a shared_ptr. The local copy lasts until the handler has returned,
    // even if the client lets go of the page meanwhile.
    auto keep = shared_from_this();
    handler();
}

// --- Timers --------------------------------------------------------------------

void ClientPage::every(const std::string& name, std::int64_t ms, std::function<void()> handler) {
    client().intervalsHolder().addInterval(name, ms, [this, handler = std::move(handler)] { guarded(handler); });
}

void ClientPage::after(const std::string& name, std::int64_t ms, std::function<void()> handler) {
    client().intervalsHolder().addTimeout(name, ms, [this, handler = std::move(handler)] { guarded(handler); });
}

void ClientPage::cancelInterval(const std::string& name) { client().intervalsHolder().removeInterval(name); }

void ClientPage::cancelTimeout(const std::string& name) { client().intervalsHolder().removeTimeout(name); }

// --- Sounds --------------------------------------------------------------------

void ClientPage::playSound(const std::string& asset, std::function<void()> onComplete, ChannelMix mix) {
    client().soundManager().initSimpleSound(asset, 0, std::move(onComplete), mix);
}

ClientPage::Handle ClientPage::loopSound(const std::string& asset) {
    return client().soundManager().initBackgroundSound(asset);
}

void ClientPage::stopLoop(Handle& handle) {
    // Negative means no loop, so a second call with the same handle does nothing.
    if (handle >= 0) {
        client().soundManager().removeBackgroundSound(handle);
        handle = -1;
    }
}

void ClientPage::removeAllSounds() { client().soundManager().removeAllSounds(); }

void ClientPage::removeSimpleSounds() { client().soundManager().removeSimpleSounds(); }

// --- Take count-up -------------------------------------------------------------

void ClientPage::countUp(const std::string& name, Money amount, int volume,
                         std::function<void(Money, Money)> shown, std::function<void()> done) {
    block(name, true);
    // With an empty function in its place, the client's own credits display cannot overwrite the
    // running count. One count-up at a time: starting another before the end would save this empty
    // function as the hook to restore.
    creditsHook = std::exchange(client().showCredits, [] {});
    stopLoop(countLoop);
    countLoop = loopSound("SoundTakeSlow");
    // An amount of zero or less leaves nothing to count, so the first tick goes straight to the
    // finish and `done` still runs.
    counter.emplace(amount, volume);
    every(name, CountUp::stepDelay, [this, name, shown = std::move(shown), done = std::move(done)] {
        countStep(name, shown, done);
    });
}

void ClientPage::countStep(const std::string& name, const std::function<void(Money, Money)>& shown,
                           const std::function<void()>& done) {
    if (const auto step = counter->step()) {
        shown(step->collected, counter->paid());
        if (step->switchToFast) {
            stopLoop(countLoop);
            countLoop = loopSound("SoundTakeFast");
        }
        return;
    }
    // This runs inside the timer it cancels: what it still needs is copied first.
    const std::string timer = name;
    // `name` and `done` refer to the timer lambda's captures, which may go when the interval is
    // removed.
    const std::function<void()> finish = done;
    cancelInterval(timer);
    removeAllSounds();
    // The loop went with all the other sounds; a stale handle here would make the next countUp()
    // stop a loop that is no longer its own.
    countLoop = -1;
    client().showCredits = std::exchange(creditsHook, {});
    block(timer, false);
    // Last, because it may route to another page or start a new count-up, which needs the hook and
    // blocking already restored.
    finish();
}

}  // namespace qs
