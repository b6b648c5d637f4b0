/*
 * Runs a page where a ticket buys one pick among sixteen face-down cards, as a chain of steps
 * driven by gameStatus. Touches and keys arrive as number codes in onInput, which reads them
 * according to that status. initTicket deals card by card on a timer, selectCard books the win and
 * turns the card, and timers then lead through showWin to the choice of taking or doubling. After
 * taking, hideWinMessage clears the table for the next ticket. Between the choices the status is
 * -1, so codes are ignored until the running step ends. pendingWin holds a win that is booked but
 * not yet shown in the balance.
 */
#include "lobby/cards_bonus.h"

#include <algorithm>
#include <string>

#include "account/common.h"
#include "client/money_text.h"
#include "client/game_client.h"
#include "client/sound_manager.h"
#include "client/sync_timer.h"
#include "lobby/cards_bonus_card.h"
#include "lobby/cards_pick.h"
#include "lobby/free_ticket.h"
#include "lobby/gamble_bonus.h"

namespace qs {

namespace {

constexpr double cardStepX = 102;  // the 4x4 grid inside cards_layer_mc
constexpr double cardStepY = 134;

// Labels of the free ticket, by frame.
constexpr int freeLabelReady = 2;
constexpr int freeLabelCounting = 3;
constexpr int freeLabelNotYet = 4;
constexpr int freeLabelOffline = 5;
// Labels of the bought tickets.
constexpr int boughtLabelBuy = 1;
constexpr int boughtLabelHeld = 2;

constexpr std::array<const char*, 4> ticketNames{"free", "bronze", "silver", "gold"};
// Starts at bronze, as the free ticket has no purchase, so ticket index t reads entry t - 1.
constexpr std::array<int, 3> purchaseIndexes{Common::bronzeTicketPurchaseIDIndex,
                                             Common::silverTicketPurchaseIDIndex,
                                             Common::goldTicketPurchaseIDIndex};

const LobbyPage::Mask ticketMask = LobbyPage::maskOf({0, 3, 4, 5, 6});
// The way back (0) plus the sixteen codes that buttonsCardsIndexes maps to a card; 2, 10 and 12
// pick none and stay out.
const LobbyPage::Mask cardMask = LobbyPage::maskOf({0, 1, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19});
const LobbyPage::Mask winMask = LobbyPage::maskOf({7, 8});
const LobbyPage::Mask busyMask{};

// Names of the page's timers and blockings.
constexpr const char* showCardsBlocking = "ShowCards";
constexpr const char* showCardTimer = "ShowCard";
constexpr const char* selectCardBlocking = "SelectCard";
constexpr const char* showOtherCardsTimer = "ShowOtherCards";
constexpr const char* showWinTimer = "ShowWin";
constexpr const char* takeWinTimer = "CardsBonusTakeWin";  // a repeating timer and a blocking
constexpr const char* hideWinMessageTimer = "CardsBonusHideWinMessage";

// The same number means different things by status: 3 is the free ticket or card 0, 7 takes the
// win or picks card 15. onInput must therefore look at the status before the code.
constexpr int backCode = 0;
constexpr int takeCode = 7;
constexpr int doubleCode = 8;
constexpr int firstTicketCode = 3;

// Bought tickets held of a ticket index 1..3.
int ticketCount(const CardsBonusProperties& tickets, int ticketIndex) { return tickets.ticketsCount(ticketIndex - 1); }

}  // namespace

CardsBonus::CardsBonus(GameClient& client)
    : LobbyPage(client, "CardsBonusArt"), tickets(client.terminal().cardsBonusProperties) {
    name = className = "CardsBonus";
    client.updateCardsBonus = [this] { updateBonus(); };
    client.showCredits = [this] { showCredits(); };
    client.syncTimer().onTick = [this] { onTick(); };
    client.soundManager().setMusicDuckedBy({"SoundWin1", "SoundTakeSlow", "SoundTakeFast", GameClient::purchaseSound});
    // The reason for being offline can change while the countdown stays at notYet, which onTick
    // would not redraw.
    client.syncTimer().onOfflineChange = [this] { showFreeLabel(); };
    onTick();
    installInput();

    for (int ticketIndex = 0; ticketIndex < CardsBonusTables::ticketsCount; ++ticketIndex) {
        const std::string ticketName = ticketNames[static_cast<std::size_t>(ticketIndex)];
        touchInStatus(ticketName + "_btn_mc", firstTicketCode + ticketIndex, {statusChooseTicket});
        // The label under a ticket (its price, or READY) is part of the same control.
        touchInStatus(ticketName + "_lbl_mc", firstTicketCode + ticketIndex, {statusChooseTicket});
    }
    // Leaving spends nothing, so the way back stays open while the cards lie face down.
    touchInStatus("back_btn_mc", backCode, {statusChooseTicket, statusChooseCard});
    touchInStatus("message_mc.close_mc", takeCode, {statusWinMessage});
    touchInStatus("message_mc.double_mc", doubleCode, {statusWinMessage});

    setText("multipliers_mc.bronze_txt", std::to_string(Common::cardsBonusMultiplier[1]));
    setText("multipliers_mc.silver_txt", std::to_string(Common::cardsBonusMultiplier[2]));
    setText("multipliers_mc.gold_txt", std::to_string(Common::cardsBonusMultiplier[3]));
    show("message_mc", false);
    showBackgrounds(1);
    updateBonus();
    showCredits();
    setStatus(statusChooseTicket);
}

CardsBonus::~CardsBonus() = default;

// --- Status and input -----------------------------------------------------------

void CardsBonus::setStatus(int status) {
    gameStatus = status;
    show("prompt_mc", dealtCards() == 0 && status == statusChooseTicket);
    switch (status) {
        case statusChooseTicket: setMask(ticketMask); break;
        case statusChooseCard: setMask(cardMask); break;
        case statusWinMessage: setMask(winMask); break;
        default: setMask(busyMask); break;
    }
}

// Busy, the page is dealing, turning the picked card over (its win not yet
// offered) or taking the win.
std::string CardsBonus::stateName() const {
    switch (gameStatus) {
        case statusChooseTicket: return "tickets";
        case statusChooseCard: return "cards";
        case statusWinMessage: return "win";
        // selectedCardIndex is set at the pick and reset by hideWinMessage, and closeWinMessage
        // zeroes pendingWin; together they tell the three busy phases apart.
        default: return selectedCardIndex < 0 ? "dealing" : pendingWin > 0 ? "turning" : "taking";
    }
}

// The status is checked when the touch comes, not when it is registered. Without that, a touch on
// the bronze ticket with the cards dealt would feed 4 and pick card 4.
void CardsBonus::touchInStatus(const std::string& path, int code, std::initializer_list<int> statuses) {
    const std::vector<int> allowed(statuses);
    onTouch(path, [this, code, allowed] {
        if (std::find(allowed.begin(), allowed.end(), gameStatus) != allowed.end()) {
            feed(code);
        }
    });
}

void CardsBonus::onInput(int code) {
    switch (gameStatus) {
        case statusChooseTicket:
            if (code == backCode) {
                leave();
            } else if (code >= firstTicketCode && code < firstTicketCode + CardsBonusTables::ticketsCount) {
                initTicket(code - firstTicketCode);
            }
            break;
        case statusChooseCard:
            if (code == backCode) {
                leave();
            } else {
                selectCard(CardsBonusTables::cardForCode(code));
            }
            break;
        case statusWinMessage:
            if (code == doubleCode) {
                doubleWin();
            } else if (code == takeCode) {
                closeWinMessage();
            }
            break;
        default: break;
    }
}

void CardsBonus::leave() { client().initGameSelector(); }

// --- Keys ------------------------------------------------------------------------

bool CardsBonus::handleKey(const KeyEvent& event) {
    const Key key = event.key;
    // Comes before the repeat check so that a held arrow key keeps the ring moving; everything
    // below reacts to the first press only.
    if (gameStatus == statusChooseCard && cardKey(event)) {
        return true;
    }
    if (event.repeat) {
        return false;
    }
    // Key 1 gives ticket 0 (free) and code 3, key 4 gives ticket 3 (gold) and code 6; a key that
    // is no digit gives -1 and fits no ticket.
    const int ticket = digitOf(key).value_or(0) - 1;
    if (gameStatus == statusChooseTicket && ticket >= 0 && ticket < CardsBonusTables::ticketsCount) {
        feed(firstTicketCode + ticket);
    } else if (gameStatus == statusWinMessage && (key == Key::enter || key == Key::space || key == Key::escape)) {
        feed(takeCode);
    } else if (gameStatus == statusWinMessage && key == Key::d) {
        feed(doubleCode);
    } else if (key == Key::escape) {
        feed(backCode);
    } else {
        return false;
    }
    return true;
}

bool CardsBonus::cardKey(const KeyEvent& event) {
    const Key key = event.key;
    if (key == Key::left || key == Key::right) {
        moveCursor(key == Key::left ? -1 : 1, 0);
    } else if (key == Key::up || key == Key::down) {
        moveCursor(0, key == Key::up ? -1 : 1);
    } else if ((key == Key::enter || key == Key::space) && !event.repeat && cursor >= 0) {
        // Goes through the card's input code, so a pick by key takes the same way as one by touch.
        // cardsButtonsIndexes undoes buttonsCardsIndexes: card 5 sends 14, and code 14 picks card
        // 5.
        feed(CardsBonusTables::cardsButtonsIndexes[static_cast<std::size_t>(cursor)]);
    } else {
        return false;
    }
    return true;
}

// The ring starts on the first card and wraps round each row and column.
void CardsBonus::moveCursor(int columns, int rows) {
    constexpr int width = CardsBonusTables::columns;
    constexpr int height = CardsBonusTables::cardsCount / CardsBonusTables::columns;
    if (cursor < 0) {
        showCursor(0);
        return;
    }
    // Adding the width before the remainder keeps it from going negative: left from card 0 gives
    // (0 - 1 + 4) % 4 = 3, and up from card 0 gives row 3, card 12.
    const int column = (cursor % width + columns + width) % width;
    const int row = (cursor / width + rows + height) % height;
    showCursor(row * width + column);
}

// Moves the ring: the old card loses it before the new one gets it. Passing -1 just removes it,
// and the bounds checks let cursor be -1 on either side.
void CardsBonus::showCursor(int card) {
    if (cursor >= 0 && cursor < dealtCards()) {
        cards[static_cast<std::size_t>(cursor)]->setHighlighted(false);
    }
    cursor = card;
    if (cursor >= 0 && cursor < dealtCards()) {
        cards[static_cast<std::size_t>(cursor)]->setHighlighted(true);
    }
}

// --- Balance, labels and the free ticket -----------------------------------------

void CardsBonus::showCredits() {
    setText("balance_txt", balanceShown(pendingWin));
}

void CardsBonus::updateBonus() {
    for (int ticketIndex = 1; ticketIndex < CardsBonusTables::ticketsCount; ++ticketIndex) {
        const std::string label = std::string(ticketNames[static_cast<std::size_t>(ticketIndex)]) + "_lbl_mc";
        const bool held = ticketCount(tickets, ticketIndex) > 0;
        clip(label).gotoAndStop(held ? boughtLabelHeld : boughtLabelBuy);
        if (!held) {
            setText(label + ".cost_txt",
                    "$" + std::to_string(Common::cardsBonusPrice[static_cast<std::size_t>(ticketIndex - 1)]));
        }
    }
}

void CardsBonus::onTick() {
    // refreshFreeTicket may also write a new start of the period into the account, so this is more
    // than a display update.
    const FreeTicketState state = refreshFreeTicket(client().syncTimer().time(), client().terminal(), client().bonusInterval());
    if (state.countdown != freeCountdown) {
        freeCountdown = state.countdown;
        showFreeLabel();
    }
}

void CardsBonus::showFreeLabel() {
    MovieClip& label = clip("free_lbl_mc");
    const SyncTimer::Offline offline = client().syncTimer().offline();
    if (freeCountdown == FreeTicketState::notYet && offline != SyncTimer::Offline::none) {
        label.gotoAndStop(freeLabelOffline);
        setText("free_lbl_mc.reason_txt", offlineReasonText(offline));
    } else if (freeCountdown == FreeTicketState::notYet) {
        label.gotoAndStop(freeLabelNotYet);
    } else if (freeCountdown == FreeTicketState::ready) {
        label.gotoAndStop(freeLabelReady);
    } else {
        label.gotoAndStop(freeLabelCounting);
        setText("free_lbl_mc.time_txt", Common::secToString(freeCountdown));
    }
}

// --- Tickets and dealing ---------------------------------------------------------

bool CardsBonus::isUsable(int ticketIndex) const {
    if (ticketIndex == CardsBonusTables::freeTicket) {
        return freeCountdown == FreeTicketState::ready;
    }
    return ticketCount(tickets, ticketIndex) > 0;
}

void CardsBonus::initTicket(int ticketIndex) {
    if (!isUsable(ticketIndex)) {
        if (ticketIndex != CardsBonusTables::freeTicket) {
            client().initPurchase(purchaseIndexes[static_cast<std::size_t>(ticketIndex - 1)]);
        }
        return;
    }
    // Input is closed before the deal starts. The ticket is only noted here and gets spent in
    // selectCard, which is why leaving from the face-down cards costs nothing.
    setStatus(-1);
    block(showCardsBlocking, true);
    ticket = ticketIndex;
    showBackgrounds(ticketIndex + 1);
    // The whole order is fixed before the first card appears, so the pick only reveals what
    // already lies there.
    cardsWinsOrder = dealCards(client().random());
    every(showCardTimer, showCardDelay, [this] { showCard(); });
}

void CardsBonus::showBackgrounds(int frame) {
    clip("cards_background_mc").gotoAndStop(frame);
    clip("multipliers_mc.background_mc").gotoAndStop(frame);
}

void CardsBonus::showCard() {
    // Runs once more after the sixteenth card: that call finds the table full, stops the timer and
    // opens the choice.
    if (dealtCards() >= CardsBonusTables::cardsCount) {
        cancelInterval(showCardTimer);
        setStatus(statusChooseCard);
        block(showCardsBlocking, false);
        return;
    }
    playSound("SoundChangeCard");
    const int index = dealtCards();
    auto card = client().catalogue().createAs<CardsBonusCard>("CardsBonusCard");
    card->name = "card" + std::to_string(index) + "_mc";
    // Card 6, for example, goes to column 2, row 1, at x 204 and y 134.
    card->x = cardStepX * (index % CardsBonusTables::columns);
    card->y = cardStepY * (index / CardsBonusTables::columns);
    clip("cards_layer_mc").addChild(card);
    cards.push_back(card);
    touchFeeds("cards_layer_mc." + card->name,
               CardsBonusTables::cardsButtonsIndexes[static_cast<std::size_t>(index)]);
}

// --- Picking ---------------------------------------------------------------------

void CardsBonus::selectCard(int card) {
    // Drops the -1 of a code without a card as well as an index past the cards dealt.
    if (card < 0 || card >= dealtCards()) {
        return;
    }
    showCursor(-1);  // the gold ring now marks the pick
    setStatus(-1);
    block(selectCardBlocking, true);
    selectedCardIndex = card;
    Terminal& account = client().terminal();
    const CardPick pick =
        decideCardPick(ticket, cardsWinsOrder, card, client().syncTimer().time(), account.denomination);
    pendingWin = pick.win;
    // The money moves now; showCredits leaves the pending win out until it is taken.
    account.apply(pick.change);
    // The pick has spent the ticket, so its label is stale: the free countdown is worked out
    // again, or the held counts are read again.
    if (ticket == CardsBonusTables::freeTicket) {
        onTick();
    } else {
        updateBonus();
    }
    showCredits();

    cards[static_cast<std::size_t>(card)]->setHighlighted(true);
    // The rest of the round hangs on this callback: without it cardTurned starts no timers and the
    // page stays busy.
    cards[static_cast<std::size_t>(card)]->turnOver(pick.slot, [this] { cardTurned(); });
}

void CardsBonus::cardTurned() {
    playSound("SoundWin1");
    // Both delays count from here, so the other cards start to turn 1.5 seconds before the message
    // comes up.
    after(showOtherCardsTimer, showOtherCardsDelay, [this] { showOtherCards(); });
    after(showWinTimer, showWinDelay, [this] { showWin(); });
}

void CardsBonus::showOtherCards() {
    for (int card = 0; card < dealtCards(); ++card) {
        if (card != selectedCardIndex) {
            auto& other = cards[static_cast<std::size_t>(card)];
            other->alpha = 0.7;
            // No callback for these cards: cardTurned must run once per pick, or its timers and
            // sound would start again.
            other->turnOver(cardsWinsOrder[static_cast<std::size_t>(card)], {});
        }
    }
}

void CardsBonus::showWin() {
    show("message_mc", true);
    const int slot = cardsWinsOrder[static_cast<std::size_t>(selectedCardIndex)];
    setText("message_mc.win_txt",
            cardsBonusWinText(ticket, CardsBonusTables::cardsWins[static_cast<std::size_t>(slot)], pendingWin));
    setStatus(statusWinMessage);
    playSound("SoundWin1");
    block(selectCardBlocking, false);
}

// --- Taking and doubling ---------------------------------------------------------

void CardsBonus::closeWinMessage() {
    setStatus(-1);
    removeAllSounds();
    // Emptied before the count-up, so stateName reads "taking" and the showCredits at the end has
    // no win left to hold back. No account change is made here, since selectCard has already
    // booked the win.
    const Money win = std::exchange(pendingWin, 0);
    countIntoBalance(takeWinTimer, win, "message_mc.win_txt", [this] {
        showCredits();
        after(hideWinMessageTimer, hideWinMessageDelay, [this] { hideWinMessage(); });
    });
}

// The cards go before the status, so the empty table shows its prompt again.
void CardsBonus::hideWinMessage() {
    show("message_mc", false);
    showBackgrounds(1);
    MovieClip& layer = clip("cards_layer_mc");
    // The layer is told by pointer to drop each card, so this has to come before cards.clear()
    // gives up the page's own hold on them.
    for (auto& card : cards) {
        layer.removeChild(card.get());
    }
    cards.clear();
    // stateName needs this to call the next deal "dealing"; the cursor goes too, as its card is no
    // longer there.
    selectedCardIndex = -1;
    cursor = -1;
    setStatus(statusChooseTicket);
}

// The win has been in the account since the pick, so only its amount is passed on, with the
// constant that stands for this page.
void CardsBonus::doubleWin() { client().initGambleBonus(pendingWin, GambleBonus::cardsBonusPage); }

}  // namespace qs
