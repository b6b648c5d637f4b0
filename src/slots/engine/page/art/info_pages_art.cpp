/*
 * Builds the pay table and the rules page on a common frame, with positions worked out from the
 * number of symbols or rules. The pay table leaves its amounts as empty named fields, since they
 * depend on the bet, while the rules page writes its texts at once. Symbol cells serve both the
 * ordinary symbols and, with a note beside them, the wild and the scatter. The pay table needs
 * look.tables to be set; the rules page does not read it itself.
 */
#include "slots/engine/page/art/info_pages_art.h"

#include "art/art_parts.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace qs {

namespace {

constexpr int columns = 3;
// 684 / 3 = 228 units; the offsets inside a symbol cell are fitted to this width.
constexpr double cellWidth = InfoPageArea::width / columns;
constexpr double cellHeight = 82;
constexpr double pictureSize = 64;
// Four rows take 76 of the cell's 82 units; a symbol paying for five counts would need 95 and
// spill over.
constexpr double payRowHeight = 19;

void addCornerOrnaments(MovieClip& page, const AssetCatalogue& catalogue) {
    struct Corner {
        const char* image;
        double x, y;
    };
    constexpr std::array<Corner, 4> corners{{{"ui/slot/info_corner_tl", 36, 90},
                                             {"ui/slot/info_corner_tr", 742, 90},
                                             {"ui/slot/info_corner_bl", 36, 524},
                                             {"ui/slot/info_corner_br", 742, 524}}};
    for (const Corner& corner : corners) {
        auto picture = makePicture(catalogue, corner.image, corner.x, corner.y);
        picture->ornament = true;
        page.addChild(picture);
    }
}

// Counts the nonzero pays, a true comparison adding 1. It must use the same test as the loop in
// addSymbolCell, or the rows would be off centre.
int payingCounts(const SlotTables& tables, int symbol) {
    int counts = 0;
    for (int count = 1; count <= 5; ++count) {
        counts += tables.payTable[symbol][count - 1] != 0;
    }
    return counts;
}

// One symbol's pays beside its picture, a row per paying count, centred in
// the cell's height: "count  amount  amount with a wild".
void addSymbolCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol,
                   double x, double y, bool withDouble) {
    const SlotTables& tables = *look.tables;
    // A look may give the scatter its own picture; other symbols, and a scatter without one, use
    // the numbered picture in the game's folder.
    const bool ownScatter = symbol == tables.bonusSlotIndex && !look.scatterImage.empty();
    const std::string image = ownScatter ? look.scatterImage : look.imageFolder + "/symbol_" + std::to_string(symbol);
    page.addChild(makePicture(catalogue, image, x + 2, y + (cellHeight - pictureSize) / 2, pictureSize, pictureSize));
    // Three paying counts take 57 units, so the first row starts (82 - 57) / 2 = 12.5 below the
    // cell's top.
    double rowY = y + (cellHeight - payRowHeight * payingCounts(tables, symbol)) / 2;
    // Five of a kind comes first, so the longest match is on top. A count without a pay is skipped
    // before rowY moves on and leaves no gap.
    for (int count = 5; count >= 1; --count) {
        if (tables.payTable[symbol][count - 1] == 0) {
            continue;
        }
        const std::string field = "slot_" + std::to_string(symbol) + "_" + std::to_string(count);
        page.addChild(makeText("", std::to_string(count), textStyle(15, creamText, true, TextAlign::left),
                               x + 72, rowY, 14, payRowHeight));
        // With a second amount the field is cut to 70, ending at x + 158, just before the double
        // field at x + 160.
        page.addChild(makeText(field + "_txt", "", textStyle(15, goldText, true, TextAlign::left), x + 88, rowY,
                               withDouble ? 70 : 82, payRowHeight));
        if (withDouble) {
            // The width ends this field at x + 226, 2 units inside the cell.
            page.addChild(makeText(field + "_double_txt", "", textStyle(13, look.panelAccent, true, TextAlign::left),
                                   x + 160, rowY + 2, cellWidth - 162, payRowHeight - 2));
        }
        rowY += payRowHeight;
    }
}

// The wild or the scatter over half the page's width: its pays and a note.
void addSpecialCell(MovieClip& page, const AssetCatalogue& catalogue, const SlotArtLook& look, int symbol,
                    double x, double y, const std::string& heading, const std::string& text) {
    // No double field here: it would reach from x + 160 to x + 226, over the note that starts at x
    // + 176.
    addSymbolCell(page, catalogue, look, symbol, x, y, false);
    const double noteX = x + 176;
    // The note ends 4 units short of half the area's width, clear of the neighbouring special
    // cell.
    const double noteWidth = InfoPageArea::width / 2 - 180;
    page.addChild(makeText("", heading, textStyle(16, look.panelAccent, true, TextAlign::left), noteX, y + 2,
                           noteWidth, 20));
    auto note = makeText("", text, textStyle(13, creamText, false, TextAlign::left), noteX, y + 24, noteWidth,
                         cellHeight - 24);
    note->setMultiline(true);
    page.addChild(note);
}

}  // namespace

std::shared_ptr<MovieClip> makeInfoPageFrame(const AssetCatalogue& catalogue, const std::string& title,
                                             Color titleColour) {
    auto page = makeClip("", 1);
    auto background = makePicture(catalogue, "ui/slot/info_bg", 0, 0);
    background->covers = true;
    page->addChild(background);
    addCornerOrnaments(*page, catalogue);
    page->addChild(makeText("title_txt", title, textStyle(28, titleColour), 100, 30, 600, 36));
    page->addChild(makeText("next_txt", "", textStyle(12, creamText), 150, 556, 500, 18));
    return page;
}

