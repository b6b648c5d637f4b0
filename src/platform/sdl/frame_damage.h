#pragma once

#include <vector>

#include <SDL.h>

#include "platform/sdl/frame_plan.h"

namespace qs {

// The areas where two frames can differ, as a few rectangles that do not
// overlap: the pixels that the copies added, removed or changed between them
// can change (their inked parts), less what unchanged opaque copies above
// them hide. The whole frame when its size or background changed.
std::vector<SDL_Rect> damageBetween(const FramePlan& before, const FramePlan& after);

// Grows each area until no stretched copy of the plan is cut by its edge, then
// joins areas that came to overlap. A software renderer samples a stretched
// copy from where its clip starts, so a copy cut differently would come out
// shifted by a pixel; whole, it comes out as in a full frame.
void includeStretchedWhole(std::vector<SDL_Rect>& areas, const FramePlan& plan);

// Joins overlapping areas and pairs that form one rectangle, then, while
// there are more than maxAreas, the two whose union adds the fewest pixels.
void mergeAreas(std::vector<SDL_Rect>& areas, std::size_t maxAreas = 8);

}  // namespace qs
