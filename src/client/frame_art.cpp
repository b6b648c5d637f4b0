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
constexpr double plaqueHeight = 136;      // the splash's message plaque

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

// A pop-up over the dimmed screen: short texts on one line, longer ones
// wrapped over up to four, all centred in the panel. The dim lets touches
// through, so the page goes on being played while a message shows.
std::shared_ptr<MovieClip> messageBox(const AssetCatalogue& catalogue) {
    auto box = std::make_shared<MovieClip>();
    box->name = "message_box_mc";
    auto panel = picture(catalogue, "ui/message_box");
    box->x = (screenWidth - panel->width()) / 2;
    box->y = (screenHeight - panel->height()) / 2;
    auto dim = std::make_shared<Shape>();
    dim->rect(-box->x, -box->y, screenWidth, screenHeight, Fill::solid(Color{4, 2, 12, 130}));
    dim->covers = true;
    dim->mouseEnabled = false;
    box->addChild(dim);
    panel->covers = true;
    box->addChild(panel);
    TextStyle style;
    style.size = 22;
    style.bold = true;
    style.color = rgb(0xf3cd5c);
    style.align = TextAlign::center;
    style.verticalAlign = VerticalAlign::middle;
    auto text = std::make_shared<TextField>("", style, 476, 96);
    text->name = "message_txt";
    text->x = 42;
    text->y = 15;
    text->setMultiline(true);
    text->mouseEnabled = false;
    box->addChild(text);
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

// A failure's message on its plaque, both hidden until a failure shows them;
// the plaque's top at `top` (design units).
void addSplashMessage(Container& content, double top) {
    // Behind a failure's message, so that the background's sparkles do not
    // show through its words; shown with it.
    auto plaque = makeRoundBox(10, top, splashContentWidth - 20, plaqueHeight, 18, Fill::solid(Color{10, 4, 24, 228}),
                               {Color{243, 205, 92, 150}, 2});
    plaque->name = "message_plaque_mc";
    plaque->visible = false;
    content.addChild(plaque);

    TextStyle style;
    style.size = 17;
    style.color = rgb(0xfff4d0);
    style.align = TextAlign::center;
    style.verticalAlign = VerticalAlign::middle;
    auto message = std::make_shared<TextField>("", style, 760, 120);
    message->name = "message_txt";
    message->setMultiline(true);
    message->x = (splashContentWidth - 760) / 2;
    message->y = top + 8;  // over the progress bar, which a failure hides
    message->visible = false;
    content.addChild(message);
}

// The splash's logo and progress bar; false, and nothing added, without
// their pictures (a damaged installation, which the splash then names).
bool addSplashPictures(Container& content, const AssetCatalogue& catalogue) {
    if (!catalogue.hasImage("ui/preloader_logo") || !catalogue.hasImage("ui/progress_track") ||
        !catalogue.hasImage("ui/progress_fill")) {
        return false;
    }
    auto logo = picture(catalogue, "ui/preloader_logo");
    logo->setSize(720, 720 * logo->height() / logo->width());
    logo->x = (splashContentWidth - logo->width()) / 2;
    logo->y = 30;
    content.addChild(logo);

    auto progress = std::make_shared<Container>();
    progress->name = "progress_mc";
    auto track = picture(catalogue, "ui/progress_track");
    progress->x = (splashContentWidth - track->width()) / 2;
    progress->y = 510 - track->height() / 2;
    progress->addChild(track);
    auto fill = picture(catalogue, "ui/progress_fill");
    fill->name = "fill_mc";
    fill->x = 4;
    fill->y = 4;
    fill->scaleX = 0;
    progress->addChild(fill);
    content.addChild(progress);
    return true;
}

// The splash's content in an 800 x 600 box that the start-up shows whole on
// any display: the logo, the progress bar and, on a failure, its message.
std::shared_ptr<Container> preloaderContent(const AssetCatalogue& catalogue) {
    auto content = std::make_shared<Container>();
    content->name = "content_mc";
    const bool pictures = addSplashPictures(*content, catalogue);
    // Under the logo, or alone in the middle.
    addSplashMessage(*content, pictures ? 424 : (splashContentHeight - plaqueHeight) / 2);
    return content;
}

DisplayObjectPtr makePreloader(const AssetCatalogue& catalogue) {
    auto splash = std::make_shared<MovieClip>();
    DisplayObjectPtr background;
    if (catalogue.hasImage("ui/preloader")) {
        background = picture(catalogue, "ui/preloader");
    } else {
        background = makeRoundBox(0, 0, 1200, 600, 0, verticalFill(rgb(0x2e1560), rgb(0x0b0519)));
    }
    background->name = "background_mc";
    splash->addChild(background);
    splash->addChild(preloaderContent(catalogue));
    return splash;
}

}  // namespace

void registerFrameArt(AssetCatalogue& catalogue) {
    catalogue.registerClip("GameClientFrame", [&catalogue] { return makeFrame(catalogue); });
    catalogue.registerClip("ClientPreloader", [&catalogue] { return makePreloader(catalogue); });
    registerSettingsPageArt(catalogue);
}

}  // namespace qs
