#include "fuzz_play/play_sequence.h"

#include <deque>

#include "client/input_interface.h"
#include "fuzz_play/forced_screens.h"
#include "lobby/game_selector_mc.h"
#include "client/money_text.h"
#include "runtime/text_field.h"
#include "slots/engine/page/slot_page.h"

namespace qs::play {

namespace {

constexpr std::array<std::int64_t, 7> waits{0, 40, 120, 400, 1000, 2500, 6000};  // ms
constexpr std::size_t actionsKept = 24;  // shown with a violation

// Every object under `root` that a touch would act on and that is on show.
void touchables(DisplayObject& root, std::vector<DisplayObject*>& out) {
    if (!root.visible) {
        return;
    }
    if (root.onClick || root.onPointerDown) {
        out.push_back(&root);
    }
    if (auto* container = dynamic_cast<Container*>(&root)) {
        for (const auto& child : container->childList()) {
            touchables(*child, out);
        }
    }
}

std::string textUnder(const Page& page, const std::string& name) {
    if (page.numChildren() == 0) {
        return "";
    }
    const auto* field = page.findAs<TextField>(page.childAt(0)->name + "." + name);
    return field ? field->text() : "";
}

}  // namespace

const std::vector<std::optional<std::string>>& startRecords() {
    static const std::vector<std::optional<std::string>> records{
        std::nullopt,
        std::string("2147483000#1e15#0,0,0,1#1#0"),
        std::string("999999999990000#1e18#2,1,1,1#1#0"),
        std::string("5#20000#0,0,0,-1#0#-1"),
        std::string("95#100#1,0,0,1#0#-1"),
        std::string("0#20000#0,0,0,1#0#-1"),
        std::string("10000#-50#0,1,0,1#0#3"),
        std::string("4294966000#1e15#3,3,3,-1#1#0"),
    };
    return records;
}

PlaySequence::PlaySequence(PlayWorld& playWorld, std::uint64_t seed, int stepCount)
    : world(playWorld), random(seed), steps(stepCount) {
    report.seed = seed;
}

int PlaySequence::status() const {
    const Page* page = world.page();
    return page ? page->status() : -1;
}

SequenceReport PlaySequence::run() {
    const auto& records = startRecords();
    world.onSave = [this](const std::string& record) {
        ++report.saves;
        followNewAccount();
        ledger.saved(world.client().terminal(), world.page(), record);
    };
    world.start(records[static_cast<std::size_t>(random.randRange(0, static_cast<int>(records.size()) - 1))],
                report.seed);
    account = &world.client().terminal();
    ledger.start(*account, world.page());
    std::deque<std::string> recent;
    for (int index = 0; index < steps && ledger.violations().empty() && report.violations.empty(); ++index) {
        recent.push_back(step());
        if (recent.size() > actionsKept) {
            recent.pop_front();
        }
        followNewAccount();
        ledger.stepEnded(world.client().terminal(), world.page(), world.storedRecord());
        checkShownBalance();
        ++report.steps;
        ++report.pagesSeen[world.page() ? world.page()->className : "none"];
        for (const Violation& violation : ledger.violations()) {
            std::string trail;
            for (const std::string& action : recent) {
                trail += "\n    " + action;
            }
            report.violations.push_back("seed " + std::to_string(report.seed) + ", step " + std::to_string(index) +
                                        ": " + violation.what + "; the last actions:" + trail);
        }
    }
    world.onSave = nullptr;
    report.wins = ledger.wins();
    report.stakes = ledger.stakes();
    report.movements = ledger.kinds();
    return report;
}

// A new game from the settings page replaces the account: the ledger starts
// over on the new one (a restart keeps the money and is followed by restart()).
void PlaySequence::followNewAccount() {
    if (&world.client().terminal() != account) {
        account = &world.client().terminal();
        ledger.start(*account, world.page());
        ++report.newGames;
    }
}

std::string PlaySequence::step() {
    const double pick = random.rand();
    if (!world.purchases.empty() && pick < 0.3) {
        return answerPurchase();
    }
    if (pick < 0.02) {
        return addBonus();
    }
    if (pick < 0.05) {
        return restart();
    }
    // A busy page mostly runs on: input now is for the masks to ignore.
    if (pick < (status() == -1 ? 0.75 : 0.35)) {
        return waitAWhile();
    }
    if (pick < 0.5) {
        return clickControl("");
    }
    return pressCode();
}

// Mostly a code the page takes now; sometimes any code, which it must ignore.
// Where a player would mostly press one thing (spin in an idle game, open a
// game in the lobby) that code comes more often, so that rounds get played.
std::string PlaySequence::pressCode() {
    const InputInterface& input = world.client().inputInterface();
    std::vector<int> enabled;
    for (int code = 0; code < InputInterface::codesCount; ++code) {
        if (input.ctrlBtnsEnabled()[static_cast<std::size_t>(code)]) {
            enabled.push_back(code);
        }
    }
    const bool idleGame = dynamic_cast<SlotPage*>(world.page()) && status() == 0;
    const bool lobby = dynamic_cast<GameSelectorMc*>(world.page()) && input.ctrlBtnsEnabled()[7];
    const double pick = random.rand();
    int code = 0;
    if (idleGame && pick < 0.7) {
        code = pick < 0.65 ? 7 : 17;  // spin, or autoplay
    } else if (lobby && pick < 0.3) {
        if (pick < 0.1) {
            return clickControl("tile");  // open a game of the lobby page on show
        }
        if (pick < 0.2) {
            return openAnyGame();
        }
        code = 4;  // All In
    } else if (enabled.empty() || pick > 0.9) {
        code = random.randRange(0, InputInterface::codesCount - 1);
    } else {
        code = enabled[static_cast<std::size_t>(random.randRange(0, static_cast<int>(enabled.size()) - 1))];
    }
    forceBeforeSpin(code);
    world.client().inputInterface().ctrlInput(code);
    return "code " + std::to_string(code) + " on " + (world.page() ? world.page()->className : "none");
}

// A spin about to start (or free games about to run) gets a screen of the
// small set most of the time, so that equal wins in a row and awards are common.
void PlaySequence::forceBeforeSpin(int code) {
    auto* slot = dynamic_cast<SlotPage*>(world.page());
    const bool spinning = slot && ((status() == 0 && (code == 7 || code == 17)) || status() == 2);
    if (!spinning || random.rand() < 0.3) {
        return;
    }
    const auto& screens = forcedScreens(slot->gameMath().tables().gameId);
    slot->forceNextScreen(screens[static_cast<std::size_t>(random.randRange(0, static_cast<int>(screens.size()) - 1))]);
}

// A pointer down and up on a control on show (one whose name begins with
// `prefix`), through the stage's hit test as a finger would; a control
// covered by another takes nothing.
std::string PlaySequence::clickControl(const std::string& prefix) {
    std::vector<DisplayObject*> controls;
    touchables(*world.client().display(), controls);
    std::erase_if(controls, [&](const DisplayObject* control) { return !control->name.starts_with(prefix); });
    if (controls.empty()) {
        return "no control to touch";
    }
    DisplayObject& control = *controls[static_cast<std::size_t>(random.randRange(0, static_cast<int>(controls.size()) - 1))];
    const RectF area = control.globalTransform().apply(control.bounds());
    if (area.empty()) {
        return "touch on " + control.name + " (nothing drawn)";
    }
    const double x = area.x + area.width / 2;
    const double y = area.y + area.height / 2;
    if (status() == 0 || status() == 1 || status() == 3) {
        forceBeforeSpin(7);
    }
    world.stage().pointer({PointerEvent::Kind::move, x, y});
    world.stage().pointer({PointerEvent::Kind::down, x, y});
    world.stage().pointer({PointerEvent::Kind::up, x, y});
    return "touch on " + control.name;
}

// Every game of the table comes up as often, however many lobby pages it
// takes to reach it.
std::string PlaySequence::openAnyGame() {
    const std::vector<int>& ids = world.client().gamesIds();
    const int id = ids[static_cast<std::size_t>(random.randRange(0, static_cast<int>(ids.size()) - 1))];
    dynamic_cast<GameSelectorMc&>(*world.page()).openGame(id);
    return "open game " + std::to_string(id);
}

std::string PlaySequence::answerPurchase() {
    const std::string id = world.purchases.front();
    world.purchases.pop_front();
    GameClient& client = world.client();
    const bool refused = random.rand() < 0.2;
    Money expected = 0;
    const auto pack = client.purchaseCredits().find(id);
    if (!refused && pack != client.purchaseCredits().end()) {
        const Terminal& account = client.terminal();
        expected = Money{pack->second} * account.denomination * (account.firstDeposit() == 1 ? 1 : 2);
    }
    ledger.beginExternal(expected);
    client.finishPurchase(refused ? tr("Purchase was canceled") : Message(), id);
    ledger.endExternal(client.terminal(), world.page());
    return (refused ? "store refuses " : "store sells ") + id;
}

std::string PlaySequence::addBonus() {
    const int chips = random.rand() < 0.5 ? 1000 : 2000;
    ledger.beginExternal(Money{chips} * world.client().terminal().denomination);
    world.client().showNotificationResult(chips);
    ledger.endExternal(world.client().terminal(), world.page());
    return "weekly bonus of " + std::to_string(chips);
}

std::string PlaySequence::restart() {
    const std::string on = world.page() ? world.page()->className : "none";
    world.restart();
    ++report.restarts;
    account = &world.client().terminal();
    ledger.restarted(*account, world.page());
    return "restart on " + on;
}

std::string PlaySequence::waitAWhile() {
    const std::int64_t ms = waits[static_cast<std::size_t>(random.randRange(0, static_cast<int>(waits.size()) - 1))];
    world.advance(ms);
    return "wait " + std::to_string(ms);
}

// What the page shows as the balance is what the account (and so the record) holds.
void PlaySequence::checkShownBalance() {
    const Page* page = world.page();
    const Terminal& account = world.client().terminal();
    std::string shown;
    std::string expected;
    if (dynamic_cast<const SlotPage*>(page) && page->status() == 0) {
        shown = textUnder(*page, "credits_txt");
    } else if (dynamic_cast<const GameSelectorMc*>(page)) {
        shown = textUnder(*page, "balance_txt");
    } else {
        return;
    }
    expected = balanceAmount(account.credits(), account.denomination);
    if (shown != expected) {
        report.violations.push_back("seed " + std::to_string(report.seed) + ", step " +
                                    std::to_string(report.steps) + ": " + page->className + " shows " + shown +
                                    " for a balance of " + std::to_string(account.credits()));
    }
}

}  // namespace qs::play
