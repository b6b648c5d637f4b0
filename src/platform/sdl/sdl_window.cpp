#include "platform/sdl/sdl_window.h"

#include <stdexcept>

#include "platform/sdl/surface_makers.h"

namespace qs {

namespace {

// Window managers scale the icon down for their title bars and task lists;
// this size stays sharp in a dock too.
constexpr int iconPixels = 128;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) : turnsPortrait(settings.turnsPortrait) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot start the display");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (settings.highDpi) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    if (settings.icon) {
        flags |= SDL_WINDOW_HIDDEN;  // shown once it wears its icon, which the window manager reads then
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
    if (settings.minimumWidth > 0 && settings.minimumHeight > 0) {
        // Also enlarges a window asked for smaller.
        SDL_SetWindowMinimumSize(window, settings.minimumWidth, settings.minimumHeight);
    }
    if (settings.icon) {
        wearIcon(*settings.icon);
        SDL_ShowWindow(window);
    }
    followSize();
    picturesReadyEvent = SDL_RegisterEvents(1);
    // On a worker thread: SDL_PushEvent is thread-safe.
    painter = std::make_unique<SdlPainter>(
        canvas->renderer(), SdlPainter::defaultBudgetBytes,
        [type = picturesReadyEvent] {
            SDL_Event ready{};
            ready.type = type;
            SDL_PushEvent(&ready);
        },
        settings.pictureThreads ? SdlPainter::defaultPictureThreads() : 0);
    // After the canvas: an accelerated renderer may have made the window anew.
    windowSystem = std::make_unique<WindowSystemWatch>(window);
    handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
}

bool SdlWindow::setFullscreen(bool fullscreen) {
    return SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SdlWindow::wearIcon(const VectorImage& picture) {
    SDL_Surface* icon = rasteriseSvg(picture, iconPixels, iconPixels);
    if (!icon) {
        iconFailure = "the icon " + picture.name() + " cannot be drawn: " + SDL_GetError();
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::string SdlWindow::lastError() { return SDL_GetError(); }

SdlWindow::~SdlWindow() {
    painter.reset();  // its textures belong to the canvas's renderer
    // The renderer draws into the window, so the canvas goes before the window is destroyed.
    canvas.reset();
    SDL_FreeCursor(handCursor);
    SDL_FreeCursor(arrowCursor);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::dispatch(const SDL_Event& event) {
    if (event.type == SDL_SYSWMEVENT) {
        noteWindowSystem(event);
        return;
    }
    noteWindowEvent(event);
    WindowEvent translated = translator.translate(event, pixelWidth(), pixelHeight(), pixelsPerUnit());
    switch (translated.kind) {
    case WindowEvent::Kind::pointer:
        if (turned) {
            LandscapeTurn::toGame(translated.pointer.x, translated.pointer.y, pixelWidth());
        }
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
        // The event counts SDL's window units; the game wants its pixels.
        if (onResize) {
            onResize(width(), height());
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

void SdlWindow::noteWindowSystem(const SDL_Event& event) {
    const bool wasCovered = windowSystem->covered();
    const std::optional<bool> wasFullscreen = windowSystem->fullscreen();
    windowSystem->handle(event);
    if (wasCovered && !windowSystem->covered()) {
        painter->repaintAll();
    }
    const std::optional<bool> fullscreen = windowSystem->fullscreen();
    if (fullscreen && fullscreen != wasFullscreen && onFullscreen) {
        onFullscreen(*fullscreen);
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
        followSize();
        if (canvas->resized([this] { painter->dropTextures(); })) {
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
    const std::vector<SDL_Rect> areas = painter->paintChanges(list, shownOnce);
    canvas->show(areas);
    // Stays false until a frame has really painted something, and tells paintChanges whether a
    // picture was shown before.
    shownOnce = shownOnce || !areas.empty();
    return !areas.empty();
}

void SdlWindow::setHandCursor(bool hand) {
    if (hand == showingHand) {
        return;
    }
    showingHand = hand;
    SDL_SetCursor(hand ? handCursor : arrowCursor);
}

// A window taller than wide shows the game turned, where the canvas can.
void SdlWindow::followSize() {
    // The canvas is asked last, only when the setting and the window's shape call for turning, and
    // its refusal leaves turned false. SoftwareCanvas refuses, so there the game stays unturned.
    turned = turnsPortrait && LandscapeTurn::turns(pixelWidth(), pixelHeight()) && canvas->turn(true);
    if (!turned) {
        canvas->turn(false);
    }
}

// An 800x1280 window shown turned gives the game 1280x800.
int SdlWindow::width() const { return turned ? pixelHeight() : pixelWidth(); }

int SdlWindow::height() const { return turned ? pixelWidth() : pixelHeight(); }

RectF SdlWindow::toWindow(const RectF& area) const {
    return turned ? LandscapeTurn::toWindow(area, pixelWidth()) : area;
}

void SdlWindow::toGame(double& x, double& y) const {
    if (turned) {
        LandscapeTurn::toGame(x, y, pixelWidth());
    }
}

// The window's own pixels: the renderer's output size would be its target
// texture's while the canvas paints into one.
int SdlWindow::pixelWidth() const {
    int w = 0;
    SDL_GetWindowSizeInPixels(window, &w, nullptr);
    return w;
}

int SdlWindow::pixelHeight() const {
    int h = 0;
    SDL_GetWindowSizeInPixels(window, nullptr, &h);
    return h;
}

double SdlWindow::pixelsPerUnit() const {
    int units = 0;
    SDL_GetWindowSize(window, &units, nullptr);
    // 2560 pixels over 1280 units give 2.0; a width of 0 units gives 1.0 instead of dividing by
    // zero.
    return units > 0 ? static_cast<double>(pixelWidth()) / units : 1.0;
}

}  // namespace qs
