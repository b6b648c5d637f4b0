#include "client/page_loader.h"

#include <utility>

#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/sound_manager.h"
#include "client/sync_timer.h"
#include "runtime/stage.h"

namespace qs {

PageLoader::PageLoader(GameClient& owner, Container& pageFrame) : client(owner), frame(pageFrame) {}

void PageLoader::loadPage(PagePtr page) {
    current = std::move(page);
    frame.addChild(current);
}

void PageLoader::unloadPage() {
    if (!current) {
        return;
    }
    frame.removeChild(current.get());
    if (Stage* stage = frame.stage()) {
        stage->beginScene();
    }
    // The page is usually routing from its own listener or timer, so it must
    // outlive the call that is running now: the loop lets it go afterwards.
    client.eventLoop().post([retired = std::move(current)] {});
    current.reset();
    client.intervalsHolder().clearAll();
    client.inputInterface().disableCtrlBtns();
    client.inputInterface().clearCtrlBlocking();
    client.inputInterface().setSkipHandler({});
    client.inputInterface().setCaptions({});
    client.soundManager().removeAllSounds();
    client.soundManager().setMusicDuckedBy({});
    client.resetPageHooks();
}

}  // namespace qs
