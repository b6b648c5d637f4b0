#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/sdl/event_translator.h"
#include "platform/sdl/landscape_turn.h"
#include "platform/sdl/sdl_painter.h"
#include "platform/sdl/window_system_watch.h"
#include "platform/sdl/window_canvas.h"
#include "runtime/draw_list.h"
#include "runtime/input_events.h"

namespace qs {

struct WindowSettings {
    int width = 1280;  // window pixels
    int height = 800;  // window pixels
    bool fullscreen = false;
    std::string title = "Quillon Slots";
    // Draw at the screen's full pixel density where the window's size is
    // counted in larger units (the browser's device pixels).
    bool highDpi = false;
    // Show the landscape game turned in a window taller than wide, as a
    // landscape-only app shows on a phone held upright (the browser).
    bool turnsPortrait = false;
    // Rasterise pictures on worker threads (false on a host without threads).
    bool pictureThreads = true;
    // The window refuses to shrink below this (0: no limit).
    int minimumWidth = 0;   // window pixels
    int minimumHeight = 0;
    // The icon the window system shows for the window, worn from the moment
    // it is shown; none: the system's own.
    VectorImagePtr icon = nullptr;
};

// The game's window, painted on the cheapest canvas for the machine (see
// openWindowCanvas). Input arrives through the callbacks, on the event
// thread, as our own events. Only what changed is painted, and nothing while
// the window cannot be seen. Sizes and pointer positions are the game's
// pixels: the renderer's (the window's own unless it draws at a higher
// density), turned where the window shows the game turned (LandscapeTurn).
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
    // The window manager put the window in full screen or took it out, by
    // its own key or rule rather than setFullscreen.
    std::function<void(bool fullscreen)> onFullscreen;

    // Hands one SDL event to the callbacks, or notes what it says of the window.
    void dispatch(const SDL_Event& event);
    // Paints where the list differs from the picture shown and shows it; false
    // (nothing painted) when nothing changed or the window is not seen. The
    // window's very first picture waits for nothing: while its pictures are
    // rasterised it is not shown, and a newer list may be shown first (the
    // lobby, sooner than the splash would have been).
    bool present(const DrawList& list);
    // Neither minimised, hidden nor wholly covered.
    bool isSeen() const { return !hidden && !windowSystem->covered(); }
    // The window has the keyboard: the player is at it.
    bool hasFocus() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }
    void setHandCursor(bool hand);
    // Why the settings' icon could not be worn ("" when it is, or none was given).
    const std::string& iconProblem() const { return iconFailure; }
    // Full screen at the desktop's size, or back to the window; the new size
    // arrives through onResize. False when refused; lastError() says why.
    bool setFullscreen(bool fullscreen);

    static std::string lastError();
    int width() const;   // the game's pixels
    int height() const;  // the game's pixels
    // Where an area of the game (its pixels) shows in the window (its pixels).
    RectF toWindow(const RectF& area) const;
    // The game's pixel at a window pixel.
    void toGame(double& x, double& y) const;
    std::string rendererName() const { return canvas->name(); }
    SdlPainter::Statistics statistics() const { return painter->statistics(); }
    const TextMeasure& textMeasure() const { return painter->textMeasure(); }

private:
    void noteWindowEvent(const SDL_Event& event);
    void wearIcon(const VectorImage& picture);
    void noteWindowSystem(const SDL_Event& event);
    void followSize();
    int pixelWidth() const;        // the renderer's
    int pixelHeight() const;
    double pixelsPerUnit() const;  // renderer pixels per unit of SDL's window size

    SDL_Window* window = nullptr;
    std::unique_ptr<WindowCanvas> canvas;
    std::unique_ptr<SdlPainter> painter;
    std::unique_ptr<WindowSystemWatch> windowSystem;
    EventTranslator translator;
    SDL_Cursor* handCursor = nullptr;
    SDL_Cursor* arrowCursor = nullptr;
    bool showingHand = false;
    bool hidden = false;
    bool turnsPortrait = false;
    bool turned = false;  // the canvas shows the game turned
    bool shownOnce = false;
    std::string iconFailure;
    Uint32 picturesReadyEvent;  // wakes the event wait when a picture waited for is ready
};

}  // namespace qs
