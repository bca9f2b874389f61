/*
 * Checks damage areas that travel with projectiles, where a unit found inside at a refresh is hit
 * one step later. The fixture takes the system from an `AreaKit`, the tests attach areas to fake
 * projectiles and move or drop these, and the kit's damage log shows the result. Each step
 * finishes the previous job, advances time, updates and schedules the next job, so a search and
 * its hits lie in different steps. What happens between the two, such as a removal, a death or the
 * end of the war, is what several tests are about.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/world/BattleEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::FakeProjectile;
using TestKit::Kind;

// Makes the job accessible to the test, which reads the raw search results from it.
class PiercingProbe final : public UnitPiercingAoeSystem {
public:
    using UnitPiercingAoeSystem::GetJob;
};

struct PiercingAoeTest : ::testing::Test {
    PiercingAoeTest() { Arrows = Kit.System<PiercingProbe>(); }
    // `Step` leaves a job scheduled, which has to be finished before the units and projectiles go
    // away.
    ~PiercingAoeTest() override { Arrows->FinishJob(); }

    // The fixture keeps a share of every projectile. Without it, one passed as a temporary would
    // be gone after `Add` and its area would end with it.
    std::shared_ptr<FakeProjectile> Projectile(F64Vec3 at) {
        auto projectile = std::make_shared<FakeProjectile>(at);
        Projectiles.push_back(projectile);
        return projectile;
    }

    // Damage 5 and unmodified damage 4 differ on purpose of checking, so swapped fields would
    // show.
    int32_t Add(Unit& source, const std::shared_ptr<FakeProjectile>& projectile, F64 radius = F64::One,
                bool heroes = true, UnitPiercingAoeSystem::HitCallback callback = nullptr) {
        return Arrows->AddArrow(source, projectile, F64(5), radius, CharacterGroup::Enemy, std::move(callback),
                                std::string("Range"), nullptr, F64(4), heroes, true);
    }

    // Some tests call `FinishJob` themselves before they change units or read the job; the
    // repeated call here must then do no harm.
    void Step() {
        Arrows->FinishJob();
        Kit.Step();
        Arrows->UpdateSystem();
        Arrows->ScheduleJob();
    }

    std::vector<int32_t> Damaged() const {
        std::vector<int32_t> ids;
        for (const auto& damage : Kit.Health->Damages) {
            ids.push_back(damage.Target->Id());
        }
        return ids;
    }

    AreaKit Kit;
    std::shared_ptr<PiercingProbe> Arrows;
    std::vector<std::shared_ptr<FakeProjectile>> Projectiles;
};

TEST_F(PiercingAoeTest, OnlyUnitsStrictlyInsideAtARefreshAreHit) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    // At distance 1 from an area of radius 1, this unit is on the edge and must not be hit.
    Unit& onRadius = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Unit& passed = Kit.Add(CharacterGroup::Enemy, At(0, 5));
    // Its third coordinate is 3, more than the radius, and it is still hit: that coordinate does
    // not count toward the distance.
    Unit& atEnd = Kit.Add(CharacterGroup::Enemy, At(0, 10, 3));
    auto projectile = Projectile(At(0, 0));
    Add(source, projectile);
    Step();
    Step();
    EXPECT_TRUE(Kit.Health->Damages.empty());
    // The projectile jumps over the unit at z 5 between two refreshes.
    projectile->At = At(0, 10);
    Step();
    Step();
    EXPECT_EQ(Damaged(), (std::vector<int32_t>{atEnd.Id()}));
    const Damage& damage = Kit.Health->Damages[0];
    EXPECT_EQ(damage.Source, &source);
    EXPECT_EQ(damage.DamageAmount, F64(5));
    EXPECT_EQ(damage.DamageType, std::optional<std::string>("Range"));
    EXPECT_FALSE(damage.IsDefaultAttack);
    EXPECT_EQ(damage.UnmodifiedDamage, F64(4));
    (void)onRadius;
    (void)passed;
}

// Two projectiles at one spot give the hits a, b, a, b, so the record of struck units is kept per
// projectile. Three further steps add nothing. The callback belongs to the first projectile and
// sees 1 and then 2 damages, its own hit included.
TEST_F(PiercingAoeTest, EachProjectileDamagesAUnitOnceAndTellsItsCallbackAfterward) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& a = Kit.Add(CharacterGroup::Enemy, At(0, 0));
    Unit& b = Kit.Add(CharacterGroup::Enemy, At(0, 0));
    std::vector<std::string> calls;
    auto callback = [&](Unit& unit) {
        calls.push_back(std::to_string(unit.Id()) + " after " + std::to_string(Kit.Health->Damages.size()));
    };
    Add(source, Projectile(At(0, 0)), F64::One, true, callback);
    Add(source, Projectile(At(0, 0)));
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(Damaged(), (std::vector<int32_t>{a.Id(), b.Id(), a.Id(), b.Id()}));
    EXPECT_EQ(calls, (std::vector<std::string>{std::to_string(a.Id()) + " after 1", std::to_string(b.Id()) + " after 2"}));
}

TEST_F(PiercingAoeTest, RemovalDeliversPendingHitsFirstAndAGoneProjectileEndsItsArea) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 0));
    const int32_t first = Add(source, Projectile(At(0, 0)));
    Step();
    // The search has found the unit but not hit it yet. Removing the area must deliver that hit,
    // and the unknown id on the next line must be ignored.
    Arrows->RemoveArrow(first);
    Arrows->RemoveArrow(12345);
    Step();
    EXPECT_EQ(Kit.Health->Damages.size(), 1U);
    EXPECT_EQ(Arrows->GetSystemHashCode(), 0);

    auto projectile = Projectile(At(0, 0));
    Add(source, projectile);
    Step();
    EXPECT_EQ(Arrows->GetSystemHashCode(), 2);
    Arrows->FinishJob();
    // Both the local pointer and the fixture's list have to let go before the projectile is really
    // gone.
    projectile.reset();
    Projectiles.clear();
    Step();
    // The last query's hit came first; then the area was dropped with its projectile.
    EXPECT_EQ(Kit.Health->Damages.size(), 2U);
    EXPECT_EQ(Arrows->GetSystemHashCode(), 0);
}

TEST_F(PiercingAoeTest, RadiusZeroAndExcludedHeroesAreNeverHit) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 0), 0, Kind::Hero);
    // The hero stands at the centre, at distance 0, which is not strictly inside a radius of 0.
    Add(source, Projectile(At(0, 0)), F64::Zero);
    Add(source, Projectile(At(0, 0)), F64(3), false);
    Step();
    for (int i = 0; i < 3; ++i) {
        Arrows->FinishJob();
        // Only the hero-excluding area finds the hero, at every query.
        EXPECT_EQ(Arrows->GetJob().AppliedCharacterRadiusesWithPos.size(), 1U);
        Step();
    }
    EXPECT_TRUE(Kit.Health->Damages.empty());
}

// The attacker dies between the search and the delivery, so the pending hit must not depend on a
// living source.
TEST_F(PiercingAoeTest, ADeadAttackersProjectileStillHits) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(0, 0));
    Add(source, Projectile(At(0, 0)));
    Step();
    Arrows->FinishJob();
    Kit.Kill(source);
    Step();
    EXPECT_EQ(Damaged(), (std::vector<int32_t>{target.Id()}));
}

TEST_F(PiercingAoeTest, WarEndKeepsTheAreasABattleSetupEmptiesThem) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 0));
    Add(source, Projectile(At(0, 0)));
    Step();
    // Published while a hit is pending: the next step deals no damage, yet the hash still shows
    // the area.
    Kit.Bus->Publish(EventWarManagerWarEnded(BattleResult{}));
    Step();
    // The pending hit was dropped, the area stays.
    EXPECT_TRUE(Kit.Health->Damages.empty());
    EXPECT_EQ(Arrows->GetSystemHashCode(), 2);
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Arrows->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
