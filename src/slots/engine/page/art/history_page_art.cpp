/*
 * Lays out the latest rounds as a grid of cards on an info page frame. The page maker takes as
 * many rounds as fit, in the order given, and hands each with its place to the row builder, which
 * turns the place into a column and row and adds the miniature screen and the texts. The content
 * is fixed when the page is built, so showing a later round takes a new page.
 */
#include "slots/engine/page/art/history_page_art.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "client/money_text.h"
#include "art/art_parts.h"
#include "slots/engine/page/art/info_pages_art.h"

namespace qs {

namespace {

// Inside the page's frame and clear of its corner ornaments.
constexpr double firstRowY = InfoPageArea::top;
// With left 58 and width 684 the columns start at 58 and 410 and are 332 wide, which leaves 20
// between them and ends the second at 742, the area's right edge.
constexpr double columnX[] = {InfoPageArea::left, InfoPageArea::left + InfoPageArea::width / 2 + 10};
constexpr double cellWidth = InfoPageArea::width / 2 - 10;
constexpr double cellHeight = InfoPageArea::height / 4;
constexpr double cell = 25;  // a miniature symbol's side
constexpr double miniatureX = 10;
constexpr double miniatureY = 12;
constexpr double textX = 156;
constexpr double textWidth = 168;

// Draws a screen of at least 15 cells stored reel by reel, three rows each, so reel 2, row 1 is
// cell 2 * 3 + 1 = 7. symbolSize divides the scale and must not be 0; a symbol of 100 is drawn at
// 0.25.
std::shared_ptr<Container> miniature(const AssetCatalogue& catalogue, const std::string& symbolClass,
                                     double symbolSize, const Screen& screen) {
    auto frame = makeLayer("screen_mc", miniatureX, miniatureY);
    auto back = std::make_shared<Shape>();
    // Five symbols and four gaps of 2 take 133, so this width of 141 leaves 4 on either side.
    back->roundRect(-4, -4, 5 * cell + 4 * 2 + 8, 3 * cell + 8, 6, Fill::solid(Color{6, 4, 18, 220}));
    frame->addChild(back);
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            auto symbol = catalogue.createAs<MovieClip>(symbolClass);
            symbol->gotoAndStop(screen[static_cast<std::size_t>(reel * 3 + row)] + 1);
            symbol->scaleX = symbol->scaleY = cell / symbolSize;
            symbol->x = reel * (cell + 2);
            symbol->y = row * cell;
            frame->addChild(symbol);
        }
    }
    return frame;
}

void addRound(Container& page, const AssetCatalogue& catalogue, const std::string& symbolClass, double symbolSize,
              const GameRound& round, int place) {
    // Places run left to right, then down: place 5 gets column 1 and row 2, at x = 410 and y = 112
    // + 103.5 * 2 = 319.
    auto row = makeLayer("round" + std::to_string(place) + "_mc", columnX[place % 2],
                         firstRowY + cellHeight * (place / 2));
    auto panel = std::make_shared<Shape>();
    panel->roundRect(0, 0, cellWidth, cellHeight - 8, 10, Fill::solid(Color{255, 244, 208, 24}));
    row->addChild(panel);
    // A round without screens keeps its texts and gets no miniature, as back() needs at least one
    // element.
    if (!round.screens.empty()) {
        row->addChild(miniature(catalogue, symbolClass, symbolSize, round.screens.back()));
    }
    std::string extras;
    if (round.freeGames > 0) {
        extras = std::to_string(round.freeGames) + " FREE GAMES";
    }
    if (round.gambleSteps > 0) {
        extras += (extras.empty() ? "" : ", ") + std::to_string(round.gambleSteps) +
                  (round.gambleSteps == 1 ? " DOUBLE-UP" : " DOUBLE-UPS");
    }
    const auto left = TextAlign::left;
    row->addChild(makeText("time_txt", HistoryPageArt::timeText(round.time), textStyle(13, creamText, false, left),
                           textX, 8, textWidth, 18));
    row->addChild(makeText("bet_txt",
                           "BET " + std::to_string(round.bet) + " x " + std::to_string(round.lines) + " LINES",
                           textStyle(14, creamText, true, left), textX, 28, textWidth, 20));
    row->addChild(makeText("extras_txt", extras, textStyle(13, creamText, false, left), textX, 48, textWidth, 18));
    row->addChild(makeText("win_txt", round.win > 0 ? "WIN " + creditsAmount(round.win) : "NO WIN",
                           textStyle(17, round.win > 0 ? goldText : creamText, true, left), textX, 68, textWidth, 22));
    page.addChild(row);
}

}  // namespace

std::string HistoryPageArt::timeText(std::int64_t utcSeconds) {
    static constexpr std::array<const char*, 12> months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const auto seconds = static_cast<std::time_t>(utcSeconds);
    std::tm utc{};
    // Broken down as UTC, so the text does not depend on the machine's time zone; tm_mon counts
    // from 0 and indexes the months directly, tm_year counts from 1900.
    gmtime_r(&seconds, &utc);
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", utc.tm_hour, utc.tm_min);
    return std::to_string(utc.tm_mday) + " " + months[static_cast<std::size_t>(utc.tm_mon)] + " " +
           std::to_string(utc.tm_year + 1900) + " " + clock + " UTC";
}

std::shared_ptr<MovieClip> HistoryPageArt::make(const AssetCatalogue& catalogue, const std::string& symbolClass,
                                                double symbolSize, const std::vector<const GameRound*>& rounds) {
    auto page = makeInfoPageFrame(catalogue, "GAME HISTORY", creamText);
    page->name = "history_mc";
    // The list may be shorter than the page or empty, but the pointers taken here must not be
    // null, as each is dereferenced.
    const int shown = std::min(static_cast<int>(rounds.size()), roundsShown);
    for (int place = 0; place < shown; ++place) {
        addRound(*page, catalogue, symbolClass, symbolSize, *rounds[static_cast<std::size_t>(place)], place);
    }
    if (rounds.empty()) {
        page->addChild(makeText("empty_txt", "NO ROUNDS PLAYED YET: YOUR LATEST ROUNDS WILL SHOW HERE",
                                textStyle(16, creamText), 100, 280, 600, 24));
    }
    return page;
}

}  // namespace qs
