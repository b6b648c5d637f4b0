/*
 * Builds the card gamble page in code and registers it in the catalogue. A table of bets yields
 * the buttons and their selection marks. The card animates itself: a change of frame resets a
 * counter, which the enter-frame handler then runs up to flipFrames. The changing texts start
 * empty and the result ribbon hidden, to be filled and shown during play.
 */
#include <array>
#include <memory>
#include <string>

#include "art/art_parts.h"
#include "lobby/art/lobby_art.h"
#include "runtime/picture.h"

namespace qs {

namespace {

struct BetButton {
    const char* kind;  // red, black, diamonds ...
    double x;
    double y;
};

// The kind is part of three names: "red" gives red_btn, gamble/btn_red and select_red_mc, so
// renaming an entry means renaming its picture too.
constexpr std::array<BetButton, 6> betButtons{{{"red", 41, 180},
                                               {"black", 167, 180},
                                               {"diamonds", 523, 150},
                                               {"hearts", 649, 150},
                                               {"clubs", 523, 216},
                                               {"spades", 649, 216}}};

constexpr double cardX = 330;
constexpr double cardY = 110;
constexpr double cardWidth = 140;
constexpr int flipFrames = 6;  // display frames in which a shown face widens from its edge

// The card: its back at frame 1, card c at frame c + 2. A face turns in
// from its edge over a few display frames; the back shows at once.
std::shared_ptr<MovieClip> playingCard(const AssetCatalogue& catalogue) {
    auto card = pictureFrames(catalogue, "card_mc",
                              {"cards/back", "cards/diamonds", "cards/hearts", "cards/clubs", "cards/spades"}, cardX,
                              cardY);
    card->mouseEnabled = false;
    // Shared by the two handlers below, which outlive this function. Starting at flipFrames means
    // that no turn is running.
    auto turned = std::make_shared<int>(flipFrames);
    // A plain pointer, because the card itself stores these handlers: a shared_ptr to the card in
    // them would keep it alive for good.
    auto widen = [raw = card.get()](double scale) {
        raw->scaleX = scale;
        // At scale 1/6, x is 330 + 140 * (5/6) / 2 = 388.3 and the width 23.3, so the middle stays
        // at 400.
        raw->x = cardX + cardWidth * (1 - scale) / 2;
    };
    card->addFrameAnimator([turned, widen](int frame) {
        *turned = frame == 1 ? flipFrames : 0;
        widen(frame == 1 ? 1 : 1.0 / flipFrames);
    });
    card->onEnterFrame = [turned, widen] {
        // After a face is set, the first call repeats the width of 1/6 and the sixth reaches 1;
        // from then on the handler does nothing until the next face.
        if (*turned < flipFrames) {
            ++*turned;
            widen(static_cast<double>(*turned) / flipFrames);
        }
    };
    return card;
}

std::shared_ptr<MovieClip> historyIcon(const AssetCatalogue& catalogue, int icon) {
    // Icon 0 is at x = 312 and icon 3 at 312 + 46 * 3 = 450.
    auto clip = pictureFrames(catalogue, "card_icon_" + std::to_string(icon),
                              {"cards/icon_diamonds", "cards/icon_hearts", "cards/icon_clubs", "cards/icon_spades"},
                              312 + 46 * icon, 402);
    clip->mouseEnabled = false;
    return clip;
}

// Over the card's lower edge once it shows: frame 1 the guess won, 2 it lost.
std::shared_ptr<MovieClip> resultRibbon(const AssetCatalogue& catalogue) {
    auto ribbon = pictureFrames(catalogue, "result_mc", {"gamble/result_won", "gamble/result_lost"}, 280, 262);
    ribbon->covers = true;
    TextStyle style = textStyle(22, rgb(0xfffaf0));
    style.shadow = outlineDark;
    ribbon->addChild(makeText("result_txt", "", style, 34, 11, 172, 28));
    ribbon->mouseEnabled = false;
    ribbon->visible = false;
    return ribbon;
}

DisplayObjectPtr makeGamble(const AssetCatalogue& catalogue) {
    auto page = makeClip("gamble_mc");
    page->addChild(makePicture(catalogue, "gamble/background"));
    page->addChild(playingCard(catalogue));
    page->addChild(resultRibbon(catalogue));
    for (const BetButton& bet : betButtons) {
        const std::string kind = bet.kind;
        page->addChild(makeButton(catalogue, kind + "_btn", "gamble/btn_" + kind, bet.x, bet.y));
        // The mark starts 6 units up and left of its button, to frame it. It is added after the
        // button and so lies over it, which is why its mouse input is turned off.
        auto mark = makePicture(catalogue, "gamble/mark_frame", bet.x - 6, bet.y - 6);
        mark->name = "select_" + kind + "_mc";
        mark->mouseEnabled = false;
        page->addChild(mark);
    }
    page->addChild(makeText("double_win_txt", "", textStyle(24, goldText), 59, 287, 200, 32));
    page->addChild(makeText("quadruple_win_txt", "", textStyle(24, goldText), 541, 287, 200, 32));
    page->addChild(makeText("gamble_amount_txt", "", textStyle(30, goldText), 290, 336, 220, 40));
    for (int icon = 0; icon < 4; ++icon) {
        page->addChild(historyIcon(catalogue, icon));
    }
    page->addChild(makeText("balance_txt", "", textStyle(24, goldText, true, TextAlign::right), 94, 490, 170, 32));
    auto collect = makeButton(catalogue, "collect_btn", "gamble/btn_collect", 300, 472);
    collect->addChild(makeText("label_txt", tr("COLLECT"), textStyle(24, outlineDark), 64, 20, 126, 32));
    page->addChild(collect);
    page->addChild(makeText("prompt_txt", "", textStyle(15, creamText), 40, 568, 720, 22));
    return page;
}

}  // namespace

void registerGambleBonusArt(AssetCatalogue& catalogue) {
    // The catalogue is held by reference and has to outlive the registered builder.
    catalogue.registerClip("GambleBonusArt", [&catalogue] { return makeGamble(catalogue); });
}

}  // namespace qs
