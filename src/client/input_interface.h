#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/event_loop.h"
#include "runtime/input_events.h"
#include "runtime/movie_clip.h"

namespace qs {

// The control panel: ten buttons that become input codes 0..19 (code i for a
// brief press of button i, i + 10 for a hold longer than the hold time), an
// enable mask over the 20 codes, and named blocking. Pages feed their
// on-screen controls through ctrlInput, so one listener and one mask govern
// both. Each button is a MainCtrlBtn clip: `text_mc` shows its label at frame
// i + 1, `status_mc` its light (1 dark, 2 lit, 3 pressed) and `hint_txt` the
// caption of what the button does now. A dark button shows no caption and a
// dimmed label. The keyboard drives the same buttons (see keyButton).
class InputInterface {
public:
    static constexpr int codesCount = 20;
    // The blocking every page sets while it handles one input.
    static constexpr const char* clickBlocking = "click";
    using Mask = std::array<bool, codesCount>;
    using Listener = std::function<void(int code)>;
    using Captions = std::array<std::string, codesCount / 2>;  // by button index

    static constexpr int darkFrame = 1;
    static constexpr int litFrame = 2;
    static constexpr int pressedFrame = 3;
    static constexpr double darkLabelAlpha = 0.4;  // a dark button's label

    // buttons in index order; holdTime in ms. The loop's clock times presses.
    InputInterface(EventLoop& loop, std::vector<std::shared_ptr<MovieClip>> buttons, std::int64_t holdTime);
    InputInterface(const InputInterface&) = delete;
    InputInterface& operator=(const InputInterface&) = delete;

    // Hands `code` to the listener when nothing blocks and the mask accepts
    // it; buttonsEnabled plays no part, so on-screen controls always work.
    void ctrlInput(int code);
    Listener ctrlInputListener;  // set by the page on show

    void setCtrlBtnsEnabled(const Mask& mask);
    void disableCtrlBtns();
    const Mask& ctrlBtnsEnabled() const { return mask; }

    // Input is blocked while any name is in the set (unless stopCtrlBlocking).
    void setCtrlBlocking(const std::string& name, bool block);
    void clearCtrlBlocking();
    bool isCtrlBlocked() const;
    const std::set<std::string>& ctrlBlocking() const { return blocking; }

    // The captions of the buttons' present meanings, set by the page with its
    // masks; a lit button shows its own, a dark one none. Page changes clear them.
    void setCaptions(const Captions& captions);
    const std::string& caption(int index) const;  // what button index shows now ("" when dark)

    // While suspended (the settings page covers the game) nothing passes and
    // every button is dark, whatever the mask, the blocking or autoplay say.
    void setSuspended(bool value);
    bool isSuspended() const { return suspended; }

    // While a skip handler is set (a celebration over the page), the start
    // button is alive whatever the mask and the blocking say, captioned
    // SKIP, and its codes (7 and 17, from the button or a control) call the
    // handler first; the code then goes its usual way, so what the page does
    // with it is unchanged. Page changes clear it.
    static constexpr int skipButton = 7;
    void setSkipHandler(std::function<void()> handler);
    bool isSkipOn() const { return static_cast<bool>(skip); }

    // True: the blocking set is ignored (autoplay keeps the start button alive).
    void setStopCtrlBlocking(bool value);
    bool stopCtrlBlocking() const { return blockingStopped; }

    // Whether the ten buttons react at all (true on slot game pages only).
    void enableButtons();
    void disableButtons();
    bool buttonsEnabled() const { return buttonsOn; }

    // Pointer or key actions on button i (0..9); the button clips call these.
    void pressButton(int index);
    void releaseButton(int index);
    void rollOutButton(int index);

    // Keys: a key down presses its button and the key up releases it, so a
    // held key gives a long press; auto-repeats are ignored. Returns whether
    // the key belongs to the panel.
    bool handleKey(const KeyEvent& event);
    // The button a key name drives, -1 for none.
    static int keyButton(Key key);

    bool isLit(int index) const;
    int ctrlBtnIndex() const { return pressIndex; }              // -1 when no press
    std::int64_t ctrlBtnPressedTime() const { return pressTime; }  // ms, -1 when none or cancelled
    std::int64_t ctrlBtnStickTime() const { return holdTime; }
    std::size_t buttonCount() const { return buttons.size(); }

private:
    bool acceptsButton(int index) const;
    bool buttonIsLive(int index) const;
    void refresh();
    void showLight(int index, int frame);
    void showCaption(int index, bool lit);
    void wireButton(int index);

    EventLoop& loop;
    std::vector<std::shared_ptr<MovieClip>> buttons;
    std::int64_t holdTime;
    Mask mask{};
    std::set<std::string> blocking;
    bool blockingStopped = false;
    bool suspended = false;
    Captions captions;
    std::function<void()> skip;
    Captions shownCaptions;
    bool buttonsOn = true;
    int pressIndex = -1;
    std::int64_t pressTime = -1;
    std::set<Key> keysDown;
};

}  // namespace qs
