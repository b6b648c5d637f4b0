/*
 * Builds one JSON picture of the running game for tests and testers. stateDump starts with what
 * exists from the first moment, the display tree and the startup and billing status, then merges
 * in the client's part once there is a GameClient. Until then the client's keys are present but
 * null, so a reader finds the same top-level keys either way. The helpers each turn one live
 * object into one section, and nothing is kept between calls. shownPage answers the narrower
 * question of which page is up, from the same app and client.
 */
#include "app/state_dump.h"

#include "app/quillon_slots_android.h"
#include "client/game_client.h"
#include "client/input_interface.h"
#include "client/intervals_holder.h"
#include "client/page_loader.h"
#include "client/sound_manager.h"
#include "client/sync_timer.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "slots/games/slot_game_table.h"

namespace qs {

namespace {

// Account and ticket values share one flat object. The key maxWin is filled from bank().units(),
// so a surprising value there has to be traced through the bank.
nlohmann::json accountJson(const Terminal& account) {
    const auto& tickets = account.cardsBonusProperties;
    return {{"credits", account.credits()},
            {"maxWin", account.bank().units()},
            {"firstDeposit", account.firstDeposit()},
            {"allinCounter", account.allinCounter()},
            {"bronzeTicketsCount", tickets.bronzeTicketsCount()},
            {"silverTicketsCount", tickets.silverTicketsCount()},
            {"goldTicketsCount", tickets.goldTicketsCount()},
            {"lastFreeTicketTime", tickets.lastFreeTicketTime()},
            {"record", account.record()}};
}

// The fields a game keeps of its own, where its state class names any.
void addGameSpecifics(nlohmann::json& out, int gameId, const SlotGameProperties& game) {
    // The id is known only at run time and the state classes only at compile time, so the generic
    // lambda is compiled for each entry type and compares that entry's id with the wanted one.
    SlotGameTable::forEach([&](auto entry) {
        using Game = typename decltype(entry)::type;
        using State = typename Game::State;
        // A State without a describe(out) callable on a const object drops out here at compile
        // time. A describe that is not const or takes another argument is therefore passed over
        // without an error, and the game shows the common fields alone.
        if constexpr (requires(const State& state) { state.describe(out); }) {
            if (Game::id == gameId) {
                // The cast is to a reference, so it throws std::bad_cast if the account holds
                // another state class under this id than the table names.
                dynamic_cast<const State&>(game).describe(out);
            }
        }
    });
}

// JSON object keys are text, so game 13 is found under "13".
nlohmann::json gamesJson(Terminal& account) {
    nlohmann::json games = nlohmann::json::object();
    for (int id : account.gameIds()) {
        // Dereferenced without a test: each id from gameIds() has to have its properties.
        const auto& game = *account.gameProperties(id);
        nlohmann::json out{{"lines", game.lines},         {"betPerLine", game.betPerLine},
                           {"isTaken", game.isTaken},     {"freeGames", game.freeGames},
                           {"freeGame", game.freeGame},   {"gamble", game.gamble},
                           {"paid", game.paid()},         {"slots", game.slots},
                           {"gambleIcons", game.gambleIcons}};
        // Runs after the common fields are in place and writes into the same object, so a state's
        // describe has to choose key names that are not used above.
        addGameSpecifics(out, id, game);
        games[std::to_string(id)] = out;
    }
    return games;
}

// Every game's rounds, newest first.
nlohmann::json historyJson(const GameHistory& history) {
    // Made an array from the start, because a default json value is null and an empty history
    // should read as [].
    nlohmann::json rounds = nlohmann::json::array();
    for (const GameRound* round : history.all()) {
        rounds.push_back({{"game", round->game},
                          {"time", round->time},
                          {"bet", round->bet},
                          {"lines", round->lines},
                          {"win", round->win},
                          {"freeGames", round->freeGames},
                          {"gambleSteps", round->gambleSteps},
                          {"screens", round->screens}});
    }
    return rounds;
}

// The lit buttons are listed by index instead of as a row of flags: with only buttons 0 and 3 lit,
// "lit" is [0,3].
nlohmann::json panelJson(InputInterface& input) {
    nlohmann::json lit = nlohmann::json::array();
    for (int button = 0; button < GameClient::buttonsCount; ++button) {
        if (input.isLit(button)) {
            lit.push_back(button);
        }
    }
    return {{"mask", input.ctrlBtnsEnabled()},
            {"blocking", input.ctrlBlocking()},
            {"stopCtrlBlocking", input.stopCtrlBlocking()},
            {"buttonsEnabled", input.buttonsEnabled()},
            {"lit", lit}};
}

nlohmann::json settingsJson(const PlayerSettings& settings) {
    // Built by hand because the JSON library writes a map with integer keys as an array of pairs,
    // not as an object. A kept bet of 9 lines at 5 for game 1 becomes "1": {"lines": 9,
    // "betPerLine": 5}.
    nlohmann::json bets = nlohmann::json::object();
    for (const auto& [id, bet] : settings.keptBets) {
        bets[std::to_string(id)] = {{"lines", bet.lines}, {"betPerLine", bet.betPerLine}};
    }
    const AutoPlayOptions& autoPlay = settings.autoPlay;
    return {{"sound", settings.sound},
            {"music", settings.music},
            {"effectsVolume", settings.effectsVolume},
            {"musicVolume", settings.musicVolume},
            {"fullscreen", settings.fullscreen},
            {"notifications", settings.notifications},
            {"reducedMotion", settings.reducedMotion},
            {"keepBet", settings.keepBet},
            {"keptBets", bets},
            {"lastGame", settings.lastGame},
            {"autoPlay",
             {{"spins", autoPlay.spins},
              {"lossLimit", autoPlay.lossLimit},
              {"winLimit", autoPlay.winLimit},
              {"stopOnFreeGames", autoPlay.stopOnFreeGames}}},
            {"language", settings.language}};
}

// The top-level keys here are repeated in stateDump's list of nulls, and the two have to stay the
// same.
nlohmann::json clientJson(GameClient& client) {
    // May be null, in which case the whole "page" entry is null instead of an object with empty
    // fields.
    auto* page = client.pageLoader().page();
    // The message text is asked for only while a message is shown; otherwise the entry is "", so a
    // test cannot take an earlier message for a current one.
    return {{"account", accountJson(client.terminal())},
            {"games", gamesJson(client.terminal())},
            {"panel", panelJson(client.inputInterface())},
            {"sounds", client.soundManager().playingSoundNames()},
            {"history", historyJson(client.terminal().history)},
            {"message", client.isMessageShown() ? client.messageText() : std::string()},
            {"timers",
             {{"intervals", client.intervalsHolder().intervalNames()},
              {"timeouts", client.intervalsHolder().timeoutNames()}}},
            {"clock", {{"time", client.syncTimer().time()}}},
            {"settings", settingsJson(client.playerSettings())},
            {"page", page ? nlohmann::json{{"class", page->className},
                                           {"status", page->status()},
                                           {"state", page->stateName()}}
                          : nlohmann::json()}};
}

}  // namespace

// Walks the tree depth first, calling itself for each child in the order of childList(). The type
// tests are separate ifs, not a chain, so a node that is both a clip and a container gets the
// fields of both.
nlohmann::json displayTreeJson(const DisplayObject& node) {
    nlohmann::json out{{"name", node.name}, {"class", node.className},   {"frame", nullptr},
                       {"label", nullptr},  {"visible", node.visible},   {"x", node.x},
                       {"y", node.y}};
    if (const auto* clip = dynamic_cast<const MovieClip*>(&node)) {
        // Replaces the nulls set above, which stay in place for a node that is not a clip.
        out["frame"] = clip->currentFrame();
        out["label"] = clip->currentLabel();
    }
    if (const auto* text = dynamic_cast<const TextField*>(&node)) {
        out["text"] = text->text();
        const Stage* stage = text->stage();
        // Measuring needs a stage that has a textMeasure. Without one the answer is true, so only
        // false is a finding: the text was laid out and did not fit. The order of the tests keeps
        // the null pointers from being used.
        out["fits"] = !stage || !stage->textMeasure || text->layout(*stage->textMeasure).fits;
    }
    nlohmann::json children = nlohmann::json::array();
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : container->childList()) {
            children.push_back(displayTreeJson(*child));
        }
    }
    out["children"] = children;
    return out;
}

