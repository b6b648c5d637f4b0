#include "art/art_parts.h"
#include "slots/games/tombaleth/art/tombaleth_art_parts.h"

namespace qs {

namespace {

constexpr double gridX = 30;
constexpr double gridY = 92;
constexpr double cellWidth = 178;
constexpr double cellHeight = 112;
constexpr double bookX = 570;
constexpr int book = 9;

// The pays of one symbol beside its picture: "count  amount" for every count that pays.
void addPays(MovieClip& page, const SlotTables& tables, int symbol, double x, double y) {
    int row = 0;
    for (int count = 5; count >= 1; --count) {
        if (tables.payTable[symbol][count - 1] == 0) {
            continue;
        }
        const double rowY = y + 24 * row++;
        const std::string field = "slot_" + std::to_string(symbol) + "_" + std::to_string(count) + "_txt";
        page.addChild(makeText("", std::to_string(count), textStyle(15, creamText, true, TextAlign::left), x, rowY,
                               16, 20));
        page.addChild(makeText(field, "", textStyle(15, goldText, true, TextAlign::left), x + 18, rowY, 78, 20));
    }
}

void addSymbolCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol,
                   double x, double y) {
    page.addChild(makePicture(catalogue, look.imageFolder + "/symbol_" + std::to_string(symbol), x + 4,
                              y + (cellHeight - 76) / 2, 76, 76));
    addPays(page, *look.tables, symbol, x + 88, y + 14);
}

// The book: wild on the lines, scatter anywhere, and the key to the free games.
void addBookPanel(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look) {
    page.addChild(makePicture(catalogue, look.imageFolder + "/symbol_9_marked", bookX + 50, gridY + 4, 100, 100));
    page.addChild(makeText("", "THE BOOK", textStyle(18, look.panelAccent), bookX, gridY + 108, 200, 22));
    addPays(page, *look.tables, book, bookX + 62, gridY + 136);
    auto note = makeText("", "Wild on every line and scatter anywhere. Scatter pays are times the lines played. "
                             "3 or more books award 10 free games.",
                         textStyle(13, creamText, false, TextAlign::center), bookX, gridY + 214, 200, 120);
    note->setMultiline(true);
    page.addChild(note);
}

}  // namespace

std::shared_ptr<MovieClip> makeTombalethPayTable(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeClip("", 1);
    page->addChild(makePicture(catalogue, "ui/slot/info_bg", 0, 0));
    page->addChild(makeText("title_txt", "PAY TABLE", textStyle(28, look.titleColour), 100, 30, 600, 36));
    for (int index = 0; index < 9; ++index) {
        const int symbol = 8 - index;  // the pharaoh first
        addSymbolCell(*page, catalogue, look, symbol, gridX + cellWidth * (index % 3),
                      gridY + cellHeight * (index / 3));
    }
    addBookPanel(*page, catalogue, look);
    auto bonus = makeText("", "In free games the book chooses a bonus symbol. Wherever it lands, on enough reels, "
                              "it fills those reels and pays its line amount on every line played.",
                          textStyle(14, look.panelAccent, false, TextAlign::center), 60, 446, 680, 44);
    bonus->setMultiline(true);
    page->addChild(bonus);
    page->addChild(makeText("", "Line amounts are for the bet per line. PRESS INFO FOR THE NEXT PAGE",
                            textStyle(12, creamText), 100, 572, 600, 16));
    return page;
}

}  // namespace qs
