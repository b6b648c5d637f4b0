/*
 * Builds the cards bonus page in code and registers it in the catalogue. Small functions make the
 * named clips, and makeCardsBonus() stacks them from the background up to the win message. Texts
 * that change during play are created empty, and the ticket labels switch their texts by frame.
 * Child names and frame numbers are therefore what the page is driven by, and renaming a child or
 * reordering the pictures of a clip changes its behaviour.
 */
#include <array>
#include <memory>
#include <string>

#include "art/art_parts.h"
#include "lobby/art/lobby_art.h"
#include "lobby/cards_bonus_card.h"

namespace qs {

namespace {

// Indexed by ticket number, 0 to 3, in the same order as ticketTitle(). These strings form clip
// names and picture paths, so they are not translated; the player reads the titles instead.
constexpr std::array<const char*, 4> ticketNames{"free", "bronze", "silver", "gold"};
Message ticketTitle(int ticket) {
    switch (ticket) {
        case 0: return tr("FREE");
        case 1: return tr("BRONZE");
        case 2: return tr("SILVER");
        default: return tr("GOLD");
    }
}
constexpr double ticketX = 23;
constexpr double firstTicketY = 70;
constexpr double ticketStepY = 126;

std::shared_ptr<MovieClip> ticketButton(const AssetCatalogue& catalogue, int ticket) {
    const std::string kind = ticketNames[static_cast<std::size_t>(ticket)];
    // Ticket 2 gives silver_btn_mc with the picture cardsbonus/ticket_silver at y = 70 + 126 * 2 =
    // 322.
    auto button = makeButton(catalogue, kind + "_btn_mc", "cardsbonus/ticket_" + kind, ticketX,
                            firstTicketY + ticketStepY * ticket);
    // Light letters with a dark shadow read on the green ticket and on bare metal alike.
    TextStyle name = textStyle(14, ticket == 0 ? creamText : rgb(0xfffaf0));
    name.shadow = outlineDark;
    button->addChild(makeText("name_txt", ticketTitle(ticket), name, 56, 27, 80, 26));
    return button;
}

// Frames 1 and 4: no free ticket yet; 2: ready; 3: counting down in time_txt;
// 5: the time service cannot give the time, and why, in reason_txt.
std::shared_ptr<MovieClip> freeLabel(const AssetCatalogue& catalogue) {
    // Five frames over three pictures: 1, 4 and 5 share the waiting one, and the animator below
    // tells 5 apart by its texts. The label sits 82 units below the top of the free ticket, at y =
    // 152.
    auto label = pictureFrames(catalogue, "free_lbl_mc",
                               {"cardsbonus/label_waiting", "cardsbonus/label_ready", "cardsbonus/label_counting",
                                "cardsbonus/label_waiting", "cardsbonus/label_waiting"},
                               ticketX, firstTicketY + 82);
    auto time = makeText("time_txt", "", textStyle(17, goldText), 34, 6, 110, 22);
    auto word = makeText("state_txt", "", textStyle(14, creamText), 34, 8, 110, 20);
    auto offline = makeText("offline_txt", tr("OFFLINE"), textStyle(12, rgb(0xff8a8a)), 34, 2, 112, 15);
    auto reason = makeText("reason_txt", "", textStyle(10.5, creamText), 34, 17, 112, 14);
    label->addChild(time);
    label->addChild(word);
    label->addChild(offline);
    label->addChild(reason);
    // The animator belongs to the label that holds these texts as children, so plain pointers are
    // valid as long as the texts stay in it.
    label->addFrameAnimator([time = time.get(), word = word.get(), offline = offline.get(),
                             reason = reason.get()](int frame) {
        time->visible = frame == 3;
        // The time, the word and the offline pair share the same space, so one of the three shows
        // at a time: the time on frame 3, the offline pair on 5, the word on 1, 2 and 4.
        word->visible = frame != 3 && frame != 5;
        offline->visible = frame == 5;
        reason->visible = frame == 5;
        word->setText(frame == 2 ? tr("READY!") : tr("NOT YET"));
    });
    label->buttonMode = true;  // a touch plays the ticket above it
    return label;
}

// Frame 1: none held, the price in cost_txt; 2: held.
std::shared_ptr<MovieClip> boughtLabel(const AssetCatalogue& catalogue, int ticket) {
    // Ticket 1 gives bronze_lbl_mc at y = 70 + 126 + 82 = 278, the same distance below its ticket
    // as the free label.
    auto label = pictureFrames(catalogue, std::string(ticketNames[static_cast<std::size_t>(ticket)]) + "_lbl_mc",
                               {"cardsbonus/label_buy", "cardsbonus/label_held"}, ticketX,
                               firstTicketY + ticketStepY * ticket + 82);
    auto cost = makeText("cost_txt", "", textStyle(17, creamText), 34, 6, 110, 22);
    auto held = makeText("held_txt", tr("READY"), textStyle(15, creamText), 34, 8, 110, 20);
    label->addChild(cost);
    label->addChild(held);
    label->addFrameAnimator([cost = cost.get(), held = held.get()](int frame) {
        cost->visible = frame == 1;
        held->visible = frame == 2;
    });
    label->buttonMode = true;  // a touch plays or buys the ticket above it
    return label;
}

std::shared_ptr<MovieClip> multipliersPanel(const AssetCatalogue& catalogue) {
    auto panel = makeClip("multipliers_mc", 1, 618, 130);
    panel->addChild(pictureFrames(catalogue, "background_mc",
                                  {"cardsbonus/multipliers_0", "cardsbonus/multipliers_1",
                                   "cardsbonus/multipliers_2", "cardsbonus/multipliers_3"}));
    constexpr std::array<const char*, 3> rows{"bronze_txt", "silver_txt", "gold_txt"};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Rows lie 60 apart from y = 56. Silver, row 1, gets 116, with its "x" at 120 and its
        // number at 118, as the larger letters start a little higher.
        const double y = 46 + 60 * static_cast<double>(row) + 10;
        panel->addChild(makeText("times_txt", "x", textStyle(18, creamText), 62, y + 4, 22, 26));
        panel->addChild(makeText(rows[row], "", textStyle(22, goldText), 80, y + 2, 66, 30));
    }
    panel->mouseEnabled = false;
    return panel;
}

std::shared_ptr<MovieClip> winMessage(const AssetCatalogue& catalogue) {
    // The buttons are placed relative to the message, so close_mc at (40, 144) lies at (230, 334)
    // on the page.
    auto message = makeClip("message_mc", 1, 190, 190);
    auto panel = makePicture(catalogue, "cardsbonus/win_panel");
    panel->covers = true;
    message->addChild(panel);
    message->onClick = [] {};  // keeps touches off the cards below
    message->addChild(makeText("win_txt", "", textStyle(27, goldText), 54, 70, 308, 42));
    auto close = makeButton(catalogue, "close_mc", "cardsbonus/btn_close", 40, 144);
    close->addChild(makeText("label_txt", tr("TAKE"), textStyle(22, creamText), 48, 14, 92, 30));
    message->addChild(close);
    auto doubling = makeButton(catalogue, "double_mc", "cardsbonus/btn_double", 226, 144);
    doubling->addChild(makeText("label_txt", tr("DOUBLE"), textStyle(20, creamText), 50, 15, 90, 30));
    message->addChild(doubling);
    return message;
}

// A tab on the balance box's top edge that names it.
std::shared_ptr<MovieClip> balanceLabel() {
    auto label = makeClip("balance_label_mc", 1, 662, 60);
    auto pill = std::make_shared<Shape>();
    // The radius of 8.5 is half the height of 17, which makes both ends full half circles.
    pill->roundRect(0, 0, 80, 17, 8.5, Fill::solid(Color{10, 6, 24, 230}), Stroke{goldText, 1});
    label->addChild(pill);
    label->addChild(makeText("", tr("BALANCE"), textStyle(11, creamText), 0, 2, 80, 14));
    label->mouseEnabled = false;
    return label;
}

// Shown on the empty table: what the page is for.
std::shared_ptr<MovieClip> tablePrompt() {
    auto prompt = makeClip("prompt_mc", 1, 192, 56);
    prompt->addChild(makeText("title_txt", tr("CHOOSE A TICKET"), textStyle(30, goldText), 0, 190, 416, 40));
    prompt->addChild(makeText("rule_txt", tr("Sixteen cards, one pick."), textStyle(18, creamText, false),
                             0, 250, 416, 26));
    prompt->addChild(makeText("rule2_txt", tr("You win its value times the ticket's multiplier."),
                             textStyle(15, creamText, false), 0, 280, 416, 24));
    prompt->mouseEnabled = false;
    return prompt;
}

DisplayObjectPtr makeCardsBonus(const AssetCatalogue& catalogue) {
    auto page = makeClip("cards_bonus_mc");
    page->addChild(pictureFrames(catalogue, "cards_background_mc",
                                 {"cardsbonus/background_0", "cardsbonus/background_1", "cardsbonus/background_2",
                                  "cardsbonus/background_3"}));
    page->addChild(makePicture(catalogue, "cardsbonus/table_bg", 192, 56));
    page->addChild(tablePrompt());
    // Empty here: a named place for the cards, above the table and the prompt and below the
    // tickets and the win message, which are added later.
    page->addChild(makeClip("cards_layer_mc", 1, 199, 62));
    for (int ticket = 0; ticket < 4; ++ticket) {
        page->addChild(ticketButton(catalogue, ticket));
    }
    page->addChild(freeLabel(catalogue));
    // Starts at 1 because ticket 0 has freeLabel() instead.
    for (int ticket = 1; ticket < 4; ++ticket) {
        page->addChild(boughtLabel(catalogue, ticket));
    }
    page->addChild(balanceLabel());
    page->addChild(makeText("balance_txt", "", textStyle(22, goldText, true, TextAlign::right), 660, 78, 116, 30));
    page->addChild(multipliersPanel(catalogue));
    auto back = makeButton(catalogue, "back_btn_mc", "cardsbonus/back_button", 642, 530);
    back->addChild(makeText("label_txt", tr("LOBBY"), textStyle(15, creamText), 48, 14, 64, 22));
    page->addChild(back);
    // Added last so that it lies over the rest of the page; keeping touches off the cards depends
    // on that.
    page->addChild(winMessage(catalogue));
    return page;
}

}  // namespace

void registerCardsBonusArt(AssetCatalogue& catalogue) {
    // The lambda keeps a reference to the catalogue, which must therefore still exist, at the same
    // address, whenever a page is built.
    catalogue.registerClip("CardsBonusArt", [&catalogue] { return makeCardsBonus(catalogue); });
    registerCardsBonusCard(catalogue);
}

}  // namespace qs
