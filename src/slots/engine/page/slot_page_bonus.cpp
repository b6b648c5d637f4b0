/*
 * Runs the page through an award of free games and through the info pages. An award goes from
 * showBonusWin by timer to waitBonus, and startBonus then begins the spins; at the end endBonus
 * shows the total and hideBonus offers the win. The info pages slide in one at a time, and
 * infoPageNum holds both how many have been opened and the index of the next. Both parts use
 * busyStatus and a named blocking during their timed steps and release the blocking when the step
 * is done.
 */
#include "slots/engine/page/slot_page.h"

#include "client/game_client.h"
#include "runtime/asset_catalogue.h"
#include "slots/engine/math/pay_table_page.h"
#include "slots/engine/math/slot_round.h"
#include "slots/engine/page/art/history_page_art.h"

#include <cmath>

namespace qs {

// --- Free games ---------------------------------------------------------------------

void SlotPage::showFreeGamesBanner(bool shown) {
    DisplayObject& banner = part("red_bonus_message_mc");
    banner.visible = shown;
    // The banner takes the title's place while free games are awarded.
    show("title_mc", !shown);
}

// The large message (won, or won again during free games), the banner and
// the free-games prompt.
void SlotPage::showAwardMessage() {
    show("main_bonus_message_mc", true);
    showFreeGamesBanner(true);
    // A total above one award's worth means free games were won again. With 15 games in the
    // tables, a total of 15 shows the first message and 30 shows the other.
    showAwardMessageFrame(game.freeGames > tables.freeGames ? moreFreeGamesMessage : freeGamesWonMessage);
    showMessageFrame(freeGamesPromptFrame);
}

void SlotPage::showBonusWin() {
    setGameStatus(busyStatus);
    block(timerNames.bonus, true);
    showAwardMessage();
    // The inner clip is held on its first frame during the wait; waitBonus sets it playing.
    clip("message_mc.message_mc").gotoAndStop(1);
    // Sounds are cleared before the new one starts; the other way round the start sound would be
    // cut off as well.
    removeAllSounds();
    playSound("Sound" + presentation.bonusStartSound);
    after(timerNames.waitBonus, presentation.waitShowBonusTimeout, [this] { waitBonus(); });
}

// Autoplay is set aside, not ended: its marker and the ignored blocking stay.
void SlotPage::waitBonus() {
    // The autoplay flag is kept in tmpAutoPlay so that startBonus can put it back. It is cleared
    // before the new status is set, because freeGamesWonStatus accepts all 20 input codes and
    // autoplay only the start button.
    tmpAutoPlay = autoPlay;
    autoPlay = false;
    block(timerNames.bonus, false);
    clip("message_mc.message_mc").gotoAndPlay("f1");
    setGameStatus(freeGamesWonStatus);
}

void SlotPage::startBonus() {
    autoPlay = tmpAutoPlay;
    setGameStatus(busyStatus);
    if (autoPlay) {
        // Applied after busyStatus, whose own mask accepts nothing, so that the start button can
        // still end a resumed autoplay.
        applyMask(autoPlayMask());
    }
    show("main_bonus_message_mc", false);
    startScrolling();
}

void SlotPage::endBonus() {
    block(timerNames.bonus, true);
    // The SlotRound is made for this one call; what lasts is in game and account. The free games
    // are closed before paid() is read for the text and the celebration.
    SlotRound(math, game, account).endFreeGames();
    setGameStatus(busyStatus);
    showFreeGamesBanner(false);
    show("main_bonus_message_mc", true);
    showAwardMessageFrame(freeGamesOverMessage);
    setText("main_bonus_message_mc.message_mc.win_txt", std::to_string(game.paid()));
    setMessageText("");
    removeAllSounds();
    playSound("Sound" + presentation.bonusEndSound);
    celebrate(game.paid(), presentation.waitHideBonusTimeout);
    after(timerNames.waitBonus, presentation.waitHideBonusTimeout, [this] { hideBonus(); });
}

void SlotPage::hideBonus() {
    block(timerNames.bonus, false);
    show("main_bonus_message_mc", false);
    // The player gets the choice to take or gamble only after the total has been shown for its
    // full time.
    offerTakeOrGamble();
}

// --- Info pages ----------------------------------------------------------------------

int SlotPage::infoPageCount() const { return static_cast<int>(presentation.infoPagesClass.size()) + 1; }

// The game's own pages, then the history of its rounds.
std::shared_ptr<MovieClip> SlotPage::makeInfoPage(int index) {
    // The history has the last index. With three page classes the count is 4: indexes 0 to 2 are
    // the game's pages and 3 is the history.
    const bool history = index == infoPageCount() - 1;
    auto page = history ? HistoryPageArt::make(client().catalogue(), presentation.slotClass, presentation.slotHeight,
                                               client().terminal().history.of(tables.gameId))
                        : client().catalogue().createAs<MovieClip>(presentation.infoPagesClass.at(index));
    // The first page is the pay table, filled with the present bet.
    if (index == 0) {
        initPayTable(*page);
    }
    if (auto* prompt = page->findAs<TextField>("next_txt")) {
        const char* back = client().hasKeyboard() ? "PRESS INFO OR ESCAPE TO RETURN TO THE GAME"
                                                  : "PRESS INFO TO RETURN TO THE GAME";
        prompt->setText(history ? back : "PRESS INFO FOR THE NEXT PAGE");
    }
    return page;
}

void SlotPage::removeInfoPages() {
    // Goes over the addresses of the two members, so that reset() empties the members themselves
    // and not copies. A page without a parent is just dropped.
    for (std::shared_ptr<MovieClip>* page : {&prevInfoPage, &currentInfoPage}) {
        if (*page) {
            if (Container* layer = (*page)->parent()) {
                layer->removeChild(page->get());
            }
            page->reset();
        }
    }
}

void SlotPage::initInfoPage() {
    setGameStatus(busyStatus);
    block(SlotPageNames::showPayTable, true);
    removeAllSounds();
    playSound("SoundInfo");
    removeInfoPages();
    auto& layer = partAs<Container>("pay_table_layer_mc");
    // The page before is built again and put in the layer first, so that the new one slides in
    // over a page and not over the bare game. The first page has none before it.
    if (infoPageNum != 0) {
        prevInfoPage = makeInfoPage(infoPageNum - 1);
        layer.addChild(prevInfoPage);
    }
    currentInfoPage = makeInfoPage(infoPageNum);
    currentInfoPage->y = -Page::designHeight;
    layer.addChild(currentInfoPage);
    // From here on infoPageNum is one past the page being shown, which is what initNextInfoPage
    // compares with the count.
    ++infoPageNum;
    infoPageAnimationCurrentFrame = 0;
    every(timerNames.infoPageAnimation, 20, [this] { infoPageAppearanceAnimation(); });
}

void SlotPage::infoPageAppearanceAnimation() {
    const int total = presentation.infoPageAnimationTotalFrames;
    if (infoPageAnimationCurrentFrame < total) {
        ++infoPageAnimationCurrentFrame;
        // With a total of 10 the page stands nine tenths of the height above its place after the
        // first tick and in place after the tenth; the next tick finishes. A total of 0 skips this
        // branch, so there is no division by zero.
        currentInfoPage->y = -std::round(Page::designHeight * (total - infoPageAnimationCurrentFrame) / total);
        return;
    }
    currentInfoPage->y = 0;
    cancelInterval(timerNames.infoPageAnimation);
    infoPageAnimationCurrentFrame = 0;
    setGameStatus(infoPageStatus);
    block(SlotPageNames::showPayTable, false);
}

void SlotPage::initNextInfoPage() {
    // With four pages infoPageNum is 4 once the last is open, so the next request closes the
    // pages.
    if (infoPageNum == infoPageCount()) {
        closeInfoPages();
        return;
    }
    initInfoPage();
}

void SlotPage::closeInfoPages() {
    // Back to 0, so that the next opening starts at the pay table again.
    infoPageNum = 0;
    removeInfoPages();
    setGameStatus(idleStatus);
}

void SlotPage::initPayTable(MovieClip& page) {
    for (const PayTableField& field : payTableFields(tables, game.betPerLine, game.lines)) {
        partIn<TextField>(&page, field.name).setText(std::to_string(field.value));
    }
}

}  // namespace qs
