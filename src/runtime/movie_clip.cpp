/*
 * Moves a playhead over numbered frames and brings the clip into line with the frame it lands on.
 * Jumps, the steps of a playing clip and a cut in length that strands the playhead go through
 * enterFrame, which first swaps timeline children, then runs animators and then frame scripts, so
 * scripts find the new frame's tree in place. Spans, labels and script frames are clamped to the
 * length at the time they are added, so the length has to be set first.
 */
#include "runtime/movie_clip.h"

#include <algorithm>

namespace qs {

MovieClip::MovieClip(int frames) : frameTotal(std::max(1, frames)) {}

void MovieClip::setTotalFrames(int frames) {
    frameTotal = std::max(1, frames);
    if (frame > frameTotal) {
        enterFrame(frameTotal);
    }
}

std::string MovieClip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, labelFrame] : labels) {
        // With labels at frames 1 and 10, frame 7 gives the label at 1, while a frame before the
        // first label gives "".
        if (labelFrame <= frame && labelFrame > bestFrame) {
            best = label;
            bestFrame = labelFrame;
        }
    }
    return best;
}

void MovieClip::addLabel(std::string label, int labelFrame) {
    labels[std::move(label)] = std::clamp(labelFrame, 1, frameTotal);
}

int MovieClip::frameOfLabel(std::string_view label) const {
    auto found = labels.find(label);
    return found == labels.end() ? 0 : found->second;
}

void MovieClip::gotoAndStop(int target) {
    playing = false;
    enterFrame(std::clamp(target, 1, frameTotal));
}

void MovieClip::gotoAndStop(std::string_view label) {
    if (const int target = frameOfLabel(label)) {
        gotoAndStop(target);
    }
}

void MovieClip::gotoAndPlay(int target) {
    // Set before the frame is entered, so that a script there that calls stop() has the last word.
    playing = frameTotal > 1;
    enterFrame(std::clamp(target, 1, frameTotal));
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (const int target = frameOfLabel(label)) {
        gotoAndPlay(target);
    }
}

void MovieClip::addFrameScript(int scriptFrame, std::function<void()> script) {
    scripts[std::clamp(scriptFrame, 1, frameTotal)].push_back(std::move(script));
}

void MovieClip::stopAt(int stopFrame) {
    addFrameScript(stopFrame, [this] { stop(); });
}

void MovieClip::addFrameAnimator(std::function<void(int)> animator) {
    animator(frame);
    animators.push_back(std::move(animator));
}

DisplayObject* MovieClip::addTimelineChild(DisplayObjectPtr child, int first, int last) {
    DisplayObject* raw = child.get();
    // The span keeps its own reference, so a child off the display list lives on and comes back as
    // the same object.
    spans.push_back({std::move(child), std::clamp(first, 1, frameTotal), std::clamp(last, 1, frameTotal)});
    updateSpans();
    return raw;
}

// Attaches the span children whose span holds the frame and detaches the
// others; present timeline children keep their declared order at the bottom.
void MovieClip::updateSpans() {
    // Counts the wanted spans already passed, which is the slot for the next one: if the first and
    // third spans are wanted, the third goes in at 1.
    std::size_t index = 0;
    for (const Span& span : spans) {
        const bool wanted = frame >= span.first && frame <= span.last;
        const bool present = span.child->parent() == this;
        if (wanted && !present) {
            attach(span.child, std::min(index, numChildren()));
        } else if (!wanted && present) {
            detach(span.child.get());
        }
        if (wanted) {
            ++index;
        }
    }
}

void MovieClip::enterFrame(int target) {
    frame = target;
    if (!spans.empty()) {
        updateSpans();
    }
    for (const auto& animator : animators) {
        animator(frame);
    }
    auto found = scripts.find(frame);
    if (found == scripts.end()) {
        return;
    }
    // A script may move the playhead again; the copy keeps this frame's list alive.
    const std::vector<std::function<void()>> frameScripts = found->second;
    const int entered = frame;
    for (const auto& script : frameScripts) {
        script();
        // Moving the playhead has already run the new frame's scripts inside the call, so the rest
        // of the old frame's list is dropped.
        if (frame != entered) {
            break;
        }
    }
}

void MovieClip::advanceFrame() {
    if (playing) {
        enterFrame(frame >= frameTotal ? 1 : frame + 1);
    }
    Container::advanceFrame();
}

}  // namespace qs
