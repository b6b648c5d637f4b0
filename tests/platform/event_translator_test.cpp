/*
 * Feeds hand-built SDL events to the translator and checks the window event that comes out. The
 * translator keeps state between calls, namely which finger drives the pointer and whether the
 * window is active, so each test has its own and the order of calls within a test is part of what
 * it checks. The two numbers passed with every event are the window's width and height, which turn
 * touch positions into pixels.
 */
#include "platform/sdl/event_translator.h"

#include <gtest/gtest.h>

#include "platform/sdl_event_support.h"

namespace qs {
namespace {

using test::windowEvent;

// The defaults describe a left button on an ordinary mouse; a test overrides the button or the
// device to get an event that should be ignored. The rest of the event is zeroed.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                      Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(EventTranslatorTest, LeftMouseButtonAndMotionBecomePointerEventsInWindowPixels) {
    EventTranslator translator;
    struct Case {
        SDL_Event event;
        PointerEvent::Kind kind;
    };
    // Motion has its own part of the SDL event union, so mouseButton cannot build it. It uses the
    // same point as the button events, which lets one set of expectations serve all three.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    const Case cases[] = {{mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40), PointerEvent::Kind::down},
                          {mouseButton(SDL_MOUSEBUTTONUP, 30, 40), PointerEvent::Kind::up},
                          {motion, PointerEvent::Kind::move}};
    for (const Case& c : cases) {
        const WindowEvent out = translator.translate(c.event, 1280, 800);
        ASSERT_EQ(out.kind, WindowEvent::Kind::pointer);
        EXPECT_EQ(out.pointer.kind, c.kind);
        EXPECT_EQ(out.pointer.x, 30);
        EXPECT_EQ(out.pointer.y, 40);
    }
}

TEST(EventTranslatorTest, IgnoresOtherButtonsAndMouseEventsMadeUpFromTouches) {
    EventTranslator translator;
    EXPECT_EQ(translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), 100, 100).kind,
              WindowEvent::Kind::none);
    // SDL can send a mouse event for a touch as well, marked with this device id. The finger event
    // is already translated, so letting this one through would make one tap press twice.
    EXPECT_EQ(translator
                  .translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                             100, 100)
                  .kind,
              WindowEvent::Kind::none);
}

TEST(EventTranslatorTest, TheFirstFingerDrivesThePointerUntilItLifts) {
    EventTranslator translator;
    const WindowEvent down = translator.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), 1280, 800);
    ASSERT_EQ(down.kind, WindowEvent::Kind::pointer);
    EXPECT_EQ(down.pointer.kind, PointerEvent::Kind::down);
    // Fractions times the window size: 0.5 of 1280 is 640, and 0.25 of 800 is 200.
    EXPECT_DOUBLE_EQ(down.pointer.x, 640);
    EXPECT_DOUBLE_EQ(down.pointer.y, 200);

    // While finger 7 holds the pointer, finger 8 yields nothing, neither when it lands nor when it
    // lifts; its lift must not release the press that finger 7 began.
    EXPECT_EQ(translator.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), 1280, 800).kind,
              WindowEvent::Kind::none);
    EXPECT_EQ(translator.translate(finger(SDL_FINGERUP, 8, 0.1f, 0.1f), 1280, 800).kind,
              WindowEvent::Kind::none);
    const WindowEvent up = translator.translate(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), 1280, 800);
    EXPECT_EQ(up.pointer.kind, PointerEvent::Kind::up);

    // Finger 7 has lifted, so the pointer is free and the same finger 8 that was ignored before
    // can now take it.
    const WindowEvent next = translator.translate(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f), 1280, 800);
    EXPECT_EQ(next.pointer.kind, PointerEvent::Kind::down);
}

TEST(EventTranslatorTest, KeysArriveAsOurs) {
    EventTranslator translator;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    key.key.repeat = 1;
    const WindowEvent out = translator.translate(key, 100, 100);
    ASSERT_EQ(out.kind, WindowEvent::Kind::key);
    EXPECT_EQ(out.key.key, Key::enter);
    EXPECT_EQ(out.key.kind, KeyEvent::Kind::down);
    EXPECT_TRUE(out.key.repeat);

    // The same event is reused for all the codes below, with only the key code replaced in each
    // turn.
    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    // Keys without a counterpart still arrive, as Key::other. The keypad's Enter is among them,
    // unlike the Return key above.
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_a, Key::a},         {SDLK_z, Key::z},         {SDLK_0, Key::digit0},   {SDLK_9, Key::digit9},
        {SDLK_SPACE, Key::space}, {SDLK_ESCAPE, Key::escape}, {SDLK_TAB, Key::tab},   {SDLK_F11, Key::f11},
        {SDLK_LEFT, Key::left},   {SDLK_RIGHT, Key::right}, {SDLK_UP, Key::up},      {SDLK_DOWN, Key::down},
        {SDLK_LSHIFT, Key::other}, {SDLK_KP_ENTER, Key::other}, {SDLK_F12, Key::other},
    };
    for (const auto& [code, ours] : cases) {
        key.key.keysym.sym = code;
        const WindowEvent up = translator.translate(key, 100, 100);
        EXPECT_EQ(up.kind, WindowEvent::Kind::key) << SDL_GetKeyName(code);
        EXPECT_EQ(up.key.key, ours) << SDL_GetKeyName(code);
        EXPECT_EQ(up.key.kind, KeyEvent::Kind::up);
    }
    // A key that SDL itself cannot name gives no event at all, rather than Key::other.
    key.key.keysym.sym = SDLK_UNKNOWN;
    EXPECT_EQ(translator.translate(key, 100, 100).kind, WindowEvent::Kind::none);
}

TEST(EventTranslatorTest, ResizeAndQuit) {
    EventTranslator translator;
    // The new size must come from the event: the 100 x 100 passed beside it differs, so a mix-up
    // would show.
    const WindowEvent resized =
        translator.translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 640), 100, 100);
    EXPECT_EQ(resized.kind, WindowEvent::Kind::resize);
    EXPECT_EQ(resized.width, 1024);
    EXPECT_EQ(resized.height, 640);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(translator.translate(quit, 100, 100).kind, WindowEvent::Kind::quit);
}

// Restoring and gaining focus can both follow one return to the window, so only the first of them
// may report it. Either minimising or losing focus is enough to make the next return count.
TEST(EventTranslatorTest, ComingBackFromTheBackgroundIsOneActivate) {
    EventTranslator translator;
    EXPECT_EQ(translator.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 100, 100).kind,
              WindowEvent::Kind::none);  // already active at start
    // The result is not looked at; the call is needed because it marks the window as inactive.
    // Without it the restore would yield nothing, like the focus event above.
    translator.translate(windowEvent(SDL_WINDOWEVENT_MINIMIZED), 100, 100);
    EXPECT_EQ(translator.translate(windowEvent(SDL_WINDOWEVENT_RESTORED), 100, 100).kind,
              WindowEvent::Kind::activate);
    EXPECT_EQ(translator.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 100, 100).kind,
              WindowEvent::Kind::none);
    translator.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), 100, 100);
    EXPECT_EQ(translator.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 100, 100).kind,
              WindowEvent::Kind::activate);
}

}  // namespace
}  // namespace qs
