/*
 * Builds the pay table page by laying symbol pictures, pay rows and notes onto a common frame. The
 * body is filled from the top: two rows of four ordinary symbols, then the wild and scatter side
 * by side, then the bonus and the pirates in what height is left. Which pay rows appear comes from
 * the pay table in the look, but the amounts are left as empty named fields, so the page needs its
 * amounts written in after it is made.
 */
#include "slots/games/pirrano/art/pirrano_info_art.h"

#include "art/art_parts.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/games/pirrano/math/pirrano_math.h"

#include <array>

namespace qs {

namespace {

constexpr double bodyX = InfoPageArea::left;
constexpr double bodyY = InfoPageArea::top;
constexpr double cellWidth = InfoPageArea::width / 4;
constexpr double cellHeight = 82;
constexpr double specialHeight = 100;  // the wild pays from one: five rows
constexpr double payRowHeight = 19;

// Counts the non-zero entries in the symbol's pay row, which is the number of rows addPays will
// draw and so what it needs for centring.
int payingCounts(const SlotArtLook& look, int symbol) {
    int counts = 0;
    for (int pay : look.tables->payTable[symbol]) {
        counts += pay != 0;
    }
    return counts;
}

// One symbol's pays: a row per paying count, "count  amount", centred on height.
void addPays(MovieClip& page, const SlotArtLook& look, int symbol, double x, double y, double height) {
    // Three paying counts in a cell 82 high take 57, so the first row starts 12.5 below the cell's
    // top.
    double rowY = y + (height - payRowHeight * payingCounts(look, symbol)) / 2;
    // Runs downwards so that five of a kind stands on top; the pay for a count sits at index count
    // - 1.
    for (int count = 5; count >= 1; --count) {
        if (look.tables->payTable[symbol][count - 1] == 0) {
            continue;
        }
        page.addChild(makeText("", std::to_string(count), textStyle(15, creamText, true, TextAlign::left), x, rowY,
                               14, payRowHeight));
        // The name carries the symbol and the count, such as slot_7_5_txt, and is the only link
        // between this field and its amount.
        page.addChild(makeText("slot_" + std::to_string(symbol) + "_" + std::to_string(count) + "_txt", "",
                               textStyle(15, goldText, true, TextAlign::left), x + 16, rowY, 80, payRowHeight));
        // Reached for paying counts only, so a skipped count leaves no gap.
        rowY += payRowHeight;
    }
}

// The picture ends at x + 66 and the pays begin at x + 70; both are centred on the same height, so
// they stay level in cells of any height.
void addSymbolCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol, double x,
                   double y, double height) {
    page.addChild(makePicture(catalogue, "pirrano/symbol_" + std::to_string(symbol), x + 2, y + (height - 64) / 2,
                              64, 64));
    addPays(page, look, symbol, x + 70, y, height);
}

// The heading takes the top 20 and the text starts at 22, so the height passed in must be well
// over 22.
void addNote(MovieClip& page, const SlotArtLook& look, const std::string& heading, const std::string& text,
             double x, double y, double width, double height) {
    page.addChild(makeText("", heading, textStyle(15, look.panelAccent, true, TextAlign::left), x, y, width, 20));
    auto note = makeText("", text, textStyle(13, creamText, false, TextAlign::left), x, y + 22, width, height - 22);
    note->setMultiline(true);
    page.addChild(note);
}

}  // namespace

std::shared_ptr<MovieClip> makePirranoPayTable(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeInfoPageFrame(catalogue, "PAY TABLE", look.titleColour);
    static constexpr std::array<int, 8> ordinary{7, 6, 5, 4, 3, 2, 1, 0};
    for (std::size_t index = 0; index < ordinary.size(); ++index) {
        // The index fills rows from the left: index 5 is symbol 2 and lands in column 1 of row 1.
        addSymbolCell(*page, catalogue, look, ordinary[index], bodyX + cellWidth * static_cast<double>(index % 4),
                      bodyY + cellHeight * static_cast<double>(index / 4), cellHeight);
    }
    const double half = InfoPageArea::width / 2;
    // The amount fields of a symbol cell end at 70 + 16 + 80 = 166, so a note at 170 stays clear
    // of them.
    const double noteOffset = 170;
    const double noteWidth = half - noteOffset - 8;
    const double specialY = bodyY + 2 * cellHeight + 4;
    addSymbolCell(*page, catalogue, look, PirranoMath::wild, bodyX, specialY, specialHeight);
    addNote(*page, look, "WILD", "Stands in for every symbol on a line and pays from one, on its own.",
            bodyX + noteOffset, specialY + 10, noteWidth, specialHeight - 10);
    addSymbolCell(*page, catalogue, look, PirranoMath::scatter, bodyX + half, specialY, specialHeight);
    addNote(*page, look, "SCATTER", "The map pays anywhere on the screen, times the total bet.",
            bodyX + half + noteOffset, specialY + 10, noteWidth, specialHeight - 10);

    const double bonusY = specialY + specialHeight + 4;
    // The last band takes what the fixed heights above leave, so raising cellHeight or
    // specialHeight shrinks it.
    const double bonusHeight = InfoPageArea::bottom - bonusY;
    page->addChild(makePicture(catalogue, "pirrano/bonus_ship", bodyX, bonusY + (bonusHeight - 60) / 2, 60, 60));
    // The island starts 56 in, overlapping the ship by 4, and ends at 116, just before the pays at
    // 120.
    page->addChild(makePicture(catalogue, "pirrano/bonus_island", bodyX + 56, bonusY + (bonusHeight - 60) / 2, 60,
                               60));
    addPays(*page, look, PirranoMath::bonus, bodyX + 120, bonusY, bonusHeight);
    addNote(*page, look, "SHIP AND ISLAND",
            "The ship on the first reel and the island on the last pay 5 times the total bet "
            "and award 10 free games.",
            bodyX + noteOffset + 20, bonusY + 6, noteWidth - 20, bonusHeight - 6);
    page->addChild(makePicture(catalogue, "pirrano/pirate_rest", bodyX + half, bonusY + (bonusHeight - 72) / 2, 72,
                               72));
    addNote(*page, look, "PIRATES", "In free games every ship sends a pirate who rows one reel right per game, "
                                    "stands in for the wild and opens the chests around him.",
            bodyX + half + 80, bonusY + 6, half - 80, bonusHeight - 6);
    return page;
}

}  // namespace qs
