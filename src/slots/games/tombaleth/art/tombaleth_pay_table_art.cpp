/*
 * Builds the pay table page: a three by three grid of the ordinary symbols, a panel for the book
 * to its right and two notes below. The page frame is made first and everything else is added to
 * it, placed from the edges in InfoPageArea. Which counts get a row is read from look.tables, so
 * that pointer must be set, but the amounts go in as empty named text fields; only the counts are
 * written here.
 */
#include "art/art_parts.h"
#include "slots/engine/page/art/info_pages_art.h"
#include "slots/games/tombaleth/art/tombaleth_art_parts.h"

namespace qs {

namespace {

constexpr double gridWidth = 492;  // the symbols' grid, left of the book
// Comes to 164, which a cell uses up exactly: the picture ends at x + 70, the counts start at x +
// 74 and the amounts run from x + 90 for 74 units.
constexpr double cellWidth = gridWidth / 3;
constexpr double cellHeight = 96;
constexpr double payRowHeight = 19;
constexpr double bookX = InfoPageArea::left + gridWidth + 8;
constexpr double bookWidth = InfoPageArea::right - bookX;
constexpr int book = 9;

// The pays of one symbol: "count  amount" for every count that pays, from y.
void addPays(MovieClip& page, const SlotTables& tables, int symbol, double x, double y) {
    for (int count = 5; count >= 1; --count) {
        if (tables.payTable[symbol][count - 1] == 0) {
            continue;
        }
        // The name carries symbol and count: three of symbol 0 is slot_0_3_txt.
        const std::string field = "slot_" + std::to_string(symbol) + "_" + std::to_string(count) + "_txt";
        page.addChild(makeText("", std::to_string(count), textStyle(15, creamText, true, TextAlign::left), x, y, 14,
                               payRowHeight));
        page.addChild(makeText(field, "", textStyle(15, goldText, true, TextAlign::left), x + 16, y, 74,
                               payRowHeight));
        // Only a count that pays moves y on, so skipped counts leave no gap.
        y += payRowHeight;
    }
}

void addSymbolCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol,
                   double x, double y) {
    page.addChild(makePicture(catalogue, look.imageFolder + "/symbol_" + std::to_string(symbol), x + 2,
                              y + (cellHeight - 68) / 2, 68, 68));
    // Centres a block of four rows: (96 - 76) / 2 puts the first one 10 units down. A symbol with
    // three pays starts at the same height and leaves the fourth row empty.
    addPays(page, *look.tables, symbol, x + 74, y + (cellHeight - 4 * payRowHeight) / 2);
}

// The book: wild on the lines, scatter anywhere, and the key to the free games.
void addBookPanel(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look) {
    const double top = InfoPageArea::top;
    page.addChild(makePicture(catalogue, look.imageFolder + "/symbol_9_marked", bookX + (bookWidth - 88) / 2, top,
                              88, 88));
    page.addChild(makeText("", "THE BOOK", textStyle(18, look.panelAccent), bookX, top + 92, bookWidth, 22));
    // The book's three pays end at top + 177, just above the note at top + 184; a fourth would run
    // into it.
    addPays(page, *look.tables, book, bookX + (bookWidth - 90) / 2, top + 120);
    auto note = makeText("", "Wild on every line and scatter anywhere. Scatter pays are times the lines played. "
                             "3 or more books award 10 free games.",
                         textStyle(13, creamText, false, TextAlign::center), bookX, top + 184, bookWidth, 100);
    note->setMultiline(true);
    page.addChild(note);
}

}  // namespace

std::shared_ptr<MovieClip> makeTombalethPayTable(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeInfoPageFrame(catalogue, "PAY TABLE", look.titleColour);
    for (int index = 0; index < 9; ++index) {
        const int symbol = 8 - index;  // the pharaoh first
        // Index 0 puts symbol 8 at the top left; index 5 puts symbol 3 in the last column of the
        // middle row.
        addSymbolCell(*page, catalogue, look, symbol, InfoPageArea::left + cellWidth * (index % 3),
                      InfoPageArea::top + cellHeight * (index / 3));
    }
    addBookPanel(*page, catalogue, look);
    const double notesY = InfoPageArea::top + 3 * cellHeight + 10;
    auto bonus = makeText("", "In free games the book chooses a bonus symbol. Wherever it lands, on enough reels, "
                              "it fills those reels and pays its line amount on every line played.",
                          textStyle(14, look.panelAccent, false, TextAlign::center), InfoPageArea::left, notesY,
                          InfoPageArea::width, 44);
    bonus->setMultiline(true);
    page->addChild(bonus);
    page->addChild(makeText("", "Line amounts are for the bet per line.", textStyle(13, creamText, false),
                            InfoPageArea::left, notesY + 52, InfoPageArea::width, 18));
    return page;
}

}  // namespace qs
