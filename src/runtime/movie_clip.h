#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/container.h"

namespace qs {

// A container with a timeline of numbered frames (1..totalFrames) and labels.
// A playing clip steps one frame per display frame and wraps after the last.
// Timeline children exist only over their span of frames; frame scripts run
// whenever the playhead enters their frame; frame animators restyle anything
// for the new frame (this is how artwork animates: pulse, glow, flip, slide).
class MovieClip : public Container {
public:
    explicit MovieClip(int frames = 1);

    int totalFrames() const { return frameTotal; }
    void setTotalFrames(int frames);
    int currentFrame() const { return frame; }
    // The label of the current frame, or of the nearest labelled frame before it; "" if none.
    std::string currentLabel() const;
    bool isPlaying() const { return playing; }

    void addLabel(std::string label, int labelFrame);
    // The frame of a label, or 0 if the clip has no such label.
    int frameOfLabel(std::string_view label) const;
    bool hasLabel(std::string_view label) const { return frameOfLabel(label) != 0; }

    // Frame numbers are clamped to 1..totalFrames; an unknown label leaves the
    // playhead where it is (artwork without that animation is simply skipped).
    void gotoAndStop(int target);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int target);
    void gotoAndPlay(std::string_view label);
    void play() { playing = frameTotal > 1; }
    void stop() { playing = false; }

    // A script for a frame; scripts may move the playhead or change the tree.
    void addFrameScript(int scriptFrame, std::function<void()> script);
    // A script that stops the playhead at its frame.
    void stopAt(int stopFrame);
    // Called with the new frame on every frame change, before the frame's script.
    void addFrameAnimator(std::function<void(int frame)> animator);

    // A child that is on the display list only while the frame is in first..last.
    DisplayObject* addTimelineChild(DisplayObjectPtr child, int first, int last);

    void advanceFrame() override;
    bool needsFrames() const override { return playing || Container::needsFrames(); }

private:
    struct Span {
        DisplayObjectPtr child;
        int first;
        int last;
    };

    void enterFrame(int target);
    void updateSpans();

    int frameTotal;
    int frame = 1;
    bool playing = false;
    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::vector<std::function<void()>>> scripts;
    std::vector<std::function<void(int)>> animators;
    std::vector<Span> spans;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace qs
