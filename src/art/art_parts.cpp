/*
 * Makes the pieces that screens are put together from: text fields, pictures, layers, clips,
 * buttons and boxes. Most functions return a new object for the caller to add to a parent, and the
 * larger pieces are built by calling the smaller makers. The rest change an object passed in,
 * where the order in which children are added decides what lies on top. Nothing is kept between
 * calls.
 */
#include "art/art_parts.h"

namespace qs {

TextStyle textStyle(double size, Color color, bool bold, TextAlign align) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.align = align;
    return style;
}

std::shared_ptr<TextField> makeText(const std::string& name, const std::string& text, const TextStyle& style,
                                    double x, double y, double width, double height) {
    auto field = std::make_shared<TextField>(text, style, width, height);
    field->name = name;
    field->x = x;
    field->y = y;
    // Keeps the text from taking the pointer, so a label does not come between it and the button
    // underneath.
    field->mouseEnabled = false;
    return field;
}

std::shared_ptr<TextField> makeText(const std::string& name, const Message& text, const TextStyle& style, double x,
                                    double y, double width, double height) {
    // Made empty first so that the field is handed the Message itself, not a string already drawn
    // from it.
    auto field = makeText(name, std::string(), style, x, y, width, height);
    field->setText(text);
    return field;
}

std::shared_ptr<Picture> makePicture(const AssetCatalogue& catalogue, const std::string& image, double x,
                                     double y, double width, double height) {
    auto picture = std::make_shared<Picture>(catalogue.image(image));
    // Both sizes have to be positive; giving only one leaves the picture at the size it was made
    // with.
    if (width > 0 && height > 0) {
        picture->setSize(width, height);
    }
    picture->x = x;
    picture->y = y;
    return picture;
}

std::shared_ptr<Container> makeLayer(const std::string& name, double x, double y) {
    auto layer = std::make_shared<Container>();
    layer->name = name;
    layer->x = x;
    layer->y = y;
    return layer;
}

std::shared_ptr<MovieClip> makeClip(const std::string& name, int frames, double x, double y) {
    auto clip = std::make_shared<MovieClip>(frames);
    clip->name = name;
    clip->x = x;
    clip->y = y;
    return clip;
}

std::shared_ptr<MovieClip> pictureFrames(const AssetCatalogue& catalogue, const std::string& name,
                                         std::initializer_list<const char*> images, double x, double y) {
    auto clip = makeClip(name, static_cast<int>(images.size()), x, y);
    // Frames count from 1. Each image is placed on a single frame, so three images give a clip of
    // three frames with one picture on each.
    int frame = 1;
    for (const char* image : images) {
        clip->addTimelineChild(makePicture(catalogue, image), frame, frame);
        ++frame;
    }
    return clip;
}

std::shared_ptr<Shape> makeRoundBox(double x, double y, double width, double height, double radius, Fill fill,
                                    Stroke stroke) {
    auto shape = std::make_shared<Shape>();
    shape->roundRect(x, y, width, height, radius, std::move(fill), stroke);
    return shape;
}

Fill verticalFill(Color top, Color bottom) { return Fill::linear({{0, top}, {1, bottom}}); }

std::shared_ptr<MovieClip> makeFaceButton(const std::string& name, const std::string& label, double x, double y,
                                          double width, double height, Color top, Color bottom, double textSize) {
    // Wraps the plain string so that both overloads share one body.
    return makeFaceButton(name, Message::verbatim(label), x, y, width, height, top, bottom, textSize);
}

std::shared_ptr<MovieClip> makeFaceButton(const std::string& name, const Message& label, double x, double y,
                                          double width, double height, Color top, Color bottom, double textSize) {
    auto button = makeClip(name, 1, x, y);
    button->buttonMode = true;
    // A radius of half the height makes the ends full half circles.
    button->addChild(makeRoundBox(0, 0, width, height, height / 2, verticalFill(top, bottom), {goldText, 2}));
    // A faint light strip over the upper half of the face. For a button of 200 by 60 it starts at
    // (4, 3) and is 192 by 27, ending at the middle, 30. The height has to be more than 6 for any
    // strip to remain.
    button->addChild(
        makeRoundBox(4, 3, width - 8, height / 2 - 3, height / 4, Fill::solid(Color{255, 255, 255, 30})));
    // The line is centred by its own height: text of size 20 in a button 60 high takes 26 and
    // starts at 17.
    const double lineHeight = textSize * 1.3;
    button->addChild(
        makeText("label_txt", label, textStyle(textSize, creamText), 0, (height - lineHeight) / 2, width, lineHeight));
    return button;
}

std::shared_ptr<MovieClip> makeButton(const AssetCatalogue& catalogue, const std::string& name,
                                      const std::string& image, double x, double y) {
    auto button = makeClip(name, 1, x, y);
    button->addChild(makePicture(catalogue, image));
    button->buttonMode = true;
    return button;
}

void widenTouch(Container& target, double width, double height) {
    // The new area shares its centre with what is drawn. Bounds of 40 by 30 at (0, 0) widened to
    // 60 by 60 put it at (-10, -15). A size smaller than the drawing adds nothing outside it.
    const RectF drawn = target.bounds();
    auto area = makeRoundBox(drawn.x + (drawn.width - width) / 2, drawn.y + (drawn.height - height) / 2, width,
                             height, 0, Fill::solid(Color{0, 0, 0, 0}));
    // Goes in at the bottom, beneath the drawn children, and so moves the index of each of them up
    // by one.
    target.addChildAt(area, 0);
}

// The child takes the place of the first sibling with that name, which moves up above it. If there
// is none, the child goes on top of all.
void addChildBelow(Container& parent, DisplayObjectPtr child, std::string_view belowName) {
    const auto& children = parent.childList();
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index]->name == belowName) {
            parent.addChildAt(std::move(child), index);
            // Leaves at once, because the insertion has changed the list being walked.
            return;
        }
    }
    parent.addChild(std::move(child));
}

// Sets the scale outright, whatever it was before, and moves the object so that its centre stays
// put. Width and height are the unscaled size, measured from the object's own top left corner: 100
// by 50 about (200, 100) at scale 2 lands at (100, 50).
void scaleAbout(DisplayObject& object, double scale, double centerX, double centerY, double width,
                double height) {
    object.scaleX = scale;
    object.scaleY = scale;
    object.x = centerX - width * scale / 2;
    object.y = centerY - height * scale / 2;
}

// The shade goes in first and the box over it, so the question's text and buttons have to be added
// after this call to be seen. The shade passed in is altered and then belongs to the question.
void addQuestionBox(Container& question, std::shared_ptr<Shape> shade, double x, double y, double width,
                    double height) {
    shade->onPointerDown = [] {};
    shade->covers = true;
    question.addChild(std::move(shade));
    auto box = makeRoundBox(x, y, width, height, 18, verticalFill(rgb(0x4a1f3a), rgb(0x1a0716)), {goldText, 3});
    box->covers = true;
    question.addChild(std::move(box));
}

}  // namespace qs
