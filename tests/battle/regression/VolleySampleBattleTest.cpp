// The volley sample battle: the clerics' spheres, the rain archers' visual arrows and the twin
// archers' second arrows all leave through the ranged attack service; the visual and second
// arrows carry no damage.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot;

struct ShotTally {
    void OnShoot(EventRangeAttackServiceShoot& e) {
        const std::string name = e.Source->Config->Key() + "/" + e.ParametersKey;
        ++Count[name];
        if (e.Projectile != nullptr && e.Projectile->EffectAmount > FixMath::F64::Zero) {
            ++Damaging[name];
        }
    }
    std::map<std::string, int> Count;
    std::map<std::string, int> Damaging;
};

TEST(VolleySampleBattleTest, EveryExtraShotLeavesAndOnlyTheDamagingOnesCarryDamage) {
    TestKit::SampleReplay replay("autotest_volleys");
    replay.Initialize();
    ShotTally tally;
    replay.Listen<EventRangeAttackServiceShoot>(&tally, &ShotTally::OnShoot);
    replay.StartWar();
    replay.Play(1200);
    replay.Finish();

    // Each volley: the carrier, then its main sphere and both small ones, split damage each.
    const int volleys = tally.Count["dawn_cleric/range"];
    EXPECT_GT(volleys, 0);
    for (const char* sphere : {"dawn_cleric/sphere_main", "dawn_cleric/sphere_small_1", "dawn_cleric/sphere_small_2"}) {
        EXPECT_GE(tally.Count[sphere], volleys - 2) << sphere;
        EXPECT_LE(tally.Count[sphere], volleys) << sphere;
        EXPECT_EQ(tally.Damaging[sphere], tally.Count[sphere]) << sphere;
    }
    // Four visual arrows per rain, within the shot.
    const int rains = tally.Count["rain_archer/range"];
    EXPECT_GT(rains, 0);
    EXPECT_EQ(tally.Count["rain_archer/particleArrow"], 4 * rains);
    EXPECT_EQ(tally.Damaging["rain_archer/particleArrow"], 0);
    EXPECT_EQ(tally.Damaging["rain_archer/range"], rains);
    // A second arrow after each first one, the last perhaps still waiting.
    const int pairs = tally.Count["twin_archer/range"];
    EXPECT_GT(pairs, 0);
    EXPECT_GE(tally.Count["twin_archer/secondArrow"], pairs - 2);
    EXPECT_LE(tally.Count["twin_archer/secondArrow"], pairs);
    EXPECT_EQ(tally.Damaging["twin_archer/secondArrow"], 0);
}

}  // namespace
}  // namespace Battle
