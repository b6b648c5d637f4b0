#include "lobby/lobby_page.h"

#include <memory>
#include <utility>

#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/sound_manager.h"
#include "runtime/asset_catalogue.h"

namespace qs {

LobbyPage::Mask LobbyPage::maskOf(std::initializer_list<int> codes) {
    Mask mask{};
    for (int code : codes) {
        mask.at(static_cast<std::size_t>(code)) = true;
    }
    return mask;
}

LobbyPage::LobbyPage(GameClient& client, const std::string& artClass)
    : Page(client), art(client.catalogue().createAs<MovieClip>(artClass)) {
    addChild(art);
}

DisplayObject& LobbyPage::part(std::string_view path) const {
    DisplayObject* found = art->find(path);
    if (!found) {
        throw UnknownAssetError("artwork part", path);
    }
    return *found;
}

MovieClip& LobbyPage::clip(std::string_view path) const {
    auto* found = dynamic_cast<MovieClip*>(&part(path));
    if (!found) {
        throw UnknownAssetError("clip", path);
    }
    return *found;
}

TextField& LobbyPage::text(std::string_view path) const {
    auto* found = dynamic_cast<TextField*>(&part(path));
    if (!found) {
        throw UnknownAssetError("text field", path);
    }
    return *found;
}

void LobbyPage::setText(std::string_view path, std::string value) const { text(path).setText(std::move(value)); }

void LobbyPage::show(std::string_view path, bool visible) const { part(path).visible = visible; }

void LobbyPage::touchFeeds(std::string_view path, int code) {
    onTouch(path, [this, code] { feed(code); });
}

void LobbyPage::onTouch(std::string_view path, std::function<void()> action) {
    DisplayObject& target = part(path);
    target.buttonMode = true;
    target.onClick = [this, action = std::move(action)] { guarded(action); };
}

void LobbyPage::feed(int code) { client().inputInterface().ctrlInput(code); }

void LobbyPage::setMask(const Mask& mask) { client().inputInterface().setCtrlBtnsEnabled(mask); }

void LobbyPage::block(const std::string& name, bool blocked) {
    client().inputInterface().setCtrlBlocking(name, blocked);
}

void LobbyPage::installInput() {
    client().inputInterface().ctrlInputListener = [this](int code) {
        guarded([this, code] {
            GameClient& owner = client();
            owner.inputInterface().setCtrlBlocking(InputInterface::clickBlocking, true);
            playSound(buttonSound);
            onInput(code);
            // The code may have routed away and discarded this page; the
            // block is the client's, so it is lifted through the client.
            owner.inputInterface().setCtrlBlocking(InputInterface::clickBlocking, false);
        });
    };
}

void LobbyPage::guarded(const std::function<void()>& handler) {
    auto keep = shared_from_this();
    handler();
}

void LobbyPage::addInterval(const std::string& name, std::int64_t ms, std::function<void()> handler) {
    client().intervalsHolder().addInterval(name, ms, [this, handler = std::move(handler)] { guarded(handler); });
}

void LobbyPage::addTimeout(const std::string& name, std::int64_t ms, std::function<void()> handler) {
    client().intervalsHolder().addTimeout(name, ms, [this, handler = std::move(handler)] { guarded(handler); });
}

void LobbyPage::removeInterval(const std::string& name) { client().intervalsHolder().removeInterval(name); }

void LobbyPage::startLoop(const std::string& asset) {
    SoundManager& sounds = client().soundManager();
    sounds.removeBackgroundSound(loopHandle);
    loopHandle = sounds.initBackgroundSound(asset);
}

void LobbyPage::playSound(const std::string& asset) { client().soundManager().initSimpleSound(asset); }

void LobbyPage::removeAllSounds() { client().soundManager().removeAllSounds(); }

}  // namespace qs