std::shared_ptr<MovieClip> makePayTablePageArt(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    const SlotTables& tables = *look.tables;
    auto page = makeInfoPageFrame(catalogue, "PAY TABLE", look.titleColour);
    std::vector<int> ordinary;
    // Goes from the highest symbol index down. The wild and the scatter are left out because they
    // get the wider cells in the last row.
    for (int symbol = tables.symbolCount - 1; symbol >= 0; --symbol) {
        if (symbol != tables.wildSlotIndex && symbol != tables.bonusSlotIndex) {
            ordinary.push_back(symbol);
        }
    }
    // Rounds up: 7 to 9 symbols give 3 rows, 10 give 4.
    const std::size_t rows = (ordinary.size() + columns - 1) / columns;
    // A table of few symbols sits in the middle of the box, not at its top.
    const double contentHeight = cellHeight * static_cast<double>(rows + 1);
    const double left = InfoPageArea::left;
    // The extra row holds the wild and the scatter. With 3 ordinary rows the content is 4 x 82 =
    // 328 high, so it starts 43 below the area's top; max keeps a taller table from starting above
    // the area.
    const double top = InfoPageArea::top + std::max(0.0, (InfoPageArea::height - contentHeight) / 2);
    for (std::size_t index = 0; index < ordinary.size(); ++index) {
        addSymbolCell(*page, catalogue, look, ordinary[index], left + cellWidth * static_cast<double>(index % columns),
                      top + cellHeight * static_cast<double>(index / columns), tables.wildDoubles);
    }
    // Cells left over at the end of the last ordinary row. 8 symbols in 3 rows leave one, and the
    // note on doubled amounts goes there, at x 514. A full last row has no place for it, so the
    // note is then omitted.
    const std::size_t spare = rows * columns - ordinary.size();
    if (spare > 0 && tables.wildDoubles) {
        const double x = left + cellWidth * static_cast<double>(columns - spare);
        auto note = makeText("", "Blue amounts: the win when a WILD completes the line (paid double).",
                             textStyle(13, look.panelAccent, false, TextAlign::left), x + 12,
                             top + cellHeight * static_cast<double>(rows - 1) + 12,
                             cellWidth * static_cast<double>(spare) - 24, cellHeight - 24);
        note->setMultiline(true);
        page->addChild(note);
    }
    const double specialY = top + cellHeight * static_cast<double>(rows);
    addSpecialCell(*page, catalogue, look, tables.wildSlotIndex, left, specialY, "WILD", look.wildNote);
    addSpecialCell(*page, catalogue, look, tables.bonusSlotIndex, left + InfoPageArea::width / 2, specialY,
                   "SCATTER", look.scatterNote);
    return page;
}

namespace {

// The close of the rules page: the return the tables pay back in the long
// run, and that the account's bank can hold it lower. Centred between the
// box's corner ornaments.
void addTheoreticalReturn(MovieClip& page, const SlotArtLook& look, double y) {
    char figure[64];
    // The return is a fraction, so 0.9512 prints as 95.12 %. Calling an empty std::function
    // throws, so the caller must check first that one is set.
    std::snprintf(figure, sizeof figure, "THEORETICAL RETURN %.2f %%", look.theoreticalReturn() * 100);
    page.addChild(makeText("return_txt", figure, textStyle(15, look.panelAccent), 90, y, 620, 20));
    page.addChild(makeText("", "What the tables pay back over a long run of play. The bank of your account can "
                               "lower it in play.",
                           textStyle(11, creamText, false), 90, y + 20, 620, 15));
}

}  // namespace

std::shared_ptr<MovieClip> makeRulesPageArt(const AssetCatalogue& catalogue, const SlotArtLook& look) {
    auto page = makeInfoPageFrame(catalogue, "HOW TO PLAY", look.titleColour);
    // The rules share the body's height evenly, above the theoretical return;
    // a paragraph too long for its share is laid out smaller.
    const double returnHeight = look.theoreticalReturn ? 40 : 0;
    // Six rules with a return get (414 - 40) / 6, about 62 units each. The max guards against
    // dividing by zero when a look has no rules.
    const double block = (InfoPageArea::height - returnHeight) /
                         static_cast<double>(std::max<std::size_t>(look.rules.size(), 1));
    double y = InfoPageArea::top;
    for (const auto& [heading, text] : look.rules) {
        page->addChild(makeText("", heading, textStyle(16, look.panelAccent, true, TextAlign::left),
                                InfoPageArea::left, y, InfoPageArea::width, 20));
        // The paragraph starts 21 below its heading's top and is 25 shorter than the block, which
        // leaves 4 units before the next heading.
        auto paragraph = makeText("", text, textStyle(14, creamText, false, TextAlign::left), InfoPageArea::left,
                                  y + 21, InfoPageArea::width, block - 25);
        paragraph->setMultiline(true);
        page->addChild(paragraph);
        y += block;
    }
    if (look.theoreticalReturn) {
        // Starts at 526 - 40 + 4 = 490; the figure's 20 units and the small line's 15 then end at
        // 525, just inside the area.
        addTheoreticalReturn(*page, look, InfoPageArea::bottom - returnHeight + 4);
    }
    return page;
}

}  // namespace qs
