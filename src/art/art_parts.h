#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/asset_catalogue.h"
#include "runtime/container.h"
#include "runtime/movie_clip.h"
#include "runtime/picture.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace qs {

// Small builders for the artwork that every page makes in code.

// Colours that read well over the dark panels of the shared artwork, and
// over its light buttons.
inline constexpr Color creamText = rgb(0xfff4d0);
inline constexpr Color goldText = rgb(0xf3cd5c);
inline constexpr Color outlineDark = rgb(0x2a1200);

TextStyle textStyle(double size, Color color, bool bold = true, TextAlign align = TextAlign::center);

// A text field placed at (x, y) with a box of width x height. It takes no
// pointer input, so touches reach the button under it.
std::shared_ptr<TextField> makeText(const std::string& name, const std::string& text, const TextStyle& style,
                                    double x, double y, double width, double height);
// The same with a text the player reads, shown in the current language.
std::shared_ptr<TextField> makeText(const std::string& name, const Message& text, const TextStyle& style, double x,
                                    double y, double width, double height);

// A catalogue picture at (x, y), at its design size unless a size is given.
std::shared_ptr<Picture> makePicture(const AssetCatalogue& catalogue, const std::string& image, double x = 0,
                                     double y = 0, double width = 0, double height = 0);

// A named container or clip at (x, y).
std::shared_ptr<Container> makeLayer(const std::string& name, double x = 0, double y = 0);
std::shared_ptr<MovieClip> makeClip(const std::string& name, int frames = 1, double x = 0, double y = 0);

// A clip that shows one picture per frame (frame n shows images[n - 1]).
std::shared_ptr<MovieClip> pictureFrames(const AssetCatalogue& catalogue, const std::string& name,
                                         std::initializer_list<const char*> images, double x = 0,
                                         double y = 0);

// A rounded rectangle, and a fill that runs from top to bottom.
std::shared_ptr<Shape> makeRoundBox(double x, double y, double width, double height, double radius, Fill fill,
                                    Stroke stroke = {});
Fill verticalFill(Color top, Color bottom);

// A pill that takes touches, drawn rather than pictured: a face shading from
// `top` to `bottom` in a gold rim, a gloss and a centred `label_txt`.
std::shared_ptr<MovieClip> makeFaceButton(const std::string& name, const Message& label, double x, double y,
                                          double width, double height, Color top, Color bottom, double textSize);
std::shared_ptr<MovieClip> makeFaceButton(const std::string& name, const std::string& label, double x, double y,
                                          double width, double height, Color top, Color bottom, double textSize);

// A question asked over what lies beneath: `shade` (which this makes take the
// touches meant for what it dims) and, on it, the plum box of x, y, width,
// height in a gold rim, both added to `question`.
void addQuestionBox(Container& question, std::shared_ptr<Shape> shade, double x, double y, double width,
                    double height);

// A clip that takes touches: a picture face and the hand cursor.
std::shared_ptr<MovieClip> makeButton(const AssetCatalogue& catalogue, const std::string& name,
                                      const std::string& image, double x, double y);

// Lets a button take touches over at least width x height design units about
// the middle of what it draws (an invisible area under its drawing), for a
// small button that a thumb must be able to hit.
void widenTouch(Container& target, double width, double height);

// Adds a child just below the named child of a container (on top when it has none),
// so a game's own elements stay under the page's messages and layers.
void addChildBelow(Container& parent, DisplayObjectPtr child, std::string_view belowName);

// Scales an object about a centre point of its parent's units (its size at scale 1 given).
void scaleAbout(DisplayObject& object, double scale, double centerX, double centerY, double width,
                double height);

}  // namespace qs
