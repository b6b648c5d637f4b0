/*
 * Checks how presses on ten panel buttons, by pointer or key, turn into codes for one listener. A
 * short press gives the button's number and a hold of more than 2000 ms that number plus ten. A
 * mask of accepted codes decides which buttons are lit and which codes go out, while blocking
 * names, suspension and disabling can darken the panel on top of it. The fixture sends pointer
 * events through the stage and keys straight to the panel, lets time pass with loop.advance and
 * collects the codes.
 */
#include "client/input_interface.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/panel_button.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

// Codes not listed stay refused. A code must lie inside the mask; a negative one would become a
// huge index in the cast.
InputInterface::Mask maskOf(std::initializer_list<int> codes) {
    InputInterface::Mask mask{};
    for (int code : codes) mask[static_cast<std::size_t>(code)] = true;
    return mask;
}

// Ten real panel buttons side by side on a stage, the panel over them and a
// listener that records every code; the pointer is driven through the stage.
class InputInterfaceTest : public testing::Test {
protected:
    // Ten buttons at this distance fill the 1200-wide stage exactly. Presses aim 55 to the right
    // of a button's origin, so button 7 is hit at 7 * 120 + 55 = 895.
    static constexpr double pitch = 120;

    InputInterfaceTest() {
        catalogue.loadImages(QS_SOURCE_DIR "/assets");
        // The button has to be registered before createAs can make it by name below.
        registerPanelButton(catalogue);
        std::vector<std::shared_ptr<MovieClip>> buttons;
        for (int i = 0; i < 10; ++i) {
            auto button = catalogue.createAs<MovieClip>("MainCtrlBtn");
            button->x = pitch * i;
            // Added in order and with nothing before them, so that childAt(i) is button i; light
            // and handCursor rely on this.
            stage.addChild(button);
            buttons.push_back(button);
        }
        // The last argument is the longest hold, in milliseconds, that still counts as a short
        // press.
        panel = std::make_unique<InputInterface>(loop, buttons, 2000);
        panel->ctrlInputListener = [this](int code) { codes.push_back(code); };
    }

    // The default height lies on the buttons; a test that wants to leave them passes its own y.
    void pointer(PointerEvent::Kind kind, double x, double y = 45) { stage.pointer({kind, x, y}); }
    void down(int button) { pointer(PointerEvent::Kind::down, pitch * button + 55); }
    void up(int button) { pointer(PointerEvent::Kind::up, pitch * button + 55); }
    void hold(int button, std::int64_t ms) {
        down(button);
        loop.advance(ms);
        up(button);
    }
    // Goes to the panel directly and not through the stage, and drops the result that tells
    // whether the key was used.
    void key(Key key, KeyEvent::Kind kind, bool repeat = false) {
        panel->handleKey({kind, key, repeat});
    }

    // Reads the frame of the button's status light. The cast is not checked, so the index must be
    // that of a button, 0 to 9.
    int light(int index) {
        auto* clip = dynamic_cast<MovieClip*>(stage.childAt(static_cast<std::size_t>(index)));
        return clip->findAs<MovieClip>("status_mc")->currentFrame();
    }
    bool handCursor(int index) { return stage.childAt(static_cast<std::size_t>(index))->buttonMode; }

    // The order of these members matters: the loop is built on the clock and the stage on the
    // loop. The panel is declared after all of them and so is destroyed before them.
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 1200, 100};
    AssetCatalogue catalogue;
    std::unique_ptr<InputInterface> panel;
    std::vector<int> codes;
};

TEST_F(InputInterfaceTest, ButtonsShowTheirOwnLabelFrame) {
    for (int i = 0; i < 10; ++i) {
        auto* clip = dynamic_cast<MovieClip*>(stage.childAt(static_cast<std::size_t>(i)));
        // Frames count from 1 and buttons from 0. The lights are dark because no code has been
        // accepted yet.
        EXPECT_EQ(clip->findAs<MovieClip>("text_mc")->currentFrame(), i + 1);
        EXPECT_EQ(light(i), InputInterface::darkFrame);
    }
}

