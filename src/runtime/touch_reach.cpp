#include "runtime/touch_reach.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qs {

namespace {

bool isButton(const DisplayObject& object) {
    return object.buttonMode && object.hasPointerHandler() && !object.backdrop;
}

double distanceTo(const RectF& area, double x, double y) {
    const double dx = std::max({area.x - x, 0.0, x - (area.x + area.width)});
    const double dy = std::max({area.y - y, 0.0, y - (area.y + area.height)});
    return std::hypot(dx, dy);
}

RectF grown(const RectF& area, double reach) {
    const double width = std::max(area.width, reach);
    const double height = std::max(area.height, reach);
    return {area.x - (width - area.width) / 2, area.y - (height - area.height) / 2, width, height};
}

RectF united(const RectF& a, const RectF& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    const double right = std::max(a.x + a.width, b.x + b.width);
    const double bottom = std::max(a.y + a.height, b.y + b.height);
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, right - x, bottom - y};
}

// What of an object takes touches, in its local units: its drawing and its
// shown children's that take pointer input (a glow drawn around a button
// that lets touches through is not part of it).
RectF touchableBounds(const DisplayObject& object) {
    RectF area = object.contentBounds();
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->childList()) {
            if (child->visible && child->mouseEnabled) {
                area = united(area, child->localTransform().apply(touchableBounds(*child)));
            }
        }
        if (container->clipRect) {
            area = area.intersect(*container->clipRect);
        }
    }
    return area;
}

// Walks the shown, touchable tree front to back (the order of hit testing:
// the last child first, a container's own drawing after its children) until
// `visit` answers false. It gets each object and a way to its touchable area
// on the stage (inside the clips over it), which only buttons need.
template <typename Visit>
bool walkFrontToBack(const DisplayObject& object, const Transform& parentToStage, std::optional<RectF> clip,
                     Visit& visit) {
    if (!object.visible || !object.mouseEnabled) {
        return true;
    }
    const Transform toStage = parentToStage.then(object.localTransform());
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        if (container->clipRect) {
            const RectF own = toStage.apply(*container->clipRect);
            clip = clip ? clip->intersect(own) : own;
        }
        const auto& children = container->childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!walkFrontToBack(**it, toStage, clip, visit)) {
                return false;
            }
        }
    }
    return visit(object, [&] {
        const RectF area = toStage.apply(touchableBounds(object));
        return clip ? area.intersect(*clip) : area;
    });
}

template <typename Visit>
void walkChildren(const Container& root, Visit visit) {
    const Transform identity;
    const auto& children = root.childList();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!walkFrontToBack(**it, identity, std::nullopt, visit)) {
            return;
        }
    }
}

std::string pathOf(const DisplayObject& object, const Container& root) {
    std::string path;
    for (const DisplayObject* node = &object; node && node != &root; node = node->parent()) {
        path = path.empty() ? node->name : node->name + "." + path;
    }
    return path;
}

}  // namespace

DisplayObject* buttonWithinReach(const Container& root, double x, double y, double reach, const DisplayObject* under) {
    const DisplayObject* nearest = nullptr;
    double nearestDistance = 0;
    walkChildren(root, [&](const DisplayObject& object, const auto& areaOf) {
        if (isButton(object)) {
            const RectF area = areaOf();
            if (!area.empty() && grown(area, reach).contains(x, y)) {
                const double distance = distanceTo(area, x, y);
                if (!nearest || distance < nearestDistance) {
                    nearest = &object;
                    nearestDistance = distance;
                }
            }
        }
        return &object != under;  // what lies behind the touched object is out of reach
    });
    return const_cast<DisplayObject*>(nearest);
}

// Whether the topmost object drawn at the point is `button` or a part of it.
bool isOnTop(Container& root, const DisplayObject& button, double x, double y) {
    const Transform identity;
    const DisplayObject* hit = nullptr;
    const auto& children = root.childList();
    for (auto it = children.rbegin(); it != children.rend() && !hit; ++it) {
        hit = (*it)->hitTest(x, y, identity);
    }
    while (hit && hit != &button) {
        hit = hit->parent();
    }
    return hit == &button;
}

std::vector<TouchTarget> touchTargets(Container& root) {
    std::vector<TouchTarget> targets;
    walkChildren(root, [&](const DisplayObject& object, const auto& areaOf) {
        if (isButton(object)) {
            const RectF area = areaOf();
            if (!area.empty() && isOnTop(root, object, area.x + area.width / 2, area.y + area.height / 2)) {
                targets.push_back({pathOf(object, root), area});
            }
        }
        return true;
    });
    return targets;
}

}  // namespace qs
