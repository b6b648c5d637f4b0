#pragma once

#include <memory>
#include <string>

#include "runtime/asset_catalogue.h"
#include "runtime/container.h"
#include "runtime/movie_clip.h"
#include "runtime/picture.h"
#include "runtime/text_field.h"

namespace qs {

// Small builders for the lobby, gamble and cards-bonus artwork made in code.

inline constexpr Color creamText = rgb(0xfff4d0);
inline constexpr Color goldText = rgb(0xf3cd5c);
inline constexpr Color darkText = rgb(0x2a1200);

TextStyle artTextStyle(double size, Color color, TextAlign align = TextAlign::center, bool bold = true);

// A text field at (x, y) in a width x height box; it takes no pointer input,
// so touches reach the button under it.
std::shared_ptr<TextField> artText(const std::string& name, const std::string& text, const TextStyle& style,
                                   double x, double y, double width, double height);

// A catalogue picture at (x, y), at its design size.
std::shared_ptr<Picture> artPicture(const AssetCatalogue& catalogue, const std::string& image, double x = 0,
                                    double y = 0);

std::shared_ptr<MovieClip> artClip(const std::string& name, int frames = 1, double x = 0, double y = 0);

// A clip that shows one picture per frame (frame n shows images[n - 1]).
std::shared_ptr<MovieClip> pictureFrames(const AssetCatalogue& catalogue, const std::string& name,
                                         std::initializer_list<const char*> images, double x = 0,
                                         double y = 0);

// A clip that takes touches: hand cursor on, and a picture face.
std::shared_ptr<MovieClip> artButton(const AssetCatalogue& catalogue, const std::string& name,
                                     const std::string& image, double x, double y);

}  // namespace qs
