// The lasting-damage sample battle: the reavers bleed their victims, the slingers' flames
// burn the ground, the caller's marked kills send skulls back until its charged shot fires,
// and the raiders' poison lands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/ReplayKit.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
namespace Darkness = ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        const std::string kind = damage.State ? std::string(damage.State->MachineStateTypeName()) : "none";
        ++ByKind[kind];
        // Ticks and burns carry their own small damage as the unmodified value.
        if (kind == "Battle.BleedMachineState" && damage.UnmodifiedDamage == FixMath::F64(3)) {
            ++Bleeds;
        }
        if (kind == "Battle.RangeFlameMachineState" && damage.DamageAmount == FixMath::F64(3)) {
            ++Burns;
        }
    }
    void OnShoot(Darkness::EventDarknessRangeAttackServiceShoot& e) { ++Shots[e.ParametersKey]; }
    void OnSkull(Darkness::EventDarknessRangeAttackServiceSkullFinishedMove& /*e*/) { ++Skulls; }

    std::map<std::string, int> ByKind;
    std::map<std::string, int> Shots;
    int Bleeds = 0;
    int Burns = 0;
    int Skulls = 0;
};

TEST(LastingSampleBattleTest, BleedFlameDarknessAndPoisonAllAct) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / "autotest_lasting.json");
    std::stringstream record;
    record << in.rdbuf();
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, record.str(), "{}");
    Tally tally;
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    bus->Subscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Subscribe<Darkness::EventDarknessRangeAttackServiceShoot>(&tally, &Tally::OnShoot);
    bus->Subscribe<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(&tally, &Tally::OnSkull);
    runner.StartWar();
    for (int step = 0; step < 2400 && runner.Step(); ++step) {
    }
    bus->Unsubscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Unsubscribe<Darkness::EventDarknessRangeAttackServiceShoot>(&tally, &Tally::OnShoot);
    bus->Unsubscribe<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(&tally, &Tally::OnSkull);
    runner.Finish();
    EXPECT_GT(tally.Bleeds, 0);
    EXPECT_GT(tally.Burns, 0);
    EXPECT_GT(tally.ByKind["Battle.MeleePoisonMachineState"], 0);
    EXPECT_GT(tally.Shots["range"], 0);
    EXPECT_GE(tally.Skulls, 2);
    EXPECT_GT(tally.Shots["chargedRange"], 0);
}

}  // namespace
}  // namespace Battle
