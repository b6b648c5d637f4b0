/*
 * Makes text fields, pictures and clips with their name and position already set, and hands them
 * back without a parent for the caller to attach. The larger builders are put together from the
 * smaller ones: a button or a clip of frames is a plain clip with catalogue pictures inside.
 */
#include "lobby/art/art_builders.h"

namespace qs {

TextStyle artTextStyle(double size, Color color, TextAlign align, bool bold) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.align = align;
    style.bold = bold;
    return style;
}

std::shared_ptr<TextField> artText(const std::string& name, const std::string& text, const TextStyle& style,
                                   double x, double y, double width, double height) {
    auto field = std::make_shared<TextField>(text, style, width, height);
    field->name = name;
    field->x = x;
    field->y = y;
    field->mouseEnabled = false;
    return field;
}

std::shared_ptr<Picture> artPicture(const AssetCatalogue& catalogue, const std::string& image, double x,
                                    double y) {
    auto picture = std::make_shared<Picture>(catalogue.image(image));
    picture->x = x;
    picture->y = y;
    return picture;
}

std::shared_ptr<MovieClip> artClip(const std::string& name, int frames, double x, double y) {
    auto clip = std::make_shared<MovieClip>(frames);
    clip->name = name;
    clip->x = x;
    clip->y = y;
    return clip;
}

std::shared_ptr<MovieClip> pictureFrames(const AssetCatalogue& catalogue, const std::string& name,
                                         std::initializer_list<const char*> images, double x, double y) {
    auto clip = artClip(name, static_cast<int>(images.size()), x, y);
    int frame = 1;
    for (const char* image : images) {
        // The first and last frame are the same, so each picture shows on one frame only. Given
        // four images, the third spans frames 3 to 3.
        clip->addTimelineChild(artPicture(catalogue, image), frame, frame);
        ++frame;
    }
    return clip;
}

std::shared_ptr<MovieClip> artButton(const AssetCatalogue& catalogue, const std::string& name,
                                     const std::string& image, double x, double y) {
    auto button = artClip(name, 1, x, y);
    // The picture stays at the clip's origin; x and y belong to the clip, so anything added to the
    // button later moves with it.
    button->addChild(artPicture(catalogue, image));
    button->buttonMode = true;
    return button;
}

}  // namespace qs
