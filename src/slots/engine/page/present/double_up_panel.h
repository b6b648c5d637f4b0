#pragma once

#include "runtime/movie_clip.h"
#include "slots/engine/math/double_up.h"

#include <functional>
#include <memory>

namespace qs {

class SlotScene;
class WinList;

// The double-up panel over the reels: it slides in from the right, shows the
// pending win and what a right guess pays, the card (its back animating
// until a colour is chosen), the chosen colour's mark and the history of
// cards drawn.
class DoubleUpPanel {
public:
    DoubleUpPanel(SlotScene& scene, WinList& wins) : scene(scene), wins(wins) {}

    // A new panel sliding in; `opened` once it stands over the reels with the
    // card back on show and the prompt to pick a colour.
    void open(std::function<void()> opened);
    // A colour chosen (0 red, 1 black): its mark shows, the card hides.
    void showChoice(int colour);
    // The card a doubling drew, the win it left and the history.
    void showOutcome(const DoubleUpOutcome& outcome);
    // Ready for the next doubling: the marks hidden, the card back animating.
    void ready();
    void close();

    MovieClip* panel() const { return gambleMc.get(); }

private:
    void slideStep();
    void showCardBack();
    void showIcons();
    void showAmounts();

    SlotScene& scene;
    WinList& wins;
    std::shared_ptr<MovieClip> gambleMc;
    std::function<void()> whenOpened;
    int slideFrame = 0;
    double panelWidth = 0;
};

}  // namespace qs
