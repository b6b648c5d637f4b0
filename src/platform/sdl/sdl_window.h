#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/sdl/event_translator.h"
#include "platform/sdl/sdl_painter.h"
#include "runtime/draw_list.h"
#include "runtime/input_events.h"

namespace qs {

struct WindowSettings {
    int width = 1280;  // window pixels
    int height = 800;  // window pixels
    bool fullscreen = false;
    std::string title = "Quillon Slots";
};

// The game's window with an accelerated, vsynced renderer. Input arrives
// through the callbacks, on the event thread, as our own events; pointer
// positions are window pixels.
class SdlWindow {
public:
    explicit SdlWindow(const WindowSettings& settings = {});  // throws std::runtime_error
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    std::function<void(const PointerEvent&)> onPointer;
    std::function<void(const KeyEvent&)> onKey;
    std::function<void(int width, int height)> onResize;
    std::function<void()> onActivate;
    std::function<void()> onQuit;  // the player closed the window

    // Hands one SDL event to the callbacks; true when what is shown may have
    // changed (input, resize, exposure), false for events of no interest.
    bool dispatch(const SDL_Event& event);
    // Paints the list and shows it.
    void present(const DrawList& list);
    void setHandCursor(bool hand);
    // Full screen at the desktop's size, or back to the window; the new size
    // arrives through onResize. False when refused; lastError() says why.
    bool setFullscreen(bool fullscreen);

    static std::string lastError();
    int width() const;   // window pixels
    int height() const;  // window pixels
    SdlPainter::Statistics statistics() const { return painter->statistics(); }
    const TextMeasure& textMeasure() const { return painter->textMeasure(); }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    EventTranslator translator;
    SDL_Cursor* handCursor = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    bool showingHand = false;
};

}  // namespace qs
