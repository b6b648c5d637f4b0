/*
 * Follows parent links upwards to find the stage and to compose transforms; hit testing instead
 * receives the parent's transform from its caller.
 */
#include "runtime/display_object.h"

#include "runtime/container.h"
#include "runtime/stage.h"

namespace qs {

Stage* DisplayObject::stage() const {
    const DisplayObject* node = this;
    while (node->parentContainer) {
        node = node->parentContainer;
    }
    // Null when the topmost ancestor is not a Stage, as in a detached subtree.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(node));
}

Transform DisplayObject::globalTransform() const {
    Transform result = localTransform();
    for (const Container* node = parentContainer; node; node = node->parent()) {
        // Outer goes first: parent scaleX 2 at x 10 puts a child's x 5 at 20.
        result = node->localTransform().then(result);
    }
    return result;
}

DisplayObject* DisplayObject::hitTest(double stageX, double stageY, const Transform& parentToStage) {
    if (!visible || !mouseEnabled) {
        return nullptr;
    }
    const RectF area = parentToStage.then(localTransform()).apply(contentBounds());
    return area.contains(stageX, stageY) ? this : nullptr;
}

void DisplayObject::collectDrawing(DrawList&, const Transform&, double, const RectF*) const {}

void DisplayObject::advanceFrame() {
    if (onEnterFrame) {
        // The copy keeps the running function alive if the handler replaces or clears
        // onEnterFrame.
        auto handler = onEnterFrame;
        handler();
    }
}

}  // namespace qs
