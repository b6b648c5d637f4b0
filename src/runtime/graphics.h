#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qs {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

// 0xRRGGBB, fully opaque.
constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

struct RectF {
    double x = 0, y = 0, width = 0, height = 0;
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool empty() const { return width <= 0 || height <= 0; }
    RectF intersect(const RectF& other) const;
    bool operator==(const RectF&) const = default;
};

// Scale then translate; the display tree has no rotation.
struct Transform {
    double scaleX = 1, scaleY = 1, x = 0, y = 0;

    Transform then(const Transform& child) const {
        return {scaleX * child.scaleX, scaleY * child.scaleY, x + scaleX * child.x,
                y + scaleY * child.y};
    }
    RectF apply(const RectF& r) const;
    // Stage point to local point.
    void invert(double px, double py, double& lx, double& ly) const;
};

// An SVG document with its design size; immutable once made, shared by every
// node that shows it. The renderer rasterises it once per shown pixel size.
class VectorImage {
public:
    VectorImage(std::string name, std::string svg, double width, double height);

    const std::string& name() const { return imageName; }
    const std::string& svg() const { return document; }
    double width() const { return designWidth; }
    double height() const { return designHeight; }
    std::uint64_t id() const { return uniqueId; }

private:
    std::string imageName;
    std::string document;
    double designWidth;
    double designHeight;
    std::uint64_t uniqueId;
};

using VectorImagePtr = std::shared_ptr<const VectorImage>;

enum class TextAlign { left, center, right };
enum class VerticalAlign { top, middle };

struct TextStyle {
    std::string font = "DejaVu Sans";  // fontconfig family
    double size = 20;                  // design units
    Color color = rgb(0xffffff);
    bool bold = false;
    TextAlign align = TextAlign::left;
    VerticalAlign verticalAlign = VerticalAlign::top;  // of the lines in the box
    Color shadow{0, 0, 0, 0};  // drawn one design unit down and right under the text; alpha 0: none
    bool operator==(const TextStyle&) const = default;
};

}  // namespace qs
