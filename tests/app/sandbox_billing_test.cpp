/*
 * Drives the sandbox store through its dialog on a Stage, with a clock that moves only by hand. A
 * test makes a SandboxBilling, asks for details or a purchase, and answers the dialog by pointer
 * or key. The callbacks set in make() turn each answer into a line of text in events. Answers
 * arrive through the event loop, so settle() must run before they can be checked.
 */
#include "app/services/sandbox_billing.h"

#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

// loop refers to clock and stage to loop, so the members must keep this order: they are built
// downwards and destroyed upwards.
struct SandboxFixture : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 1280, 800};
    std::vector<std::string> events;

    // options holds the code a purchase ends with, 6 in one test, and whether loading details
    // fails. The callbacks capture the fixture, so the billing must not outlive it.
    std::unique_ptr<SandboxBilling> make(SandboxBilling::Options options = {}) {
        auto billing = std::make_unique<SandboxBilling>(
            stage,
            std::vector<ItemDetails>{{"vrx1000chips", "1000 CREDITS", "A pack of 1000 credits", "$0.99"},
                                     {"vrxgoldenticket", "GOLD TICKET", "30000 credits", "$15"}},
            options);
        billing->onReady = [this] { events.push_back("ready"); };
        billing->onItemDetailsLoaded = [this](const std::vector<ItemDetails>& items) {
            std::string text = "details";
            for (const auto& item : items) {
                text += " " + item.productId;
            }
            events.push_back(text);
        };
        billing->onItemDetailsFailed = [this] { events.push_back("details failed"); };
        billing->onPurchaseSucceeded = [this](const std::string& id) { events.push_back("bought " + id); };
        billing->onPurchaseFailed = [this](int code, const std::string& id) {
            events.push_back("failed " + std::to_string(code) + " " + id);
        };
        return billing;
    }

    void press(const std::string& path) {
        auto* button = stage.find(path);
        ASSERT_NE(button, nullptr) << path;
        // Pointer events use stage coordinates, so the centre of the bounds is taken after the
        // button's transform.
        auto area = button->globalTransform().apply(button->bounds());
        double x = area.x + area.width / 2, y = area.y + area.height / 2;
        stage.pointer({PointerEvent::Kind::down, x, y});
        stage.pointer({PointerEvent::Kind::up, x, y});
        loop.advance(0);
    }

    // The answers come as later events.
    std::vector<std::string> settle() {
        loop.advance(0);
        // Handing the list over and leaving it empty means that a later check sees only new
        // events.
        return std::exchange(events, {});
    }
};

TEST_F(SandboxFixture, DescribesWhatItKnowsAndAnswersLater) {
    auto billing = make();
    billing->start("key");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(settle(), std::vector<std::string>{"ready"});
    // An id the store does not sell is left out of the answer; it does not make the request fail.
    billing->loadItemDetails({"vrx1000chips", "unknown", "vrxgoldenticket"});
    EXPECT_EQ(settle(), std::vector<std::string>{"details vrx1000chips vrxgoldenticket"});
}

TEST_F(SandboxFixture, DetailsCanBeMadeToFail) {
    auto billing = make({0, true});
    billing->loadItemDetails({"vrx1000chips"});
    EXPECT_EQ(settle(), std::vector<std::string>{"details failed"});
}

TEST_F(SandboxFixture, TheDialogNamesTheProductAndBuyingItSucceeds) {
    auto billing = make();
    billing->purchase("vrxgoldenticket");
    auto* text = stage.findAs<TextField>("store_dialog_mc.product_txt");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("GOLD TICKET"), std::string::npos);
    EXPECT_NE(text->text().find("30000 credits"), std::string::npos);
    press("store_dialog_mc.buy_btn");
    EXPECT_EQ(settle(), std::vector<std::string>{"bought vrxgoldenticket"});
    EXPECT_EQ(stage.find("store_dialog_mc"), nullptr);
    EXPECT_TRUE(billing->isOwned("vrxgoldenticket"));
}