TEST_F(InputInterfaceTest, PressesAndHoldsGiveCodesByTheMask) {
    struct Case {
        std::initializer_list<int> accepted;
        int button;
        std::int64_t heldMs;
        bool pressedLight;  // the button shows pressed while held
        std::vector<int> expected;
    };
    // The length of the hold picks the code first and the mask then accepts or drops it; there is
    // no falling back. With only 7 accepted, a hold of 2500 ms asks for 17 and sends nothing, and
    // with only 18 accepted, a short press of button 8 asks for 8 and sends nothing either. One
    // accepted code of the two is enough to light the button.
    const Case cases[] = {
        {{7}, 7, 500, true, {7}},
        {{7, 17}, 7, 2500, true, {17}},
        {{7, 17}, 7, 2000, true, {7}},  // a hold must last strictly longer than 2000 ms
        {{7, 17}, 7, 2001, true, {17}},
        {{7}, 7, 2500, true, {}},       // held, but the long code is not accepted
        {{18}, 8, 500, true, {}},       // lit for its long code only
        {{18}, 8, 2500, true, {18}},
        {{3}, 7, 500, false, {}},       // a dark button
    };
    for (const Case& c : cases) {
        codes.clear();
        panel->setCtrlBtnsEnabled(maskOf(c.accepted));
        down(c.button);
        EXPECT_EQ(light(c.button), c.pressedLight ? InputInterface::pressedFrame : InputInterface::darkFrame);
        loop.advance(c.heldMs);
        up(c.button);
        EXPECT_EQ(codes, c.expected) << "button " << c.button << " held " << c.heldMs << " ms";
    }
}

TEST_F(InputInterfaceTest, LitButtonsShowTheLightAndTheHandCursor) {
    panel->setCtrlBtnsEnabled(maskOf({2, 17, 9}));
    for (int i = 0; i < 10; ++i) {
        // Button 7 is lit by its long code alone, 17 - 10.
        bool lit = i == 2 || i == 7 || i == 9;
        EXPECT_EQ(panel->isLit(i), lit) << i;
        EXPECT_EQ(light(i), lit ? InputInterface::litFrame : InputInterface::darkFrame) << i;
        EXPECT_EQ(handCursor(i), lit) << i;
    }
    down(9);
    EXPECT_EQ(light(9), InputInterface::pressedFrame);
    key(Key::digit3, KeyEvent::Kind::down);  // a dark button: nothing, not even on release
    EXPECT_EQ(light(3), InputInterface::darkFrame);
    key(Key::digit3, KeyEvent::Kind::up);
    // The press on 9 is untouched by the dark key. Had that key counted as a second button, the
    // two together would have sent nothing.
    EXPECT_EQ(panel->ctrlBtnIndex(), 9);
    up(9);
    EXPECT_EQ(light(9), InputInterface::litFrame);
    EXPECT_EQ(codes, std::vector<int>{9});
}

TEST_F(InputInterfaceTest, SlidingOffAButtonCancelsThePress) {
    panel->setCtrlBtnsEnabled(maskOf({7}));
    down(7);
    pointer(PointerEvent::Kind::move, pitch * 7 + 55, 95);  // off the button, still on the stage
    EXPECT_EQ(light(7), InputInterface::litFrame);
    // -1 means that no press is being timed.
    EXPECT_EQ(panel->ctrlBtnPressedTime(), -1);
    // Coming back does not revive the press; a new down is needed.
    pointer(PointerEvent::Kind::move, pitch * 7 + 55);  // back on it before letting go
    up(7);
    EXPECT_TRUE(codes.empty());
}

// The second and third changes undo themselves, and the first still accepts code 7, so the panel
// looks ready again on release. The press must therefore be dropped at the moment of the change
// and not judged by the state at the end.
TEST_F(InputInterfaceTest, ChangesWhileAButtonIsHeldCancelThePress) {
    const std::function<void()> changes[] = {
        [&] { panel->setCtrlBtnsEnabled(maskOf({7, 8})); },
        [&] { panel->setCtrlBlocking("OndaviraScrolling", true); panel->setCtrlBlocking("OndaviraScrolling", false); },
        [&] { panel->disableButtons(); panel->enableButtons(); },
        [&] { panel->setStopCtrlBlocking(true); },
    };
    for (const auto& change : changes) {
        codes.clear();
        // Sets the same starting state for each round, as a change leaves its mask or flag behind.
        panel->setCtrlBtnsEnabled(maskOf({7}));
        panel->setStopCtrlBlocking(false);
        down(7);
        // Fires 300 ms into the 500 ms hold, so the change falls between down and up. Without it
        // the release would send 7.
        loop.setTimeout(300, change);  // a page timer fires while the button is held
        loop.advance(500);
        up(7);
        EXPECT_TRUE(codes.empty());
    }
}

