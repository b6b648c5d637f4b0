#pragma once

#include <memory>
#include <string>

#include "runtime/display_object.h"
#include "runtime/message.h"
#include "runtime/text_layout.h"

namespace qs {

// A text in a box. The box (width x height, design units) places the text by
// its alignment and is the area that takes pointer input.
class TextField : public DisplayObject {
public:
    TextField();
    TextField(std::string text, TextStyle style, double width, double height);

    const std::string& text() const { return current().text; }
    // A text shown as it is (a number, a name).
    void setText(std::string value);
    // A text the player reads: shown in the current language, and shown
    // again whenever the language changes.
    void setText(Message value);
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
    // The content, its message shown anew first if the language changed.
    const TextContent& current() const;

    // Changed only to show the message in another language, which is no
    // change of what the field holds.
    mutable TextContent content;
    Message message;  // empty for a text shown as it is
    mutable std::uint64_t shownGeneration = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace qs
