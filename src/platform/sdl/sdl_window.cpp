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
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        // No GPU renderer here: the software one still shows everything.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("Cannot draw into the window");
    }
    painter = std::make_unique<SdlPainter>(renderer);
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

bool SdlWindow::setFullscreen(bool fullscreen) {
    return SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

std::string SdlWindow::lastError() { return SDL_GetError(); }

SdlWindow::~SdlWindow() {
    painter.reset();  // its textures belong to the renderer
    SDL_FreeCursor(handCursor);
    SDL_FreeCursor(arrowCursor);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::dispatch(const SDL_Event& event) {
    const WindowEvent translated = translator.translate(event, width(), height());
    switch (translated.kind) {
    case WindowEvent::Kind::pointer:
        if (onPointer) {
            onPointer(translated.pointer);
        }
        return true;
    case WindowEvent::Kind::key:
        if (onKey) {
            onKey(translated.key);
        }
        return true;
    case WindowEvent::Kind::resize:
        if (onResize) {
            onResize(translated.width, translated.height);
        }
        return true;
    case WindowEvent::Kind::activate:
        if (onActivate) {
            onActivate();
        }
        return true;
    case WindowEvent::Kind::quit:
        if (onQuit) {
            onQuit();
        }
        return false;
    case WindowEvent::Kind::redraw:
        return true;
    case WindowEvent::Kind::none:
        break;
    }
    return false;
}

void SdlWindow::present(const DrawList& list) {
    painter->paint(list);
    SDL_RenderPresent(renderer);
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
