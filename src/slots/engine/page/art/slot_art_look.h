#pragma once

#include "runtime/display_object.h"
#include "runtime/graphics.h"
#include "slots/engine/math/slot_tables.h"

#include <functional>
#include <string>
#include <vector>

namespace qs {

class AssetCatalogue;

// What makes one game's page look its own; the shared builders do the rest.
struct SlotArtLook {
    const SlotTables* tables = nullptr;  // symbol count, pay table, wild and scatter
    std::string imageFolder;  // "ondavira": symbol_N and background pictures
    Color titleColour = rgb(0xfff4d0);
    Color glowColour = rgb(0xffe27a);  // symbols' win glow
    Color panelAccent = rgb(0x3bd8ff);  // small headings on the info pages
    // The page background under the reels; none: the picture imageFolder/background.
    std::function<DisplayObjectPtr(const AssetCatalogue&)> background{};
    // The scatter's picture on the info pages; empty: imageFolder/symbol_N.
    std::string scatterImage{};

    // Message-area prompts by role (frames 2 to 8 of message_mc).
    std::string idlePrompt = "CHOOSE LINES AND BET, THEN PRESS START";
    std::string noCreditsPrompt = "NO CREDITS LEFT: BUY MORE IN THE LOBBY";
    std::string takeOrGamblePrompt = "TAKE THE WIN OR GAMBLE IT. DOUBLE-UPS LEFT:";
    std::string afterGamblePrompt = "PRESS START TO SPIN AGAIN";
    std::string freeGamesIdlePrompt = "FREE GAMES ARE WAITING: PRESS START";
    std::string freeGamesPrompt = "FREE GAMES WON!";
    std::string pressKeyPrompt = "PRESS ANY BUTTON TO START THE FREE GAMES";
    std::string gamblePrompt = "PICK RED OR BLACK, OR START TO TAKE THE WIN";

    // The large free-games message: won, over (with its total), won again.
    std::string freeGamesWonTitle = "FREE GAMES WON!";
    std::string freeGamesWonText;
    std::string freeGamesOverTitle = "FREE GAMES OVER";
    std::string freeGamesOverText = "TOTAL WIN";
    std::string freeGamesAgainTitle = "MORE FREE GAMES!";
    std::string freeGamesAgainText;

    // The notes beside the wild and the scatter on the pay table page.
    std::string wildNote = "Stands in for every symbol but the scatter. Wilds alone pay these amounts.";
    std::string scatterNote = "Pays anywhere on the screen, times the lines played. 3 or more start free games.";

    // The rules page: a heading and its paragraphs, in plain words.
    std::vector<std::pair<std::string, std::string>> rules;
    // The game's theoretical return to player (a fraction), closing the rules
    // page; asked for when the page is built. None: the page shows no return.
    std::function<double()> theoreticalReturn{};
};

// Paragraphs of the rules page that read the same in every game. Buttons are
// named by their labels, with the caption they show at that moment after; a
// no-break space (\u00a0) keeps a label on one line.
inline const std::pair<std::string, std::string> theGameRule{
    "THE GAME",
    "Up to nine pay lines: choose them with 1\u00a0LINE to 9\u00a0LINES and the bet per line with BET or "
    "MAX\u00a0BET, then press START. Hold START to play by itself; press START (STOP) again to stop."};
inline const std::pair<std::string, std::string> lineWinsRule{
    "LINE WINS",
    "A line pays for matching symbols from the leftmost reel, as the pay table shows, times the bet per "
    "line. Only the best win of each line is paid."};
inline const std::pair<std::string, std::string> doubleUpRule{
    "DOUBLE UP",
    "After a win, press BET (GAMBLE) and pick 1\u00a0LINE (RED) or 9\u00a0LINES (BLACK). A right guess doubles "
    "the win, a wrong one loses it. Up to five doublings per win; START (TAKE) takes the win."};
inline const std::pair<std::string, std::string> fairPlayRule{
    "FAIR PLAY", "Every outcome is decided when the reels start. A malfunction voids all pays and plays."};

}  // namespace qs
