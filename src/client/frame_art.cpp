#include "client/frame_art.h"

#include <memory>

#include "art/art_parts.h"
#include "client/settings_page_art.h"
#include "runtime/movie_clip.h"
#include "runtime/picture.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace qs {

namespace {

constexpr double screenWidth = 800;       // the page frame's design size
constexpr double screenHeight = 600;
constexpr int backgroundCopies = 4;       // side backgrounds reach 1600 units out
constexpr double buttonsFrameX = 5;       // sockets of ui/button_column.svg
constexpr double buttonsFrameY = 63;

std::shared_ptr<Picture> picture(const AssetCatalogue& catalogue, const char* name) {
    return std::make_shared<Picture>(catalogue.image(name));
}

// Copies of the side picture side by side; `leftwards` grows them to the
// left of x = 0, so the column edge stays at the container's origin.
std::shared_ptr<Container> sideBackground(const AssetCatalogue& catalogue, const char* name,
                                          bool leftwards) {
    auto side = std::make_shared<Container>();
    side->name = name;
    side->mouseEnabled = false;
    for (int copy = 0; copy < backgroundCopies; ++copy) {
        auto tile = picture(catalogue, "ui/side_bg");
        double width = tile->width();
        tile->x = leftwards ? -(copy + 1) * width : copy * width;
        side->addChild(tile);
    }
    return side;
}

std::shared_ptr<MovieClip> buttonColumn(const AssetCatalogue& catalogue, const char* name) {
    auto column = std::make_shared<MovieClip>();
    column->name = name;
    column->addChild(picture(catalogue, "ui/button_column"));
    auto buttons = std::make_shared<Container>();
    buttons->name = "buttons_frame_mc";
    buttons->x = buttonsFrameX;
    buttons->y = buttonsFrameY;
    column->addChild(buttons);
    return column;
}

std::shared_ptr<MovieClip> messageBox(const AssetCatalogue& catalogue) {
    auto box = std::make_shared<MovieClip>();
    box->name = "message_box_mc";
    auto panel = picture(catalogue, "ui/message_box");
    box->addChild(panel);
    TextStyle style;
    style.size = 22;
    style.bold = true;
    style.color = rgb(0xf3cd5c);
    style.align = TextAlign::center;
    auto text = std::make_shared<TextField>("", style, 488, 44);
    text->name = "message_txt";
    text->x = 36;
    text->y = 12;
    text->setMultiline(true);
    text->mouseEnabled = false;
    box->addChild(text);
    box->x = (screenWidth - panel->width()) / 2;
    box->y = (screenHeight - panel->height()) / 2;
    box->buttonMode = true;
    return box;
}

std::shared_ptr<MovieClip> screenClip(const AssetCatalogue& catalogue) {
    auto screen = std::make_shared<MovieClip>();
    screen->name = "screen_mc";
    screen->clipRect = RectF{0, 0, screenWidth, screenHeight};
    auto backdrop = std::make_shared<Shape>();
    backdrop->rect(0, 0, screenWidth, screenHeight, Fill::solid(rgb(0x0b0414)));
    screen->addChild(backdrop);
    auto pages = std::make_shared<MovieClip>();
    pages->name = "page_frame_mc";
    screen->addChild(pages);
    screen->addChild(messageBox(catalogue));
    return screen;
}

DisplayObjectPtr makeFrame(const AssetCatalogue& catalogue) {
    auto frame = std::make_shared<MovieClip>();
    // Behind the screen, seen above and below it on displays taller than 4:3.
    auto centre = sideBackground(catalogue, "bgcenter_mc", false);
    frame->addChild(centre);
    frame->addChild(sideBackground(catalogue, "bgleft_mc", true));
    frame->addChild(sideBackground(catalogue, "bgright_mc", false));
    frame->addChild(buttonColumn(catalogue, "buttons_left_mc"));
    frame->addChild(buttonColumn(catalogue, "buttons_right_mc"));
    frame->addChild(screenClip(catalogue));
    frame->addChild(makeButton(catalogue, "settings_btn", "ui/settings_gear", 0, 0));
    return frame;
}

DisplayObjectPtr makePreloader(const AssetCatalogue& catalogue) {
    auto splash = std::make_shared<MovieClip>();
    auto background = picture(catalogue, "ui/preloader");
    splash->addChild(background);

    auto progress = std::make_shared<Container>();
    progress->name = "progress_mc";
    auto track = picture(catalogue, "ui/progress_track");
    progress->x = (background->width() - track->width()) / 2;
    progress->y = 510 - track->height() / 2;
    progress->addChild(track);
    auto fill = picture(catalogue, "ui/progress_fill");
    fill->name = "fill_mc";
    fill->x = 4;
    fill->y = 4;
    fill->scaleX = 0;
    progress->addChild(fill);
    splash->addChild(progress);

    TextStyle style;
    style.size = 17;
    style.color = rgb(0xfff4d0);
    style.align = TextAlign::center;
    // Within the middle 800 units, which every landscape display shows.
    auto message = std::make_shared<TextField>("", style, 760, 70);
    message->name = "message_txt";
    message->setMultiline(true);
    message->x = (background->width() - 760) / 2;
    message->y = 466;  // over the progress bar, which a failure hides
    message->visible = false;
    splash->addChild(message);
    return splash;
}

}  // namespace

void registerFrameArt(AssetCatalogue& catalogue) {
    catalogue.registerClip("GameClientFrame", [&catalogue] { return makeFrame(catalogue); });
    catalogue.registerClip("ClientPreloader", [&catalogue] { return makePreloader(catalogue); });
    registerSettingsPageArt(catalogue);
}

}  // namespace qs
