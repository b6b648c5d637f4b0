/*
 * Holds an ordered list of children with their parent links and passes bounds, hit tests, drawing
 * and frame steps down to them. Index 0 is the bottom: drawing runs forward through the list, hit
 * tests backward. Every change to the list calls keepWalkBeforeChange() first, so an
 * advanceFrame() under way can finish from its own copy. New code that changes children must do
 * the same.
 */
#include "runtime/container.h"

#include <algorithm>

namespace qs {

DisplayObject* Container::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), children.size());
}

DisplayObject* Container::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child) {
        return nullptr;
    }
    // Leaving the old parent may shorten this very list. Re-adding the first of three children on
    // top asks for index 3, but two are left by then, so the limit below makes it 2, still the
    // top.
    if (Container* previous = child->parent()) {
        previous->removeChild(child.get());
    }
    DisplayObject* raw = child.get();
    attach(std::move(child), std::min(index, children.size()));
    return raw;
}

void Container::keepWalkBeforeChange() {
    // Goes from the innermost walk outward and stops at the first one already copied: the change
    // that made it copy did the same for the walks around it.
    for (Walk* open = walk; open && !open->copied; open = open->outer) {
        // With five children and next at 2, the rest becomes the children at 2, 3 and 4.
        open->rest.assign(children.begin() + static_cast<std::ptrdiff_t>(open->next), children.end());
        open->copied = true;
    }
}

void Container::attach(DisplayObjectPtr child, std::size_t index) {
    keepWalkBeforeChange();
    child->parentContainer = this;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Container::detach(DisplayObject* child) { removeChild(child); }

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    auto found = std::find_if(children.begin(), children.end(),
                              [child](const DisplayObjectPtr& c) { return c.get() == child; });
    if (found == children.end()) {
        return nullptr;
    }
    keepWalkBeforeChange();
    // The iterator is still good, as keeping the walk only copies from the list. Moving the
    // pointer out keeps the child alive for the caller after the erase.
    DisplayObjectPtr removed = std::move(*found);
    children.erase(found);
    removed->parentContainer = nullptr;
    return removed;
}

void Container::removeChildren() {
    keepWalkBeforeChange();
    for (auto& child : children) {
        child->parentContainer = nullptr;
    }
    children.clear();
}

bool Container::contains(const DisplayObject* child) const {
    return std::any_of(children.begin(), children.end(),
                       [child](const DisplayObjectPtr& c) { return c.get() == child; });
}

void Container::bringToTop(DisplayObject* child) {
    auto found = std::find_if(children.begin(), children.end(),
                              [child](const DisplayObjectPtr& c) { return c.get() == child; });
    if (found != children.end()) {
        keepWalkBeforeChange();
        // The others keep their order: a, b, c, d with b brought up becomes a, c, d, b.
        std::rotate(found, found + 1, children.end());
    }
}

DisplayObject* Container::getChildByName(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
    const Container* node = this;
    while (true) {
        const std::size_t dot = path.find('.');
        // Takes one name per turn: "a.b" looks for "a" here, then for "b" inside it. Without a dot
        // the whole rest is the name.
        DisplayObject* child = node->getChildByName(path.substr(0, dot));
        if (!child || dot == std::string_view::npos) {
            return child;
        }
        // A name before a dot must belong to a container, otherwise the path leads nowhere.
        node = dynamic_cast<const Container*>(child);
        if (!node) {
            return nullptr;
        }
        path.remove_prefix(dot + 1);
    }
}

RectF Container::bounds() const {
    RectF result = contentBounds();
    bool any = !result.empty();
    for (const auto& child : children) {
        if (!child->visible) {
            continue;
        }
        const RectF childBounds = child->localTransform().apply(child->bounds());
        // An empty rectangle must not join the union, as its position would stretch the result.
        if (childBounds.empty()) {
            continue;
        }
        if (!any) {
            result = childBounds;
            any = true;
            continue;
        }
        // The far edges are worked out before x and y change, since the width counts from the old
        // x. For x 10, width 20 and a child at x 5, width 10, the right edge is 30, x becomes 5
        // and the width 25.
        const double right = std::max(result.x + result.width, childBounds.x + childBounds.width);
        const double bottom =
            std::max(result.y + result.height, childBounds.y + childBounds.height);
        result.x = std::min(result.x, childBounds.x);
        result.y = std::min(result.y, childBounds.y);
        result.width = right - result.x;
        result.height = bottom - result.y;
    }
    if (clipRect) {
        result = result.intersect(*clipRect);
    }
    return result;
}

DisplayObject* Container::hitTest(double stageX, double stageY, const Transform& parentToStage) {
    // Shuts out the children too, whatever their own flags say.
    if (!visible || !mouseEnabled) {
        return nullptr;
    }
    const Transform toStage = parentToStage.then(localTransform());
    if (clipRect && !toStage.apply(*clipRect).contains(stageX, stageY)) {
        return nullptr;
    }
    // From the top down, so the child drawn last gets the pointer first; the container's own area
    // is tried after all of them.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (DisplayObject* hit = (*it)->hitTest(stageX, stageY, toStage)) {
            return hit;
        }
    }
    return DisplayObject::hitTest(stageX, stageY, parentToStage);
}

void Container::collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                               const RectF* clip) const {
    // Declared out here because clip points to it throughout the loop below.
    RectF ownClip;
    if (clipRect) {
        ownClip = toStage.apply(*clipRect);
        if (clip) {
            ownClip = ownClip.intersect(*clip);
        }
        if (ownClip.empty()) {
            return;
        }
        clip = &ownClip;
    }
    for (const auto& child : children) {
        if (!child->visible || child->alpha <= 0) {
            continue;
        }
        // Here toStage already includes this container's transform, unlike in hitTest(), so only
        // the child's is added. Alphas multiply: 0.5 within 0.5 draws at 0.25.
        child->collectDrawing(list, toStage.then(child->localTransform()),
                              parentAlpha * child->alpha, clip);
    }
}

bool Container::needsFrames() const {
    // Hidden children count as well: visible is not looked at.
    return DisplayObject::needsFrames() ||
           std::any_of(children.begin(), children.end(), [](const DisplayObjectPtr& child) { return child->needsFrames(); });
}

void Container::advanceFrame() {
    // Its own step comes before the walk begins, so children it adds or removes are already
    // settled for the loop.
    DisplayObject::advanceFrame();
    // A handler may add or remove children while we walk (keepWalkBeforeChange
    // then keeps the rest of the walk); nested walks of this container each
    // keep their own place.
    Walk here;
    here.outer = walk;
    walk = &here;
    // Unlinks the walk even if a handler throws; otherwise walk would point at a local that is
    // gone.
    struct Restore {
        Walk*& slot;
        Walk* outer;
        ~Restore() { slot = outer; }
    } restore{walk, here.outer};
    // The place moves on before the child steps, so a copy made during that step begins with the
    // next child.
    while (!here.copied && here.next < children.size()) {
        // Held so that a child that removes itself lives to the end of its step.
        const DisplayObjectPtr child = children[here.next++];
        child->advanceFrame();
    }
    // Children added during the walk are not in the copy and wait for the next frame; those
    // removed meanwhile fail the parent check. Further changes leave the copy alone, because
    // copied is already set.
    if (here.copied) {
        for (const auto& child : here.rest) {
            if (child->parent() == this) {
                child->advanceFrame();
            }
        }
    }
}

}  // namespace qs
