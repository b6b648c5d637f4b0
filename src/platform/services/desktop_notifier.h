#pragma once

#include <functional>
#include <string>

namespace qs {

// A notice the desktop shows outside the game's window.
struct DesktopNotice {
    std::string summary;  // one short line
    std::string body;
    std::string icon;     // a file:// address of a picture, or an icon theme's name
};

// The desktop's notification service as the game uses it: a notice is handed
// over and never waited for.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Queues the notice and returns at once; event thread only.
    virtual void show(const DesktopNotice& notice) = 0;

    // Runs on the event thread when a notice could not be shown (no service,
    // an error answer, no answer in time), with the reason.
    std::function<void(const std::string& reason)> onFailure;
};

}  // namespace qs
