/*
 * Turns drawing calls into a single SVG picture. Each call writes an element's geometry as an
 * unfinished tag and hands it to add, which stores it with its paint and widens the common area;
 * buildSvg later appends the paint attributes and closes the tags. That area serves as the bounds,
 * the viewBox and the rectangle drawn on the stage, so the three must stay in step. The picture is
 * built on the first request after a change and kept until add or clear drops it.
 */
#include "runtime/shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace qs {

namespace {

// Rounds to three decimals and trims what is not needed: 12.5 goes from "12.500" to "12.5", and
// 100 from "100.000" to "100." and then "100". The point stops the loop, so zeros of the whole
// part stay.
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string hexColor(Color color) {
    // Room for "#", six digits and the closing zero; alpha is left to opacity, since it goes into
    // an attribute of its own.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", color.r, color.g, color.b);
    return buffer;
}

std::string opacity(Color color) { return number(color.a / 255.0); }

RectF unite(const RectF& a, const RectF& b) {
    // An empty area gives way to the new one, so a first element at 50,50 does not stretch the
    // bounds back to the origin.
    if (a.empty()) {
        return b;
    }
    const double right = std::max(a.x + a.width, b.x + b.width);
    const double bottom = std::max(a.y + a.height, b.y + b.height);
    RectF result{std::min(a.x, b.x), std::min(a.y, b.y), 0, 0};
    result.width = right - result.x;
    result.height = bottom - result.y;
    return result;
}

std::string gradientDefinition(const Fill& fill, const std::string& id) {
    std::ostringstream out;
    if (fill.kind == Fill::Kind::linear) {
        const double radians = fill.angleDegrees * std::numbers::pi / 180;
        // Half the box in percent, measured from its centre: angle 0 gives dx 50 and dy 0, a line
        // from 0% to 100% across at mid-height, while 90 gives dx 0 and dy 50, from top to bottom.
        const double dx = std::cos(radians) * 50;
        const double dy = std::sin(radians) * 50;
        out << "<linearGradient id=\"" << id << "\" x1=\"" << number(50 - dx) << "%\" y1=\""
            << number(50 - dy) << "%\" x2=\"" << number(50 + dx) << "%\" y2=\"" << number(50 + dy)
            << "%\">";
    } else {
        out << "<radialGradient id=\"" << id << "\" cx=\"50%\" cy=\"50%\" r=\"50%\">";
    }
    for (const GradientStop& stop : fill.stops) {
        out << "<stop offset=\"" << number(stop.offset * 100) << "%\" stop-color=\""
            << hexColor(stop.color) << "\" stop-opacity=\"" << opacity(stop.color) << "\"/>";
    }
    out << (fill.kind == Fill::Kind::linear ? "</linearGradient>" : "</radialGradient>");
    return out.str();
}

}  // namespace

Shape& Shape::add(std::string svgTag, RectF elementArea, Fill fill, Stroke stroke) {
    if (stroke.width > 0) {
        // SVG centres a stroke on the outline, so half its width lies outside. A 100 by 50
        // rectangle at 0,0 with a stroke of 4 takes up -2,-2 to 102,52; without this the viewBox
        // would cut the outer half off.
        const double half = stroke.width / 2;
        elementArea = {elementArea.x - half, elementArea.y - half, elementArea.width + stroke.width,
                       elementArea.height + stroke.width};
    }
    area = unite(area, elementArea);
    elements.push_back({std::move(svgTag), std::move(fill), stroke});
    cached.reset();
    return *this;
}

Shape& Shape::rect(double x, double y, double width, double height, Fill fill, Stroke stroke) {
    return roundRect(x, y, width, height, 0, std::move(fill), stroke);
}

Shape& Shape::roundRect(double x, double y, double width, double height, double radius, Fill fill,
                        Stroke stroke) {
    std::ostringstream tag;
    tag << "<rect x=\"" << number(x) << "\" y=\"" << number(y) << "\" width=\"" << number(width)
        << "\" height=\"" << number(height) << "\"";
    if (radius > 0) {
        tag << " rx=\"" << number(radius) << "\" ry=\"" << number(radius) << "\"";
    }
    return add(tag.str(), {x, y, width, height}, std::move(fill), stroke);
}

