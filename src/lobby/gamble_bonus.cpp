/*
 * Runs the card gamble as a small state machine: gameStatus 0 takes a bet or a collect, and any
 * other value leaves the mask empty and makes onInput drop what arrives. Buttons and keys both
 * become codes through feed, and onInput sends a code on to select or takeGambleWin. select
 * settles the bet in the account before it shows the result, then a timer leads back to showGamble
 * with the new stake or, after a loss, to closeGamble. The steps share the stake, kept in credits.
 */
#include "lobby/gamble_bonus.h"

#include <array>
#include <string>

#include "account/gamble_bonus_properties.h"
#include "client/money_text.h"
#include "client/game_client.h"

namespace qs {

namespace {

constexpr std::array<const char*, 2> colourNames{"red", "black"};
// The order is that of GambleBet's suit numbers, which index this array, and each name is the
// middle of a select_..._mc clip name.
constexpr std::array<const char*, 4> suitNames{"diamonds", "hearts", "clubs", "spades"};
// The faces follow the back, so card 0..3 shows at frame card + 2.
constexpr int cardBackFrame = 1;

// An empty mask, in force while a card or a count-up is on show.
const LobbyPage::Mask busyMask{};

// Names of the page's timers and blockings. "Gable" is the established
// spelling of two of them, which dumps and scripts read: keep it.
constexpr const char* showAllInTimer = "GambleBonusShowAllIn";  // a repeating timer and a blocking
constexpr const char* selectCardBlocking = "GambleBonusSelectCard";
constexpr const char* continueGambleTimer = "GableBonusContinueGamble";
constexpr const char* takeWinTimer = "GambleBonusTakeWin";  // a repeating timer and a blocking
constexpr const char* closeTimer = "GableBonusClose";

// The page's input codes, fed by its on-screen buttons.
enum GambleCode : int {
    diamondsCode = 0,
    heartsCode = 1,
    redCode = 2,
    blackCode = 6,
    collectCode = 7,
    spadesCode = 8,
    clubsCode = 9,
};

const LobbyPage::Mask choiceMask =
    LobbyPage::maskOf({diamondsCode, heartsCode, redCode, blackCode, collectCode, spadesCode, clubsCode});

// The bet each code places; collect and unknown codes place none.
std::optional<GambleBet> betForCode(int code) {
    // The codes do not run in suit order: spadesCode is 8 but suit 3, and clubsCode is 9 but suit
    // 2. Going by the names here keeps buttons, keys and bets in step.
    switch (code) {
        case diamondsCode: return GambleBet::onSuit(0);
        case heartsCode: return GambleBet::onSuit(1);
        case redCode: return GambleBet::onColour(0);
        case blackCode: return GambleBet::onColour(1);
        case spadesCode: return GambleBet::onSuit(3);
        case clubsCode: return GambleBet::onSuit(2);
        default: return std::nullopt;
    }
}

// The code each key feeds.
constexpr std::array<std::pair<Key, int>, 9> keyCodes{{{Key::r, redCode},
                                                       {Key::b, blackCode},
                                                       {Key::digit1, diamondsCode},
                                                       {Key::digit2, heartsCode},
                                                       {Key::digit3, clubsCode},
                                                       {Key::digit4, spadesCode},
                                                       {Key::enter, collectCode},
                                                       {Key::space, collectCode},
                                                       {Key::escape, collectCode}}};

}  // namespace

// Looks the key up in keyCodes and feeds its code. A repeat from a held key is reported as handled
// but not fed, so holding Return cannot collect again and holding a bet key cannot place a second
// bet.
bool GambleBonus::handleKey(const KeyEvent& event) {
    for (const auto& [key, code] : keyCodes) {
        if (event.key == key) {
            if (!event.repeat) {
                feed(code);
            }
            return true;
        }
    }
    return false;
}

GambleBonus::GambleBonus(GameClient& client, Money win, int fromPage)
    : LobbyPage(client, "GambleBonusArt"),
      game(client.terminal().gambleBonusProperties),
      stake(win),
      openedFrom(fromPage) {
    name = className = "GambleBonus";
    // The callback captures this page and takes the place of the one the lobby sets on the same
    // client member.
    client.showCredits = [this] { showCredits(); };
    showCredits();
    installInput();
    const std::array<std::pair<const char*, int>, 7> buttons{{{"diamonds_btn", diamondsCode},
                                                              {"hearts_btn", heartsCode},
                                                              {"red_btn", redCode},
                                                              {"black_btn", blackCode},
                                                              {"collect_btn", collectCode},
                                                              {"spades_btn", spadesCode},
                                                              {"clubs_btn", clubsCode}}};
    for (const auto& [button, code] : buttons) {
        touchFeeds(button, code);
    }
    // A stake from All In is first counted up from the balance; one from the cards bonus goes
    // straight to the offer.
    if (openedFrom == mainPage) {
        showAllIn();
    } else {
        showGamble();
    }
}

// --- Status and texts -----------------------------------------------------------

namespace {
Message offerPrompt() { return tr("PICK A COLOUR TO DOUBLE THE STAKE, A SUIT TO QUADRUPLE IT, OR COLLECT"); }
}  // namespace

// Status and mask change together here, so input is open exactly when stateName says "offer".
void GambleBonus::setStatus(int status) {
    gameStatus = status;
    setMask(status == 0 ? choiceMask : busyMask);
}

// Only the pointer is kept, so the text must outlive the page; the callers pass literals.
void GambleBonus::setBusy(const char* doing) {
    busyWith = doing;
    setStatus(-1);
}

void GambleBonus::onInput(int code) {
    if (gameStatus != 0) {
        return;
    }
    if (code == collectCode) {
        takeGambleWin();
    } else if (auto bet = betForCode(code)) {
        select(*bet);
    }
}

void GambleBonus::showCredits() { setText("balance_txt", balanceShown(stake)); }

// The two wins are whole new stakes, not gains, as in decideGamble: a stake of 50 shows 50, 100
// and 200.
void GambleBonus::showAmounts(Money amount) {
    setText("gamble_amount_txt", creditsAmount(amount));
    setText("double_win_txt", creditsAmount(amount * 2));
    setText("quadruple_win_txt", creditsAmount(amount * 4));
}

void GambleBonus::clearTable() {
    clip("card_mc").gotoAndStop(cardBackFrame);
    show("result_mc", false);
    for (const char* colour : colourNames) {
        show(std::string("select_") + colour + "_mc", false);
    }
    for (const char* suit : suitNames) {
        show(std::string("select_") + suit + "_mc", false);
    }
}

// The icons have no back frame, so card 0..3 is at frame card + 1, one less than on card_mc. Icon
// 0 is the newest card.
void GambleBonus::showHistory() {
    for (std::size_t icon = 0; icon < game.gambleIcons.size(); ++icon) {
        clip("card_icon_" + std::to_string(icon)).gotoAndStop(game.gambleIcons[icon] + 1);
    }
}

// --- All In ---------------------------------------------------------------------

void GambleBonus::showAllIn() {
    setBusy("pouring");
    clearTable();
    setText("gamble_amount_txt", "");
    setText("double_win_txt", "");
    setText("quadruple_win_txt", "");
    showHistory();
    setText("prompt_txt", tr("YOUR BALANCE GOES ON THE TABLE"));
    // The first callback draws the running amounts. The second settles them on the full stake and
    // only then sets status 0, so no bet can be placed on a half-poured stake.
    countUp(
        showAllInTimer, stake, CountUp::defaultVolume,
        [this](Money collected, Money) {
            setText("balance_txt", balanceShown(collected));
            showAmounts(collected);
        },
        [this] {
            showCredits();
            showAmounts(stake);
            setText("prompt_txt", offerPrompt());
            loopSound("SoundDrumroll");
            setStatus(0);
        });
}

// --- Gambling -------------------------------------------------------------------

void GambleBonus::showGamble() {
    // Input stays shut while the table is redrawn and opens with the last line. A won gamble comes
    // back here too, with its larger stake already in place.
    setStatus(-1);
    removeAllSounds();
    clearTable();
    showAmounts(stake);
    showHistory();
    setText("prompt_txt", offerPrompt());
    loopSound("SoundDrumroll");
    setStatus(0);
}

void GambleBonus::select(const GambleBet& bet) {
    // The test comes before setBusy, so a refused bet leaves the offer, its sound and the stake as
    // they were. The balance is in money units and the stake in credits, hence the denomination.
    if (!gambleWinFits(client().terminal().credits(), stake, client().terminal().denomination, bet)) {
        client().showMessage(balanceFullMessage);
        return;
    }
    setBusy("card");
    // Held until continueGambleResult lifts it, after the result has been on show.
    block(selectCardBlocking, true);
    removeAllSounds();
    clearTable();
    show(std::string("select_") + (bet.isSuit() ? suitNames.at(static_cast<std::size_t>(bet.suit))
                                                : colourNames.at(static_cast<std::size_t>(bet.colour))) + "_mc",
         true);

    // The account is read before anything changes, and the win and the card are settled in this
    // one call; what follows only applies and shows them.
    const GambleOutcome outcome = decideGamble(stake, accountReading(), bet, client().random());
    clip("card_mc").gotoAndStop(outcome.card + 2);
    stake = outcome.win;
    // The money moves now, not after the wait, so the timer below decides only which view comes
    // next.
    client().terminal().apply(outcome.change);

    showCredits();
    showAmounts(stake);
    // Shifts from the old end, so each slot is copied before it is overwritten and the oldest card
    // drops out: 3, 1, 0 with a new card 2 becomes 2, 3, 1. The list must not be empty, as its
    // size is unsigned.
    for (std::size_t icon = game.gambleIcons.size() - 1; icon > 0; --icon) {
        game.gambleIcons[icon] = game.gambleIcons[icon - 1];
    }
    game.gambleIcons[0] = outcome.card;
    showHistory();
    showResult(outcome);
    if (outcome.won) {
        playSound("SoundGambleWin1");
    }
    after(continueGambleTimer, waitContinueGambleTimeout, [this] { continueGambleResult(); });
}

// The All-In streak counts only the gambles of a stake that came from All In.
GambleAccount GambleBonus::accountReading() const {
    const Terminal& account = client().terminal();
    // Without a counter decideGamble leaves the streak in the account untouched, so gambles of a
    // cards bonus win neither lengthen nor reset it.
    return {.bank = account.bank(),
            .percentage = account.percentage,
            .denomination = account.denomination,
            .allinCounter = openedFrom == mainPage ? std::optional(account.allinCounter()) : std::nullopt};
}

// The ribbon over the card and the line below say what the card decided.
void GambleBonus::showResult(const GambleOutcome& outcome) {
    // Must come after clearTable, which hides this ribbon.
    MovieClip& ribbon = clip("result_mc");
    ribbon.gotoAndStop(outcome.won ? 1 : 2);
    ribbon.visible = true;
    setText("result_mc.result_txt", outcome.won ? tr("YOU WIN!") : tr("NO LUCK"));
    setText("prompt_txt", outcome.won ? tr("RIGHT GUESS: THE STAKE IS NOW %s", creditsText(outcome.win))
                                      : tr("WRONG GUESS: THE STAKE IS LOST"));
}

void GambleBonus::continueGambleResult() {
    block(selectCardBlocking, false);
    // A won gamble at least doubles the stake, so 0 here means it was lost and there is nothing
    // left to offer.
    if (stake == 0) {
        closeGamble();
    } else {
        showGamble();
    }
}

// --- Collecting -----------------------------------------------------------------

void GambleBonus::takeGambleWin() {
    // No money is applied here: the stake has been part of the balance all along, and collecting
    // only shows it going back.
    setBusy("collecting");
    removeAllSounds();
    setText("prompt_txt", tr("THE STAKE GOES INTO YOUR BALANCE"));
    countIntoBalance(takeWinTimer, stake, "gamble_amount_txt", [this] {
        // Cleared only after the count, which needs the amount, and before showCredits, which
        // works out the shown balance from it.
        stake = 0;
        showCredits();
        after(closeTimer, waitCloseGambleTimeout, [this] { closeGamble(); });
    });
}

void GambleBonus::closeGamble() {
    if (openedFrom == cardsBonusPage) {
        client().initCardsBonus();
    } else {
        client().initGameSelector();
    }
}

}  // namespace qs
