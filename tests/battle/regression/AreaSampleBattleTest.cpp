// The area samples: the warden's melee strike, the thrower's exploding shot, the mender's area
// heal and the bombers' blasts in one battle; the colossus pulling the field and blasting it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/ReplayKit.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
using ::BusEvents::Units::HealthAbilities::EventUnitHealed;

// Plays recorded sample battles for a limited number of steps and checks which casters' abilities
// hit or healed. Play builds the battle from a record's text, subscribes a Tally to the battle's
// event bus before the war starts, and returns the counts once the war is finished. The Tally also
// checks sides on the way: a hit on another unit must cross groups, and a heal must stay within
// one.
std::string Record(const std::string& name) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / (name + ".json"));
    std::stringstream record;
    record << in.rdbuf();
    return record.str();
}

// A missing unit or config is counted under "none".
std::string KeyOf(const Unit* unit) { return unit != nullptr && unit->Config ? unit->Config->Key() : "none"; }

// Ability hits by (machine state kind, caster key); heals by healer key.
struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        // Plain attacks and damage that comes from no attack state are left out, so Hits holds
        // ability damage only.
        if (damage.State == nullptr || damage.IsDefaultAttack) {
            return;
        }
        // The key joins both parts with a space, as in "Battle.AoeDamageMachineState
        // cinder_warden", which is the form the tests look up.
        ++Hits[std::string(damage.State->MachineStateTypeName()) + " " + KeyOf(damage.Source)];
        // Damage a unit does to itself stays within its own group, so only hits on others are
        // checked.
        if (damage.Source != damage.Target) {
            EXPECT_NE(damage.Source->Group, damage.Target->Group);
        }
    }
    void OnHealed(EventUnitHealed& e) {
        ++Heals[KeyOf(e.Heal->Source)];
        EXPECT_EQ(e.Heal->Source->Group, e.Heal->Target->Group);
    }
    std::map<std::string, int> Hits;
    std::map<std::string, int> Heals;
};

Tally Play(const std::string& name, int steps) {
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, Record(name), "{}");
    Tally tally;
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    bus->Subscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Subscribe<EventUnitHealed>(&tally, &Tally::OnHealed);
    runner.StartWar();
    // The body is empty because the handlers do the counting during Step; a war that ends early
    // stops the loop before the limit.
    for (int step = 0; step < steps && runner.Step(); ++step) {
    }
    // The bus was given the address of this local object, so both handlers are removed before the
    // function returns it.
    bus->Unsubscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Unsubscribe<EventUnitHealed>(&tally, &Tally::OnHealed);
    runner.Finish();
    return tally;
}

TEST(AreaSampleBattleTest, StrikesShotsHealsAndBlastsAllLand) {
    const Tally tally = Play("autotest_areas", 2000);
    EXPECT_GT(tally.Hits.count("Battle.AoeDamageMachineState cinder_warden"), 0u);
    EXPECT_GT(tally.Hits.count("Battle.AoeDamageMachineState spark_thrower"), 0u);
    EXPECT_GT(tally.Heals.count("spring_mender"), 0u);
    EXPECT_GT(tally.Hits.count("Battle.AoeDamageSuicideMachineState ember_bomber"), 0u);
}

TEST(AreaSampleBattleTest, TheColossusPullsTheFieldAndBlastsItAgainAndAgain) {
    const Tally tally = Play("autotest_boss_pull", 2000);
    auto found = tally.Hits.find("Battle.AoePullMachineState cinder_colossus");
    ASSERT_NE(found, tally.Hits.end());
    EXPECT_GT(found->second, 1);
}

}  // namespace
}  // namespace Battle
