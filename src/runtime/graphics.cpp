/*
 * Rectangle and scale-and-translate arithmetic, plus the constructor that gives each vector image
 * its own id.
 */
#include "runtime/graphics.h"

#include <algorithm>
#include <atomic>

namespace qs {

RectF RectF::intersect(const RectF& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const double right = std::min(x + width, other.x + other.width);
    const double bottom = std::min(y + height, other.y + other.height);
    // Disjoint inputs give a zero size, not a negative one: spans 0..10 and 15..20 make 10 - 15,
    // raised to 0.
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

RectF Transform::apply(const RectF& r) const {
    RectF out{x + scaleX * r.x, y + scaleY * r.y, scaleX * r.width, scaleY * r.height};
    // A negative scale mirrors: width 10 at scaleX -2 becomes -20, so x moves left by 20 and the
    // width turns positive.
    if (out.width < 0) {
        out.x += out.width;
        out.width = -out.width;
    }
    if (out.height < 0) {
        out.y += out.height;
        out.height = -out.height;
    }
    return out;
}

void Transform::invert(double px, double py, double& lx, double& ly) const {
    // A zero scale has no inverse, so that coordinate becomes 0 instead of dividing by zero.
    lx = scaleX != 0 ? (px - x) / scaleX : 0;
    ly = scaleY != 0 ? (py - y) / scaleY : 0;
}

namespace {
std::uint64_t nextImageId() {
    // Atomic, so images made on different threads still get different ids.
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
}  // namespace

VectorImage::VectorImage(std::string name, std::string svg, double width, double height)
    : imageName(std::move(name)),
      document(std::move(svg)),
      designWidth(width),
      designHeight(height),
      uniqueId(nextImageId()) {}

}  // namespace qs
