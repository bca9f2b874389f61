// The sky casters sample battle: a tornado, a storm cloud and a snowball all land on the
// raiders; and every snowball row of the shipped data rolls at a positive speed.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/kit/UnitKit.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilitySnowballConfig.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        if (damage.State != nullptr) {
            ++Hits[std::string(damage.State->MachineStateTypeName())];
        }
    }
    void OnVisible(EventUnitSetVisible& /*e*/) { ++ThrownOut; }
    std::map<std::string, int> Hits;
    int ThrownOut = 0;
};

TEST(SkyCastersSampleBattleTest, TheTornadoTheCloudAndTheSnowballAllLand) {
    TestKit::SampleReplay replay("autotest_sky_casters");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventUnitSetVisible>(&tally, &Tally::OnVisible);
    replay.StartWar();
    replay.Play(2000);
    replay.Finish();
    EXPECT_GT(tally.Hits["Battle.TornadoMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.StormCloudMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.SnowballMachineState"], 0);
    EXPECT_GT(tally.ThrownOut, 0);
}

// The shot's time per metre is 1 / Speed.
TEST(SkyCastersSampleBattleTest, EverySnowballRowRollsAtAPositiveSpeed) {
    const auto configs = TestKit::DataConfigManager();
    const auto* table = configs->AbilitySnowballTable();
    ASSERT_GT(table->Count(), 0);
    for (const auto& [key, row] : *table) {
        EXPECT_GT(row->Speed(), 0.0f) << key;
    }
}

}  // namespace
}  // namespace Battle
