#pragma once

#include <memory>
#include <string>

#include "runtime/display_object.h"
#include "runtime/text_layout.h"

namespace qs {

// A text in a box. The box (width x height, design units) places the text by
// its alignment and is the area that takes pointer input.
class TextField : public DisplayObject {
public:
    TextField();
    TextField(std::string text, TextStyle style, double width, double height);

    const std::string& text() const { return content.text; }
    void setText(std::string value);
    const TextStyle& style() const { return content.style; }
    void setStyle(TextStyle value);
    void setColor(Color color);
    void setSize(double width, double height);
    double width() const { return content.boxWidth; }
    double height() const { return content.boxHeight; }
    void setMultiline(bool value);

    // How the text is laid out where it is shown now (on the stage, at its scale).
    TextLayout layout(const TextMeasure& measure) const;

    RectF contentBounds() const override { return {0, 0, content.boxWidth, content.boxHeight}; }
    void collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                        const RectF* clip) const override;

private:
    void changed() { ++content.version; }
    TextContent content;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace qs
