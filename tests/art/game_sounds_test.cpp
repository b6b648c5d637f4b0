// The games name their sounds in their tables and pages build the asset names
// at run time, so a missing or misnamed recipe would only show as silence in
// play. These tests take the names from the games' own tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/sounds/sound_bank.h"
#include "art/sounds/sound_recipes.h"
#include "slots/engine/page/slot_presentation.h"
#include "slots/games/registry/math/slot_games.h"
#include "slots/games/registry/page/slot_game_pages.h"
#include "slots/games/slot_game_table.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"
#include "slots/games/tombaleth/page/tombaleth_timings.h"

namespace qs {
namespace {

const SoundBank& bank() {
    static const SoundBank sounds = SoundBank::synthesize(allSoundRecipes());
    return sounds;
}

const std::map<std::string, SoundRecipe>& recipesByName() {
    static const std::map<std::string, SoundRecipe> recipes = [] {
        std::map<std::string, SoundRecipe> byName;
        for (SoundRecipe& recipe : allSoundRecipes()) byName.emplace(recipe.name, std::move(recipe));
        return byName;
    }();
    return recipes;
}

const SoundRecipe* recipeOf(const std::string& name) {
    auto found = recipesByName().find(name);
    return found == recipesByName().end() ? nullptr : &found->second;
}

const SlotTables& tablesOf(int gameId) { return findSlotMath(gameId)->tables(); }

const SlotPresentation& presentationOf(int gameId) {
    const SlotPresentation* found = nullptr;
    SlotGameTable::forEach([&](auto entry) {
        if (decltype(entry)::type::id == gameId) {
            found = &decltype(entry)::type::presentation();
        }
    });
    return *found;
}

// The scatter stop sounds a game can play: with its trigger symbol on every
// reel that may hold it, each reel plays the name for the count before it.
std::vector<std::string> stopSoundNames(int gameId) {
    const SlotMath& math = *findSlotMath(gameId);
    const SlotTables& tables = math.tables();
    Screen screen{};
    screen.fill(tables.triggerSymbol == 0 ? 1 : 0);
    for (int reel = 0; reel < reelCount; ++reel) {
        if ((tables.reelExcluded[reel] & symbolBit(tables.triggerSymbol)) == 0) {
            screen[cellOf(reel, 1)] = tables.triggerSymbol;
        }
    }
    std::vector<std::string> names;
    for (const std::string& name : presentationOf(gameId).stopSounds(math.triggerStops(screen))) {
        if (!name.empty()) names.push_back("Sound" + name);
    }
    return names;
}

// Sounds that only a page plays, named in its code rather than in a table.
const std::vector<std::string> pageLoops = {"SoundPRPirateSwim", "SoundPRBoatMove", "SoundTBLBonusSymbolChange"};
const std::vector<std::string> pageOneShots = {"SoundPRChestWin",      "SoundTBLBonusTransformSlot",
                                               "SoundTBLBonusLineWin", "SoundTBLBonusInit",
                                               "SoundTBLBonusBookOpen", "SoundSVBonusWin"};

void expectOneShot(const std::string& name) {
    const SoundRecipe* recipe = recipeOf(name);
    ASSERT_NE(recipe, nullptr) << name;
    EXPECT_FALSE(recipe->looping) << name;
    EXPECT_NE(bank().find(name), nullptr) << name;
}

void expectLoop(const std::string& name) {
    const SoundRecipe* recipe = recipeOf(name);
    ASSERT_NE(recipe, nullptr) << name;
    EXPECT_TRUE(recipe->looping) << name;
    EXPECT_NE(bank().find(name), nullptr) << name;
}

std::int64_t lengthOf(const std::string& name) {
    SoundDataPtr sound = bank().find(name);
    return sound ? sound->durationMs() : -1;
}

class GameSounds : public testing::TestWithParam<int> {};

TEST_P(GameSounds, EveryWinSoundIsAOneShotExactlyAsLongAsItsTimeout) {
    const SlotPresentation& tables = presentationOf(GetParam());
    ASSERT_EQ(tables.combsSounds.size(), tables.combsTimeouts.size());
    for (std::size_t i = 0; i < tables.combsSounds.size(); ++i) {
        std::string name = "Sound" + tables.combsSounds[i];
        expectOneShot(name);
        EXPECT_EQ(lengthOf(name), tables.combsTimeouts[i]) << name;
    }
}

TEST_P(GameSounds, EveryScatterStopSoundIsAOneShot) {
    std::vector<std::string> names = stopSoundNames(GetParam());
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) expectOneShot(name);
}

// Each free-games message stops every sound when it hides or moves on, so
// its sound must be over by then.
TEST_P(GameSounds, FreeGamesSoundsFitTheirMessages) {
    const SlotPresentation& tables = presentationOf(GetParam());
    if (!tables.bonusStartSound.empty()) {
        std::string start = "Sound" + tables.bonusStartSound;
        expectOneShot(start);
        if (tables.waitShowBonusTimeout > 0) {
            EXPECT_LE(lengthOf(start), tables.waitShowBonusTimeout) << start;
        }
    }
    ASSERT_FALSE(tables.bonusEndSound.empty());
    std::string end = "Sound" + tables.bonusEndSound;
    expectOneShot(end);
    EXPECT_LE(lengthOf(end), tables.waitHideBonusTimeout) << end;
    if (!tables.bonusMusicSound.empty()) expectLoop("Sound" + tables.bonusMusicSound);
}

INSTANTIATE_TEST_SUITE_P(AllGames, GameSounds, testing::ValuesIn(slotGameIds),
                         [](const testing::TestParamInfo<int>& info) { return tablesOf(info.param).gameWord; });

TEST(GameSounds, PageSoundsHaveTheirKind) {
    for (const std::string& name : pageLoops) expectLoop(name);
    for (const std::string& name : pageOneShots) expectOneShot(name);
}

// The book's sounds end before the step that follows them starts.
TEST(GameSounds, TombalethBookSoundsEndBeforeTheNextStep) {
    const std::pair<const char*, int> cases[] = {
        {"SoundTBLBonusInit", tombalethTimings.bookAnimationTimeout},
        {"SoundTBLBonusTransformSlot", tombalethTimings.transformSlotTimeout},
        {"SoundTBLBonusLineWin", tombalethTimings.transformedLineTimeout},
        {"SoundTBLBonusStart", tombalethTimings.waitBonusTimeout},
    };
    for (auto [name, stepMs] : cases) {
        EXPECT_GT(lengthOf(name), 0) << name;
        EXPECT_LE(lengthOf(name), stepMs) << name;
    }
}

// Every sound of the five games is one that a table or a page asks for: a
// recipe under a wrong name would be missing above and left over here.
// The page of each game plays "Sound" + its word + "Music"; the lobby its own.
TEST(GameSounds, TheLobbyAndEveryGameHaveAMusicLoopOfAboutHalfAMinute) {
    std::vector<std::string> tracks{"SoundLobbyMusic"};
    for (int gameId : slotGameIds) tracks.push_back("Sound" + tablesOf(gameId).gameWord + "Music");
    for (const std::string& name : tracks) {
        SCOPED_TRACE(name);
        expectLoop(name);
        const SoundRecipe* recipe = recipeOf(name);
        ASSERT_NE(recipe, nullptr);
        EXPECT_GE(recipe->lengthMs, 20000);
        EXPECT_LE(recipe->lengthMs, 30000);  // long audio: kept within a few MB
    }
}

TEST(GameSounds, NoGameRecipeIsLeftUnused) {
    std::set<std::string> used(pageLoops.begin(), pageLoops.end());
    used.insert(pageOneShots.begin(), pageOneShots.end());
    for (int gameId : slotGameIds) {
        const SlotPresentation& tables = presentationOf(gameId);
        used.insert("Sound" + tablesOf(gameId).gameWord + "Music");
        for (const std::string& stem : tables.combsSounds) used.insert("Sound" + stem);
        for (const std::string& name : stopSoundNames(gameId)) used.insert(name);
        for (const std::string* stem : {&tables.bonusStartSound, &tables.bonusEndSound, &tables.bonusMusicSound}) {
            if (!stem->empty()) used.insert("Sound" + *stem);
        }
    }
    SlotGameTable::forEach([&](auto game) {
        for (const SoundRecipe& recipe : decltype(game)::type::sounds()) {
            EXPECT_TRUE(used.contains(recipe.name)) << recipe.name;
        }
    });
}

}  // namespace
}  // namespace qs
