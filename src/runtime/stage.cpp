/*
 * Runs the root of the display tree, passing frames, pointer events, keys and resizes to the
 * objects and listeners that want them. A pointer event first wakes what waits for input, then
 * finds its target, tells the old one that the pointer left, and finally acts on press or release.
 * Callbacks may change the tree or the listener maps, so handlers and listeners are copied, and
 * targets held, before they run.
 */
#include "runtime/stage.h"

#include <vector>

#include "runtime/touch_reach.h"

namespace qs {

namespace {
// Listener maps may change while they are notified: call a snapshot.
template <class Map, class... Args>
void notify(const Map& listeners, Args&&... args) {
    // A listener removed by an earlier one still runs in this round; one added waits for the next.
    std::vector<typename Map::mapped_type> snapshot;
    for (const auto& entry : listeners) {
        snapshot.push_back(entry.second);
    }
    for (const auto& listener : snapshot) {
        listener(args...);
    }
}
}  // namespace

Stage::Stage(EventLoop& loop, int width, int height)
    : eventLoop(loop), stageWidth(width), stageHeight(height) {
    name = "stage";
    // A tree where nothing plays sleeps through display frames.
    eventLoop.setFrameHandler([this] { runFrame(); }, [this] { return needsFrames(); });
}

// Both frame callbacks capture this, so the loop must let go of them before the stage is gone.
Stage::~Stage() { eventLoop.setFrameHandler(nullptr); }

void Stage::resize(int width, int height) {
    stageWidth = width;
    stageHeight = height;
    notify(resizeListeners, width, height);
}

std::shared_ptr<DisplayObject> Stage::handle(DisplayObject* object) {
    return object ? object->shared_from_this() : nullptr;
}

// The object under the point, or its nearest ancestor, that has a pointer
// handler; unless that is no button and a button is within reach.
DisplayObject* Stage::interactiveAt(double px, double py) {
    DisplayObject* hit = nullptr;
    const Transform identity;
    for (auto it = childList().rbegin(); it != childList().rend() && !hit; ++it) {
        hit = (*it)->hitTest(px, py, identity);
    }
    DisplayObject* handler = hit;
    while (handler && handler != this && !handler->hasPointerHandler()) {
        handler = handler->parent();
    }
    if (handler == this) {
        handler = nullptr;
    }
    // There is nothing more to look for when reach is off or the handler found is a button that is
    // no backdrop.
    if (minimumTarget <= 0 || (handler && handler->buttonMode && !handler->backdrop)) {
        return handler;
    }
    DisplayObject* reached = buttonWithinReach(*this, px, py, minimumTarget, hit);
    return reached ? reached : handler;
}

void Stage::noteInput() {
    ++inputs;
    std::vector<std::function<void()>> wakes;
    // Swapped out first, so a wake that registers itself again waits for the next input and does
    // not run in this loop.
    wakes.swap(wakesAtNextInput);
    for (const auto& wake : wakes) {
        wake();
    }
}

void Stage::onNextInput(std::function<void()> wake) { wakesAtNextInput.push_back(std::move(wake)); }

void Stage::pointer(const PointerEvent& event) {
    noteInput();
    lastPointerX = event.x;
    lastPointerY = event.y;
    // Looked up after the wakes, which may have changed the tree.
    DisplayObject* target = interactiveAt(event.x, event.y);
    // Handlers may remove objects from the tree: hold them while they run.
    const std::shared_ptr<DisplayObject> held = handle(target);
    const std::shared_ptr<DisplayObject> previous = hovered.lock();
    if (previous && previous.get() != target) {
        hovered.reset();
        if (previous->onPointerOut) {
            // The copy keeps the function alive if the handler replaces or clears onPointerOut
            // while it runs.
            auto handler = previous->onPointerOut;
            handler();
        }
    }
    hovered = held;
    switch (event.kind) {
        case PointerEvent::Kind::move:
            break;
        case PointerEvent::Kind::down:
            pressed = held;
            if (held && held->onPointerDown) {
                auto handler = held->onPointerDown;
                handler();
            }
            break;
        case PointerEvent::Kind::up: {
            const std::shared_ptr<DisplayObject> wasPressed = pressed.lock();
            pressed.reset();
            // Both may be null, and two nulls compare equal, so held needs its own test.
            if (!held || held != wasPressed) {
                break;  // released away from where it went down: no click
            }
            if (held->onPointerUp) {
                auto handler = held->onPointerUp;
                handler();
            }
            // onPointerUp may have taken the object off the stage; then the click is dropped.
            if (held->onClick && held->stage() == this) {
                auto handler = held->onClick;
                handler();
            }
            break;
        }
    }
}

void Stage::key(const KeyEvent& event) {
    noteInput();
    std::vector<std::function<bool(const KeyEvent&)>> newestFirst;
    // Ids only grow and the map is sorted by id, so walking backwards gives the newest first.
    for (auto it = keyListeners.rbegin(); it != keyListeners.rend(); ++it) {
        newestFirst.push_back(it->second);
    }
    for (const auto& listener : newestFirst) {
        if (listener(event)) {
            return;
        }
    }
}

void Stage::activate() { notify(activateListeners); }

Stage::ListenerId Stage::addKeyListener(std::function<bool(const KeyEvent&)> listener) {
    keyListeners.emplace(nextListenerId, std::move(listener));
    return nextListenerId++;
}

Stage::ListenerId Stage::addActivateListener(std::function<void()> listener) {
    activateListeners.emplace(nextListenerId, std::move(listener));
    return nextListenerId++;
}

Stage::ListenerId Stage::addResizeListener(std::function<void(int, int)> listener) {
    resizeListeners.emplace(nextListenerId, std::move(listener));
    return nextListenerId++;
}

// The three maps draw their ids from one counter, so an id is in at most one of them and the other
// erases do nothing.
void Stage::removeListener(ListenerId id) {
    keyListeners.erase(id);
    activateListeners.erase(id);
    resizeListeners.erase(id);
}

bool Stage::wantsHandCursor() const {
    for (auto node = hovered.lock().get(); node; node = node->parent()) {
        // The nearest button decides alone: if it is hidden the answer is false, even when an
        // ancestor is a button too.
        if (node->buttonMode) {
            return node->visible;
        }
    }
    return false;
}

void Stage::runFrame() { advanceFrame(); }

void Stage::buildDrawList(DrawList& list) const {
    list.clear();
    list.background = background;
    list.width = stageWidth;
    list.height = stageHeight;
    list.scene = sceneNumber;
    // The walk starts from the stage's own transform and alpha, with no clip yet.
    collectDrawing(list, localTransform(), alpha, nullptr);
}

}  // namespace qs
