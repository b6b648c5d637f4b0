#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display_object.h"

namespace qs {

struct GradientStop {
    double offset;  // 0..1
    Color color;
};

struct Fill {
    enum class Kind { none, solid, linear, radial };
    Kind kind = Kind::none;
    Color color;
    std::vector<GradientStop> stops;
    double angleDegrees = 90;  // linear: 0 left to right, 90 top to bottom

    static Fill none() { return {}; }
    static Fill solid(Color color) { return {Kind::solid, color, {}, 90}; }
    static Fill linear(std::vector<GradientStop> stops, double angleDegrees = 90) {
        return {Kind::linear, {}, std::move(stops), angleDegrees};
    }
    static Fill radial(std::vector<GradientStop> stops) {
        return {Kind::radial, {}, std::move(stops), 0};
    }
};

struct Stroke {
    Color color;
    double width = 0;  // 0: no outline
};

// Simple vector drawing: rectangles, rounded rectangles, circles, ellipses,
// polygons and SVG paths, each with a fill and an outline. It is drawn as one
// SVG picture, rebuilt only when the shape changes.
class Shape : public DisplayObject {
public:
    Shape& rect(double x, double y, double width, double height, Fill fill, Stroke stroke = {});
    Shape& roundRect(double x, double y, double width, double height, double radius, Fill fill,
                     Stroke stroke = {});
    Shape& circle(double centerX, double centerY, double radius, Fill fill, Stroke stroke = {});
    Shape& ellipse(double centerX, double centerY, double radiusX, double radiusY, Fill fill,
                   Stroke stroke = {});
    Shape& polygon(std::vector<std::pair<double, double>> points, Fill fill, Stroke stroke = {});
    // An SVG path; `area` is its bounding box in local units.
    Shape& path(std::string data, RectF area, Fill fill, Stroke stroke = {});
    void clear();
    bool empty() const { return elements.empty(); }

    // The SVG picture of the whole shape (null when empty).
    VectorImagePtr image() const;

    RectF contentBounds() const override { return area; }
    void collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                        const RectF* clip) const override;

private:
    struct Element {
        std::string svgTag;  // the element without its paint attributes
        Fill fill;
        Stroke stroke;
    };

    Shape& add(std::string svgTag, RectF elementArea, Fill fill, Stroke stroke);
    std::string buildSvg() const;

    std::vector<Element> elements;
    RectF area;
    mutable VectorImagePtr cached;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace qs
