#pragma once

#include <array>
#include <vector>

namespace qs {

// Which games the lobby shows on which of its pages, and which tile is
// selected. Pages hold six tiles in reading order; places past the last game
// hold coming-soon tiles. Moving past either end of the list wraps round.
class GamesSelection {
public:
    static constexpr int gamesPerPage = 6;

    struct Tile {
        int gameId = 0;          // 0 on a coming-soon tile
        bool comingSoon = true;
    };
    using Tiles = std::array<Tile, gamesPerPage>;

    // The games in the order they are shown; shows page 1 with its first tile selected.
    explicit GamesSelection(std::vector<int> gamesRating);

    // Shows lobby page `page` (from 1); selects its first tile, or else its
    // last real one.
    void initGamesPage(int page, bool selectFirst);

    // Shows the page that holds game `id` with its tile selected; false (and
    // nothing changes) when the list has no such game.
    bool selectGame(int id);

    void nextGame();
    void previousGame();
    void nextPage();      // wraps to page 1 after the last, first tile selected
    void previousPage();  // wraps to the last page before page 1, last real tile selected

    int gamesNum() const { return static_cast<int>(rating.size()); }
    int pagesCount() const;
    bool allOnOnePage() const { return gamesPerPage >= gamesNum(); }

    int currentPage() const { return page; }
    int currentSelect() const { return select; }  // 0..5, the place on the page
    int currentGame() const { return game; }      // 0 when there are no games
    const Tiles& tiles() const { return shown; }

private:
    int idAt(int position) const;
    void markSelection();

    std::vector<int> rating;
    Tiles shown{};
    int page = 1;
    int select = 0;
    int game = 0;
};

}  // namespace qs
