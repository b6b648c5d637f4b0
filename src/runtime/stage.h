#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/container.h"
#include "runtime/draw_list.h"
#include "runtime/event_loop.h"
#include "runtime/input_events.h"
#include "runtime/text_layout.h"

namespace qs {

// The root of the display tree: its size in pixels, its frame rate on the
// event loop, pointer dispatch with hit testing, keys and the application's
// activate event.
class Stage : public Container {
public:
    using ListenerId = std::uint64_t;

    Stage(EventLoop& loop, int width, int height);
    ~Stage() override;

    EventLoop& loop() { return eventLoop; }
    int width() const { return stageWidth; }
    int height() const { return stageHeight; }
    void resize(int width, int height);
    Color background = rgb(0x000000);
    // The player asked for less motion: what moves or flashes for show
    // only holds still (see isMotionReduced); what tells something moves on.
    bool reducedMotion = false;
    // How the platform's painter measures texts, so that the program can ask
    // how a text is laid out; null (no platform) takes every text to fit.
    const TextMeasure* textMeasure = nullptr;

    // Feeds input; handlers run at once, on the event thread.
    void pointer(const PointerEvent& event);
    void key(const KeyEvent& event);
    void activate();

    // Keys go to the newest listener first and on to older ones until one
    // returns true (it took the key), so a dialog that opens takes the keys
    // before the game under it.
    ListenerId addKeyListener(std::function<bool(const KeyEvent&)> listener);
    ListenerId addActivateListener(std::function<void()> listener);
    ListenerId addResizeListener(std::function<void(int width, int height)> listener);
    void removeListener(ListenerId id);

    // How many pointer events and keys have come in so far.
    std::uint64_t inputsSoFar() const { return inputs; }
    // Runs `wake` once, at the next pointer event or key, before it is
    // handled: what rests while nobody plays picks up again.
    void onNextInput(std::function<void()> wake);

    // Whether the object under the pointer asks for the hand cursor.
    bool wantsHandCursor() const;

    // The least width and height, in stage pixels, a button's reach has for
    // a touch beside it (touch_reach.h); 0: a touch reaches only what is
    // under it. The platform sets it to a thumb's size.
    double minimumTarget = 0;
    // Where the last pointer event was (stage pixels): a handler that needs
    // to know where on it the touch fell reads it here.
    double pointerX() const { return lastPointerX; }
    double pointerY() const { return lastPointerY; }
    // The object a pointer event at the point would go to, or null.
    DisplayObject* targetAt(double x, double y) { return interactiveAt(x, y); }

    // One display frame: timelines step and enter-frame handlers run. The
    // loop calls this at its frame rate once the stage exists.
    void runFrame();
    void buildDrawList(DrawList& list) const;
    // A new scene begins (a page change): what the old one drew is not
    // expected back soon, so the renderer may let its textures go.
    void beginScene() { ++sceneNumber; }

private:
    DisplayObject* interactiveAt(double px, double py);
    void noteInput();
    static std::shared_ptr<DisplayObject> handle(DisplayObject* object);

    EventLoop& eventLoop;
    int stageWidth;
    int stageHeight;
    std::uint64_t sceneNumber = 0;
    std::uint64_t inputs = 0;
    double lastPointerX = 0;
    double lastPointerY = 0;
    std::vector<std::function<void()>> wakesAtNextInput;
    std::weak_ptr<DisplayObject> pressed;
    std::weak_ptr<DisplayObject> hovered;
    ListenerId nextListenerId = 1;
    std::map<ListenerId, std::function<bool(const KeyEvent&)>> keyListeners;
    std::map<ListenerId, std::function<void()>> activateListeners;
    std::map<ListenerId, std::function<void(int, int)>> resizeListeners;
};

// Whether the object's stage asks for reduced motion (false off the stage).
inline bool isMotionReduced(const DisplayObject& object) {
    const Stage* shown = object.stage();
    return shown && shown->reducedMotion;
}

}  // namespace qs
