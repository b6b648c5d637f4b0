/*
 * Assembles a slot page from pictures, texts and empty layers, with the game's look supplying its
 * own pictures, prompts and titles. The page is built back to front, since children added later
 * are drawn on top: background, reels and frame, line layers, title, message area, bottom plaques,
 * free-games messages, then the gamble and pay table layers. Amounts are left empty for the page
 * to fill, and messages change by moving a clip to a frame, so part names and frame numbers must
 * stay in step with the code that uses them.
 */
#include "slots/engine/page/art/slot_page_art.h"

#include "art/art_parts.h"
#include "runtime/stage.h"
#include "slots/engine/page/reel_geometry.h"

#include <algorithm>

namespace qs {

namespace {

// Page places (800 x 600 design units).
constexpr double windowX = reelGeometry.windowX;
constexpr double windowY = reelGeometry.windowY;
constexpr double windowWidth = reelGeometry.windowWidth();
constexpr double windowHeight = reelGeometry.windowHeight();
constexpr double messageX = 120;
constexpr double messageY = 440;
constexpr double plaqueY = 532;
constexpr double labelY = 514;
constexpr double logoTop = 10;     // the logo's place above the reel frame
constexpr double logoWidth = 330;
constexpr double logoHeight = 54;

// The symbols' layer is empty here and clipped to the window, so that symbols moving past its
// edges do not show outside it. The shade is added after the layer to lie over the symbols, and
// ignores the mouse so that it does not take clicks meant for what is below.
std::shared_ptr<Container> makeReels(const AssetCatalogue& catalogue) {
    auto slots = makeLayer("slots_mc", windowX, windowY);
    slots->addChild(makePicture(catalogue, "ui/slot/reel_backdrop", 0, 0));
    auto layer = makeLayer("slots_layer");
    layer->clipRect = RectF{0, 0, windowWidth, windowHeight};
    slots->addChild(layer);
    auto shade = makePicture(catalogue, "ui/slot/reel_shade", 0, 0);
    shade->mouseEnabled = false;
    slots->addChild(shade);
    return slots;
}

// The game's name as its lobby tile shows it, centred over the reels.
std::shared_ptr<Picture> makeLogo(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto logo = makePicture(catalogue, look.imageFolder + "/logo");
    // Fits the logo into 330 x 54 without stretching it. A picture of 660 x 100 would be 50 high
    // at full width, so it becomes 330 x 50 at x = 235, y = 10 + 2 = 12; one of 200 x 100 is held
    // by the height and becomes 108 x 54. The picture's width and height must not be 0, as both
    // are divided by.
    const double height = std::min(logoHeight, logoWidth * logo->height() / logo->width());
    logo->setSize(height * logo->width() / logo->height(), height);
    logo->x = (800 - logo->width()) / 2;
    logo->y = logoTop + (logoHeight - height) / 2;
    logo->name = "title_mc";
    logo->mouseEnabled = false;
    return logo;
}

std::shared_ptr<TextField> promptText(const std::string& text) {
    auto field = makeText("prompt_txt", text, textStyle(16, creamText), 34, 14, 490, 22);
    return field;
}

// The message area: frame 1 a line the page sets, frames 2 to 8 the prompts.
std::shared_ptr<MovieClip> makeMessageArea(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto message = makeClip("message_mc", 8, messageX, messageY);
    // Timeline children stay below plain ones, so the panel is one too, on every frame.
    message->addTimelineChild(makePicture(catalogue, "ui/slot/message_panel", 0, 0), 1, 8);
    message->addTimelineChild(makeText("message_txt", "", textStyle(19, goldText), 34, 12, 490, 26), 1, 1);
    message->addTimelineChild(promptText(look.idlePrompt), 2, 2);
    message->addTimelineChild(promptText(look.noCreditsPrompt), 3, 3);

    // The right-aligned prompt ends at 34 + 452 = 486 and the left-aligned number starts at 490,
    // so the two read as one sentence whatever the prompt's length.
    auto takeOrGamble = makeText("prompt_txt", look.takeOrGamblePrompt,
                                 textStyle(15, creamText, true, TextAlign::right), 34, 15, 452, 22);
    message->addTimelineChild(takeOrGamble, 4, 4);
    message->addTimelineChild(makeText("multi_txt", "5", textStyle(19, goldText, true, TextAlign::left),
                                       490, 12, 40, 26),
                              4, 4);
    message->addTimelineChild(promptText(look.afterGamblePrompt), 5, 5);
    message->addTimelineChild(promptText(look.freeGamesIdlePrompt), 6, 6);

    // Frame 7: the free-games prompt; its own clip asks for a key from "f1", blinking.
    auto freeGames = makeClip("message_mc", 31);
    freeGames->addTimelineChild(makeText("won_txt", look.freeGamesPrompt, textStyle(19, goldText), 34, 12, 490, 26),
                                1, 1);
    auto pressKey = makeText("press_txt", look.pressKeyPrompt, textStyle(16, creamText), 34, 14, 490, 22);
    freeGames->addTimelineChild(pressKey, 2, 31);
    freeGames->addLabel("f1", 2);
    // Each blink shows the text fully on frames 2 to 21 and at 0.35 on 22 to 31; with reduced
    // motion it stays full.
    freeGames->addFrameAnimator([pressKey](int frame) {
        pressKey->alpha = frame < 22 || isMotionReduced(*pressKey) ? 1.0 : 0.35;
    });
    // Returns to the label, not to frame 1, which would bring the won text back between blinks.
    freeGames->addFrameScript(31, [raw = freeGames.get()] { raw->gotoAndPlay("f1"); });
    message->addTimelineChild(freeGames, 7, 7);

    message->addTimelineChild(promptText(look.gamblePrompt), 8, 8);
    message->gotoAndStop(2);
    return message;
}

// A plaque's small label over its pill, which keeps it readable over a light background.
void addLabel(Container& holder, const std::string& label, double x, double width) {
    // The pill is sized by an estimate of 8.5 per character plus 12, not by measuring the text:
    // CREDITS gives 12 + 59.5 = 71.5, centred in the plaque's width. It is added before the text
    // so that it lies behind it.
    auto pill = std::make_shared<Shape>();
    const double pillWidth = 12 + 8.5 * static_cast<double>(label.size());
    pill->roundRect(x + (width - pillWidth) / 2, labelY - 1, pillWidth, 17, 8.5,
                    Fill::solid(Color{10, 6, 24, 150}));
    pill->mouseEnabled = false;
    holder.addChild(pill);
    holder.addChild(makeText("", label, textStyle(12, creamText), x, labelY, width, 16));
}

// textLeft keeps the amount clear of the plaque's left part, and 8 stay free at the right: the
// credits plaque at 10, 170 wide, gets a field from x = 50 that is 170 - 40 - 8 = 122 wide.
void addPlaque(Container& page, const AssetCatalogue& catalogue, const std::string& image, const std::string& label,
               const std::string& textName, double x, double width, double textLeft) {
    page.addChild(makePicture(catalogue, image, x, plaqueY, width, 46));
    addLabel(page, label, x, width);
    page.addChild(makeText(textName, "", textStyle(19, goldText), x + textLeft, plaqueY + 9,
                           width - textLeft - 8, 24));
}

// The win plaque's label says what its amount is: frame 1 a win on show or
// being counted, frame 2 the win just paid.
void addWinPlaque(Container& page, const AssetCatalogue& catalogue, double x, double width, double textLeft) {
    page.addChild(makePicture(catalogue, "ui/slot/plaque_win", x, plaqueY, width, 46));
    auto label = makeClip("win_label_mc", 2);
    label->mouseEnabled = false;
    // Pill and word go into one layer so that they change together as a single timeline child, and
    // each word gets a pill of its own length.
    for (const auto& [frame, word] : {std::pair{1, "WIN"}, std::pair{2, "WINNER PAID"}}) {
        auto shown = makeLayer("");
        addLabel(*shown, word, x, width);
        label->addTimelineChild(shown, frame, frame);
    }
    page.addChild(label);
    page.addChild(makeText("win_txt", "", textStyle(19, goldText), x + textLeft, plaqueY + 9, width - textLeft - 8,
                           24));
}

// Places are written out, not computed: the credits plaque ends at 10 + 170 = 180 and the next
// starts at 190, the later plaques follow with gaps of 8. Widening one means moving everything to
// its right.
void addBottomPanel(Container& page, const AssetCatalogue& catalogue) {
    addPlaque(page, catalogue, "ui/slot/plaque_credits", "CREDITS", "credits_txt", 10, 170, 40);
    addPlaque(page, catalogue, "ui/slot/plaque_small", "BET / LINE", "bet_line_txt", 190, 96, 8);
    addPlaque(page, catalogue, "ui/slot/plaque_small", "LINES", "lines_bet_txt", 294, 96, 8);
    addPlaque(page, catalogue, "ui/slot/plaque_bet", "TOTAL BET", "total_bet_txt", 398, 140, 40);
    addWinPlaque(page, catalogue, 546, 172, 40);

    auto button = makeLayer("denomination_btn", 724, plaqueY + 2);
    button->addChild(makePicture(catalogue, "ui/slot/denomination_button", 0, 0));
    page.addChild(button);
    auto coinPill = std::make_shared<Shape>();
    coinPill->roundRect(738, labelY - 1, 42, 17, 8.5, Fill::solid(Color{10, 6, 24, 150}));
    coinPill->mouseEnabled = false;
    page.addChild(coinPill);
    page.addChild(makeText("", "COIN", textStyle(12, creamText), 724, labelY, 70, 16));
    auto currency = makeClip("currency_mc", 1, 729, plaqueY + 10);
    // The chip lies over the button, so it must let the mouse through or clicks on it would miss
    // the button.
    currency->mouseEnabled = false;
    currency->addChild(makePicture(catalogue, "ui/slot/currency_chip", 0, 0, 26, 26));
    page.addChild(makeText("denomination_txt", "", textStyle(16, rgb(0xffffff)), 756, plaqueY + 12, 34, 20));
    page.addChild(currency);
}

// Shared by button and marker so that swapping one for the other does not move the badge.
constexpr double autoX = 690, autoY = 44;

// Opens the autoplay's choices; the marker takes its place while one runs.
std::shared_ptr<MovieClip> makeAutoPlayButton(const AssetCatalogue& catalogue) {
    auto button = makeButton(catalogue, "autoplay_btn", "ui/slot/auto_badge", autoX, autoY);
    button->addChild(makeText("label_txt", "AUTO", textStyle(14, rgb(0xffffff)), 38, 11, 50, 18));
    return button;
}

// A running autoplay: the badge lit, with the spins it has left.
std::shared_ptr<MovieClip> makeAutoPlayMarker(const AssetCatalogue& catalogue) {
    auto marker = makeClip("auto_mc", 1, autoX, autoY);
    marker->addChild(makeRoundBox(-6, -6, 108, 52, 26, Fill::radial({{0.55, Color{255, 214, 90, 170}},
                                                                      {1, Color{255, 214, 90, 0}}})));
    marker->addChild(makePicture(catalogue, "ui/slot/auto_badge", 0, 0));
    marker->addChild(makeText("left_txt", "AUTO", textStyle(13, rgb(0xffffff)), 35, 11, 54, 18));
    marker->mouseEnabled = false;
    return marker;
}

std::shared_ptr<MovieClip> makeBonusMessage(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto message = makeClip("main_bonus_message_mc", 1, 150, 150);
    message->mouseEnabled = false;
    auto panel = makePicture(catalogue, "ui/slot/freegames_panel", 0, 0);
    panel->covers = true;
    message->addChild(panel);
    // Title and text of an event sit on the same frame, so one move of this inner clip changes the
    // whole message. The award text and the total have names, so the page can find and change
    // them; the total starts empty.
    auto inner = makeClip("message_mc", 3);
    const TextStyle title = textStyle(34, goldText);
    const TextStyle text = textStyle(19, creamText);
    inner->addTimelineChild(makeText("", look.freeGamesWonTitle, title, 60, 80, 376, 42), 1, 1);
    inner->addTimelineChild(makeText("award_txt", look.freeGamesWonText, text, 60, 132, 376, 26), 1, 1);
    inner->addTimelineChild(makeText("", look.freeGamesOverTitle, title, 60, 74, 376, 42), 2, 2);
    inner->addTimelineChild(makeText("", look.freeGamesOverText, text, 60, 118, 376, 24), 2, 2);
    inner->addTimelineChild(makeText("win_txt", "", textStyle(32, rgb(0xffffff)), 60, 142, 376, 40), 2, 2);
    inner->addTimelineChild(makeText("", look.freeGamesAgainTitle, title, 60, 80, 376, 42), 3, 3);
    inner->addTimelineChild(makeText("", look.freeGamesAgainText, text, 60, 132, 376, 26), 3, 3);
    message->addChild(inner);
    return message;
}

}  // namespace

std::shared_ptr<MovieClip> makeSlotPageArt(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeClip("", 1);
    // A look without a background function falls back to the picture in its folder, as calling an
    // empty std::function would throw.
    page->addChild(look.background ? look.background(catalogue)
                                   : makePicture(catalogue, look.imageFolder + "/background", 0, 0));
    page->addChild(makeReels(catalogue));
    page->addChild(makePicture(catalogue, "ui/slot/reel_frame", windowX - 22, windowY - 20));
    // Empty layers with their origin at the window's corner, so line clips drawn in window
    // coordinates can be added without an offset.
    page->addChild(makeLayer("lines_win_mc", windowX, windowY));
    page->addChild(makeLayer("lines_bet_mc", windowX, windowY));

    page->addChild(makeLogo(catalogue, look));
    // This text ends at 396 and the left-aligned amount after it starts at 406, so the pair stays
    // joined whatever their lengths.
    page->addChild(makeText("win_action_type_txt", "", textStyle(17, creamText, true, TextAlign::right),
                            170, 65, 226, 22));
    page->addChild(makeText("win_action_paid_txt", "", textStyle(19, goldText, true, TextAlign::left),
                            406, 63, 226, 24));

    page->addChild(makeAutoPlayButton(catalogue));
    page->addChild(makeAutoPlayMarker(catalogue));

    page->addChild(makeMessageArea(catalogue, look));
    addBottomPanel(*page, catalogue);

    // Over the title only, so the win being shown stays readable below it.
    auto banner = makeClip("red_bonus_message_mc", 1, 248, -2);
    auto ribbon = makePicture(catalogue, "ui/slot/freegames_banner", 0, 0, 304, 64);
    ribbon->covers = true;
    banner->addChild(ribbon);
    banner->mouseEnabled = false;
    page->addChild(banner);
    page->addChild(makeBonusMessage(catalogue, look));
    // Added last, so that an open gamble panel lies over the page and the pay table pages over
    // even that. The gamble layer gets no offset, because the panel's art already adds (100, 90)
    // to its parts.
    page->addChild(makeLayer("gamble_layer_mc"));
    page->addChild(makeLayer("pay_table_layer_mc"));
    return page;
}

}  // namespace qs
