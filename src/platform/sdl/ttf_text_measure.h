#pragma once

#include "platform/sdl/font_library.h"
#include "runtime/text_layout.h"

namespace qs {

// Measures texts with the fonts of a FontLibrary, exactly as the painter
// renders them. The library must outlive the measure.
class TtfTextMeasure : public TextMeasure {
public:
    explicit TtfTextMeasure(FontLibrary& fonts) : fonts(fonts) {}

    LineMetrics measure(const TextStyle& style, int pixelSize, std::string_view line) const override;
    int lineSkip(const TextStyle& style, int pixelSize) const override;

private:
    FontLibrary& fonts;
};

}  // namespace qs
