#include <array>
#include <memory>
#include <string>

#include "lobby/art/art_builders.h"
#include "lobby/art/lobby_art.h"
#include "lobby/cards_bonus_card.h"

namespace qs {

namespace {

constexpr std::array<const char*, 4> ticketNames{"free", "bronze", "silver", "gold"};
constexpr std::array<const char*, 4> ticketTitles{"FREE", "BRONZE", "SILVER", "GOLD"};
constexpr double ticketX = 23;
constexpr double firstTicketY = 70;
constexpr double ticketStepY = 126;

std::shared_ptr<MovieClip> ticketButton(const AssetCatalogue& catalogue, int ticket) {
    const std::string kind = ticketNames[static_cast<std::size_t>(ticket)];
    auto button = artButton(catalogue, kind + "_btn_mc", "cardsbonus/ticket_" + kind, ticketX,
                            firstTicketY + ticketStepY * ticket);
    button->addChild(artText("name_txt", ticketTitles[static_cast<std::size_t>(ticket)],
                             artTextStyle(14, ticket == 0 ? creamText : darkText), 56, 27, 80, 26));
    return button;
}

// Frames 1 and 4: no free ticket yet; 2: ready; 3: counting down in time_txt.
std::shared_ptr<MovieClip> freeLabel(const AssetCatalogue& catalogue) {
    auto label = pictureFrames(catalogue, "free_lbl_mc",
                               {"cardsbonus/label_waiting", "cardsbonus/label_ready", "cardsbonus/label_counting",
                                "cardsbonus/label_waiting"},
                               ticketX, firstTicketY + 82);
    auto time = artText("time_txt", "", artTextStyle(17, goldText), 34, 6, 110, 22);
    auto word = artText("state_txt", "", artTextStyle(14, creamText), 34, 8, 110, 20);
    label->addChild(time);
    label->addChild(word);
    label->addFrameAnimator([time = time.get(), word = word.get()](int frame) {
        time->visible = frame == 3;
        word->visible = frame != 3;
        word->setText(frame == 2 ? "READY!" : "NOT YET");
    });
    label->mouseEnabled = false;
    return label;
}

// Frame 1: none held, the price in cost_txt; 2: held.
std::shared_ptr<MovieClip> boughtLabel(const AssetCatalogue& catalogue, int ticket) {
    auto label = pictureFrames(catalogue, std::string(ticketNames[static_cast<std::size_t>(ticket)]) + "_lbl_mc",
                               {"cardsbonus/label_buy", "cardsbonus/label_held"}, ticketX,
                               firstTicketY + ticketStepY * ticket + 82);
    auto cost = artText("cost_txt", "", artTextStyle(17, creamText), 34, 6, 110, 22);
    auto held = artText("held_txt", "READY", artTextStyle(15, creamText), 34, 8, 110, 20);
    label->addChild(cost);
    label->addChild(held);
    label->addFrameAnimator([cost = cost.get(), held = held.get()](int frame) {
        cost->visible = frame == 1;
        held->visible = frame == 2;
    });
    label->mouseEnabled = false;
    return label;
}

std::shared_ptr<MovieClip> multipliersPanel(const AssetCatalogue& catalogue) {
    auto panel = artClip("multipliers_mc", 1, 618, 130);
    panel->addChild(pictureFrames(catalogue, "background_mc",
                                  {"cardsbonus/multipliers_0", "cardsbonus/multipliers_1",
                                   "cardsbonus/multipliers_2", "cardsbonus/multipliers_3"}));
    constexpr std::array<const char*, 3> rows{"bronze_txt", "silver_txt", "gold_txt"};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const double y = 46 + 60 * static_cast<double>(row) + 10;
        panel->addChild(artText("times_txt", "x", artTextStyle(18, creamText), 62, y + 4, 22, 26));
        panel->addChild(artText(rows[row], "", artTextStyle(22, goldText), 80, y + 2, 66, 30));
    }
    panel->mouseEnabled = false;
    return panel;
}

std::shared_ptr<MovieClip> winMessage(const AssetCatalogue& catalogue) {
    auto message = artClip("message_mc", 1, 190, 190);
    message->addChild(artPicture(catalogue, "cardsbonus/win_panel"));
    message->onClick = [] {};  // keeps touches off the cards below
    message->addChild(artText("win_txt", "", artTextStyle(27, goldText), 54, 70, 308, 42));
    auto close = artButton(catalogue, "close_mc", "cardsbonus/btn_close", 40, 144);
    close->addChild(artText("label_txt", "TAKE", artTextStyle(22, creamText), 48, 14, 92, 30));
    message->addChild(close);
    auto doubling = artButton(catalogue, "double_mc", "cardsbonus/btn_double", 226, 144);
    doubling->addChild(artText("label_txt", "DOUBLE", artTextStyle(20, creamText), 50, 15, 90, 30));
    message->addChild(doubling);
    return message;
}

// Shown on the empty table: what the page is for.
std::shared_ptr<MovieClip> tablePrompt() {
    auto prompt = artClip("prompt_mc", 1, 192, 56);
    prompt->addChild(artText("title_txt", "CHOOSE A TICKET", artTextStyle(30, goldText), 0, 190, 416, 40));
    prompt->addChild(artText("rule_txt", "Sixteen cards, one pick.", artTextStyle(18, creamText, TextAlign::center, false),
                             0, 250, 416, 26));
    prompt->addChild(artText("rule2_txt", "You win its value times the ticket's multiplier.",
                             artTextStyle(15, creamText, TextAlign::center, false), 0, 280, 416, 24));
    prompt->mouseEnabled = false;
    return prompt;
}

DisplayObjectPtr makeCardsBonus(const AssetCatalogue& catalogue) {
    auto page = artClip("cards_bonus_mc");
    page->addChild(pictureFrames(catalogue, "cards_background_mc",
                                 {"cardsbonus/background_0", "cardsbonus/background_1", "cardsbonus/background_2",
                                  "cardsbonus/background_3"}));
    page->addChild(artPicture(catalogue, "cardsbonus/table_bg", 192, 56));
    page->addChild(tablePrompt());
    page->addChild(artClip("cards_layer_mc", 1, 199, 62));
    for (int ticket = 0; ticket < 4; ++ticket) {
        page->addChild(ticketButton(catalogue, ticket));
    }
    page->addChild(freeLabel(catalogue));
    for (int ticket = 1; ticket < 4; ++ticket) {
        page->addChild(boughtLabel(catalogue, ticket));
    }
    page->addChild(artText("balance_txt", "", artTextStyle(22, goldText, TextAlign::right), 660, 78, 116, 30));
    page->addChild(multipliersPanel(catalogue));
    auto back = artButton(catalogue, "back_btn_mc", "cardsbonus/back_button", 642, 530);
    back->addChild(artText("label_txt", "LOBBY", artTextStyle(15, creamText), 48, 14, 64, 22));
    page->addChild(back);
    page->addChild(winMessage(catalogue));
    return page;
}

}  // namespace

void registerCardsBonusArt(AssetCatalogue& catalogue) {
    catalogue.registerClip("CardsBonusArt", [&catalogue] { return makeCardsBonus(catalogue); });
    registerCardsBonusCard(catalogue);
}

}  // namespace qs