// With a client the answer comes from its page loader, and "none" means that no page is loaded.
// The startup failure is looked at only while there is no client.
ShownPage shownPage(QuillonSlotsAndroid& app) {
    if (GameClient* client = app.gameClient()) {
        const Page* page = client->pageLoader().page();
        return page ? ShownPage{page->className, page->stateName()} : ShownPage{"none", "none"};
    }
    return {"splash", app.startupFailure().empty() ? "starting" : "failed"};
}

nlohmann::json stateDump(QuillonSlotsAndroid& app, const Stage& stage, bool forced) {
    nlohmann::json dump{{"stage", displayTreeJson(stage)},
                        {"forced", forced},
                        {"billingStatus", app.androidBillingStatus()},
                        {"startupFailure", app.startupFailure()}};
    if (auto* client = app.gameClient()) {
        // update() replaces keys of the same name, so no client section may be called stage,
        // forced, billingStatus or startupFailure.
        dump.update(clientJson(*client));
    } else {
        // A section added to clientJson belongs in this list too, or its key would be absent
        // before the client exists.
        for (const char* key : {"account", "games", "panel", "sounds", "history", "message", "timers", "clock", "settings",
                                "page"}) {
            dump[key] = nullptr;
        }
    }
    return dump;
}

}  // namespace qs
