/*
 * Gives the lobby pages their artwork, a guarded path for input codes and their balance texts. A
 * code from the input interface raises the click block, sounds the button and reaches onInput;
 * countIntoBalance runs a count whose steps redraw the balance through balanceShown.
 */
#include "lobby/lobby_page.h"

#include "client/money_text.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "runtime/asset_catalogue.h"

#include <utility>

namespace qs {

LobbyPage::LobbyPage(GameClient& client, const std::string& artClass) : ClientPage(client) {
    setArtwork(client.catalogue().createAs<MovieClip>(artClass));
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

std::string LobbyPage::balanceShown(Money leftOut) const {
    const Terminal& account = client().terminal();
    // leftOut is in credits, so the denomination brings it to the unit of credits() before the
    // subtraction.
    return balanceAmount(account.credits() - leftOut * account.denomination, account.denomination);
}

void LobbyPage::countIntoBalance(const std::string& name, Money amount, const std::string& remainder,
                                 std::function<void()> done) {
    // What is not yet collected is shown as the remainder and left out of the balance: at 20 of
    // 50, 30 stands in both. The account must therefore already hold the win when the count
    // starts.
    countUp(
        name, amount, CountUp::defaultVolume,
        [this, remainder](Money collected, Money total) {
            setText("balance_txt", balanceShown(total - collected));
            setText(remainder, creditsAmount(total - collected));
        },
        [this, remainder, done = std::move(done)] {
            setText(remainder, "0");
            done();
        });
}

}  // namespace qs
