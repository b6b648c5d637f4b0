#pragma once

#include <string>
#include <vector>

#include "runtime/container.h"

namespace qs {

// Where a touch lands beside every button, a thumb means the nearest one:
// each button reaches out to at least `reach` stage pixels across (its
// drawn area grown about its middle), so a small button is a comfortable
// target while what is drawn stays as it is. Only buttons in front of what
// lies under the touch can be reached (a panel over the page keeps the
// page's buttons out); a touch inside a button is that button's, and where
// two reaches overlap the nearer button wins.
//
// A button is an object that takes pointer input and shows the hand cursor;
// a backdrop (a shade that closes what it lies under) takes only the touches
// that reach nothing in front of it.

// The button within reach of the stage point, in front of `under` (the
// object drawn at the point, or null), or null.
DisplayObject* buttonWithinReach(const Container& root, double x, double y, double reach, const DisplayObject* under);

// Every button that can be touched now (nothing lies over its middle), front
// to back, with its dotted path of names and its touchable area on the
// stage: for the page's tester.
struct TouchTarget {
    std::string path;
    RectF area;
};
std::vector<TouchTarget> touchTargets(Container& root);

}  // namespace qs
