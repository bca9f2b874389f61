// The undead sample battle: the warden taunts the raiders, the stalkers' area swings mark
// their victims and always reach the golem, a marked raider's death pays its owner back, and
// the fallen husks leave clouds that mark the enemy side.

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

using ::BusEvents::EventVFXCallView;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUndeadMarkVfxShoot;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
using ::BusEvents::Units::StatusEffects::EventUnitAggression;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        if (damage.State == nullptr) {
            return;
        }
        const std::string kind(damage.State->MachineStateTypeName());
        ++ByKind[kind];
        if (kind == "Battle.UndeadAoeAttackMachineState" && damage.Target != nullptr && damage.Target->IsBoss() &&
            damage.IsDefaultAttack) {
            ++BossHits;
        }
    }
    void OnAggression(EventUnitAggression& e) { Taunts += e.IsActive ? 1 : 0; }
    void OnPayBack(EventUndeadMarkVfxShoot& /*e*/) { ++PayBacks; }
    void OnVfx(EventVFXCallView& e) {
        if (e.State != nullptr && e.State->MachineStateTypeName() == "Battle.UndeadAoeAfterDeathMachineState") {
            ++Clouds;
        }
    }

    std::map<std::string, int> ByKind;
    int BossHits = 0;
    int Taunts = 0;
    int PayBacks = 0;
    int Clouds = 0;
};

TEST(UndeadSampleBattleTest, TauntMarksPayBackCloudsAndTheBossHitAllAct) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / "autotest_undead.json");
    std::stringstream record;
    record << in.rdbuf();
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, record.str(), "{}");
    Tally tally;
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    bus->Subscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Subscribe<EventUnitAggression>(&tally, &Tally::OnAggression);
    bus->Subscribe<EventUndeadMarkVfxShoot>(&tally, &Tally::OnPayBack);
    bus->Subscribe<EventVFXCallView>(&tally, &Tally::OnVfx);
    runner.StartWar();
    for (int step = 0; step < 2400 && runner.Step(); ++step) {
    }
    bus->Unsubscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Unsubscribe<EventUnitAggression>(&tally, &Tally::OnAggression);
    bus->Unsubscribe<EventUndeadMarkVfxShoot>(&tally, &Tally::OnPayBack);
    bus->Unsubscribe<EventVFXCallView>(&tally, &Tally::OnVfx);
    runner.Finish();
    EXPECT_GT(tally.Taunts, 0);
    EXPECT_GT(tally.BossHits, 0);
    EXPECT_GT(tally.PayBacks, 0);
    EXPECT_GT(tally.Clouds, 0);
    // Poison ticks of marks made by the cloud.
    EXPECT_GT(tally.ByKind["Battle.UndeadAoeAfterDeathMachineState"], 0);
    EXPECT_GT(tally.ByKind["Battle.UndeadAoeAttackMachineState"], 0);
}

}  // namespace
}  // namespace Battle
