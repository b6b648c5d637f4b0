#pragma once

#include <memory>
#include <string>

#include "runtime/message.h"
#include "runtime/movie_clip.h"

namespace qs {

// The controls of the settings page's rows, each drawn for a row whose top
// is y = 0 (the page moves the rows where they go), in the page's 800x600
// design units.

inline constexpr double volumeBarPitch = 15;  // design units from one volume bar to the next
inline constexpr int volumeBars = 10;

// A switch `name` at the row's right: frame 1 off, 2 on (a track with its knob and word).
std::shared_ptr<MovieClip> makeSettingsSwitch(const std::string& name);

// A volume `name`: frames 1..11 for 0..100 in tens, with volume_down_btn,
// bars_btn (bar1_mc .. bar10_mc, volumeBarPitch apart from its left edge)
// and volume_up_btn.
std::shared_ptr<MovieClip> makeVolumeControl(const std::string& name);

// A choice among values `name`: prev_btn, value_txt (the value shown) and next_btn.
std::shared_ptr<MovieClip> makeStepper(const std::string& name);

// A button `name` at the row's right that does what `label` says, in the
// colours of what it does: plain, a loss to think twice about, or a start.
enum class ActionLook { plain, warning, go };
std::shared_ptr<MovieClip> makeRowAction(const std::string& name, const Message& label, ActionLook look);

}  // namespace qs
