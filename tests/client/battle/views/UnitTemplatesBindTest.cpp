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
#include "battle/combat/DefaultAttackMachineStates.h"
#include "client/battle/scene/DruidAttackView.h"
#include "client/battle/scene/SceneEffectComponents.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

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


// The thorn druid's template plays its swing as a clip whose three "Hit" events reach the
// body's events handler and, through it, the druid's hit view, at the swing's own pace.
TEST_F(UnitTemplatesBindTest, TheThornDruidsSwingFiresItsThreeHitEventsIntoTheHitView) {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto factory = ServiceLocator::Instance().GetInstance<Battle::AttackMachineStateFactory>();
    auto& druid = AddUnit("thorn_druid");
    druid.Stats = Battle::UnownedStats(configs->TroopsLevelTable()->Item("thorn_druid_3"));
    druid.DefaultAttackState = factory->CreateDefault(druid);
    druid.SpecialAttackStateMachines = factory->CreateSpecial(druid);
    auto* bleed = dynamic_cast<Battle::BleedMachineState*>(druid.DefaultAttackState.get());
    ASSERT_NE(bleed, nullptr);
    UnitView& view = ViewOf(druid);
    auto animator = view.Animator();
    ASSERT_NE(animator, nullptr);
    auto handler = animator->Node()->GetComponent<AnimatorEventsHandler>();
    ASSERT_NE(handler, nullptr);
    std::shared_ptr<DruidDefaultAttackView> hits;
    for (const auto& element : view.effects_) {
        if (auto found = std::dynamic_pointer_cast<DruidDefaultAttackView>(element.lock())) hits = found;
    }
    ASSERT_NE(hits, nullptr);

    auto& bled = AddUnit("footman", Battle::CharacterGroup::Enemy);
    bleed->HitUnits.push_back(&bled);
    std::vector<double> heard;
    double now = 0.0;
    const auto token = handler->AddHitListener([&heard, &now] { heard.push_back(now); });
    std::vector<int32_t> counted;
    // A swing of 1.5 s: the template's clip of 1 s is played at two thirds of its speed.
    animator->SetAnimation(druid, CharacterAnimationType::Attack, 10.0f, 1.5f);
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1, 0.02);
        now += 0.02;
        if (counted.size() < heard.size()) counted.push_back(hits->CurrentHit());
    }
    handler->RemoveHitListener(token);
    ASSERT_EQ(heard.size(), 3u);
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 1.5 * 0.25 * static_cast<double>(i + 1), 0.021) << i;
    // The third hit ends the swing: the next swing's entries begin after the one drawn here.
    EXPECT_EQ(counted, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(hits->SwingStart(), bleed->HitUnits.size());
    EXPECT_EQ(bleed->HitUnits.size(), 1u);  // the view leaves the model's list alone
}

}  // namespace
}  // namespace Client::Tests
