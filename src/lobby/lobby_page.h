#pragma once

#include <string>

#include "client/client_page.h"

namespace qs {

// What the lobby, the gamble page and the cards bonus share beyond every
// page's services: their artwork clip from the catalogue, the "click" block
// and button sound round every handled code.
class LobbyPage : public ClientPage {
public:
    static constexpr const char* lobbyMusic = "SoundLobbyMusic";
    static constexpr const char* buttonSound = "SoundClick";  // every accepted code

protected:
    // Adds the catalogue clip `artClass` as the page's artwork.
    LobbyPage(GameClient& client, const std::string& artClass);

    // Installs the listener: every accepted code clicks and reaches onInput
    // inside the "click" block.
    void installInput();
    virtual void onInput(int code) = 0;

    // The balance as balance_txt shows it, `leftOut` credits (a win not yet
    // counted in, a stake on the table) left out.
    std::string balanceShown(Money leftOut) const;

    // A win of `amount` counted from the text field `remainder` into
    // balance_txt (the take count-up), ending with the remainder at 0.
    void countIntoBalance(const std::string& name, Money amount, const std::string& remainder,
                          std::function<void()> done);
};

}  // namespace qs
