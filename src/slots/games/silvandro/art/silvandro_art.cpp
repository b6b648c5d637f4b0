/*
 * Builds Silvandro's artwork from catalogue pictures and drawn shapes, and registers a builder for
 * each class name. The engine's shared builders make the page, symbols, pay table and rules from
 * one look record; the code here adds the two-state background, the multiplier badge, the
 * multiplication animation and the message texts. Texts that change during play are created empty
 * under fixed names, so renaming a part breaks whoever looks it up by that name.
 */
#include "slots/games/silvandro/silvandro.h"

#include "art/art_parts.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/exact/game_exact_return.h"
#include "slots/engine/page/art/common_lines_art.h"
#include "slots/engine/page/art/gamble_panel_art.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/engine/page/art/slot_page_art.h"
#include "slots/engine/page/art/scatter_states_art.h"
#include "slots/games/silvandro/math/silvandro_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qs {

namespace {

constexpr Color leafGold = rgb(0xf6e27a);
constexpr Color mossGreen = rgb(0x2f6b3a);
// 0xRRGGBB at an opacity of 0..255.
constexpr Color tint(std::uint32_t hex, std::uint8_t alpha) {
    // Only the opacity is replaced: tint(0xffffff, 90) is white at 90/255, about 35%.
    Color colour = rgb(hex);
    colour.a = alpha;
    return colour;
}

constexpr int multiplyFrames = 27;  // 0.9 s at 30 frames a second

std::shared_ptr<MovieClip> makeBackgroundPart(const AssetCatalogue& catalogue, const std::string& name,
                                              const std::string& image, double y) {
    // Two frames hold the same strip in two moods: frame 1 shows the base game's picture and frame
    // 2 the one with the "_free" suffix, so both pictures must be in the catalogue.
    auto part = makeClip(name, 2, 0, y);
    part->mouseEnabled = false;
    part->addTimelineChild(makePicture(catalogue, "silvandro/" + image, 0, 0), 1, 1);
    part->addTimelineChild(makePicture(catalogue, "silvandro/" + image + "_free", 0, 0), 2, 2);
    return part;
}

// The forest hall behind both parts: the canopy on top and the floor below.
DisplayObjectPtr makeBackground(const AssetCatalogue& catalogue) {
    auto background = makeClip("background_mc", 1);
    background->mouseEnabled = false;
    // The full picture goes in first so that the two strips are drawn over it.
    background->addChild(makePicture(catalogue, "silvandro/background", 0, 0));
    background->addChild(makeBackgroundPart(catalogue, "top_mc", "background_top", 0));
    background->addChild(makeBackgroundPart(catalogue, "bottom_mc", "background_bottom", 410));
    return background;
}

const SlotArtLook& silvandroLook() {
    // One record serves the page, the symbols, the pay table and the rules, so they agree. The 10
    // games and the x2 are typed into the texts, while play takes them from the math; a change
    // there must be repeated here by hand.
    static const SlotArtLook look{
        .tables = &silvandroTables(),
        .imageFolder = "silvandro",
        .titleColour = rgb(0xd8ffc4),
        .glowColour = rgb(0xb8ff7a),
        .panelAccent = rgb(0x9fe88a),
        .background = makeBackground,
        .freeGamesWonText = "10 FREE GAMES",
        .freeGamesAgainText = "10 MORE FREE GAMES",
        .wildNote = "The emerald medallion stands in for every symbol. Wilds alone pay these amounts.",
        .scatterNote = "Potions land on reels 1, 3 and 5. One on each starts 10 free games.",
        .rules = {
            theGameRule,
            lineWinsRule,
            {"WILD", "The emerald medallion stands in for every symbol. A win completed with medallions pays the "
                     "symbol's own amount. Medallions alone pay their own amounts."},
            {"POTIONS AND FREE GAMES", "Potions land only on reels 1, 3 and 5 and pay nothing. One on each "
                                       "awards 10 free games at x2, where potions count as wilds."},
            {"GROWING MULTIPLIER", "Three potions during free games start 10 fresh free games, and every win "
                                   "from then on is multiplied one time more: x3, x4 and so on."},
            doubleUpRule,
        },
        .theoreticalReturn = [] { return theoreticalReturn<Silvandro>(); },
    };
    return look;
}

// The multiplier while free games are on, on a leafy pill left of the title.
std::shared_ptr<MovieClip> makeMultiplierBadge() {
    auto badge = makeClip("bonus_multi_mc", 1, 24, 30);
    badge->mouseEnabled = false;
    auto pill = std::make_shared<Shape>();
    // The radius of 29 is half the height of 58, which makes the ends fully round. The gloss below
    // is inset by 6 and rounded the same way, 10 for a height of 20.
    pill->roundRect(0, 0, 150, 58, 29, Fill::linear({{0, rgb(0x4f9a3c)}, {1, rgb(0x1d4a24)}}),
                    {leafGold, 3});
    pill->roundRect(6, 6, 138, 20, 10, Fill::linear({{0, tint(0xffffff, 90)}, {1, tint(0xffffff, 0)}}));
    badge->addChild(pill);
    badge->addChild(makeText("", "ALL PRIZES", textStyle(11, creamText), 0, 5, 150, 14));
    // Starts where the label's box ends, 5 + 14 = 19, and stays inside the pill, ending at 51 of
    // 58.
    badge->addChild(makeText("bonus_multi_txt", "", textStyle(26, leafGold), 0, 19, 150, 32));
    return badge;
}

// The multiplication over the reels: a golden seal with the multiplier that
// springs up, holds and fades; the page waits for its last frame.
std::shared_ptr<MovieClip> makeMultiplication() {
    auto animation = makeClip("bonus_multi_animation_mc", multiplyFrames);
    animation->mouseEnabled = false;
    auto seal = makeLayer("multi_mc");
    auto disc = std::make_shared<Shape>();
    // A halo that fades to nothing at its rim, with the solid green disc drawn over its middle.
    disc->circle(90, 90, 90, Fill::radial({{0, tint(0xfff3a0, 240)}, {0.6, tint(0xe0a320, 200)},
                                           {1, tint(0xe0a320, 0)}}));
    disc->circle(90, 90, 58, Fill::radial({{0, rgb(0x3d8a34)}, {1, mossGreen}}), {leafGold, 4});
    seal->addChild(disc);
    // The text box is centred on the disc: 20 + 140 / 2 = 90 across and 62 + 56 / 2 = 90 down.
    seal->addChild(makeText("multi_txt", "", textStyle(44, rgb(0xffffff)), 20, 62, 140, 56));
    animation->addChild(seal);
    // A plain pointer is enough because the animation holds the seal as its child; the seal must
    // stay there as long as the animator can run.
    auto* part = seal.get();
    animation->addFrameAnimator([part](int frame) {
        // Rises from 0 on frame 1 to 1 on frame 9, then stays at 1.
        const double grow = std::min(1.0, (frame - 1) / 8.0);
        // Adds nothing at either end of the growth and a quarter at its middle: on frame 5 the
        // scale is 0.65 * 1.25, about 0.81.
        const double spring = 1 + 0.25 * std::sin(grow * std::numbers::pi);
        // Full opacity through frame 21, then 5/6 on frame 22 down to 0 on frame 27, so nothing is
        // left visible at the end.
        const double fade = frame > multiplyFrames - 6 ? (multiplyFrames - frame) / 6.0 : 1.0;
        // The 180 by 180 matches the halo's diameter; change it together with the radius of 90.
        scaleAbout(*part, (0.3 + 0.7 * grow) * spring, 400, 260, 180, 180);
        part->alpha = fade;
    });
    return animation;
}

// The award message's multiplier and the end message's count of free games.
void addMessageTexts(MovieClip& page) {
    auto* inner = page.findAs<MovieClip>("main_bonus_message_mc.message_mc");
    // A page whose message has no such inner clip is left without these texts.
    if (!inner) {
        return;
    }
    // The two messages are frames of one clip: the award on frame 1, the end of the free games on
    // frame 2. Each text exists only on its own frame.
    inner->addTimelineChild(makeText("multi_txt", "", textStyle(24, leafGold), 60, 156, 376, 30), 1, 1);
    inner->addTimelineChild(makeText("free_games_txt", "", textStyle(17, creamText), 60, 186, 376, 24), 2, 2);
}

std::shared_ptr<MovieClip> makeSilvandroPage(const AssetCatalogue& catalogue) {
    auto page = makeSlotPageArt(catalogue, silvandroLook());
    // The shared page comes first because it brings the message clip that these calls name.
    // Placing both parts below it lets the message cover them.
    addChildBelow(*page, makeMultiplierBadge(), "main_bonus_message_mc");
    addChildBelow(*page, makeMultiplication(), "main_bonus_message_mc");
    addMessageTexts(*page);
    return page;
}

std::shared_ptr<MovieClip> makeSilvandroSymbols(const AssetCatalogue& catalogue) {
    // The base game's picture comes first and the free games' second; this order decides which
    // labels each one gets.
    const std::vector<std::string> scatters{"silvandro/symbol_9", "silvandro/scatter_free"};
    return makeSymbolClipWithScatter(catalogue, silvandroLook(),
                                     makeScatterStates(catalogue, silvandroLook(), scatters, 0));
}

}  // namespace

void Silvandro::registerArt(AssetCatalogue& catalogue) {
    registerCommonSlotArt(catalogue);
    // The builders run later, when a clip is wanted, so they keep a pointer to the catalogue
    // rather than pictures fetched now.
    const AssetCatalogue* assets = &catalogue;
    catalogue.registerClip("SilvandroPage", [assets] { return makeSilvandroPage(*assets); });
    catalogue.registerClip("SilvandroSlot", [assets] { return makeSilvandroSymbols(*assets); });
    // The gamble panel takes no look, so nothing in silvandroLook() alters it.
    catalogue.registerClip("SilvandroGamble", [assets] { return makeGamblePanelArt(*assets); });
    catalogue.registerClip("SilvandroPayTable",
                           [assets] { return makePayTablePageArt(*assets, silvandroLook()); });
    catalogue.registerClip("SilvandroInfo", [assets] { return makeRulesPageArt(*assets, silvandroLook()); });
}

}  // namespace qs
