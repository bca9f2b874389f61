// The piercing and teleport-throw sample battle: early on, the huntress's area shot, the
// bowman's piercing arrows, the channeler's flame and the wreck caller's ship pierce the
// raiders, and the rift stalker's throw carries it to where the throw lands.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/Event.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnit.h"
#include "math/F64Vec3.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingShipStateMachineShoot;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventTeleportProjectileStateMachineShoot;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

// Counts what the battle's events report, by damage state name and by shooter key. The landing
// handlers capture this object's address, so it must neither move nor go away while a subscription
// in Landings is live.
struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        // Damage can arrive without a state; it is left out of the count, and the check keeps the
        // name from being read through null.
        if (e.Damage->State != nullptr) {
            ++Hits[std::string(e.Damage->State->MachineStateTypeName())];
        }
    }
    void OnShoot(EventRangeAttackServiceShoot& e) {
        // The same event serves other range shots, so the parameters key picks out the piercing
        // ones.
        if (e.ParametersKey == "piercingAoe") {
            ++PiercingShots[e.Source->Config->Key()];
        }
    }
    void OnShip(EventPiercingShipStateMachineShoot& e) {
        ++Ships;
        EXPECT_EQ(e.ParametersKey, "range");
    }
    void OnThrow(EventTeleportProjectileStateMachineShoot& e) {
        ++Throws;
        EXPECT_EQ(e.ParametersKey, "ulta");
        auto* thrown = dynamic_cast<TeleportProjectile*>(e.Projectile);
        // In a void handler the assertion leaves only this handler, which is enough to keep a null
        // projectile from being used below. The test itself runs on, marked as failed.
        ASSERT_NE(thrown, nullptr);
        Landings.push_back(thrown->OnTeleportFinishIn.Subscribe(
            [this](Unit& unit, FixMath::F64Vec3 /*landed*/, FixMath::F64Vec3 landing) {
                // The position is copied while the event is being raised, so a later move of the
                // unit cannot change what is compared.
                Arrivals.push_back({unit.Config->Key(), unit.Position, landing});
            }));
    }

    struct Arrival {
        std::string Thrower;
        FixMath::F64Vec3 At;
        FixMath::F64Vec3 Landing;
    };
    std::map<std::string, int> Hits;
    std::map<std::string, int> PiercingShots;
    int Ships = 0;
    int Throws = 0;
    std::vector<Subscription> Landings;
    std::vector<Arrival> Arrivals;
};

TEST(PiercingSampleBattleTest, EachPiercingAbilityHitsAndTheThrowCarriesItsThrowerEarly) {
    TestKit::SampleReplay replay("autotest_piercing_teleport_throw");
    replay.Initialize();
    Tally tally;
    // The listeners go in after Initialize and before StartWar, so nothing raised by the war's
    // start or after it is missed.
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventRangeAttackServiceShoot>(&tally, &Tally::OnShoot);
    replay.Listen<EventPiercingShipStateMachineShoot>(&tally, &Tally::OnShip);
    replay.Listen<EventTeleportProjectileStateMachineShoot>(&tally, &Tally::OnThrow);
    replay.StartWar();
    replay.Play(2000);
    replay.Finish();
    // Drops the landing handlers, which point into the tally, while both the tally and the replay
    // still exist.
    tally.Landings.clear();
    // Every hit and every flight went through without a logged failure.
    for (const auto& line : replay.Kit.Log->Lines) {
        EXPECT_NE(line.level, "Error") << line.text;
    }

    // Indexing the map with a key never counted yields 0, so an ability that never fired shows up
    // as a failed comparison and not as a crash.
    EXPECT_GT(tally.PiercingShots["dusk_huntress"], 0);
    EXPECT_GT(tally.PiercingShots["pierce_bowman"], 0);
    EXPECT_GT(tally.PiercingShots["flame_channeler"], 0);
    EXPECT_GT(tally.Ships, 0);
    EXPECT_GT(tally.Throws, 0);
    EXPECT_GT(tally.Hits["Battle.PiercingAoeAsheliMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.PiercingAoeMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.PiercingFireMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.PiercingShipMachineState"], 0);
    ASSERT_FALSE(tally.Arrivals.empty());
    EXPECT_EQ(tally.Arrivals[0].Thrower, "rift_stalker");
    // Only the ground coordinates are compared, and exactly; a difference in height is not
    // checked.
    EXPECT_EQ(tally.Arrivals[0].At.X(), tally.Arrivals[0].Landing.X());
    EXPECT_EQ(tally.Arrivals[0].At.Z(), tally.Arrivals[0].Landing.Z());
}

}  // namespace
}  // namespace Battle
