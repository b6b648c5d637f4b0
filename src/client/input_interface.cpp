/*
 * Turns pointer and key presses on the panel buttons into control codes for the page's listener. A
 * press is recorded by pressButton() and judged by releaseButton(), which picks the short or the
 * long code and passes it to ctrlInput(). The mask, the named blockings, suspension and the on/off
 * switch together decide whether a button is live, and a skip handler can take one button over.
 * Changes to these go through refresh(), which redraws the lights and captions and drops the press
 * in progress.
 */
#include "client/input_interface.h"

#include <utility>

#include "runtime/text_field.h"

namespace qs {
namespace {

// Lives at file scope because caption() returns a reference to it.
const std::string noCaption;

// Null when the child is missing or of another type; callers then skip that part of the button.
MovieClip* childClip(MovieClip& button, const char* name) {
    return dynamic_cast<MovieClip*>(button.getChildByName(name));
}

}  // namespace

InputInterface::InputInterface(EventLoop& eventLoop, std::vector<std::shared_ptr<MovieClip>> panelButtons,
                               std::int64_t holdTimeMs)
    : loop(eventLoop), buttons(std::move(panelButtons)), holdTime(holdTimeMs) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) wireButton(i);
    refresh();
}

void InputInterface::wireButton(int index) {
    MovieClip& button = *buttons[static_cast<std::size_t>(index)];
    // Label frames count from 1, so button 0 shows frame 1.
    if (MovieClip* label = childClip(button, "text_mc")) label->gotoAndStop(index + 1);
    button.onPointerDown = [this, index] { pressButton(index); };
    button.onPointerUp = [this, index] { releaseButton(index); };
    button.onPointerOut = [this, index] { rollOutButton(index); };
}

void InputInterface::ctrlInput(int code) {
    // Tested before the blockings and the mask, so skipping works while the panel is blocked. Both
    // the short and the long code of the button skip, and neither reaches the listener.
    if (skip && !suspended && (code == skipButton || code == skipButton + codesCount / 2)) {
        auto handler = skip;  // it may clear itself
        handler();
    }
    // The mask is checked per code: a button lit for its short code alone gives nothing after a
    // long hold.
    if (suspended || isCtrlBlocked() || code < 0 || code >= codesCount || !mask[static_cast<std::size_t>(code)]) return;
    if (ctrlInputListener) ctrlInputListener(code);
}

void InputInterface::setCtrlBtnsEnabled(const Mask& value) {
    mask = value;
    refresh();
}

void InputInterface::disableCtrlBtns() { setCtrlBtnsEnabled(Mask{}); }

// Removing a name that is not there is no change: a press in progress goes on.
void InputInterface::setCtrlBlocking(const std::string& name, bool block) {
    if (block) {
        blocking.insert(name);
    } else if (blocking.erase(name) == 0) {
        return;
    }
    refresh();
}

void InputInterface::clearCtrlBlocking() {
    blocking.clear();
    refresh();
}

// Stopping the blocking keeps the names, so they take effect again once it is resumed.
bool InputInterface::isCtrlBlocked() const { return !blockingStopped && !blocking.empty(); }

void InputInterface::setCaptions(const Captions& value) {
    captions = value;
    refresh();
}

const std::string& InputInterface::caption(int index) const {
    return index >= 0 && index < static_cast<int>(shownCaptions.size()) ? shownCaptions[static_cast<std::size_t>(index)]
                                                                        : noCaption;
}

void InputInterface::setSuspended(bool value) {
    suspended = value;
    refresh();
}

void InputInterface::setStopCtrlBlocking(bool value) {
    blockingStopped = value;
    refresh();
}

void InputInterface::enableButtons() {
    buttonsOn = true;
    refresh();
}

void InputInterface::disableButtons() {
    buttonsOn = false;
    refresh();
}

// One button stands for two codes, its index and its index plus half of codesCount; either is
// enough to light it.
bool InputInterface::acceptsButton(int index) const {
    return index >= 0 && index < codesCount / 2 && (mask[static_cast<std::size_t>(index)] ||
                                                    mask[static_cast<std::size_t>(index + codesCount / 2)]);
}

