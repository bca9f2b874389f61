// The wind, sleep and fear sample battle: each of the four casters gets its ability off.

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
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/EffectConfig.h"

namespace Battle {
namespace {

using ::BusEvents::Abilities::EventAbilitySleepStop;
using ::BusEvents::Abilities::Effects::EventEffectApplied;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct Tally {
    void OnEffect(EventEffectApplied& e) {
        if (e.Effect != nullptr) {
            ++Effects[e.Effect->Key()];
        }
    }
    void OnDamaged(EventUnitDamaged& e) {
        if (e.Damage->State != nullptr) {
            ++Hits[std::string(e.Damage->State->MachineStateTypeName())];
        }
    }
    void OnWoken(EventAbilitySleepStop& /*e*/) { ++Woken; }
    std::map<std::string, int> Effects;
    std::map<std::string, int> Hits;
    int Woken = 0;
};

TEST(WindSleepFearSampleBattleTest, EveryCasterGetsItsAbilityOff) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / "autotest_winds_sleep_fear.json");
    std::stringstream record;
    record << in.rdbuf();
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, record.str(), "{}");
    Tally tally;
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    bus->Subscribe<EventEffectApplied>(&tally, &Tally::OnEffect);
    bus->Subscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Subscribe<EventAbilitySleepStop>(&tally, &Tally::OnWoken);
    runner.StartWar();
    for (int step = 0; step < 3000 && runner.Step(); ++step) {
    }
    bus->Unsubscribe<EventEffectApplied>(&tally, &Tally::OnEffect);
    bus->Unsubscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Unsubscribe<EventAbilitySleepStop>(&tally, &Tally::OnWoken);
    runner.Finish();
    EXPECT_GT(tally.Effects["vortexed"], 0);
    EXPECT_GT(tally.Hits["Battle.VortexMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.WhirlwindAttackMachineState"], 0);
    EXPECT_GT(tally.Effects["asleep"], 0);
    EXPECT_GT(tally.Woken, 0);
    EXPECT_GT(tally.Effects["feared"], 0);
}

}  // namespace
}  // namespace Battle
