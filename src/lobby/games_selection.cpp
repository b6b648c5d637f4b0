/*
 * Keeps the shown tiles, the selected place and the game under it in step over one rating list.
 * Page changes go through initGamesPage, which refills the tiles, and markSelection then derives
 * the game from page and place. Single steps stay on the page until its real tiles run out, then
 * hand over to the page turns, which wrap.
 */
#include "lobby/games_selection.h"

#include <algorithm>
#include <utility>

namespace qs {

GamesSelection::GamesSelection(std::vector<int> gamesRating) : rating(std::move(gamesRating)) {
    initGamesPage(1, true);
}

int GamesSelection::pagesCount() const { return (gamesNum() + gamesPerPage - 1) / gamesPerPage; }

int GamesSelection::idAt(int position) const {
    return position >= 0 && position < gamesNum() ? rating[static_cast<std::size_t>(position)] : 0;
}

void GamesSelection::initGamesPage(int pageNumber, bool selectFirst) {
    select = 0;
    // With no games this leaves page as it was, so the page 0 that previousPage then asks for is
    // never stored.
    if (rating.empty()) {
        shown = Tiles{};
        game = 0;
        return;
    }
    for (int place = 0; place < gamesPerPage; ++place) {
        const int position = (pageNumber - 1) * gamesPerPage + place;
        const bool real = position < gamesNum();
        shown[static_cast<std::size_t>(place)] = Tile{idAt(position), !real};
        // Each real place overwrites the one before, so select ends on the last real tile.
        if (real && !selectFirst) {
            select = place;
        }
    }
    page = pageNumber;
    markSelection();
}

void GamesSelection::markSelection() { game = idAt((page - 1) * gamesPerPage + select); }

void GamesSelection::nextPage() {
    initGamesPage(page >= pagesCount() ? 1 : page + 1, true);
}

void GamesSelection::previousPage() {
    initGamesPage(page <= 1 ? pagesCount() : page - 1, false);
}

bool GamesSelection::selectGame(int id) {
    const auto found = std::find(rating.begin(), rating.end(), id);
    if (found == rating.end()) {
        return false;
    }
    // Position 8 gives page 8 / 6 + 1 = 2 and place 8 % 6 = 2.
    const int position = static_cast<int>(found - rating.begin());
    initGamesPage(position / gamesPerPage + 1, true);
    select = position % gamesPerPage;
    markSelection();
    return true;
}

void GamesSelection::nextGame() {
    const int next = select + 1;
    // With 8 games, page 2 ends at place 1: place 2 is coming soon, so the step wraps to page 1.
    if (next >= gamesPerPage || shown[static_cast<std::size_t>(next)].comingSoon) {
        nextPage();
        return;
    }
    select = next;
    markSelection();
}

void GamesSelection::previousGame() {
    if (select == 0) {
        previousPage();
        return;
    }
    --select;
    markSelection();
}

}  // namespace qs
