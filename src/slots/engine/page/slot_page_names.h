#pragma once

#include "client/input_interface.h"
#include "client/panel_codes.h"

#include <array>
#include <string>

namespace qs {

// The named timers and blockings of one slot page: the game word followed by
// the step ("OndaviraScrolling", "OndaviraTakeWin"). Shared names are fixed.
struct SlotPageNames {
    explicit SlotPageNames(const std::string& gameWord)
        : scrolling(gameWord + "Scrolling"),
          runScrolling(gameWord + "RunScrolling"),
          endScrolling(gameWord + "EndScrolling"),
          showWin(gameWord + "ShowWin"),
          winAnimation(gameWord + "WinAnimation"),
          takeWin(gameWord + "TakeWin"),
          showGamble(gameWord + "ShowGamble"),
          showGambleAnimation(gameWord + "ShowGambleAnimation"),
          selectCard(gameWord + "SelectCard"),
          continueGamble(gameWord + "ContinueGamble"),
          bonus(gameWord + "Bonus"),
          waitBonus(gameWord + "WaitBonus"),
          beginAutoPlay(gameWord + "BeginAutoPlay"),
          infoPageAnimation(gameWord + "InfoPageAnimation") {}

    static constexpr const char* click = InputInterface::clickBlocking;
    static constexpr const char* showPayTable = "showPayTable";

    std::string scrolling;
    std::string runScrolling;
    std::string endScrolling;
    std::string showWin;
    std::string winAnimation;
    std::string takeWin;
    std::string showGamble;
    std::string showGambleAnimation;
    std::string selectCard;
    std::string continueGamble;
    std::string bonus;
    std::string waitBonus;
    std::string beginAutoPlay;
    std::string infoPageAnimation;
};

// The 20 input codes a status accepts (1 accepted).
using InputMask = InputInterface::Mask;

// Page statuses of a slot game.
enum SlotStatus : int {
    busyStatus = -1,
    idleStatus = 0,
    winPendingStatus = 1,
    freeGamesWonStatus = 2,
    gambleStatus = 3,
    infoPageStatus = 4,
};

// Frames of the message area message_mc.
enum MessageFrame : int {
    messageLineFrame = 1,          // the line of text in message_txt
    idlePromptFrame = 2,
    noCreditsPromptFrame = 3,      // idle with no credits at all
    takeOrGamblePromptFrame = 4,   // multi_txt: the doublings left
    afterGamblePromptFrame = 5,    // idle after a gamble
    freeGamesIdlePromptFrame = 6,  // idle while free games are awarded
    freeGamesPromptFrame = 7,
    gamblePromptFrame = 8,         // pick a colour or take
};

// What the win plaque shows.
enum class WinPlaque { none, win, paid };

// Frames of the large free-games message main_bonus_message_mc.message_mc.
enum AwardMessageFrame : int {
    freeGamesWonMessage = 1,
    freeGamesOverMessage = 2,  // win_txt: the round's total
    moreFreeGamesMessage = 3,  // won again during free games
};

// The mask of a status; any other value accepts nothing.
inline InputMask statusMask(int status) {
    switch (status) {
        case idleStatus: return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
        case winPendingStatus: return {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        case freeGamesWonStatus: return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        case gambleStatus: return {0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        case infoPageStatus: return {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        default: return {};
    }
}

// What each panel button does in a status, shown under its label (by button
// index; a button the status leaves dark shows nothing anyway). On the info
// pages INFO turns the page, or closes them after the last one.
using PanelCaptions = std::array<std::string, 10>;

inline PanelCaptions statusCaptions(int status, bool lastInfoPage) {
    switch (status) {
        case idleStatus:
            return {"EXIT", "PAY TABLE", "PLAY 1", "PLAY 3", "PLAY 5", "PLAY 7", "PLAY 9", "SPIN", "NEXT BET", "HIGHEST"};
        case winPendingStatus: return {"", "", "", "", "", "", "", "TAKE", "GAMBLE", ""};
        case freeGamesWonStatus: {
            PanelCaptions everyButton;
            everyButton.fill("FREE GAMES");
            return everyButton;
        }
        case gambleStatus: return {"", "", "RED", "", "", "", "BLACK", "TAKE", "", ""};
        case infoPageStatus: return {"", lastInfoPage ? "CLOSE" : "NEXT PAGE", "", "", "", "", "", "", "", ""};
        default: return {};
    }
}

// Under autoplay only the start button (ending it) is accepted.
inline InputMask autoPlayMask() {
    InputMask mask{};
    mask[panel::start] = 1;
    return mask;
}

inline PanelCaptions autoPlayCaptions() {
    PanelCaptions captions;
    captions[panel::start] = "STOP";
    return captions;
}

}  // namespace qs