Shape& Shape::circle(double centerX, double centerY, double radius, Fill fill, Stroke stroke) {
    return ellipse(centerX, centerY, radius, radius, std::move(fill), stroke);
}

Shape& Shape::ellipse(double centerX, double centerY, double radiusX, double radiusY, Fill fill,
                      Stroke stroke) {
    std::ostringstream tag;
    tag << "<ellipse cx=\"" << number(centerX) << "\" cy=\"" << number(centerY) << "\" rx=\""
        << number(radiusX) << "\" ry=\"" << number(radiusY) << "\"";
    return add(tag.str(), {centerX - radiusX, centerY - radiusY, 2 * radiusX, 2 * radiusY},
               std::move(fill), stroke);
}

Shape& Shape::polygon(std::vector<std::pair<double, double>> points, Fill fill, Stroke stroke) {
    // The bounds below start from the first point, so there has to be one.
    if (points.empty()) {
        return *this;
    }
    std::ostringstream tag;
    tag << "<polygon points=\"";
    double left = points[0].first, right = left, top = points[0].second, bottom = top;
    for (const auto& [px, py] : points) {
        tag << number(px) << ',' << number(py) << ' ';
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    }
    tag << '"';
    return add(tag.str(), {left, top, right - left, bottom - top}, std::move(fill), stroke);
}

// The data is not measured: what it draws outside pathArea, once widened by the stroke, falls
// outside the viewBox unless other elements extend it that far.
Shape& Shape::path(std::string data, RectF pathArea, Fill fill, Stroke stroke) {
    std::ostringstream tag;
    tag << "<path d=\"" << data << '"';
    return add(tag.str(), pathArea, std::move(fill), stroke);
}

void Shape::clear() {
    elements.clear();
    area = {};
    cached.reset();
}

std::string Shape::buildSvg() const {
    std::ostringstream defs;
    std::ostringstream body;
    int gradientCount = 0;
    for (const Element& element : elements) {
        body << element.svgTag;
        switch (element.fill.kind) {
            case Fill::Kind::none:
                // Has to be written out, since SVG fills with black when the attribute is absent.
                body << " fill=\"none\"";
                break;
            case Fill::Kind::solid:
                body << " fill=\"" << hexColor(element.fill.color) << "\" fill-opacity=\""
                     << opacity(element.fill.color) << "\"";
                break;
            case Fill::Kind::linear:
            case Fill::Kind::radial: {
                // The count runs over the whole shape, giving g0, g1 and so on, so each fill
                // refers to its own definition.
                const std::string id = "g" + std::to_string(gradientCount++);
                defs << gradientDefinition(element.fill, id);
                body << " fill=\"url(#" << id << ")\"";
                break;
            }
        }
        if (element.stroke.width > 0) {
            body << " stroke=\"" << hexColor(element.stroke.color) << "\" stroke-opacity=\""
                 << opacity(element.stroke.color) << "\" stroke-width=\""
                 << number(element.stroke.width) << "\"";
        }
        body << "/>";
    }
    std::ostringstream svg;
    // Starting the viewBox at the area's corner keeps elements with negative coordinates in view.
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(area.width)
        << "\" height=\"" << number(area.height) << "\" viewBox=\"" << number(area.x) << " "
        << number(area.y) << " " << number(area.width) << " " << number(area.height) << "\">";
    if (gradientCount > 0) {
        svg << "<defs>" << defs.str() << "</defs>";
    }
    svg << body.str() << "</svg>";
    return svg.str();
}

VectorImagePtr Shape::image() const {
    // A shape without elements gives null, as clear drops the cached picture along with them.
    if (!cached && !elements.empty()) {
        cached = std::make_shared<VectorImage>("shape", buildSvg(), area.width, area.height);
    }
    return cached;
}

void Shape::collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                           const RectF* clip) const {
    const VectorImagePtr picture = image();
    if (!picture) {
        return;
    }
    // The command is made from a bare pointer; the cached member keeps the picture alive after
    // this returns, until the shape is changed.
    list.commands.push_back(imageCommand(picture.get(), toStage.apply(area), parentAlpha, clip, this));
}

}  // namespace qs
