// Over the game data: a unit that climbs levels in battle keeps the same special abilities, by
// state key, at every level it can reach, and each of its levels names the next.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../kit/UnitKit.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityLevelupConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {
namespace {

using namespace Model::Configs;

// Collects state keys into a set, so order and repeats do not count when two levels are compared.
// The default ability is recognised by its address, not by its key.
std::set<std::string> SpecialKeys(const IUnitStats& stats) {
    std::set<std::string> keys;
    for (const IAbility* ability : stats.Abilities()) {
        if (ability != nullptr && ability != stats.DefaultAbility()) {
            keys.insert(AttackMachineStateFactory::GetStateKey(*ability));
        }
    }
    return keys;
}

bool LevelsUp(const IUnitStats& stats) {
    for (const IAbility* ability : stats.Abilities()) {
        // A dynamic_cast of a null pointer gives null, so empty ability slots need no check of
        // their own.
        if (dynamic_cast<const AbilityLevelupConfig*>(ability) != nullptr) {
            return true;
        }
    }
    return false;
}

TEST(LevelUpDataTest, EveryLevellingUnitKeepsItsSpecialKeysUpToItsTopLevel) {
    auto configs = TestKit::DataConfigManager();
    int levelling = 0;
    for (auto&& entry : *configs->HeroTable()) {
        const HeroConfig& hero = *entry.second;
        for (auto&& level : hero.LevelStats()) {
            const IUnitStats& stats = *level.second;
            // The top level has no successor to compare with. For a maximum of 5, level 4 is
            // checked against 5 and level 5 is skipped.
            if (!LevelsUp(stats) || stats.Level() >= hero.MaxLevel()) {
                continue;
            }
            ++levelling;
            IUnitStats* next = nullptr;
            // Has to be an ASSERT, since next is dereferenced right below. It also catches a level
            // that is present but null.
            ASSERT_TRUE(hero.LevelStats().TryGetValue(stats.Level() + 1, next) && next != nullptr)
                << hero.Key() << " has no level " << stats.Level() + 1;
            EXPECT_EQ(SpecialKeys(*next), SpecialKeys(stats)) << hero.Key() << " at level " << stats.Level() + 1;
            EXPECT_NE(next->DefaultAbility(), nullptr) << hero.Key() << " at level " << stats.Level() + 1;
        }
    }
    // Without this the test would pass on data where no hero levels up.
    EXPECT_GT(levelling, 0);
}

}  // namespace
}  // namespace Battle
