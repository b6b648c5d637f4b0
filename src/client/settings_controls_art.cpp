/*
 * Draws the controls that settings rows use: a switch, a volume, a stepper and an action button.
 * Each function builds a clip with named children and returns it without any click handlers; the
 * caller finds the parts by name, wires them and shows a value by choosing a frame or setting a
 * text. The part names and frame numbers are therefore a contract with the page. The volume also
 * keeps a frame animator that passes its own frame on to its bars.
 */
#include "client/settings_controls_art.h"

#include <array>

#include "art/art_parts.h"

namespace qs {

namespace {

constexpr double rowHeight = 56;
// The switch and the action button share their right edge: 504 + 110 and 434 + 180 both make 614.
constexpr double switchX = 504, switchWidth = 110, switchHeight = 40;
constexpr double actionX = 434, actionWidth = 180, actionHeight = 42;
// A thumb on a phone 390 pixels high: 44 CSS pixels.
constexpr double thumb = 68;
// The volume: its two buttons, a thumb wide each, on either side of the bars.
constexpr double volumeDownX = 372, volumeBarsX = volumeDownX + 18 + thumb / 2, volumeButton = 36;
// A stepper: its value between two buttons over the same span as the volume.
constexpr double stepperX = 384, stepperValueWidth = 164;

const Color dimCream = rgb(0xb8a8c8);
const Color buttonTop = rgb(0x4a3468);
const Color buttonBottom = rgb(0x140c22);

// One step of the volume: frame 1 dim, frame 2 lit. Taller to the right.
std::shared_ptr<MovieClip> volumeBar(int step, double x, double bottom) {
    // Heights run from 14.6 for step 1 to 38 for step 10, within the 40 units of the strip. Each
    // box starts at 40 - height, so the bars stand on one line.
    const double height = 12 + 2.6 * step;
    auto bar = makeClip("bar" + std::to_string(step) + "_mc", 2, x, bottom - 40);
    bar->addTimelineChild(makeRoundBox(0, 40 - height, 11, height, 3, Fill::solid(rgb(0x3a2e58)), {rgb(0x6d5a8c), 1}),
                          1, 1);
    bar->addTimelineChild(makeRoundBox(0, 40 - height, 11, height, 3, verticalFill(rgb(0xfff4c2), rgb(0xc8871e)),
                                       {rgb(0x2a1200), 1}),
                          2, 2);
    return bar;
}

std::shared_ptr<MovieClip> smallButton(const std::string& name, const std::string& label, double x,
                                       double textSize = 22) {
    auto button = makeFaceButton(name, label, x, 10, volumeButton, volumeButton, buttonTop, buttonBottom, textSize);
    // The drawn face stays 36 units wide while the touch area grows to a thumb. The thumb comes
    // from 44 * 600 / 390, about 67.7, taken as 68.
    widenTouch(*button, thumb, thumb);
    return button;
}

}  // namespace

std::shared_ptr<MovieClip> makeSettingsSwitch(const std::string& name) {
    auto button = makeClip(name, 2, switchX, (rowHeight - switchHeight) / 2);
    button->buttonMode = true;
    // Half the height makes the track's ends round. The knob's centre lies one radius from either
    // end, at x = 20 when off and x = 90 when on, with a rim of 5 units around it.
    const double radius = switchHeight / 2;
    auto offTrack = makeRoundBox(0, 0, switchWidth, switchHeight, radius, verticalFill(rgb(0x2a2438), rgb(0x0a0812)),
                                 {rgb(0x8a7a9a), 2});
    auto offKnob = std::make_shared<Shape>();
    offKnob->circle(radius, radius, radius - 5, verticalFill(rgb(0xd8d0e0), rgb(0x6a607a)), {rgb(0x2a1200), 1});
    button->addTimelineChild(offTrack, 1, 1);
    button->addTimelineChild(offKnob, 1, 1);
    button->addTimelineChild(makeText("off_txt", tr("OFF"), textStyle(17, dimCream), 40, 9, 64, 22), 1, 1);
    auto onTrack = makeRoundBox(0, 0, switchWidth, switchHeight, radius, verticalFill(rgb(0x52d46c), rgb(0x1f6f2e)),
                                {goldText, 2});
    auto onKnob = std::make_shared<Shape>();
    onKnob->circle(switchWidth - radius, radius, radius - 5, verticalFill(rgb(0xfff4c2), rgb(0xc8871e)),
                   {rgb(0x2a1200), 1});
    button->addTimelineChild(onTrack, 2, 2);
    button->addTimelineChild(onKnob, 2, 2);
    button->addTimelineChild(makeText("on_txt", tr("ON"), textStyle(17, creamText), 8, 9, 64, 22), 2, 2);
    return button;
}

std::shared_ptr<MovieClip> makeVolumeControl(const std::string& name) {
    // One frame more than there are bars, because the level 0 with no bar lit needs a frame too.
    auto volume = makeClip(name, volumeBars + 1);
    volume->addChild(smallButton("volume_down_btn", "\u2212", volumeDownX));
    // One target for the bars, which are too narrow for a thumb each: a
    // touch sets the level of the bar under it.
    auto strip = makeClip("bars_btn", 1, volumeBarsX, 8);
    strip->buttonMode = true;
    // A fully transparent box gives the strip its whole 150 by 40 area, including the gaps between
    // bars and the space above the short ones.
    strip->addChild(makeRoundBox(0, 0, volumeBarPitch * volumeBars, 40, 0, Fill::solid(Color{0, 0, 0, 0})));
    std::array<MovieClip*, volumeBars> bars{};
    for (int step = 1; step <= volumeBars; ++step) {
        // Each bar is 11 wide and sits 2 units into its own 15-unit cell, so dividing a touch's x
        // by volumeBarPitch finds its bar.
        auto bar = volumeBar(step, 2 + volumeBarPitch * (step - 1), 40);
        bars[static_cast<std::size_t>(step - 1)] = bar.get();
        strip->addChild(bar);
    }
    volume->addChild(strip);
    // The bars end at 424 + 150 = 574. Half a thumb further on is the button's middle, 608, so its
    // left edge is at 590 and its touch area begins where the bars stop.
    volume->addChild(
        smallButton("volume_up_btn", "+", volumeBarsX + volumeBarPitch * volumeBars + thumb / 2 - volumeButton / 2));
    // Frame n lights the bars below n: frame 1 lights none, frame 6 the first five, frame 11 all
    // ten. The plain pointers hold as long as the strip keeps its bars, and the strip is itself a
    // child of this clip.
    volume->addFrameAnimator([bars](int frame) {
        for (int step = 1; step <= volumeBars; ++step) {
            bars[static_cast<std::size_t>(step - 1)]->gotoAndStop(step < frame ? 2 : 1);
        }
    });
    return volume;
}

std::shared_ptr<MovieClip> makeStepper(const std::string& name) {
    auto stepper = makeClip(name);
    stepper->addChild(smallButton("prev_btn", "\u25c0", stepperX, 14));
    // The value lies between the buttons: it starts at 384 + 36 + 6 = 426 and is 160 wide, ending
    // 6 units before the next button at 592.
    stepper->addChild(makeText("value_txt", "", textStyle(17, goldText), stepperX + volumeButton + 6, 17,
                               stepperValueWidth - 4, 24));
    stepper->addChild(smallButton("next_btn", "\u25b6", stepperX + volumeButton + 8 + stepperValueWidth, 14));
    return stepper;
}

std::shared_ptr<MovieClip> makeRowAction(const std::string& name, const Message& label, ActionLook look) {
    // Indexed by ActionLook, so the pairs of top and bottom colours must stay in the order plain,
    // warning, go.
    static constexpr std::array<std::array<Color, 2>, 3> faces{{
        {rgb(0x5a4470), rgb(0x150d20)},
        {rgb(0xe0304a), rgb(0x7a0a1c)},
        {rgb(0x52d46c), rgb(0x1f6f2e)},
    }};
    const auto& face = faces[static_cast<std::size_t>(look)];
    return makeFaceButton(name, label, actionX, 7, actionWidth, actionHeight, face[0], face[1], 18);
}

}  // namespace qs
