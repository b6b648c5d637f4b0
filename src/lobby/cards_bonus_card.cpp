/*
 * Builds a card whose current frame decides its side and width: one animator sets both, while two
 * frame scripts choose the value and report the end of the turn. A turn stores the value slot and
 * callback first and then plays, and the frames do the rest. Pieces are looked up by instance
 * name, so the names given here must match the lookups.
 */
#include "lobby/cards_bonus_card.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "art/art_parts.h"
#include "lobby/cards_bonus_tables.h"
#include "runtime/shape.h"

namespace qs {

namespace {

// Width of the card on each frame: the back narrows to its edge, the face widens.
constexpr std::array<double, CardsBonusCard::frames> turnWidths{1, 0.75, 0.5, 0.25, 0.04, 0.25, 0.5, 0.75, 1, 1};

// Frame f shows cardsWins[f - 1], so frame 1 reads 1000 and frame 4 reads 200.
std::shared_ptr<MovieClip> valueClip() {
    auto values = makeClip("multiplier_mc", CardsBonusTables::cardsCount, 10, 39);
    TextStyle style = textStyle(25, rgb(0xffe27a));
    style.shadow = rgb(0x1a0630);
    style.verticalAlign = VerticalAlign::middle;
    auto text = makeText("value_txt", "", style, 0, 0, 76, 50);
    values->addChild(text);
    values->addFrameAnimator([field = text.get()](int frame) {
        field->setText(std::to_string(CardsBonusTables::cardsWins[static_cast<std::size_t>(frame - 1)]));
    });
    return values;
}

std::shared_ptr<Shape> highlightRing() {
    auto ring = std::make_shared<Shape>();
    ring->name = "highlight_mc";
    ring->roundRect(-5, -5, CardsBonusCard::width + 10, CardsBonusCard::height + 10, 12, Fill::none(),
                    Stroke{rgb(0xffd54a), 5});
    // The ring lies over the card, so it must not take the touches meant for it.
    ring->mouseEnabled = false;
    ring->visible = false;
    return ring;
}

}  // namespace

CardsBonusCard::CardsBonusCard(const AssetCatalogue& catalogue) : MovieClip(frames) {
    className = "CardsBonusCard";
    auto card = makeClip("card_mc");
    auto back = makePicture(catalogue, "cardsbonus/card_back");
    back->name = "back_mc";
    auto front = makeClip("front_mc");
    front->addChild(makePicture(catalogue, "cardsbonus/card_front"));
    card->addChild(back);
    card->addChild(front);
    card->addChild(valueClip());
    addChild(card);
    addChild(highlightRing());

    // Scaling shrinks the card towards its left edge, so x moves it by half the lost width to keep
    // it centred: at frame 3, scale 0.5 gives 96 * 0.5 / 2 = 24.
    addFrameAnimator([card = card.get(), back = back.get(), front = front.get()](int frame) {
        const bool faceUp = frame >= faceFrame;
        back->visible = !faceUp;
        front->visible = faceUp;
        card->find("multiplier_mc")->visible = faceUp;
        const double scale = turnWidths[static_cast<std::size_t>(frame - 1)];
        card->scaleX = scale;
        card->x = width * (1 - scale) / 2;
    });
    addFrameScript(faceFrame, [this] { findAs<MovieClip>("card_mc.multiplier_mc")->gotoAndStop(slot + 1); });
    stopAt(frames);
    // The callback is emptied before it runs, so it fires once per turn and may itself start
    // another turn without its new callback being wiped.
    addFrameScript(frames, [this] {
        if (auto turned = std::exchange(onTurned, {})) {
            turned();
        }
    });
}

void CardsBonusCard::turnOver(int valueSlot, std::function<void()> turned) {
    slot = valueSlot;
    onTurned = std::move(turned);
    gotoAndPlay(2);
}

void CardsBonusCard::setHighlighted(bool on) { find("highlight_mc")->visible = on; }

void registerCardsBonusCard(AssetCatalogue& catalogue) {
    catalogue.registerClip("CardsBonusCard", [&catalogue] { return std::make_shared<CardsBonusCard>(catalogue); });
}

}  // namespace qs
