#include "platform/sdl/frame_damage.h"

#include <algorithm>

namespace qs {

namespace {

bool isEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &out);
    return out;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Takes the hole out of each piece, leaving up to four pieces around it.
void subtract(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole) {
    std::vector<SDL_Rect> kept;
    for (const SDL_Rect& piece : pieces) {
        if (!overlaps(piece, hole)) {
            kept.push_back(piece);
            continue;
        }
        const int pieceBottom = piece.y + piece.h;
        const int holeBottom = hole.y + hole.h;
        const int top = std::max(piece.y, hole.y);
        const int bottom = std::min(pieceBottom, holeBottom);
        const SDL_Rect around[] = {
            {piece.x, piece.y, piece.w, hole.y - piece.y},
            {piece.x, holeBottom, piece.w, pieceBottom - holeBottom},
            {piece.x, top, hole.x - piece.x, bottom - top},
            {hole.x + hole.w, top, piece.x + piece.w - (hole.x + hole.w), bottom - top},
        };
        for (const SDL_Rect& part : around) {
            if (!isEmpty(part)) {
                kept.push_back(part);
            }
        }
    }
    pieces.swap(kept);
}

}  // namespace

SDL_Rect Blit::area() const { return clipped ? intersection(target, clip) : target; }

RectSet Blit::touched() const { return inkBounded ? ink : RectSet(area()); }

bool Blit::wholeOpaque() const { return opaque.size() == 1 && SDL_RectEquals(opaque.begin(), &target); }

bool Blit::sameAs(const Blit& other) const {
    return serial == other.serial && alpha == other.alpha && clipped == other.clipped &&
           SDL_RectEquals(&target, &other.target) && (!clipped || SDL_RectEquals(&clip, &other.clip));
}

namespace {

// The changed copies of two frames and the unchanged opaque ones that may
// hide them.
class DamageFinder {
public:
    DamageFinder(const FramePlan& before, const FramePlan& after)
        : old(before.blits), now(after.blits), frame{0, 0, after.width, after.height} {}

    // Copies in the same order outside the changed stretch of the list leave
    // every pixel they alone cover as it was; inside it, a pair of copies
    // that differ damages both their areas, and lists of different lengths
    // damage the areas of the whole stretch. What an unchanged opaque copy
    // above a changed one covers stays as it was.
    std::vector<SDL_Rect> areas() {
        std::size_t first = 0;
        while (first < old.size() && first < now.size() && old[first].sameAs(now[first])) {
            ++first;
        }
        std::size_t tail = 0;
        while (tail < old.size() - first && tail < now.size() - first &&
               old[old.size() - 1 - tail].sameAs(now[now.size() - 1 - tail])) {
            ++tail;
        }
        const std::size_t oldEnd = old.size() - tail;
        const std::size_t nowEnd = now.size() - tail;
        const bool paired = oldEnd == nowEnd;
        for (std::size_t j = paired ? first : nowEnd; j < now.size(); ++j) {
            if (j >= nowEnd || old[j].sameAs(now[j])) {
                const RectSet& hidden = now[j].hidden();
                if (!hidden.empty()) {
                    occluders.push_back({j, now[j].area(), hidden});
                }
            }
        }
        if (paired) {
            for (std::size_t i = first; i < oldEnd; ++i) {
                if (!old[i].sameAs(now[i])) {
                    addVisible(old[i], i + 1);
                    addVisible(now[i], i + 1);
                }
            }
        } else {
            for (std::size_t i = first; i < oldEnd; ++i) {
                addVisible(old[i], nowEnd);
            }
            for (std::size_t i = first; i < nowEnd; ++i) {
                addVisible(now[i], nowEnd);
            }
        }
        mergeAreas(found);
        return found;
    }

private:
    static constexpr std::size_t maxPieces = 16;

    // What the copy can change, less what the occluders from index `from` on cover.
    void addVisible(const Blit& copy, std::size_t from) {
        std::vector<SDL_Rect> pieces;
        for (const SDL_Rect& part : copy.touched()) {
            pieces.push_back(intersection(part, frame));
        }
        const SDL_Rect reach = copy.area();
        for (const Occluder& occluder : occluders) {
            if (occluder.index < from || !overlaps(occluder.area, reach)) {
                continue;
            }
            for (const SDL_Rect& hole : occluder.hidden) {
                if (pieces.size() <= maxPieces && !pieces.empty()) {
                    subtract(pieces, hole);
                }
            }
        }
        for (const SDL_Rect& piece : pieces) {
            if (!isEmpty(piece)) {
                found.push_back(piece);
            }
        }
    }

    struct Occluder {
        std::size_t index;  // in `now`
        SDL_Rect area;
        RectSet hidden;
    };

    const std::vector<Blit>& old;
    const std::vector<Blit>& now;
    const SDL_Rect frame;
    std::vector<Occluder> occluders;  // by ascending index
    std::vector<SDL_Rect> found;
};

}  // namespace

std::vector<SDL_Rect> damageBetween(const FramePlan& before, const FramePlan& after) {
    const SDL_Rect frame{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height || !(before.background == after.background)) {
        return isEmpty(frame) ? std::vector<SDL_Rect>{} : std::vector<SDL_Rect>{frame};
    }
    return DamageFinder(before, after).areas();
}

namespace {

long long pixels(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

// Side by side along a whole edge: together exactly one rectangle.
bool formRectangle(const SDL_Rect& a, const SDL_Rect& b) {
    const bool stacked = a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y);
    const bool abreast = a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x);
    return stacked || abreast;
}

// Joins every two areas that overlap or together form one rectangle, until
// none do: fewer areas to repaint, no pixel added but overlaps.
void joinOverlapping(std::vector<SDL_Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (overlaps(areas[i], areas[j]) || formRectangle(areas[i], areas[j])) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

// Too many areas: the two whose union adds the fewest pixels become one,
// again and again.
void mergeAreas(std::vector<SDL_Rect>& areas, std::size_t maxAreas) {
    joinOverlapping(areas);
    while (areas.size() > std::max<std::size_t>(1, maxAreas)) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestCost = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long cost = pixels(unite(areas[i], areas[j])) - pixels(areas[i]) - pixels(areas[j]);
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas[bestI] = unite(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        joinOverlapping(areas);
    }
}

void includeStretchedWhole(std::vector<SDL_Rect>& areas, const FramePlan& plan) {
    const SDL_Rect frame{0, 0, plan.width, plan.height};
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& area : areas) {
            for (const Blit& blit : plan.blits) {
                const SDL_Rect touched = intersection(blit.area(), frame);
                if (blit.scaled && !isEmpty(touched) && overlaps(area, touched) && !contains(area, touched)) {
                    area = unite(area, touched);
                    grown = true;
                }
            }
        }
        if (grown) {
            mergeAreas(areas);
        }
    }
}

}  // namespace qs
