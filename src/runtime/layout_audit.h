#pragma once

#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/text_layout.h"

namespace qs {

// Texts drawn smaller than this many design units of the page cannot be read.
constexpr double smallestReadableSize = 10;

// Checks a drawn screen as a player would read it and returns one sentence
// per fault: a text that does not fit its box, that is drawn too small to
// read (below smallestReadableSize page units, at pixelsPerUnit pixels each),
// that a clip cuts, that a cover (a panel drawn over it) hides only in part,
// that overlaps another text, or that touches an ornament. Texts and
// ornaments that a cover hides entirely, and texts too faint to read, are
// not looked at.
std::vector<std::string> auditLayout(const DrawList& list, const TextMeasure& measure, double pixelsPerUnit);

// The dotted path of instance names from the stage down to the node, as a
// script names it ("client_mc.screen_mc.message_box_mc.message_txt").
std::string pathOf(const DisplayObject& node);

}  // namespace qs
