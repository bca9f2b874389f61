// The water puddle sample battle: the tide caller's ultimate announces puddles, its flows
// lift raiders and set them down with the ability's damage, and nobody stays lifted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/combat/AttackCriteria.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/ReplayKit.h"
#include "battle/systems/WaterPuddlesSystem.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesCreated;
using ::BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesHitCall;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

// Plays one recorded battle with water puddles and checks it from outside, through bus events and
// the state of the puddle system. The first test counts announcements, hits and damage while up to
// 1200 steps run, then asks whether units are still held. The second stops after one step and
// compares the hero's attack state with its config row. Both read the same record and look at live
// battle objects before calling Finish.
std::string SampleRecord() {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / "autotest_puddles.json");
    std::stringstream record;
    record << in.rdbuf();
    return record.str();
}

struct PuddleTally {
    void OnCreated(EventWaterPuddlesCreated& /*e*/) { ++Announced; }
    // Counts every hit call, and separately those that hold at least one unit: a call may come
    // with a null or empty list.
    void OnHit(EventWaterPuddlesHitCall& e) {
        ++Walks;
        if (e.AffectedUnits != nullptr && e.AffectedUnits->Count() > 0) {
            ++Holding;
        }
    }
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        // Damage without a state is passed over. Flow damage must go from player to enemy and must
        // not count as a default attack.
        if (damage.State != nullptr &&
            damage.State->MachineStateTypeName() == "Battle.WaterPuddlesMachineState") {
            ++FlowDamages;
            EXPECT_FALSE(damage.IsDefaultAttack);
            EXPECT_EQ(damage.Source->Group, CharacterGroup::Player);
            EXPECT_EQ(damage.Target->Group, CharacterGroup::Enemy);
        }
    }
    int Announced = 0;
    int Walks = 0;
    int Holding = 0;
    int FlowDamages = 0;
};

TEST(PuddleSampleBattleTest, FlowsLiftTheRaidersAndSetThemDownWithDamage) {
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, SampleRecord(), "{}");
    PuddleTally tally;
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    bus->Subscribe<EventWaterPuddlesCreated>(&tally, &PuddleTally::OnCreated);
    bus->Subscribe<EventWaterPuddlesHitCall>(&tally, &PuddleTally::OnHit);
    bus->Subscribe<EventUnitDamaged>(&tally, &PuddleTally::OnDamaged);
    runner.StartWar();
    // The body is empty because the condition does the work: it steps until the limit or until
    // Step returns false.
    for (int step = 0; step < 1200 && runner.Step(); ++step) {
    }
    // Read while the battle is still set up, and checked after Finish.
    const int stillHeld = kit.Locator.GetInstance<WaterPuddlesSystem>()->AffectedUnits().Count();
    // The tally is destroyed before the kit and the runner, being declared after them, so the bus
    // must not keep its address.
    bus->Unsubscribe<EventWaterPuddlesCreated>(&tally, &PuddleTally::OnCreated);
    bus->Unsubscribe<EventWaterPuddlesHitCall>(&tally, &PuddleTally::OnHit);
    bus->Unsubscribe<EventUnitDamaged>(&tally, &PuddleTally::OnDamaged);
    runner.Finish();
    EXPECT_GT(tally.Announced, 0);
    // Each announced puddle should bring at least one hit call.
    EXPECT_GE(tally.Walks, tally.Announced);
    EXPECT_GT(tally.Holding, 0);
    EXPECT_GT(tally.FlowDamages, 0);
    EXPECT_EQ(stillHeld, 0);
}

TEST(PuddleSampleBattleTest, TheHeroMadeFromItsRowGetsTheRowsCriteriaAndCooldown) {
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, SampleRecord(), "{}");
    runner.StartWar();
    runner.Step();
    WaterPuddlesMachineState* state = nullptr;
    // Searches the special attacks of all units. If several matched, the last would be kept.
    for (Unit* unit : kit.Locator.GetInstance<BattlefieldOwner>()->CurrentBattlefield()->Units) {
        for (const auto& entry : unit->SpecialAttackStateMachines) {
            if (auto* found = dynamic_cast<WaterPuddlesMachineState*>(entry.second.get())) {
                state = found;
            }
        }
    }
    // Ends the test here when nothing was found, since the lines below use the pointer.
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->Owner().IsHero());
    EXPECT_EQ(state->Config->Key(), "tideCaller_waterPuddles");
    // The cast succeeds only if the criteria built for the hero are of the cooldown kind.
    EXPECT_NE(dynamic_cast<const CooldownAttackCriteria*>(state->Criteria.get()), nullptr);
    // Compared with the config's own values, so changing the numbers in the data does not break
    // the test.
    EXPECT_EQ(state->CooldownDuration(), state->Config->CooldownF64());
    EXPECT_EQ(state->AttackDuration(), state->Config->AspdF64());
    runner.Finish();
}

}  // namespace
}  // namespace Battle
