#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/draw_list.h"
#include "runtime/graphics.h"

namespace qs {

class Container;
class Stage;

// A node of the display tree. Positions and sizes are in the parent's design
// units; the stage maps its units to window pixels one to one.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;       // instance name, e.g. "message_mc"
    std::string className;  // catalogue name it was created from, if any
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;  // 0..1, multiplies down the tree
    bool visible = true;
    bool mouseEnabled = true;  // false: pointer input passes through it
    bool buttonMode = false;   // shows the hand cursor while hovered
    // How the drawing relates to the texts around it, for the layout check
    // (the nearest ancestor that says so speaks for what is under it):
    // an ornament is decoration that no text may touch; a cover is an opaque
    // panel that hides whatever is drawn before it beneath it.
    bool ornament = false;
    bool covers = false;
    // A shade under a panel that closes it when touched: it takes only the
    // touches that reach no button in front of it (see touch_reach.h).
    bool backdrop = false;

    // Pointer handlers; an empty slot does nothing. Down, up and click come
    // from the object under the pointer or its nearest ancestor with any
    // pointer handler; click follows an up on the object that took the down.
    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
    std::function<void()> onClick;
    std::function<void()> onPointerOut;
    // Runs once per display frame while the object is on the stage.
    std::function<void()> onEnterFrame;

    Container* parent() const { return parentContainer; }
    Stage* stage() const;
    bool hasPointerHandler() const {
        return onPointerDown || onPointerUp || onClick || onPointerOut;
    }

    Transform localTransform() const { return {scaleX, scaleY, x, y}; }
    Transform globalTransform() const;

    // Bounds of the object's own drawing in its local units (empty for none).
    virtual RectF contentBounds() const { return {}; }
    // Bounds of the drawing of the object and everything under it, local units.
    virtual RectF bounds() const { return contentBounds(); }
    // The topmost object at a stage point that takes pointer input, or null.
    virtual DisplayObject* hitTest(double stageX, double stageY, const Transform& parentToStage);

    // Appends draw commands, back to front.
    virtual void collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                                const RectF* clip) const;
    // One display frame: timelines step, enter-frame handlers run.
    virtual void advanceFrame();
    // Whether a display frame would do anything here: a timeline playing or
    // an enter-frame handler, on this object or under it.
    virtual bool needsFrames() const { return static_cast<bool>(onEnterFrame); }

protected:
    friend class Container;
    Container* parentContainer = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace qs