// The skip button needs no mask entry and ignores blockings, but suspension and disabled buttons
// still darken it.
bool InputInterface::buttonIsLive(int index) const {
    const bool skips = skip && index == skipButton;
    return !suspended && buttonsOn && (skips || (!isCtrlBlocked() && acceptsButton(index)));
}

void InputInterface::setSkipHandler(std::function<void()> handler) {
    skip = std::move(handler);
    refresh();
}

bool InputInterface::isLit(int index) const { return buttonIsLive(index); }

// Every change of what the panel accepts ends the press in progress, so a
// release after it gives no code.
void InputInterface::refresh() {
    pressIndex = -1;
    pressTime = -1;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        bool lit = buttonIsLive(i);
        showLight(i, lit ? litFrame : darkFrame);
        showCaption(i, lit);
        buttons[static_cast<std::size_t>(i)]->buttonMode = lit;
    }
}

void InputInterface::showCaption(int index, bool lit) {
    const auto slot = static_cast<std::size_t>(index);
    static const std::string skipCaption = "SKIP";
    const bool skips = skip && index == skipButton && lit;
    // Skip wins over the page's caption; a dark button, or one without a caption, shows the empty
    // text.
    const std::string& text = skips ? skipCaption : lit && slot < captions.size() ? captions[slot] : noCaption;
    MovieClip& button = *buttons[slot];
    if (auto* hint = dynamic_cast<TextField*>(button.getChildByName("hint_txt"))) {
        hint->setText(text);
    }
    if (DisplayObject* label = button.getChildByName("text_mc")) {
        label->alpha = lit ? 1.0 : darkLabelAlpha;
    }
    if (slot < shownCaptions.size()) {
        shownCaptions[slot] = text;
    }
}

void InputInterface::showLight(int index, int frame) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    if (MovieClip* light = childClip(*buttons[static_cast<std::size_t>(index)], "status_mc")) light->gotoAndStop(frame);
}

void InputInterface::pressButton(int index) {
    if (!buttonIsLive(index)) return;
    if (pressIndex != -1) {
        // The first index stays but the time is void, so releasing either one gives no code. Two
        // keys of the same button, such as Space and Enter, cancel each other too.
        pressTime = -1;  // two buttons at once: neither counts
    } else {
        pressIndex = index;
        pressTime = loop.now();
    }
    showLight(index, pressedFrame);
}

void InputInterface::releaseButton(int index) {
    // Copied first, because refresh() clears both, and refreshed before ctrlInput(), whose
    // listener may change the panel itself.
    std::int64_t pressedAt = pressTime;
    bool ownPress = pressIndex == index;
    refresh();
    if (!buttonIsLive(index) || pressedAt == -1 || !ownPress) return;
    // The hold must be longer than holdTime: with 2000 ms, a release at 2000 gives the short code
    // and one at 2001 the long.
    int code = loop.now() - pressedAt > holdTime ? index + codesCount / 2 : index;
    ctrlInput(code);
}

// Leaving a button cancels the press in progress, so coming back and releasing gives nothing.
void InputInterface::rollOutButton(int) { refresh(); }

int InputInterface::keyButton(Key key) {
    static constexpr std::pair<Key, int> keys[] = {
        {Key::escape, 0}, {Key::digit0, 0}, {Key::i, 1},     {Key::digit1, 2}, {Key::digit3, 3},
        {Key::digit5, 4}, {Key::digit7, 5}, {Key::digit9, 6}, {Key::space, 7},  {Key::enter, 7},
        {Key::b, 8},      {Key::m, 9},
    };
    for (const auto& [named, button] : keys) {
        if (key == named) return button;
    }
    return -1;
}

// A key counts as released only if its press was taken, as a pointer's up
// counts only on the button it went down on; a key pressed on a dark button
// is ignored until it comes up.
bool InputInterface::handleKey(const KeyEvent& event) {
    int index = keyButton(event.key);
    // Keys without a button are left to the caller; a mapped key is reported as taken even when
    // its button is dark.
    if (index < 0 || index >= static_cast<int>(buttons.size())) return false;
    if (event.kind == KeyEvent::Kind::down) {
        if (event.repeat || keysDown.count(event.key) > 0 || !buttonIsLive(index)) return true;
        keysDown.insert(event.key);
        pressButton(index);
    } else if (keysDown.erase(event.key) > 0) {
        releaseButton(index);
    }
    return true;
}

}  // namespace qs
