#include "platform/sdl/landscape_turn.h"

namespace qs {

// The game's top edge lies along the window's right edge: game (gx, gy) shows
// at window (W - gy, gx).
void LandscapeTurn::toGame(double& x, double& y, int windowWidth) {
    const double windowX = x;
    x = y;
    y = windowWidth - windowX;
}

RectF LandscapeTurn::toWindow(const RectF& area, int windowWidth) {
    return {windowWidth - (area.y + area.height), area.x, area.height, area.width};
}

}  // namespace qs
