#include "platform/sdl/sdl_window.h"

#include <stdexcept>

namespace qs {

namespace {
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot start the display");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.width, settings.height, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("Cannot open the window");
    }
    try {
        canvas = openWindowCanvas(window);
    } catch (...) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    painter = std::make_unique<SdlPainter>(canvas->renderer());
    // After the canvas: an accelerated renderer may have made the window anew.
    covers = std::make_unique<CoverWatch>(window);
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

bool SdlWindow::setFullscreen(bool fullscreen) {
    return SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

std::string SdlWindow::lastError() { return SDL_GetError(); }

SdlWindow::~SdlWindow() {
    painter.reset();  // its textures belong to the canvas's renderer
    canvas.reset();
    SDL_FreeCursor(handCursor);
    SDL_FreeCursor(arrowCursor);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::dispatch(const SDL_Event& event) {
    const bool wasCovered = covers->covered();
    if (covers->handle(event)) {
        if (wasCovered && !covers->covered()) {
            painter->repaintAll();
        }
        return;
    }
    noteWindowEvent(event);
    const WindowEvent translated = translator.translate(event, width(), height());
    switch (translated.kind) {
    case WindowEvent::Kind::pointer:
        if (onPointer) {
            onPointer(translated.pointer);
        }
        break;
    case WindowEvent::Kind::key:
        if (onKey) {
            onKey(translated.key);
        }
        break;
    case WindowEvent::Kind::resize:
        if (onResize) {
            onResize(translated.width, translated.height);
        }
        break;
    case WindowEvent::Kind::activate:
        if (onActivate) {
            onActivate();
        }
        break;
    case WindowEvent::Kind::quit:
        if (onQuit) {
            onQuit();
        }
        break;
    case WindowEvent::Kind::redraw:
    case WindowEvent::Kind::none:
        break;
    }
}

// What the window system says of the window itself: whether it can be seen,
// and when its picture was lost and must be painted whole.
void SdlWindow::noteWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET) {
        painter->repaintAll();
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        painter->useRenderer(canvas->renderer());
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        hidden = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
        hidden = false;
        painter->repaintAll();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (canvas->resized()) {
            painter->useRenderer(canvas->renderer());
        }
        painter->repaintAll();
        break;
    default:
        break;
    }
}

bool SdlWindow::present(const DrawList& list) {
    if (!isSeen() || !canvas->begin()) {
        return false;
    }
    const std::vector<SDL_Rect> areas = painter->paintChanges(list);
    canvas->show(areas);
    return !areas.empty();
}

void SdlWindow::setHandCursor(bool hand) {
    if (hand == showingHand) {
        return;
    }
    showingHand = hand;
    SDL_SetCursor(hand ? handCursor : arrowCursor);
}

int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(window, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(window, nullptr, &h);
    return h;
}

}  // namespace qs
