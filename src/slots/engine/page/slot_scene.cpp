/*
 * Hands calls from presenters and game hooks on to the slot page and turns message and win-plaque
 * requests into frames and texts of its artwork. It keeps nothing but the reference to the page,
 * so a change made through it is a change to the page itself.
 */
#include "slots/engine/page/slot_scene.h"

#include "client/money_text.h"

#include "slots/engine/page/slot_page.h"

namespace qs {

// Only binds the reference and reads nothing from the page, so the page need not be fully built
// yet.
SlotScene::SlotScene(SlotPage& owner) : page(owner) {}

GameClient& SlotScene::client() const { return page.client(); }
const SlotMath& SlotScene::math() const { return page.math; }
const SlotTables& SlotScene::tables() const { return page.math.tables(); }
const SlotPresentation& SlotScene::presentation() const { return page.presentation; }
// The state is the page's own and can be modified, even through a const scene.
SlotGameProperties& SlotScene::game() const { return page.game; }
const SlotPageNames& SlotScene::names() const { return page.timerNames; }
// A plain pointer without ownership; the page keeps the artwork.
const MovieClip* SlotScene::artwork() const { return page.artwork().get(); }
TextField* SlotScene::findText(std::string_view path) const { return page.findText(path); }

void SlotScene::setText(std::string_view path, std::string value) const { page.setText(path, std::move(value)); }
void SlotScene::show(std::string_view path, bool visible) const { page.show(path, visible); }

void SlotScene::every(const std::string& name, std::int64_t ms, std::function<void()> handler) const {
    page.every(name, ms, std::move(handler));
}
void SlotScene::after(const std::string& name, std::int64_t ms, std::function<void()> handler) const {
    page.after(name, ms, std::move(handler));
}
void SlotScene::cancelInterval(const std::string& name) const { page.cancelInterval(name); }
void SlotScene::cancelTimeout(const std::string& name) const { page.cancelTimeout(name); }
void SlotScene::block(const std::string& name, bool blocked) const { page.block(name, blocked); }
void SlotScene::feed(int code) const { page.feed(code); }

void SlotScene::playSound(const std::string& asset, std::function<void()> onComplete, ChannelMix mix) const {
    // The qualified name calls ClientPage's version directly, even if SlotPage has a playSound of
    // its own; removeAllSounds below does the same.
    page.ClientPage::playSound(asset, std::move(onComplete), mix);
}
SlotScene::Handle SlotScene::loopSound(const std::string& asset) const { return page.loopSound(asset); }
void SlotScene::stopLoop(Handle& handle) const { page.stopLoop(handle); }
void SlotScene::removeAllSounds() const { page.ClientPage::removeAllSounds(); }
void SlotScene::removeSimpleSounds() const { page.removeSimpleSounds(); }

// shown receives the amount collected so far and then the whole amount, the order
// SlotPage::takeWin relies on.
void SlotScene::countUp(const std::string& name, Money amount, int volume, std::function<void(Money, Money)> shown,
                        std::function<void()> done) const {
    page.countUp(name, amount, volume, std::move(shown), std::move(done));
}

void SlotScene::showMessageFrame(MessageFrame frame) const { clip("message_mc").gotoAndStop(frame); }

void SlotScene::setMessageText(const std::string& text) const {
    // The frame is chosen first, because the text line belongs to that frame.
    showMessageFrame(messageLineFrame);
    setText("message_mc.message_txt", text);
}

void SlotScene::showWin(WinPlaque kind, Money credits) const {
    // For WinPlaque::none the credits are ignored and the text is emptied. The label stands on
    // frame 2 only for a paid win, on frame 1 otherwise.
    setText("win_txt", kind == WinPlaque::none ? "" : creditsAmount(credits));
    clip("win_label_mc").gotoAndStop(kind == WinPlaque::paid ? 2 : 1);
}

void SlotScene::showAwardMessageFrame(AwardMessageFrame frame) const {
    // This message_mc sits inside main_bonus_message_mc and is not the message area that
    // showMessageFrame switches.
    clip("main_bonus_message_mc.message_mc").gotoAndStop(frame);
}

}  // namespace qs
