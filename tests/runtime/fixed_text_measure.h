#pragma once

#include "runtime/text_layout.h"

namespace qs::test {

// Every character (a byte here) is 0.5 em wide; capitals and digits ink
// from 0.2 em to 0.9 em of the line, lower-case letters down to 1.1 em;
// lines are 1.2 em apart. Round numbers make layouts easy to work out.
class FixedTextMeasure : public TextMeasure {
public:
    LineMetrics measure(const TextStyle&, int pixelSize, std::string_view line) const override {
        LineMetrics metrics;
        metrics.width = static_cast<int>(line.size()) * pixelSize / 2;
        bool inked = false;
        bool descends = false;
        for (char c : line) {
            inked = inked || c != ' ';
            descends = descends || (c >= 'a' && c <= 'z');
        }
        if (inked) {
            metrics.inkTop = pixelSize / 5;
            metrics.inkBottom = pixelSize * (descends ? 11 : 9) / 10;
        }
        return metrics;
    }
    int lineSkip(const TextStyle&, int pixelSize) const override { return pixelSize * 6 / 5; }
};

}  // namespace qs::test
