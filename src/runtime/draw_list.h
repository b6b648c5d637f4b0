#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/graphics.h"

namespace qs {

class DisplayObject;

// A text as the renderer needs it; the node that owns it bumps `version` on
// every change so the renderer's cache knows when to rasterise again.
struct TextContent {
    std::string text;
    TextStyle style;
    double boxWidth = 0;   // design units; 0 = as wide as the text
    double boxHeight = 0;  // design units; 0 = one line's height
    bool multiline = false;
    std::uint64_t id = 0;       // unique per text node
    std::uint64_t version = 0;  // changes whenever anything above changes
};

// One thing to draw, in stage pixels, back to front.
struct DrawCommand {
    enum class Kind { image, text };
    Kind kind = Kind::image;
    const VectorImage* image = nullptr;  // kind image
    const TextContent* text = nullptr;   // kind text
    RectF destination;                   // stage pixels
    double textScale = 1;                // design units to pixels, for kind text
    double alpha = 1;                    // 0..1
    bool clipped = false;
    RectF clip;  // stage pixels, when clipped
    const DisplayObject* source = nullptr;  // the node that drew it; valid as the pointers above
};

// A command for an image drawn at `destination` (stage pixels) by `source`.
inline DrawCommand imageCommand(const VectorImage* image, RectF destination, double alpha,
                                const RectF* clip, const DisplayObject* source) {
    DrawCommand command;
    command.source = source;
    command.image = image;
    command.destination = destination;
    command.alpha = alpha;
    if (clip) {
        command.clipped = true;
        command.clip = *clip;
    }
    return command;
}

// Built afresh every rendered frame by walking the display tree; the pointers
// stay valid until the tree next changes.
struct DrawList {
    std::vector<DrawCommand> commands;
    Color background = rgb(0x000000);
    int width = 0;   // stage pixels
    int height = 0;  // stage pixels
    std::uint64_t scene = 0;  // changes when the stage begins a new scene (a page change)
    void clear() { commands.clear(); }
};

// Output of the runtime; the platform layer implements it with SDL.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const DrawList& list) = 0;
};

}  // namespace qs
