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

void add(std::vector<SDL_Rect>& areas, const SDL_Rect& area, const SDL_Rect& frame) {
    const SDL_Rect shown = intersection(area, frame);
    if (!isEmpty(shown)) {
        areas.push_back(shown);
    }
}

}  // namespace

SDL_Rect Blit::area() const { return clipped ? intersection(target, clip) : target; }

bool Blit::sameAs(const Blit& other) const {
    return serial == other.serial && alpha == other.alpha && clipped == other.clipped &&
           SDL_RectEquals(&target, &other.target) && (!clipped || SDL_RectEquals(&clip, &other.clip));
}

// Copies in the same order outside the changed stretch of the list leave
// every pixel they alone cover as it was; inside it, a pair of copies that
// differ damages both their areas, and lists of different lengths damage the
// areas of the whole stretch.
std::vector<SDL_Rect> damageBetween(const FramePlan& before, const FramePlan& after) {
    const SDL_Rect frame{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height || !(before.background == after.background)) {
        return isEmpty(frame) ? std::vector<SDL_Rect>{} : std::vector<SDL_Rect>{frame};
    }
    const auto& old = before.blits;
    const auto& now = after.blits;
    std::size_t first = 0;
    while (first < old.size() && first < now.size() && old[first].sameAs(now[first])) {
        ++first;
    }
    std::size_t tail = 0;
    while (tail < old.size() - first && tail < now.size() - first &&
           old[old.size() - 1 - tail].sameAs(now[now.size() - 1 - tail])) {
        ++tail;
    }
    std::vector<SDL_Rect> areas;
    const std::size_t oldEnd = old.size() - tail;
    const std::size_t nowEnd = now.size() - tail;
    if (oldEnd - first == nowEnd - first) {
        for (std::size_t i = first; i < oldEnd; ++i) {
            if (!old[i].sameAs(now[i])) {
                add(areas, old[i].area(), frame);
                add(areas, now[i].area(), frame);
            }
        }
    } else {
        for (std::size_t i = first; i < oldEnd; ++i) {
            add(areas, old[i].area(), frame);
        }
        for (std::size_t i = first; i < nowEnd; ++i) {
            add(areas, now[i].area(), frame);
        }
    }
    mergeAreas(areas);
    return areas;
}

void mergeAreas(std::vector<SDL_Rect>& areas, std::size_t maxAreas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (overlaps(areas[i], areas[j])) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    if (areas.size() > maxAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas) {
            all = unite(all, area);
        }
        areas.assign(1, all);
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
