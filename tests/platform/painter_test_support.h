/*
 * Makes the inputs that painter tests feed to a painter: a one-colour picture, and draw commands
 * that place a picture or a text in a draw list.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "runtime/draw_list.h"

namespace qs::test {

// A design-size SVG filled with one colour.
inline std::shared_ptr<VectorImage> solidPicture(const std::string& name, int width, int height,
                                                 const std::string& fill) {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\"><rect x=\"0\" y=\"0\" width=\""
        << width << "\" height=\"" << height << "\" fill=\"" << fill << "\"/></svg>";
    return std::make_shared<VectorImage>(name, svg.str(), width, height);
}

// The command keeps the picture's address, not a share in its ownership, so the caller has to hold
// the picture until the last paint of the list.
inline DrawCommand imageAt(const VectorImage& image, RectF destination, double alpha = 1) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::image;
    command.image = &image;
    command.destination = destination;
    command.alpha = alpha;
    return command;
}

// Takes no alpha, so a caller who wants a faded text sets it on the returned command.
inline DrawCommand textAt(const TextContent& text, RectF destination, double scale = 1) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::text;
    command.text = &text;
    command.destination = destination;
    command.textScale = scale;
    return command;
}

}  // namespace qs::test
