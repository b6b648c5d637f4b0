#pragma once

#include "runtime/movie_clip.h"

#include <functional>
#include <memory>

namespace qs {

class SlotScene;

// The info pages over the game: the game's own pages in order (the pay
// table first, filled with the bet played), then the history of its rounds.
// Each slides down over the one before.
class InfoPages {
public:
    explicit InfoPages(SlotScene& scene) : scene(scene) {}

    int count() const;
    // Slides page `index` (0..count() - 1) in over the one before it; `shown` once it stands.
    void open(int index, std::function<void()> shown);
    void close();

    MovieClip* current() const { return currentPage.get(); }

private:
    std::shared_ptr<MovieClip> make(int index) const;
    void fillPayTable(MovieClip& page) const;
    void slideStep();

    SlotScene& scene;
    std::shared_ptr<MovieClip> previousPage;
    std::shared_ptr<MovieClip> currentPage;
    std::function<void()> whenShown;
    int slideFrame = 0;
};

}  // namespace qs
