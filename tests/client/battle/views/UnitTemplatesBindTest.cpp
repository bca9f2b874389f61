// Every unit row's view, made from its bundle, binds its elements to a unit that carries the
// row's abilities: an element that looks up a missing ability, or follows a state of another
// kind, fails here rather than in a battle.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ViewsFixture.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/setup/Formation.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/TroopsConfig.h"

namespace Client::Tests {
namespace {

class UnitTemplatesBindTest : public ViewsFixture {
protected:
    // The row's levels with a set of abilities of their own, the first level of each set; a level
    // without any ability row has nothing to bind to.
    static std::vector<const Model::Configs::IUnitStats*> DistinctLevels(const Model::Configs::IUnit& row) {
        std::set<std::vector<std::string>> seen;
        std::vector<const Model::Configs::IUnitStats*> levels;
        for (auto&& entry : row.LevelStats()) {
            const Model::Configs::IUnitStats* stats = entry.second;
            if (stats == nullptr) continue;
            std::vector<std::string> keys;
            if (const auto* ability = stats->DefaultAbility()) keys.push_back(ability->Key());
            for (const auto* ability : stats->Abilities()) {
                if (ability != nullptr) keys.push_back(ability->Key());
            }
            if (!keys.empty() && seen.insert(keys).second) levels.push_back(stats);
        }
        return levels;
    }

    // Binds a view of the row at every distinct level; the failures, one line each.
    std::vector<std::string> Bind(const std::string& key, const Model::Configs::IUnit& row, Battle::CharacterGroup group) {
        std::vector<std::string> failures;
        auto factory = ServiceLocator::Instance().GetInstance<Battle::AttackMachineStateFactory>();
        for (const auto* stats : DistinctLevels(row)) {
            auto& unit = AddUnit(key, group);
            unit.Stats = Battle::UnownedStats(stats);
            unit.DefaultAttackState = factory->CreateDefault(unit);
            unit.SpecialAttackStateMachines = factory->CreateSpecial(unit);
            const std::string failure = PublishFailure(Battle::EventUnitCreated(&unit));
            UnitView* view = nullptr;
            if (!failure.empty()) {
                failures.push_back(key + ": " + failure);
            } else if (!ServiceLocator::Instance().GetInstance<ViewService>()->TryGetView(unit, view) || view == nullptr) {
                failures.push_back(key + ": no view");
            }
        }
        return failures;
    }
};

TEST_F(UnitTemplatesBindTest, EveryUnitViewBindsToAUnitCarryingItsAbilitiesAtEveryLevel) {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    std::vector<std::string> failures;
    size_t rows = 0;
    const auto add = [&](const std::vector<std::string>& more) { failures.insert(failures.end(), more.begin(), more.end()); };
    for (auto&& entry : *configs->HeroTable()) {
        add(Bind(entry.first, *entry.second, Battle::CharacterGroup::Player));
        ++rows;
    }
    for (auto&& entry : *configs->TroopsTable()) {
        add(Bind(entry.first, *entry.second, Battle::CharacterGroup::Player));
        add(Bind(entry.first, *entry.second, Battle::CharacterGroup::Enemy));
        ++rows;
    }
    for (auto&& entry : *configs->BossTable()) {
        add(Bind(entry.first, *entry.second, Battle::CharacterGroup::Enemy));
        ++rows;
    }
    EXPECT_GT(rows, 0u);
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

}  // namespace
}  // namespace Client::Tests
