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
    field->mouseEnabled = false;
    return field;
}

std::shared_ptr<Picture> makePicture(const AssetCatalogue& catalogue, const std::string& image, double x,
                                     double y, double width, double height) {
    auto picture = std::make_shared<Picture>(catalogue.image(image));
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
    int frame = 1;
    for (const char* image : images) {
        clip->addTimelineChild(makePicture(catalogue, image), frame, frame);
        ++frame;
    }
    return clip;
}

std::shared_ptr<MovieClip> makeButton(const AssetCatalogue& catalogue, const std::string& name,
                                      const std::string& image, double x, double y) {
    auto button = makeClip(name, 1, x, y);
    button->addChild(makePicture(catalogue, image));
    button->buttonMode = true;
    return button;
}

void addChildBelow(Container& parent, DisplayObjectPtr child, std::string_view belowName) {
    const auto& children = parent.childList();
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index]->name == belowName) {
            parent.addChildAt(std::move(child), index);
            return;
        }
    }
    parent.addChild(std::move(child));
}

void scaleAbout(DisplayObject& object, double scale, double centerX, double centerY, double width,
                double height) {
    object.scaleX = scale;
    object.scaleY = scale;
    object.x = centerX - width * scale / 2;
    object.y = centerY - height * scale / 2;
}

}  // namespace qs
