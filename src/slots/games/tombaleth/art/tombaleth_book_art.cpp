#include "art/art_parts.h"
#include "slots/games/tombaleth/art/tombaleth_art_parts.h"

#include <algorithm>
#include <cmath>

namespace qs {

namespace {

// The book's course (its frames at the artwork's 30 per second).
constexpr int appearedFrame = 16;  // grown from a spark to its full size
constexpr int flipFrame = 30;      // the cover starts to turn
constexpr int coverGoneFrame = 38;
constexpr int pagesOpenFrame = 46;
constexpr int openedFrame = 50;    // the page stops here while the symbols cycle
constexpr int lastFrame = 76;      // at rest in the corner

// Where it opens and where it rests (page units).
constexpr double openCenterX = 400;
constexpr double openCenterY = 342;  // under the free-games message
constexpr double closedSize = 200;
constexpr double openScale = 1.4;  // of the 200 x 140 open book
constexpr double openWidth = 200;
constexpr double openHeight = 140;
constexpr double symbolCenterX = 100;  // the glow on the open pages
constexpr double symbolCenterY = 68;
// At rest in the top-left corner, above the frame round the reels, with its
// pays on a plaque beside it, left of the title.
constexpr double restX = 8;
constexpr double restY = 2;
constexpr double restScale = 0.72;  // of the 160 x 110 book at rest
constexpr double restWidth = 160;
constexpr double restHeight = 110;

constexpr int ordinarySymbols = 9;

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
double easeInOut(double t) { return t * t * (3 - 2 * t); }
double lerp(double from, double to, double t) { return from + (to - from) * t; }

void place(DisplayObject& object, double centerX, double centerY, double width, double height, double scaleX,
           double scaleY) {
    object.scaleX = scaleX;
    object.scaleY = scaleY;
    object.x = centerX - width * scaleX / 2;
    object.y = centerY - height * scaleY / 2;
}

// bonus_sym_mc: frame 1 + symbol, one symbol a frame, so that playing it cycles them.
std::shared_ptr<MovieClip> makeCyclingSymbol(const AssetCatalogue& catalogue) {
    auto clip = makeClip("bonus_sym_mc", ordinarySymbols);
    for (int symbol = 0; symbol < ordinarySymbols; ++symbol) {
        clip->addTimelineChild(makePicture(catalogue, "tombaleth/symbol_" + std::to_string(symbol), 0, 0, 80, 80),
                               symbol + 1, symbol + 1);
    }
    return clip;
}

// book_mc: the small open book with the bonus symbol in its cartouche
// (symbol_mc, three looks per symbol: plain, marked, dimmed) and its pays.
std::shared_ptr<MovieClip> makeRestingBook(const AssetCatalogue& catalogue) {
    auto book = makeClip("book_mc", 1, restX, restY);
    book->scaleX = restScale;
    book->scaleY = restScale;
    book->addChild(makePicture(catalogue, "tombaleth/book_rest", 0, 0));
    auto symbol = makeClip("symbol_mc", 3 * ordinarySymbols, 17, 21);
    static constexpr const char* looks[] = {"", "_marked", "_dim"};
    for (int index = 0; index < 3 * ordinarySymbols; ++index) {
        const std::string image = "tombaleth/symbol_" + std::to_string(index / 3) + looks[index % 3];
        symbol->addTimelineChild(makePicture(catalogue, image, 0, 0, 56, 56), index + 1, index + 1);
    }
    book->addChild(symbol);
    // The plaque beside the book (in its units): room for "5 - 1500000", the
    // pharaoh at the highest bet, in letters of the page's readable size.
    auto plaque = std::make_shared<Shape>();
    plaque->roundRect(166, 6, 150, 104, 14,
                      Fill::linear({{0, Color{28, 40, 110, 235}}, {1, Color{8, 12, 44, 240}}}), {tombGold, 2.5});
    book->addChild(plaque);
    TextStyle style = textStyle(17, tombGold, true, TextAlign::center);
    style.verticalAlign = VerticalAlign::middle;
    auto pays = makeText("book_txt", "", style, 170, 12, 142, 92);
    pays->setMultiline(true);
    book->addChild(pays);
    return book;
}

// The tomb darkens round the book while it opens.
std::shared_ptr<Shape> makeVeil() {
    auto veil = std::make_shared<Shape>();
    veil->rect(122, 110, 556, 300, Fill::radial({{0, Color{20, 10, 30, 90}}, {1, Color{6, 2, 12, 215}}}));
    return veil;
}

std::shared_ptr<Shape> makeBookGlow() {
    auto glow = std::make_shared<Shape>();
    glow->circle(100, 100, 100, Fill::radial({{0, rgb(0xfff2b0)}, {0.35, Color{255, 214, 110, 150}},
                                              {1, Color{255, 180, 60, 0}}}));
    return glow;
}

}  // namespace

std::shared_ptr<MovieClip> makeTombalethBookClip(const AssetCatalogue& catalogue) {
    auto book = makeClip("bonus_book_mc", lastFrame);
    book->mouseEnabled = false;
    auto veil = makeVeil();
    auto glow = makeBookGlow();
    auto closed = makePicture(catalogue, "tombaleth/book_closed", 0, 0, closedSize, closedSize);
    auto open = makePicture(catalogue, "tombaleth/book_open", 0, 0, openWidth, openHeight);
    auto symbol = makeCyclingSymbol(catalogue);
    auto resting = makeRestingBook(catalogue);
    const std::initializer_list<DisplayObjectPtr> parts{veil, glow, closed, open, symbol, resting};
    for (const DisplayObjectPtr& part : parts) {
        part->mouseEnabled = false;
        book->addChild(part);
    }
    book->addFrameAnimator([=](int frame) {
        // Where the open book stands: over the reels, then on its way to the corner.
        const double travel = easeInOut(clamp01(double(frame - openedFrame) / (lastFrame - 4 - openedFrame)));
        const double restCenterX = restX + restWidth * restScale / 2;
        const double restCenterY = restY + restHeight * restScale / 2;
        const double centerX = lerp(openCenterX, restCenterX, travel);
        const double centerY = lerp(openCenterY, restCenterY, travel);
        const double scale = lerp(openScale, restScale * restWidth / openWidth, travel);
        const double arrival = clamp01(double(frame - (lastFrame - 8)) / 8);  // the small book takes over

        const double grown = easeOut(clamp01(double(frame - 1) / (appearedFrame - 1)));
        const double cover = clamp01(double(frame - flipFrame) / (coverGoneFrame - flipFrame));
        closed->visible = frame < coverGoneFrame;
        closed->alpha = grown;
        place(*closed, centerX, centerY, closedSize, closedSize, (0.3 + 0.7 * grown) * (1 - cover),
              0.3 + 0.7 * grown);

        const double pages = clamp01(double(frame - coverGoneFrame) / (pagesOpenFrame - coverGoneFrame));
        open->visible = frame > coverGoneFrame && arrival < 1;
        open->alpha = 1 - arrival;
        place(*open, centerX, centerY, openWidth, openHeight, scale * pages, scale);

        symbol->visible = frame > pagesOpenFrame && arrival < 1;
        symbol->alpha = clamp01(double(frame - pagesOpenFrame) / (openedFrame - pagesOpenFrame)) * (1 - arrival);
        const double symbolX = centerX + (symbolCenterX - openWidth / 2) * scale;
        const double symbolY = centerY + (symbolCenterY - openHeight / 2) * scale;
        place(*symbol, symbolX, symbolY, 80, 80, scale * 0.9, scale * 0.9);

        // A halo that swells as the book opens and dies away on its way to rest.
        const double halo = frame <= openedFrame ? 0.4 + 0.6 * grown : 1 - travel;
        glow->visible = halo > 0.02;
        glow->alpha = halo * (frame > flipFrame && frame <= openedFrame ? 1.0 : 0.75);
        place(*glow, centerX, centerY, 200, 200, scale * 1.5, scale * 1.5);

        const double dusk = frame <= openedFrame ? grown : 1 - travel;
        veil->visible = dusk > 0.02;
        veil->alpha = dusk;

        resting->visible = arrival > 0;
        resting->alpha = arrival;
    });
    return book;
}

}  // namespace qs