// The dialog takes every key before the game's older listener. (The key's
// release that follows the answer reaches the game, as the release of a key
// it never saw go down.)
TEST_F(SandboxFixture, ReturnBuysEscapeCancelsAndTheGameHearsNoKey) {
    std::vector<Key> gameKeys;
    // Added before the billing exists, so this is the older listener that the dialog must come
    // ahead of.
    stage.addKeyListener([&](const KeyEvent& event) {
        if (event.kind == KeyEvent::Kind::down) {
            gameKeys.push_back(event.key);
        }
        return true;
    });
    auto billing = make();
    auto key = [&](Key pressed) {
        stage.key({KeyEvent::Kind::down, pressed, false});
        stage.key({KeyEvent::Kind::up, pressed, false});
    };
    billing->purchase("vrx1000chips");
    // Space is swallowed without answering, so the single failure below comes from Escape.
    key(Key::space);
    key(Key::escape);
    EXPECT_EQ(settle(), std::vector<std::string>{"failed -1005 vrx1000chips"});
    billing->purchase("vrxgoldenticket");
    key(Key::enter);
    EXPECT_EQ(settle(), std::vector<std::string>{"bought vrxgoldenticket"});
    EXPECT_TRUE(gameKeys.empty());
    key(Key::escape);
    EXPECT_EQ(gameKeys, std::vector<Key>{Key::escape}) << "once closed, keys reach the game again";
}

TEST_F(SandboxFixture, AnOwnedProductMustBeConsumedBeforeItSellsAgain) {
    auto billing = make();
    billing->purchase("vrx1000chips");
    press("store_dialog_mc.buy_btn");
    settle();
    billing->purchase("vrx1000chips");
    // An owned product is refused with code 7 and no dialog; consume() ends the ownership.
    EXPECT_FALSE(billing->isDialogShown());
    EXPECT_EQ(settle(), std::vector<std::string>{"failed 7 vrx1000chips"});
    billing->consume("vrx1000chips");
    billing->purchase("vrx1000chips");
    EXPECT_TRUE(billing->isDialogShown());
}

TEST_F(SandboxFixture, RefusalsCarryTheStoreCodes) {
    auto billing = make();
    billing->purchase("vrx1000chips");
    // The first dialog is still open, so the second purchase gets 9454; the first is left waiting
    // until the cancel button answers it.
    billing->purchase("vrxgoldenticket");
    EXPECT_EQ(settle(), std::vector<std::string>{"failed 9454 vrxgoldenticket"});
    press("store_dialog_mc.cancel_btn");
    EXPECT_EQ(settle(), std::vector<std::string>{"failed -1005 vrx1000chips"});
    EXPECT_FALSE(billing->isOwned("vrx1000chips"));
    // This id is not in the list given to the billing by make(), which is code 4.
    billing->purchase("vrxbronzeticket");
    EXPECT_EQ(settle(), std::vector<std::string>{"failed 4 vrxbronzeticket"});

    // Both billings share the stage. The first has no dialog open here, so the path below finds
    // the button of the new one.
    auto failing = make({6, false});
    failing->purchase("vrx1000chips");
    press("store_dialog_mc.buy_btn");
    EXPECT_EQ(settle(), std::vector<std::string>{"failed 6 vrx1000chips"});
}

TEST_F(SandboxFixture, TheDialogCoversTheGame) {
    auto billing = make();
    bool gameClicked = false;
    auto game = std::make_shared<Shape>();
    game->rect(0, 0, 1280, 800, Fill::solid(rgb(0x000000)));
    game->onClick = [&] { gameClicked = true; };
    // The shape fills the stage and is added first, so it lies under the dialog; a click at (5, 5)
    // would reach it if the dialog did not stop the pointer.
    stage.addChild(game);
    billing->purchase("vrx1000chips");
    stage.pointer({PointerEvent::Kind::down, 5, 5});
    stage.pointer({PointerEvent::Kind::up, 5, 5});
    EXPECT_FALSE(gameClicked);
}

}  // namespace
}  // namespace qs
