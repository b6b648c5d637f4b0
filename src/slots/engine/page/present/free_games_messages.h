#pragma once

#include <functional>

namespace qs {

class Celebration;
class SlotGameHooks;
class SlotScene;

// The free games' messages: the large one (won, won again, the total at the
// end), the banner that takes the title's place while free games are
// awarded, and the engine's award with its sound and hold time.
class FreeGamesMessages {
public:
    FreeGamesMessages(SlotScene& scene, SlotGameHooks& hooks, Celebration& celebration)
        : scene(scene), hooks(hooks), celebration(celebration) {}

    // The engine's banner: shown or hidden, the title the other way.
    void showBanner(bool shown);
    // The large message (won, or won again during free games), the banner
    // and the free-games prompt.
    void showAwardMessage();
    // The engine's award: the message, its sound, then `done` after the hold time.
    void presentAward(std::function<void()> done);
    // The wait for the key: the prompt's animation plays.
    void promptForKey();
    void hideAwardMessage();
    // The round's total in the large message, with its sound and celebration.
    void showTotal();

private:
    SlotScene& scene;
    SlotGameHooks& hooks;
    Celebration& celebration;
};

}  // namespace qs
