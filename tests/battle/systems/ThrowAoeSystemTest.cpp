// The throws: every unit reached is damaged; the free ones are stunned and flown back along
// a parabola, a restricted one stays, one already in the air is not thrown again, every area
// is announced after each pass, and the war's end lets every flight go.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/systems/ThrowAoeSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/SimpleSequenceService.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;

// Equal but for the last bits of a fixed-point root.
bool Near(F64Vec3 a, F64Vec3 b) { return (a - b).sqrMagnitude() < F64::Ratio1000(1) * F64::Ratio1000(1); }

// Drives a throw system by hand on a test kit and checks damage, stun, flight and landing. A test
// queues an area with Explode, then advances with Step. The job scheduled at the end of one Step
// is finished at the start of the next, so an area needs two Steps before its damage and throws
// show. Damages and stuns are read from the kit's recorders, announced targets from the list the
// bus handler fills.
struct ThrowAoeSystemTest : ::testing::Test {
    ThrowAoeSystemTest() {
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<AttackStateService>();
        Kit.Locator.Register<SimpleSequenceService>();
        Kit.Locator.GetInstance<SimpleSequenceService>();
        Throws = Kit.System<ThrowAoeSystem>();
        Kit.Bus->Subscribe<EventAoeHitTargets>(this, &ThrowAoeSystemTest::OnHitTargets);
        Kit.Bus->Publish(EventWarManagerWarStarted());
    }
    // The handler is bound to this object, so it leaves the bus before the object dies. A job may
    // still be pending from the last Step and is finished before Dispose.
    ~ThrowAoeSystemTest() override {
        Kit.Bus->Unsubscribe<EventAoeHitTargets>(this, &ThrowAoeSystemTest::OnHitTargets);
        Throws->FinishJob();
        Throws->Dispose();
    }

    // push_back copies the list, so a later pass cannot change what was recorded here.
    void OnHitTargets(EventAoeHitTargets& event) { Announced.push_back(event.Targets); }

    // The defaults give 40 damage, a throw of 4 units, one unit of stun and half a unit of flight.
    // A null restriction leaves every reached enemy free to be thrown.
    void Explode(Unit& source, F64Vec3 at, F64 stun = F64::One, F64 moveTime = F64::Half,
                 const Model::Configs::AbilityRestrictionConfig* restriction = nullptr) {
        Throws->AddAoe(source, F64(3), F64(40), std::string("Melee"), F64(4), stun, moveTime, at, CharacterGroup::Enemy,
                       restriction, nullptr, nullptr);
    }
    // The order matters: the update must see the finished results of the previous job, and the new
    // job must start from the positions this update leaves.
    void Step() {
        Throws->FinishJob();
        Kit.Step();
        Throws->UpdateSystem();
        Throws->ScheduleJob();
    }
    int DamagesOf(const Unit& unit) const {
        int count = 0;
        for (const auto& damage : Kit.Health->Damages) {
            count += damage.Target == &unit ? 1 : 0;
        }
        return count;
    }

    AreaKit Kit;
    std::shared_ptr<ThrowAoeSystem> Throws;
    std::vector<std::vector<Unit*>> Announced;
};

TEST_F(ThrowAoeSystemTest, TheFlightRisesToItsPeakHalfwayAndLandsAwayFromTheCentre) {
    EXPECT_EQ(ThrowAoeSystem::MaxJumpUp, F64::Ratio10(17));
    // The parabola through these three points is 6.8 * t * (1 - t): 1.7 at t = 0.5, and 1.275 at t
    // = 0.25.
    EXPECT_EQ(ThrowAoeSystem::FlightHeight(F64::Zero), F64::Zero);
    EXPECT_EQ(ThrowAoeSystem::FlightHeight(F64::Half), F64::Ratio10(17));
    EXPECT_EQ(ThrowAoeSystem::FlightHeight(F64::One), F64::Zero);

    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& enemy = Kit.Add(CharacterGroup::Enemy, At(0, 2));
    Explode(source, At(0, 0));
    Step();
    Step();
    ASSERT_EQ(DamagesOf(enemy), 1);
    EXPECT_EQ(Kit.Health->Damages[0].DamageAmount, F64(40));
    EXPECT_FALSE(Kit.Health->Damages[0].IsDefaultAttack);
    ASSERT_EQ(Kit.Stuns->Stuns.size(), 1u);
    EXPECT_EQ(Kit.Stuns->Stuns[0].Duration, F64::One);
    EXPECT_TRUE(Throws->IsThrown(enemy));
    EXPECT_EQ(Throws->GetSystemHashCode(), 1) << "the area is gone, its flight runs";
    F64 highest = F64::Zero;
    // The bound of 30 keeps a flight that does not end from hanging the test; the check after the
    // loop then fails instead.
    for (int i = 0; i < 30 && Throws->IsThrown(enemy); ++i) {
        Step();
        highest = F64::Max(highest, enemy.Position.Y());
    }
    EXPECT_FALSE(Throws->IsThrown(enemy));
    // The enemy starts 2 from the centre and is pushed 4 further along the same line, so it lands
    // at 6.
    EXPECT_TRUE(Near(enemy.Position, At(0, 6))) << enemy.Position.ToString();
    // Height is sampled once per step and can miss the exact peak, hence a range instead of an
    // equality with 1.7.
    EXPECT_GT(highest, F64::One);
    EXPECT_LE(highest, F64::Ratio10(17));
    EXPECT_EQ(Throws->GetSystemHashCode(), 0);
}

