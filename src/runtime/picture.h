/*
 * Declares a display object that holds its image and its shown size apart, with the size alone
 * giving the local bounds from the origin.
 */
#pragma once

#include <memory>

#include "runtime/display_object.h"

namespace qs {

// An SVG image shown at a size (its design size unless set).
class Picture : public DisplayObject {
public:
    explicit Picture(VectorImagePtr image);
    Picture(VectorImagePtr image, double width, double height);

    const VectorImagePtr& image() const { return shown; }
    // Keeps the shown size, so an image of other proportions goes into the old box.
    void setImage(VectorImagePtr image);
    double width() const { return shownWidth; }
    double height() const { return shownHeight; }
    void setSize(double width, double height);

    // Does not depend on the image, so a picture without one still has bounds.
    RectF contentBounds() const override { return {0, 0, shownWidth, shownHeight}; }
    void collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                        const RectF* clip) const override;

private:
    VectorImagePtr shown;
    double shownWidth;
    double shownHeight;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace qs
