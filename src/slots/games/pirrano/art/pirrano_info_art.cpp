#include "slots/games/pirrano/art/pirrano_info_art.h"

#include "art/art_parts.h"
#include "slots/games/pirrano/math/pirrano_math.h"

#include <array>

namespace qs {

namespace {

constexpr double bodyX = 34;
constexpr double bodyY = 92;
constexpr double cellWidth = 183;
constexpr double cellHeight = 110;

// One symbol's pays: a row per paying count, "count  amount".
void addPays(MovieClip& page, const SlotArtLook& look, int symbol, double x, double y) {
    int row = 0;
    for (int count = 5; count >= 1; --count) {
        if (look.tables->payTable[symbol][count - 1] == 0) {
            continue;
        }
        const double rowY = y + 10 + 22 * row++;
        page.addChild(makeText("", std::to_string(count), textStyle(15, creamText, true, TextAlign::left), x, rowY,
                               16, 20));
        page.addChild(makeText("slot_" + std::to_string(symbol) + "_" + std::to_string(count) + "_txt", "",
                               textStyle(15, goldText, true, TextAlign::left), x + 18, rowY, 84, 20));
    }
}

void addSymbolCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol, double x,
                   double y) {
    page.addChild(makePicture(catalogue, "pirrano/symbol_" + std::to_string(symbol), x + 4, y + 18, 72, 72));
    addPays(page, look, symbol, x + 82, y);
}

void addNote(MovieClip& page, const SlotArtLook& look, const std::string& heading, const std::string& text,
             double x, double y, double width) {
    page.addChild(makeText("", heading, textStyle(15, look.panelAccent, true, TextAlign::left), x, y, width, 20));
    auto note = makeText("", text, textStyle(12, creamText, false, TextAlign::left), x, y + 22, width, 64);
    note->setMultiline(true);
    page.addChild(note);
}

}  // namespace

std::shared_ptr<MovieClip> makePirranoPayTable(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeClip("", 1);
    page->addChild(makePicture(catalogue, "ui/slot/info_bg", 0, 0));
    page->addChild(makeText("title_txt", "PAY TABLE", textStyle(28, look.titleColour), 100, 30, 600, 36));
    page->addChild(makeText("", "PRESS INFO FOR THE NEXT PAGE", textStyle(12, creamText), 200, 572, 400, 16));

    static constexpr std::array<int, 8> ordinary{7, 6, 5, 4, 3, 2, 1, 0};
    for (std::size_t index = 0; index < ordinary.size(); ++index) {
        addSymbolCell(*page, catalogue, look, ordinary[index], bodyX + cellWidth * (index % 4),
                      bodyY + cellHeight * (index / 4));
    }
    const double specialY = bodyY + 2 * cellHeight;
    addSymbolCell(*page, catalogue, look, PirranoMath::wild, bodyX, specialY);
    addNote(*page, look, "WILD", "Stands in for every symbol on a line and pays from one, on its own.",
            bodyX + 190, specialY + 8, 170);
    addSymbolCell(*page, catalogue, look, PirranoMath::scatter, bodyX + 2 * cellWidth, specialY);
    addNote(*page, look, "SCATTER", "The map pays anywhere on the screen, times the total bet.",
            bodyX + 2 * cellWidth + 190, specialY + 8, 170);

    const double bonusY = specialY + cellHeight;
    page->addChild(makePicture(catalogue, "pirrano/bonus_ship", bodyX + 4, bonusY + 22, 64, 64));
    page->addChild(makePicture(catalogue, "pirrano/bonus_island", bodyX + 62, bonusY + 22, 64, 64));
    addPays(*page, look, PirranoMath::bonus, bodyX + 134, bonusY + 30);
    addNote(*page, look, "SHIP AND ISLAND",
            "The ship on the first reel and the island on the last pay 5 times the total bet "
            "and award 10 free games.",
            bodyX + 215, bonusY + 8, 165);
    page->addChild(makePicture(catalogue, "pirrano/pirate_rest", bodyX + 2 * cellWidth + 30, bonusY + 18, 72, 72));
    addNote(*page, look, "PIRATES", "In free games every ship sends a pirate who rows one reel right per game, "
                                    "stands in for the wild and opens the chests around him.",
            bodyX + 2 * cellWidth + 110, bonusY + 8, 240);
    return page;
}

}  // namespace qs
