#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace qs {

// A few rectangles held in place (a plan copies thousands of them a frame).
// Adding past the capacity throws: a rectangle silently left out of a
// copy's ink would be pixels never repainted.
class RectSet {
public:
    static constexpr std::size_t capacity = 6;

    RectSet() = default;
    explicit RectSet(const SDL_Rect& only) { add(only); }

    // Empty rectangles are dropped.
    void add(const SDL_Rect& rect) {
        if (rect.w <= 0 || rect.h <= 0) {
            return;
        }
        if (count == capacity) {
            throw std::length_error("a rectangle set holds at most " + std::to_string(capacity));
        }
        rects[count++] = rect;
    }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const SDL_Rect* begin() const { return rects.data(); }
    const SDL_Rect* end() const { return rects.data() + count; }

    // The same rectangles moved by dx, dy and cut to `bounds`.
    RectSet movedWithin(int dx, int dy, const SDL_Rect& bounds) const {
        RectSet out;
        for (const SDL_Rect& rect : *this) {
            const SDL_Rect moved{rect.x + dx, rect.y + dy, rect.w, rect.h};
            SDL_Rect cut{0, 0, 0, 0};
            if (SDL_IntersectRect(&moved, &bounds, &cut) == SDL_TRUE) {
                out.add(cut);
            }
        }
        return out;
    }

private:
    std::array<SDL_Rect, capacity> rects{};
    std::uint8_t count = 0;
};

}  // namespace qs
