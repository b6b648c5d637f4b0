#include "slots/engine/page/art/info_pages_art.h"

#include "art/art_parts.h"

#include <array>
#include <cstdio>

namespace qs {

namespace {

constexpr double bodyX = 28;
constexpr double bodyY = 96;
constexpr double cellWidth = 181;
constexpr double cellHeight = 112;

// `footer` says where INFO leads from this page.
std::shared_ptr<MovieClip> makeInfoBackground(const AssetCatalogue& catalogue, const std::string& title,
                                              const SlotArtLook& look, const std::string& footer) {
    auto page = makeClip("", 1);
    page->addChild(makePicture(catalogue, "ui/slot/info_bg", 0, 0));
    page->addChild(makeText("title_txt", title, textStyle(28, look.titleColour), 100, 30, 600, 36));
    page->addChild(makeText("", footer, textStyle(12, creamText), 150, 572, 500, 16));
    return page;
}

// One symbol's pays: a row per count that pays, "count  amount  amount with a wild".
void addSymbolCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol,
                   double x, double y, bool withDouble) {
    const SlotTables& tables = *look.tables;
    const bool ownScatter = symbol == tables.bonusSlotIndex && !look.scatterImage.empty();
    const std::string image = ownScatter ? look.scatterImage : look.imageFolder + "/symbol_" + std::to_string(symbol);
    page.addChild(makePicture(catalogue, image, x + 4, y + (cellHeight - 72) / 2, 72, 72));
    int row = 0;
    for (int count = 5; count >= 1; --count) {
        if (tables.payTable[symbol][count - 1] == 0) {
            continue;
        }
        const double rowY = y + 10 + 24 * row++;
        const std::string field = "slot_" + std::to_string(symbol) + "_" + std::to_string(count);
        page.addChild(makeText("", std::to_string(count), textStyle(15, creamText, true, TextAlign::left),
                               x + 82, rowY, 16, 20));
        page.addChild(makeText(field + "_txt", "", textStyle(15, goldText, true, TextAlign::left), x + 98,
                               rowY, withDouble ? 54 : 90, 20));
        if (withDouble) {
            page.addChild(makeText(field + "_double_txt", "", textStyle(12, look.panelAccent, true, TextAlign::left),
                                   x + 152, rowY + 3, 48, 18));
        }
    }
}

void addSpecialCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol,
                    double x, double y, const std::string& heading, const std::string& text) {
    addSymbolCell(page, catalogue, look, symbol, x, y, false);
    page.addChild(makeText("", heading, textStyle(16, look.panelAccent, true, TextAlign::left), x + 190, y + 12,
                           170, 20));
    auto note = makeText("", text, textStyle(13, creamText, false, TextAlign::left), x + 190, y + 36, 170, 70);
    note->setMultiline(true);
    page.addChild(note);
}

}  // namespace

std::shared_ptr<MovieClip> makePayTablePageArt(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    const SlotTables& tables = *look.tables;
    auto page = makeInfoBackground(catalogue, "PAY TABLE", look, "PRESS INFO FOR THE NEXT PAGE");
    std::vector<int> ordinary;
    for (int symbol = tables.symbolCount - 1; symbol >= 0; --symbol) {
        if (symbol != tables.wildSlotIndex && symbol != tables.bonusSlotIndex) {
            ordinary.push_back(symbol);
        }
    }
    for (std::size_t index = 0; index < ordinary.size(); ++index) {
        const double x = bodyX + cellWidth * (index % 4);
        const double y = bodyY + cellHeight * (index / 4);
        addSymbolCell(*page, catalogue, look, ordinary[index], x, y, tables.wildDoubles);
    }
    const double specialY = bodyY + cellHeight * ((ordinary.size() + 3) / 4);
    if (ordinary.size() % 4 != 0 && tables.wildDoubles) {
        const std::size_t free = ordinary.size() % 4;
        auto note = makeText("", "Blue amounts: the win when a WILD completes the line (paid double).",
                             textStyle(13, look.panelAccent, false, TextAlign::left), bodyX + cellWidth * free + 12,
                             specialY - cellHeight + 20, cellWidth * (4 - free) - 24, 80);
        note->setMultiline(true);
        page->addChild(note);
    }
    addSpecialCell(*page, catalogue, look, tables.wildSlotIndex, bodyX, specialY, "WILD", look.wildNote);
    addSpecialCell(*page, catalogue, look, tables.bonusSlotIndex, bodyX + 2 * cellWidth, specialY, "SCATTER",
                   look.scatterNote);
    return page;
}

namespace {

// The close of the rules page: the return the tables pay back in the long
// run, and that the account's bank can hold it lower. Centred between the
// box's corner ornaments.
void addTheoreticalReturn(MovieClip& page, const SlotArtLook& look, double y) {
    char figure[64];
    std::snprintf(figure, sizeof figure, "THEORETICAL RETURN %.2f %%", look.theoreticalReturn() * 100);
    page.addChild(makeText("return_txt", figure, textStyle(15, look.panelAccent), 90, y, 620, 20));
    page.addChild(makeText("", "What the tables pay back over a long run of play. The bank of your account can "
                               "lower it in play.",
                           textStyle(11, creamText, false), 90, y + 20, 620, 15));
}

}  // namespace

std::shared_ptr<MovieClip> makeRulesPageArt(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeInfoBackground(catalogue, "HOW TO PLAY", look, "PRESS INFO FOR THE NEXT PAGE");
    double y = bodyY + 2;
    for (const auto& [heading, text] : look.rules) {
        page->addChild(makeText("", heading, textStyle(17, look.panelAccent, true, TextAlign::left), bodyX + 20, y,
                                692, 22));
        auto paragraph = makeText("", text, textStyle(14, creamText, false, TextAlign::left), bodyX + 20, y + 23,
                                  692, 44);
        paragraph->setMultiline(true);
        page->addChild(paragraph);
        y += 71;
    }
    if (look.theoreticalReturn) {
        addTheoreticalReturn(*page, look, y + 3);
    }
    return page;
}

}  // namespace qs