TEST_F(InputInterfaceTest, RemovingAnAbsentBlockingNameLeavesThePressAlone) {
    panel->setCtrlBtnsEnabled(maskOf({7}));
    down(7);
    // The name was not in the set, so nothing changes and the press goes on, unlike a real change
    // of the blocking.
    panel->setCtrlBlocking("NeverSet", false);
    up(7);
    EXPECT_EQ(codes, std::vector<int>{7});
}

TEST_F(InputInterfaceTest, BlockingNamesDarkenAndSilenceEverything) {
    panel->setCtrlBtnsEnabled(maskOf({4, 7}));
    panel->setCtrlBlocking("click", true);
    panel->setCtrlBlocking("OndaviraTakeWin", true);
    EXPECT_TRUE(panel->isCtrlBlocked());
    EXPECT_EQ(light(7), InputInterface::darkFrame);
    EXPECT_FALSE(handCursor(7));
    hold(7, 100);
    // Blocking stops codes from on-screen controls as well as those from the buttons.
    panel->ctrlInput(4);
    EXPECT_TRUE(codes.empty());

    panel->setCtrlBlocking("click", false);  // one of two names left: still blocked
    EXPECT_TRUE(panel->isCtrlBlocked());
    panel->ctrlInput(4);
    EXPECT_TRUE(codes.empty());

    panel->setStopCtrlBlocking(true);  // autoplay: the set is ignored
    EXPECT_FALSE(panel->isCtrlBlocked());
    EXPECT_EQ(light(7), InputInterface::litFrame);
    hold(7, 100);
    panel->ctrlInput(4);
    EXPECT_EQ(codes, (std::vector<int>{7, 4}));

    panel->setStopCtrlBlocking(false);
    // The names were only ignored and not removed: OndaviraTakeWin still blocks once autoplay's
    // exception ends.
    EXPECT_EQ(light(7), InputInterface::darkFrame);
    panel->setCtrlBlocking("OndaviraTakeWin", false);
    EXPECT_FALSE(panel->isCtrlBlocked());
    EXPECT_EQ(light(7), InputInterface::litFrame);
    panel->setCtrlBlocking("a", true);
    panel->setCtrlBlocking("b", true);
    // Drops all names at once, however many are left.
    panel->clearCtrlBlocking();
    EXPECT_FALSE(panel->isCtrlBlocked());
}

TEST_F(InputInterfaceTest, OnScreenControlsWorkWithTheButtonsDisabled) {
    panel->setCtrlBtnsEnabled(maskOf({4, 7}));
    panel->disableButtons();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(light(i), InputInterface::darkFrame) << i;
    hold(4, 100);
    EXPECT_TRUE(codes.empty());
    // On-screen controls bypass the disabled buttons but still obey the mask. Values outside 0 to
    // 19 must be turned away before they are used as an index.
    panel->ctrlInput(4);
    panel->ctrlInput(5);   // not accepted
    panel->ctrlInput(-1);  // not a code
    panel->ctrlInput(20);
    EXPECT_EQ(codes, std::vector<int>{4});
    // Unlike disableButtons, this withdraws the accepted codes themselves, so on-screen controls
    // fall silent too.
    panel->disableCtrlBtns();
    panel->ctrlInput(4);
    EXPECT_EQ(codes, std::vector<int>{4});
}

TEST_F(InputInterfaceTest, TwoButtonsAtOnceGiveNothing) {
    panel->setCtrlBtnsEnabled(maskOf({7, 8}));
    key(Key::space, KeyEvent::Kind::down);
    key(Key::b, KeyEvent::Kind::down);
    EXPECT_EQ(light(7), InputInterface::pressedFrame);
    EXPECT_EQ(light(8), InputInterface::pressedFrame);
    // Neither release sends a code, not even the second, when only one button is still down.
    key(Key::b, KeyEvent::Kind::up);
    key(Key::space, KeyEvent::Kind::up);
    EXPECT_TRUE(codes.empty());
}

TEST_F(InputInterfaceTest, KeysDriveTheButtonsWithLongPressesAndNoRepeats) {
    panel->setCtrlBtnsEnabled(maskOf({7, 17, 8}));
    key(Key::space, KeyEvent::Kind::down);
    // Twenty steps of 125 ms make 2500 ms, a long press. If a repeat restarted the timing, the
    // release would look short and send 7 instead of 17.
    for (int i = 0; i < 20; ++i) {
        loop.advance(125);
        key(Key::space, KeyEvent::Kind::down, true);  // auto-repeat while held
    }
    EXPECT_EQ(light(7), InputInterface::pressedFrame);
    key(Key::space, KeyEvent::Kind::up);
    // Enter drives the same button as Space, and 100 ms gives its short code.
    key(Key::enter, KeyEvent::Kind::down);
    loop.advance(100);
    key(Key::enter, KeyEvent::Kind::up);
    key(Key::b, KeyEvent::Kind::up);  // never went down: nothing
    EXPECT_EQ(codes, (std::vector<int>{17, 7}));
    // False tells the caller that the panel has no use for this key.
    EXPECT_FALSE(panel->handleKey({KeyEvent::Kind::down, Key::q, false}));
}

