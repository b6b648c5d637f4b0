/*
 * Checks a finished draw list for texts that a viewer could not read properly and describes each
 * problem in a sentence. The commands are first sorted into texts and into pictures that count as
 * ornaments or covers, each with its visible areas in stage pixels. Once all are collected,
 * whatever lies wholly under a later cover is marked hidden. The remaining texts are then compared
 * with each other and with the pictures. Draw order decides what lies on top, so the list must be
 * back to front.
 */
#include "runtime/layout_audit.h"

#include <algorithm>
#include <optional>

#include "runtime/container.h"
#include "runtime/stage.h"

namespace qs {

namespace {

constexpr double faintestReadable = 0.1;  // alpha below which a text is not read
constexpr double touchPixels = 1;         // overlaps thinner than this do not count

enum class Role { other, ornament, cover };

// The search starts at the node itself and stops at the first one with either flag; covers wins if
// both are set. A null node gives other.
Role roleOf(const DisplayObject* node) {
    for (; node; node = node->parent()) {
        if (node->covers) {
            return Role::cover;
        }
        if (node->ornament) {
            return Role::ornament;
        }
    }
    return Role::other;
}

// Both dimensions must exceed the tolerance: a shared strip 40 wide and 0.5 high does not count,
// however long it is.
bool overlap(const RectF& a, const RectF& b) {
    const RectF common = a.intersect(b);
    return common.width > touchPixels && common.height > touchPixels;
}

bool contains(const RectF& outer, const RectF& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Something drawn that the rules look at, in the list's order.
struct Drawn {
    // Index in the draw list; a higher one is painted later, so on top.
    std::size_t order = 0;
    // Points into the audited list, which must outlive this record.
    const DrawCommand* command = nullptr;
    std::vector<RectF> areas;  // stage pixels: a text's inked lines, or a picture
    Role role = Role::other;
    bool hidden = false;
    std::string fault;  // a text's own: it does not fit, or a clip cuts it
};

std::string describe(const Drawn& drawn) {
    std::string path = drawn.command->source ? pathOf(*drawn.command->source) : std::string("?");
    if (drawn.command->kind == DrawCommand::Kind::text) {
        return "\"" + drawn.command->text->text + "\" (" + path + ")";
    }
    return drawn.command->image ? drawn.command->image->name() + " (" + path + ")" : path;
}

bool anyOverlap(const Drawn& a, const Drawn& b) {
    for (const auto& first : a.areas) {
        for (const auto& second : b.areas) {
            if (overlap(first, second)) {
                return true;
            }
        }
    }
    return false;
}

// Every area must fit inside this one cover; two covers that hide a text only between them do not
// count. A cover has a single area, hence front().
bool coveredBy(const Drawn& drawn, const Drawn& cover) {
    return std::all_of(drawn.areas.begin(), drawn.areas.end(),
                       [&](const RectF& area) { return contains(cover.areas.front(), area); });
}

class Audit {
public:
    Audit(const DrawList& list, const TextMeasure& measure, double pixelsPerUnit)
        : measure(measure), pixelsPerUnit(pixelsPerUnit) {
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            collect(list.commands[i], i);
        }
        // Must wait until every command is collected, because a cover comes later in the list than
        // what it hides.
        hideCovered();
    }

    std::vector<std::string> problems() {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Drawn& text = texts[i];
            if (text.hidden) {
                continue;
            }
            if (!text.fault.empty()) {
                report(describe(text) + text.fault);
            }
            // Starting after i tests each pair once and names the text drawn first at the front of
            // the message.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (!texts[j].hidden && anyOverlap(text, texts[j])) {
                    report(describe(text) + " overlaps " + describe(texts[j]));
                }
            }
            for (const auto& picture : pictures) {
                if (picture.role == Role::ornament && !picture.hidden && anyOverlap(text, picture)) {
                    report(describe(text) + " touches the ornament " + describe(picture));
                }
                // Only a cover drawn after the text can hide part of it; one drawn before is its
                // background.
                if (picture.role == Role::cover && picture.order > text.order && anyOverlap(text, picture) &&
                    !coveredBy(text, picture)) {
                    report(describe(text) + " is partly covered by " + describe(picture));
                }
            }
        }
        return found;
    }

