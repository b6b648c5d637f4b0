/*
 * Runs the lobby: a grid of game tiles, the free-ticket button, the payments panel, the
 * first-deposit banner and the All-In question. Most keys and touches become codes through feed,
 * and onInput reads a code by paymentsOpen, because the panel uses codes 2 to 5 for packs and the
 * lobby uses them for other actions. showPayments and hidePayments therefore change that flag and
 * the mask together. GamesSelection holds the chosen game and page, and the tiles are drawn from
 * it. Callbacks set in the constructor redraw balance, clock and prices when those change.
 */
#include "lobby/game_selector_mc.h"

#include <algorithm>
#include <string>

#include "client/money_text.h"
#include "art/art_parts.h"
#include "account/common.h"
#include "client/game_client.h"
#include "client/sound_manager.h"
#include "client/sync_timer.h"
#include "lobby/free_ticket.h"
#include "lobby/gamble_bonus.h"
#include "lobby/game_selector_btn.h"

namespace qs {

namespace {

constexpr double tileStepX = 240;  // places of the 2x3 grid inside buttons_frame_mc
constexpr double tileStepY = 182;
constexpr int tilesPerRow = 3;

// The lobby's input codes, fed by its on-screen controls.
enum LobbyCode : int {
    closePaymentsCode = 0,  // while the payments panel is open
    cardsBonusCode = 1,
    previousGameCode = 2,
    previousPageCode = 3,
    allInCode = 4,
    nextPageCode = 5,
    nextGameCode = 6,
    openGameCode = 7,
    paymentsCode = 8,
};
// While the payments panel is open, packs 0..3 buy with codes 2..5 and packs 4..7 with 12..15.
constexpr int firstPacksCode = 2;
constexpr int laterPacksCode = 12;
constexpr int packsPerRow = 4;

const LobbyPage::Mask lobbyMask = LobbyPage::maskOf({cardsBonusCode, previousGameCode, previousPageCode, allInCode,
                                                     nextPageCode, nextGameCode, openGameCode, paymentsCode});
const LobbyPage::Mask paymentsMask = LobbyPage::maskOf({closePaymentsCode, firstPacksCode, firstPacksCode + 1,
                                                        firstPacksCode + 2, firstPacksCode + 3, laterPacksCode,
                                                        laterPacksCode + 1, laterPacksCode + 2, laterPacksCode + 3});

// Pack 3 has code 5, and pack 4 starts the second row at 12, so pack 5 has code 13.
int codeForPack(int pack) {
    return pack < packsPerRow ? firstPacksCode + pack : laterPacksCode + pack - packsPerRow;
}

constexpr int tilesPerColumnStep = 3;  // Up and Down move a row of the 2x3 grid

// The payments panel's code for a pack key 1..8, or -1.
int packKeyCode(Key key) {
    // A key that is no digit counts as 0 and so gives pack -1, as the 0 key does; 9 gives pack 8,
    // one past the last. All three end as -1.
    const int pack = digitOf(key).value_or(0) - 1;
    return pack >= 0 && pack < 2 * packsPerRow ? codeForPack(pack) : -1;
}

// Purchase index of the pack a code buys while the panel is open, or -1.
int packForCode(int code) {
    // Searches codeForPack instead of undoing its sum, so the two directions cannot disagree.
    for (int pack = 0; pack < 2 * packsPerRow; ++pack) {
        if (codeForPack(pack) == code) {
            return pack;
        }
    }
    return -1;
}

}  // namespace

GameSelectorMc::GameSelectorMc(GameClient& client)
    : LobbyPage(client, "GameSelectorMcArt"), games(client.gamesIds()) {
    name = className = "GameSelectorMc";
    // The game last played is chosen, on its page; a game no longer listed leaves the first.
    if (!games.selectGame(client.playerSettings().lastGame)) {
        games.initGamesPage(1, true);
    }
    showTiles();
    markSelection();

    // These callbacks capture the page. showCredits is a single slot on the client that the gamble
    // page fills as well, so each page sets its own when it is made.
    client.showCredits = [this] { showCredits(); };
    client.showCurrency = [this] { showCurrency(); };
    showCredits();
    showCurrency();

    client.soundManager().setMusicDuckedBy({"SoundPackBought", "SoundTicketReady"});
    client.syncTimer().onTick = [this] { onTick(); };
    // A change of the offline reason redraws the button at once instead of waiting for the next
    // tick.
    client.syncTimer().onOfflineChange = [this] { onTick(); };
    touchFeeds("button_bonus_mc", cardsBonusCode);
    // Gives the ticket button its right face now, before the timer first ticks.
    onTick();
    touchFeeds("allin_mc", allInCode);

    showFirstDepositBanner();
    client.terminal().firstDepositChanged = [this] { firstDepositChanged(); };
    client.showPrices = [this] { showPacks(); };

    touchFeeds("button_left_mc", previousPageCode);
    touchFeeds("button_right_mc", nextPageCode);
    // The flag is read at the touch, not here, so one button both opens and closes the panel.
    onTouch("button_buy_mc", [this] { feed(paymentsOpen ? closePaymentsCode : paymentsCode); });
    touchFeeds("payments_mc.button_mc", closePaymentsCode);
    for (int pack = 0; pack < 2 * packsPerRow; ++pack) {
        touchFeeds("payments_mc.button" + std::to_string(pack) + "_mc", codeForPack(pack));
    }
    // The question's buttons answer directly; only a yes turns into a code, in answerAllIn.
    onTouch("allin_confirm_mc.yes_btn", [this] { answerAllIn(true); });
    onTouch("allin_confirm_mc.no_btn", [this] { answerAllIn(false); });
    installInput();
    // Also sets the starting state: panel hidden, buy button at frame 1 and lobbyMask in force.
    hidePayments();
}

GameSelectorMc::~GameSelectorMc() = default;

// The pop-up on show, or the games.
std::string GameSelectorMc::stateName() const {
    return isAllInAsked()                  ? "all-in-question"
           : paymentsOpen                  ? "payments"
           : part("first_deposit_mc").visible ? "banner"
                                              : "games";
}

// --- Input ---------------------------------------------------------------------

void GameSelectorMc::onInput(int code) {
    if (paymentsOpen) {
        onPaymentsInput(code);
    } else {
        onLobbyInput(code);
    }
}

void GameSelectorMc::onPaymentsInput(int code) {
    if (code == closePaymentsCode) {
        hidePayments();
        return;
    }
    const int pack = packForCode(code);
    // Codes that belong to no pack give -1 and do nothing. The panel stays open when a purchase
    // starts.
    if (pack >= 0) {
        client().initPurchase(pack);
    }
}

void GameSelectorMc::onLobbyInput(int code) {
    switch (code) {
        case cardsBonusCode: client().initCardsBonus(); break;
        case previousGameCode: move(&GamesSelection::previousGame); break;
        case previousPageCode:
            // With all the games on one page there is no page to turn, so the page arrows step
            // through the games instead.
            move(games.allOnOnePage() ? &GamesSelection::previousGame : &GamesSelection::previousPage);
            break;
        case allInCode: allIn(); break;
        case nextPageCode: move(games.allOnOnePage() ? &GamesSelection::nextGame : &GamesSelection::nextPage); break;
        case nextGameCode: move(&GamesSelection::nextGame); break;
        case openGameCode: openSelectedGame(); break;
        // The buy button, the B key and the banner all arrive here, so this one test keeps the
        // panel shut for each of them when there is no store.
        case paymentsCode: client().hasStore() ? showPayments() : client().showMessage(GameClient::noStoreMessage); break;
        default: break;
    }
}

// The stake is whole credits: a balance below one credit has nothing to stake.
bool GameSelectorMc::canGoAllIn() const {
    const Terminal& account = client().terminal();
    return account.credits() >= account.denomination;
}

void GameSelectorMc::allIn() {
    // Tested again although the button is hidden below one credit, since the code can also come
    // from the question. The division drops what is left over: 1234 money units at denomination 10
    // stake 123 credits, and 4 units stay out of the gamble.
    if (canGoAllIn()) {
        const Terminal& account = client().terminal();
        client().initGambleBonus(account.credits() / account.denomination, GambleBonus::mainPage);
    }
}

// The All In key asks first: it stakes the whole balance.
void GameSelectorMc::askAllIn() {
    if (paymentsOpen || client().terminal().credits() <= 0) {
        return;
    }
    Terminal& account = client().terminal();
    setText("allin_confirm_mc.allin_txt", "Stake your whole balance of " +
                                              balanceText(account.credits(), account.denomination, UnitCase::lower) +
                                              " on the colour or suit of one card?");
    show("allin_confirm_mc", true);
}

// The clip's visibility is the state itself; there is no flag beside it to keep in step.
bool GameSelectorMc::isAllInAsked() const { return part("allin_confirm_mc").visible; }

void GameSelectorMc::answerAllIn(bool stake) {
    // The question goes first, then a yes takes the same path as the All-In button: feed, onInput,
    // allIn.
    show("allin_confirm_mc", false);
    if (stake) {
        feed(allInCode);
    }
}

void GameSelectorMc::openSelectedGame() {
    const std::vector<int>& ids = client().gamesIds();
    // The selected id is looked up in the client's list first; if it is not there, nothing opens.
    if (std::find(ids.begin(), ids.end(), games.currentGame()) != ids.end()) {
        client().initGame(games.currentGame());
    }
}

// --- Keys ----------------------------------------------------------------------

bool GameSelectorMc::handleKey(const KeyEvent& event) {
    // The order matters: the question takes the key before anything else. The banner comes next,
    // and a key it does not use up goes on to the panel or the lobby.
    if (isAllInAsked()) {
        return allInKey(event);
    }
    if (part("first_deposit_mc").visible && bannerKey(event)) {
        return true;
    }
    return paymentsOpen ? paymentsKey(event) : lobbyKey(event);
}

bool GameSelectorMc::allInKey(const KeyEvent& event) {
    // A repeat does not count as yes, so a key still held down from before cannot stake the
    // balance. It is swallowed all the same.
    if (!event.repeat && (event.key == Key::enter || event.key == Key::space)) {
        answerAllIn(true);
    } else if (event.key == Key::escape) {
        answerAllIn(false);
    }
    return true;  // the lobby under the question takes no key
}

// Return takes the banner's offer, Escape closes it, and any other key
// closes it on its way to the lobby.
bool GameSelectorMc::bannerKey(const KeyEvent& event) {
    show("first_deposit_mc", false);
    if (event.key == Key::enter || event.key == Key::space) {
        feed(paymentsCode);
        return true;
    }
    return event.key == Key::escape;
}

bool GameSelectorMc::paymentsKey(const KeyEvent& event) {
    if (event.repeat) {
        return false;
    }
    // B opens the panel from the lobby and closes it from here; ignoring repeats keeps a held B
    // from flipping it back and forth.
    if (event.key == Key::escape || event.key == Key::b) {
        feed(closePaymentsCode);
        return true;
    }
    if (const int code = packKeyCode(event.key); code >= 0) {
        feed(code);
        return true;
    }
    return false;
}

bool GameSelectorMc::lobbyKey(const KeyEvent& event) {
    const Key key = event.key;
    // The arrows come before the repeat test, so holding one keeps moving the selection, while the
    // keys below it act once per press.
    if (key == Key::left || key == Key::right) {
        feed(key == Key::left ? previousGameCode : nextGameCode);
    } else if (key == Key::up || key == Key::down) {
        // A row holds three tiles, so a move by one row is three single steps, each through the
        // same code as Left or Right.
        for (int step = 0; step < tilesPerColumnStep; ++step) {
            feed(key == Key::up ? previousGameCode : nextGameCode);
        }
    } else if (event.repeat) {
        return false;
    } else if (key == Key::enter || key == Key::space) {
        feed(openGameCode);
    } else if (key == Key::c) {
        feed(cardsBonusCode);
    } else if (key == Key::b) {
        feed(paymentsCode);
    } else if (key == Key::a) {
        // Asks instead of feeding allInCode, which would open the gamble with the whole balance at
        // once.
        askAllIn();
    } else {
        return false;
    }
    return true;
}

// --- Tiles ---------------------------------------------------------------------

void GameSelectorMc::initGamesPage(int page, bool selectFirst) {
    games.initGamesPage(page, selectFirst);
    showTiles();
    markSelection();
}

void GameSelectorMc::move(void (GamesSelection::*step)()) {
    // The page is read before the step, because showSelectionFrom has to compare the old page with
    // the new one.
    const int shownPage = games.currentPage();
    (games.*step)();
    showSelectionFrom(shownPage);
}

// Selects the game and then opens it by code, as the Return key does. False means selectGame
// refused the id. True means it was selected, not that it opened: with the payments panel open,
// code 7 belongs to no pack and does nothing.
bool GameSelectorMc::openGame(int id) {
    const int shownPage = games.currentPage();
    if (!games.selectGame(id)) {
        return false;
    }
    showSelectionFrom(shownPage);
    feed(openGameCode);
    return true;
}

// The tiles are made again only when the selection left the page on show.
void GameSelectorMc::showSelectionFrom(int shownPage) {
    if (shownPage != games.currentPage()) {
        showTiles();
    }
    markSelection();
}

// Replaces all the tiles with new ones for the current page. A new tile is not marked as selected,
// so the callers run markSelection afterwards.
void GameSelectorMc::showTiles() {
    auto& frame = dynamic_cast<Container&>(part("buttons_frame_mc"));
    for (int place = 0; place < gamesPerPage; ++place) {
        auto& tile = tiles[static_cast<std::size_t>(place)];
        // Empty on the first call; later the old tile must leave the frame before its pointer is
        // overwritten, or it would stay on show under the new one.
        if (tile) {
            frame.removeChild(tile.get());
        }
        const GamesSelection::Tile& shown = games.tiles()[static_cast<std::size_t>(place)];
        tile = client().catalogue().createAs<GameSelectorBtn>("GameSelectorBtn");
        tile->name = "tile" + std::to_string(place) + "_mc";
        tile->setGame(shown.gameId, shown.comingSoon);
        // Places count along the rows: place 4 is column 1 of row 1, at x 240 and y 182.
        tile->x = tileStepX * (place % tilesPerRow);
        tile->y = tileStepY * (place / tilesPerRow);
        frame.addChild(tile);
        if (!shown.comingSoon) {
            // The id is copied because shown refers into the selection, which changes with the
            // page while the handler lives on. Touching a tile opens its game directly and does
            // not move the selection.
            const int gameId = shown.gameId;
            onTouch("buttons_frame_mc." + tile->name, [this, gameId] {
                playSound(buttonSound);
                client().initGame(gameId);
            });
        }
    }
}

void GameSelectorMc::markSelection() {
    for (int place = 0; place < gamesPerPage; ++place) {
        if (auto& tile = tiles[static_cast<std::size_t>(place)]) {
            // currentSelect is a place on the page, not a game id. The tile's frame is what
            // switches its rim and glow.
            tile->gotoAndStop(place == games.currentSelect() ? GameSelectorBtn::selectedFrame
                                                             : GameSelectorBtn::normalFrame);
        }
    }
}

// --- Balance, clock and payments -----------------------------------------------

void GameSelectorMc::showCredits() {
    const Terminal& account = client().terminal();
    setText("balance_txt", balanceAmount(account.credits(), account.denomination));
    showCurrency();
}

// The balance's unit: credits, the word every amount of the game goes by.
void GameSelectorMc::showCurrency() {
    const Terminal& account = client().terminal();
    // The word is singular only for exactly one credit; any other balance passes 0 and gets the
    // plural.
    setText("currency_txt", creditsWord(account.credits() == account.denomination ? 1 : 0));
}

// Called from onTick and hidePayments but not from showCredits, so a changed balance shows or
// hides the button at the next tick.
void GameSelectorMc::showAllIn() { show("allin_mc", !paymentsOpen && canGoAllIn()); }

// Redraws what depends on the clock, at each tick, on a change of the offline reason and once from
// the constructor. It can also change the account: refreshFreeTicket stores a new period start
// when none is set.
void GameSelectorMc::onTick() {
    showAllIn();
    const FreeTicketState ticket = refreshFreeTicket(client().syncTimer().time(),
                                                     client().terminal(), client().bonusInterval());
    MovieClip& face = clip("bonus_btn_mc");
    // The ticket's becoming ready is news; a ticket already ready when the lobby opens is not.
    if (ticket.countdown == FreeTicketState::ready && ticketCountdown > 0) {
        playSound("SoundTicketReady");
    }
    ticketCountdown = ticket.countdown;
    const SyncTimer::Offline offline = client().syncTimer().offline();
    // The reason shows only while there is no countdown. Once one is known, the button goes on
    // counting even if the time service is offline.
    if (ticket.countdown == FreeTicketState::notYet && offline != SyncTimer::Offline::none) {
        face.gotoAndStop(faceOffline);
        setText("bonus_btn_mc.reason_txt", offlineReasonText(offline));
    } else if (ticket.countdown == FreeTicketState::notYet) {
        face.gotoAndStop(faceWaiting);
    } else if (ticket.countdown == FreeTicketState::ready) {
        face.gotoAndStop(faceReady);
    } else {
        face.gotoAndStop(faceCounting);
        setText("bonus_btn_mc.time_txt", Common::secToString(ticket.countdown));
    }
}

// Offered only where a store could sell the doubled pack.
void GameSelectorMc::showFirstDepositBanner() {
    const bool visible = client().gameFirstStart && client().terminal().firstDeposit() != 1 && client().hasStore();
    // Cleared whether or not the banner shows, so returning to the lobby does not bring it up
    // again.
    client().gameFirstStart = false;
    show("first_deposit_mc", visible);
    onTouch("first_deposit_mc.area_mc", [this] {
        hideFirstDepositBanner();
        feed(paymentsCode);
    });
    onTouch("first_deposit_mc.close_mc", [this] { hideFirstDepositBanner(); });
    // A touch beside the panel or the banner closes it, as the buy button and
    // the banner's close do.
    onTouch("modal_dim_mc", [this] {
        // The dim serves both pop-ups, so the touch has to find out which one is open; the panel
        // goes first.
        if (paymentsOpen) {
            feed(closePaymentsCode);
        } else {
            hideFirstDepositBanner();
        }
    });
    showModalDim();
}

void GameSelectorMc::hideFirstDepositBanner() {
    show("first_deposit_mc", false);
    showModalDim();
}

// Derived from both pop-ups, so it must be called after either of them opens or closes.
void GameSelectorMc::showModalDim() { show("modal_dim_mc", paymentsOpen || part("first_deposit_mc").visible); }

// The offer is over once the first pack is bought: the banner goes too.
void GameSelectorMc::firstDepositChanged() {
    showPacks();
    if (client().terminal().firstDeposit() == 1) {
        hideFirstDepositBanner();
    }
}

// Each pack with its price, and while the first pack is doubled the bonus it
// brings; the panel's foot says what credits are once the offer is over.
void GameSelectorMc::showPacks() {
    const bool doubled = client().terminal().firstDeposit() != 1;
    const auto& credits = client().purchaseCredits();
    for (int pack = 0; pack < 2 * packsPerRow; ++pack) {
        const std::string tile = "payments_mc.button" + std::to_string(pack) + "_mc.";
        const std::string price = client().price(pack);
        // A pack without a price text hides its whole price tag instead of showing an empty one.
        show(tile + "price_mc", !price.empty());
        setText(tile + "price_mc.price_txt", price);
        // The pack number is an index into the purchase ids, and the id is the key to its credits.
        // The bound is checked first because the panel has eight places and the list may be
        // shorter.
        const auto found = pack < static_cast<int>(client().purchaseIDs().size())
                               ? credits.find(client().purchaseIDs()[static_cast<std::size_t>(pack)])
                               : credits.end();
        if (found == credits.end()) {
            // The credits and caption of such a place stay as they were; only its price has been
            // set.
            continue;
        }
        setText(tile + "credits_txt", creditsAmount(found->second));
        TextField& caption = text(tile + "caption_txt");
        // The bonus equals the pack's own credits: a pack of 500 reads as 500 with a bonus of 500
        // more.
        caption.setText(doubled ? tr("+ %s BONUS", creditsAmount(found->second)) : tr("CREDITS"));
        caption.setColor(doubled ? goldText : creamText);
    }
    show("payments_mc.first_deposit_mc", doubled);
    show("payments_mc.note_txt", !doubled);
}

void GameSelectorMc::showPayments() {
    // Set before showModalDim, which reads it. From here on onInput takes codes as pack codes, so
    // the mask has to change in the same call.
    paymentsOpen = true;
    clip("button_buy_mc").gotoAndStop(2);
    show("payments_mc", true);
    showPacks();
    show("allin_mc", false);
    setMask(paymentsMask);
    showModalDim();
}

void GameSelectorMc::hidePayments() {
    // Cleared first, since showAllIn and showModalDim both read it; with the flag still set the
    // All-In button would stay hidden and the dim would stay up.
    paymentsOpen = false;
    clip("button_buy_mc").gotoAndStop(1);
    show("payments_mc", false);
    showAllIn();
    setMask(lobbyMask);
    showModalDim();
}

}  // namespace qs
