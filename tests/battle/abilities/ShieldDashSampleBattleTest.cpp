// The shield dash sample battle: the knight dashes at the enemy troops across the pass, whose
// rock cuts the first run short, and its explosions throw the troops around it.

#include <gtest/gtest.h>

#include <string>

#include "battle/kit/SampleReplay.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct Tally {
    void OnHitTargets(EventAoeHitTargets& e) {
        if (e.SourceUnit != nullptr && e.SourceUnit->Config && e.SourceUnit->Config->Key() == "bastion_knight" &&
            !e.Targets.empty()) {
            ++Throws;
        }
    }
    void OnDamaged(EventUnitDamaged& e) {
        if (e.Damage->State != nullptr && e.Damage->State->MachineStateTypeName() == "Battle.ShieldDashMachineState") {
            ++DashHits;
        }
    }
    void OnKilled(EventUnitKilled& e) {
        ++(e.Unit->Group == CharacterGroup::Player ? PlayerLosses : EnemyLosses);
        LastKillStep = Step;
    }
    int Throws = 0;
    int DashHits = 0;
    int PlayerLosses = 0;
    int EnemyLosses = 0;
    int Step = 0;
    int LastKillStep = 0;
};

TEST(ShieldDashSampleBattleTest, TheKnightDashesAndItsExplosionsThrowTheTroops) {
    TestKit::SampleReplay replay("autotest_shield_dash");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventAoeHitTargets>(&tally, &Tally::OnHitTargets);
    replay.Listen<EventUnitKilled>(&tally, &Tally::OnKilled);
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.StartWar();
    for (; tally.Step < 2000 && replay.Step(); ++tally.Step) {
    }
    replay.Finish();
    EXPECT_GT(tally.Throws, 0) << "dash hits " << tally.DashHits;
    // The fighting is over within the steps played: one side is gone.
    EXPECT_TRUE(tally.PlayerLosses == 1 || tally.EnemyLosses == 5)
        << tally.PlayerLosses << " " << tally.EnemyLosses << " last kill at " << tally.LastKillStep;
}

}  // namespace
}  // namespace Battle
