/*
 * Checks the events that travel over the battle bus. A stat event must derive its flag from the
 * new value, and a shot event must reach handlers subscribed to its own class and no others. For
 * the shots, one recorder subscribes to the base class and then to each concrete class in turn on
 * a shared bus. Its list of calls shows who was reached, how often and in what order.
 */
#include "battle/world/BusEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/BattleServiceBus.h"

namespace Battle {
namespace {

namespace Shots = BusEvents::Gameplay::Battle::Model::Common::DefaultAttack;
namespace Darkness = Shots::Darkness;

// The new value alone decides: 2 -> 1 still has the stat although it fell, while 1 -> 0 and 0 ->
// -1 do not.
TEST(BusEventsTest, StatChangedHasTheStatWhileItsValueIsPositive) {
    struct Case {
        int32_t prev;
        int32_t value;
        bool has;
    };
    for (const Case& c : {Case{1, 0, false}, Case{0, 1, true}, Case{2, 1, true}, Case{0, -1, false}}) {
        const BusEvents::Abilities::Stats::EventStatChanged e(nullptr, nullptr, "stun", c.prev, c.value);
        EXPECT_EQ(e.HasStat(), c.has) << c.prev << " -> " << c.value;
    }
}

// Records which shot classes reached it.
struct ShotRecorder {
    std::vector<std::string> calls;
    void OnBase(const Shots::AbstractEventRangeAttackServiceShoot& e) { calls.push_back("base " + e.ParametersKey); }
    template <typename T>
    void On(const T& e) {
        // T is the class the handler was subscribed for, so the text names the subscription that
        // was reached.
        calls.push_back(std::string(Ember::ShortTypeName<T>()) + " " + e.ParametersKey);
    }
};

// Subscribes a handler for one event class and publishes one event of that class. Subscriptions
// pile up on the bus from call to call, so a loose match would also show up as extra lines from
// earlier handlers. The projectile is a local that the event points to, which works because the
// recorder keeps strings and not the event.
template <typename Event, typename ProjectileType>
void PublishShot(BattleServiceBus& bus, ShotRecorder& recorder, const std::string& key) {
    bus.Subscribe<Event>(&recorder, &ShotRecorder::On<Event>);
    ProjectileType projectile;
    Event e(nullptr, &projectile, key);
    EXPECT_EQ(e.Projectile, &projectile);
    bus.Publish(e);
}

TEST(BusEventsTest, ShotsReachOnlySubscribersOfTheirExactClass) {
    BattleServiceBus bus;
    ShotRecorder recorder;
    // Subscribed before the first shot, so it would add a "base" line for any shot that was also
    // delivered to its base class.
    bus.Subscribe<Shots::AbstractEventRangeAttackServiceShoot>(&recorder, &ShotRecorder::OnBase);

    PublishShot<Shots::EventRangeAttackServiceShoot, RangeProjectile>(bus, recorder, "range");
    PublishShot<Shots::EventRangeFlameAttackServiceShoot, RangeFlameProjectile>(bus, recorder, "flame");
    PublishShot<Shots::EventRayPoisonAttackServiceShoot, RayPoisonProjectile>(bus, recorder, "ray");
    PublishShot<Darkness::EventDarknessRangeAttackServiceShoot, DarknessProjectile>(bus, recorder, "dark");
    // Carries the same projectile class as the first shot, so delivery has to go by the event's
    // class and not by what it carries.
    PublishShot<Shots::EventUndeadMarkVfxShoot, RangeProjectile>(bus, recorder, "undeadVfxProjectile");
    PublishShot<Shots::EventUnitRootsSystemShoot, RootsProjectile>(bus, recorder, "range_roots");
    PublishShot<Shots::EventMultiShotDebuffStateMachineShoot, MultiShotDebuffProjectile>(bus, recorder, "multi");
    PublishShot<Shots::EventSummonProjectileStateMachine, SummonProjectile>(bus, recorder, "summon");
    PublishShot<Shots::EventTeleportProjectileStateMachineShoot, TeleportProjectile>(bus, recorder, "teleport");
    PublishShot<Shots::EventPiercingShipStateMachineShoot, GhostShipProjectile>(bus, recorder, "ship");
    PublishShot<Shots::EventPiercingSummonProjectileSystemShoot, StoneProjectile>(bus, recorder, "stone");

    // Each publication reached its own subscriber once, none the base's.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "EventRangeAttackServiceShoot range",
                                  "EventRangeFlameAttackServiceShoot flame",
                                  "EventRayPoisonAttackServiceShoot ray",
                                  "EventDarknessRangeAttackServiceShoot dark",
                                  "EventUndeadMarkVfxShoot undeadVfxProjectile",
                                  "EventUnitRootsSystemShoot range_roots",
                                  "EventMultiShotDebuffStateMachineShoot multi",
                                  "EventSummonProjectileStateMachine summon",
                                  "EventTeleportProjectileStateMachineShoot teleport",
                                  "EventPiercingShipStateMachineShoot ship",
                                  "EventPiercingSummonProjectileSystemShoot stone",
                              }));

    // The skull's event takes its target before the pivot.
    const Darkness::EventDarknessRangeAttackServiceSkullFinishedMove skull(nullptr, "skullDest");
    EXPECT_EQ(skull.SkullVfxPivot, "skullDest");
}

}  // namespace
}  // namespace Battle
