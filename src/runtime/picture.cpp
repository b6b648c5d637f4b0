/*
 * Puts one image command on the draw list, covering the picture's box as placed on the stage, or
 * nothing when there is no image.
 */
#include "runtime/picture.h"

namespace qs {

// A null image gives a size of 0 by 0, which stays until setSize is called.
Picture::Picture(VectorImagePtr image)
    : Picture(image, image ? image->width() : 0, image ? image->height() : 0) {}

Picture::Picture(VectorImagePtr image, double width, double height)
    : shown(std::move(image)), shownWidth(width), shownHeight(height) {}

void Picture::setImage(VectorImagePtr image) { shown = std::move(image); }

void Picture::setSize(double width, double height) {
    shownWidth = width;
    shownHeight = height;
}

void Picture::collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                             const RectF* clip) const {
    if (!shown) {
        return;
    }
    list.commands.push_back(
        imageCommand(shown.get(), toStage.apply(contentBounds()), parentAlpha, clip, this));
}

}  // namespace qs