TEST(InputInterfaceKeys, EachButtonHasItsKeys) {
    const std::pair<const char*, int> cases[] = {
        {"Escape", 0}, {"0", 0}, {"I", 1}, {"1", 2}, {"3", 3}, {"5", 4}, {"7", 5}, {"9", 6},
        {"Space", 7}, {"Return", 7}, {"B", 8}, {"M", 9}, {"2", -1}, {"Left", -1}};
    // Several keys may share a button, and -1 stands for a key without one. The result of keyNamed
    // is dereferenced unchecked, so the names in the table must be known ones.
    for (auto [name, button] : cases) EXPECT_EQ(InputInterface::keyButton(*keyNamed(name)), button) << name;
    EXPECT_EQ(InputInterface::keyButton(Key::other), -1);
}

class PanelCaptionsTest : public InputInterfaceTest {
protected:
    // Reads the caption shown on the button itself, which can be empty while a caption is set for
    // it.
    std::string hint(int index) {
        auto* clip = dynamic_cast<MovieClip*>(stage.childAt(static_cast<std::size_t>(index)));
        return clip->findAs<TextField>("hint_txt")->text();
    }
    double labelAlpha(int index) {
        auto* clip = dynamic_cast<MovieClip*>(stage.childAt(static_cast<std::size_t>(index)));
        return clip->getChildByName("text_mc")->alpha;
    }
};

// Each lit button shows its caption and a full label; a dark one neither,
// whatever made it dark.
TEST_F(PanelCaptionsTest, OnlyLitButtonsSayWhatTheyDo) {
    InputInterface::Captions captions;
    captions[7] = "TAKE";
    captions[8] = "GAMBLE";
    captions[2] = "RED";
    panel->setCaptions(captions);
    panel->setCtrlBtnsEnabled(maskOf({7, 18}));
    EXPECT_EQ(hint(7), "TAKE");
    EXPECT_EQ(hint(8), "GAMBLE") << "a button lit by its long code";
    EXPECT_EQ(hint(2), "") << "dark: code 2 is not accepted";
    EXPECT_EQ(panel->caption(7), "TAKE");
    EXPECT_EQ(labelAlpha(7), 1.0);
    EXPECT_EQ(labelAlpha(2), InputInterface::darkLabelAlpha);

    struct Darkening {
        const char* what;
        std::function<void(bool)> apply;
    };
    // Each way of darkening is undone before the next begins, so each is tested alone. The
    // captions are set just once, above, so their return shows that darkening hides them without
    // forgetting them.
    for (const Darkening& darkening : {Darkening{"blocked", [&](bool on) { panel->setCtrlBlocking("spin", on); }},
                                       Darkening{"suspended", [&](bool on) { panel->setSuspended(on); }},
                                       Darkening{"buttons off", [&](bool on) {
                                                     on ? panel->disableButtons() : panel->enableButtons();
                                                 }}}) {
        darkening.apply(true);
        EXPECT_EQ(hint(7), "") << darkening.what;
        EXPECT_EQ(labelAlpha(7), InputInterface::darkLabelAlpha) << darkening.what;
        darkening.apply(false);
        EXPECT_EQ(hint(7), "TAKE") << darkening.what;
    }
}

TEST_F(PanelCaptionsTest, SuspensionOutweighsAutoplaysStopButton) {
    panel->setCtrlBtnsEnabled(maskOf({7}));
    panel->setCtrlBlocking("spin", true);
    panel->setStopCtrlBlocking(true);
    panel->setSuspended(true);
    // On-screen control, pointer and key are tried in turn. Autoplay's exception lifts the "spin"
    // blocking, but it must not lift the suspension.
    panel->ctrlInput(7);
    hold(7, 100);
    key(Key::space, KeyEvent::Kind::down);
    key(Key::space, KeyEvent::Kind::up);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(light(7), InputInterface::darkFrame);
    panel->setSuspended(false);
    // The exception is still on, so code 7 gets through although "spin" was never removed.
    hold(7, 100);
    EXPECT_EQ(codes, std::vector<int>{7});
}

}  // namespace
}  // namespace qs