private:
    void collect(const DrawCommand& command, std::size_t order) {
        if (command.kind == DrawCommand::Kind::text && command.text) {
            collectText(command, order);
            return;
        }
        Drawn picture{order, &command, {command.destination}, roleOf(command.source), false, {}};
        if (command.clipped) {
            picture.areas.front() = picture.areas.front().intersect(command.clip);
        }
        // Pictures with no role, or clipped away entirely, cannot cause a report and are dropped
        // here.
        if (picture.role != Role::other && !picture.areas.front().empty()) {
            pictures.push_back(picture);
        }
    }

    void collectText(const DrawCommand& command, std::size_t order) {
        const TextContent& content = *command.text;
        // Both opacities count: command alpha 0.2 with colour alpha 127 gives about 0.0996, under
        // the limit, so the text is ignored.
        if (content.text.empty() || command.alpha * content.style.color.a / 255.0 < faintestReadable) {
            return;
        }
        const TextLayout layout = layoutTextCommand(command, measure);
        const PixelBox box = pixelBoxOf(command.destination);
        // Uses the inked lines instead of the whole box, so empty space in a text box does not
        // count as an overlap.
        Drawn text{order, &command, layout.inkRects(box.x, box.y), Role::other, false, {}};
        if (!layout.fits) {
            text.fault = layout.shortened ? " is shortened to fit its box" : " does not fit its box";
        } else if (layout.pixelSize < smallestReadableSize * pixelsPerUnit - 0.5) {
            // Half a pixel of slack is allowed: if the scaled minimum is 15, a size of 14.5 passes
            // and 14 is reported.
            text.fault = " is too small to read (" + std::to_string(layout.pixelSize) + " px)";
        }
        if (command.clipped) {
            bool cut = false;
            std::vector<RectF> shown;
            for (const auto& area : text.areas) {
                const RectF visible = area.intersect(command.clip);
                // Any area that the clip changes marks the text as cut, even if other lines stay
                // whole.
                cut = cut || !(visible == area);
                if (!visible.empty()) {
                    shown.push_back(visible);
                }
            }
            // Clipped away completely means nothing is seen, so any fault noted above is dropped
            // with the text.
            if (shown.empty()) {
                return;
            }
            // A fault found earlier is kept, so a text reports at most one of its own.
            if (cut && text.fault.empty()) {
                text.fault = " is cut off by a clip";
            }
            // Later overlap and cover tests then see only the part inside the clip.
            text.areas = shown;
        }
        if (!text.areas.empty()) {
            texts.push_back(text);
        }
    }

    // A text or ornament that lies entirely under a cover drawn after it is not seen.
    void hideCovered() {
        // One later cover is enough. Pictures go through this too, so an ornament under a panel no
        // longer counts as touched.
        auto hide = [this](Drawn& drawn) {
            for (const auto& cover : pictures) {
                if (cover.role == Role::cover && cover.order > drawn.order && coveredBy(drawn, cover)) {
                    drawn.hidden = true;
                    return;
                }
            }
        };
        std::for_each(texts.begin(), texts.end(), hide);
        std::for_each(pictures.begin(), pictures.end(), hide);
    }

    void report(std::string problem) {
        // Problems with identical wording are listed once, in the order first found.
        if (std::find(found.begin(), found.end(), problem) == found.end()) {
            found.push_back(std::move(problem));
        }
    }

    const TextMeasure& measure;
    double pixelsPerUnit;
    std::vector<Drawn> texts;
    std::vector<Drawn> pictures;  // ornaments and covers
    std::vector<std::string> found;
};

}  // namespace

std::vector<std::string> auditLayout(const DrawList& list, const TextMeasure& measure, double pixelsPerUnit) {
    // The temporary Audit keeps a reference to measure and pointers into list only during this
    // call; the returned strings are independent of both.
    return Audit(list, measure, pixelsPerUnit).problems();
}

std::string pathOf(const DisplayObject& node) {
    std::string path;
    // The root has no parent and is left out, so its own path is empty. A node named "page" under
    // the root, holding an unnamed child of className "Button", gives "page.Button".
    for (const DisplayObject* at = &node; at && at->parent(); at = at->parent()) {
        std::string step = !at->name.empty() ? at->name : !at->className.empty() ? at->className : "?";
        path = path.empty() ? step : step + "." + path;
    }
    return path;
}

}  // namespace qs