TEST_F(ThrowAoeSystemTest, AUnitCaughtByTwoExplosionsIsDamagedByBothButThrownOnce) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& enemy = Kit.Add(CharacterGroup::Enemy, At(0, 2));
    Explode(source, At(0, 0));
    Step();
    // Queued while the first is applied: announced with nobody yet.
    Explode(source, At(0, 1));
    Step();
    EXPECT_EQ(DamagesOf(enemy), 1);
    ASSERT_TRUE(Throws->IsThrown(enemy));
    ASSERT_EQ(Announced.size(), 2u);
    EXPECT_EQ(Announced[0], std::vector<Unit*>{&enemy});
    // The second area was added after the last job had been scheduled, so no job has gathered
    // targets for it yet.
    EXPECT_TRUE(Announced[1].empty());
    // The second reaches it in the air: damaged and listed, not thrown again.
    Step();
    EXPECT_EQ(DamagesOf(enemy), 2);
    // The stun goes with the throw, not with the damage: two damages, one stun.
    EXPECT_EQ(Kit.Stuns->Stuns.size(), 1u);
    ASSERT_EQ(Announced.size(), 3u);
    EXPECT_EQ(Announced[2], std::vector<Unit*>{&enemy});
}

TEST_F(ThrowAoeSystemTest, RestrictedUnitsAreDamagedButStay) {
    const auto* restriction =
        Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityRestrictionTable()->Item("unthrowable");
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& anchored = Kit.Add(CharacterGroup::Enemy, At(0, 2));
    // Both enemies stand 2 from the centre; this stat is what makes the restriction apply to one
    // of them.
    anchored.StatContainer.AddStat("invulnerable", 1);
    Unit& free = Kit.Add(CharacterGroup::Enemy, At(2, 0));
    Explode(source, At(0, 0), F64::Zero, F64::Zero, restriction);
    Step();
    Step();
    EXPECT_EQ(DamagesOf(anchored), 1);
    EXPECT_EQ(DamagesOf(free), 1);
    EXPECT_FALSE(Throws->IsThrown(anchored));
    EXPECT_EQ(anchored.Position, At(0, 2));
    // No stun time: no stun, yet thrown; no move time lands it in its first update.
    EXPECT_TRUE(Kit.Stuns->Stuns.empty());
    ASSERT_TRUE(Throws->IsThrown(free));
    Step();
    EXPECT_FALSE(Throws->IsThrown(free));
    // Pushed along x this time, from 2 to 6: the direction follows the unit's side of the centre.
    EXPECT_TRUE(Near(free.Position, At(6, 0))) << free.Position.ToString();
}

TEST_F(ThrowAoeSystemTest, TheWarsEndAbortsTheFlightsWhereTheUnitsAre) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& enemy = Kit.Add(CharacterGroup::Enemy, At(0, 2));
    // A flight time of 2 is long enough that the unit is still in the air after the four steps
    // below.
    Explode(source, At(0, 0), F64::One, F64(2));
    Step();
    Step();
    Step();
    Step();
    ASSERT_TRUE(Throws->IsThrown(enemy));
    const F64Vec3 midway = enemy.Position;
    Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_FALSE(Throws->IsThrown(enemy));
    EXPECT_EQ(Throws->GetSystemHashCode(), 0);
    // One more step after the abort shows that no leftover sequence goes on moving the unit.
    Step();
    EXPECT_EQ(enemy.Position, midway);
}

}  // namespace
}  // namespace Battle
