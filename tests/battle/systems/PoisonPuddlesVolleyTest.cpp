// The poison puddles cast over a hand-made location: which puddle spots a volley aims at, the
// fallback shot at the target, the fixed flight time and a spot under the caster.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/RangeAttackService.h"
#include "battle/content/BossUnitsSphereAreaSharedData.h"
#include "battle/content/LocationSharedData.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/UnitsKit.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/PoisonPuddlesStateMachine.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;

// Records each shot and makes no projectile, so a test sees exactly what a volley asked for and
// nothing has to fly.
class Shots final : public RangeAttackService {
public:
    // Holds the arguments the tests compare; the others are dropped. The optionals keep "not
    // given" apart from zero, which matters because a DurPerMeter of zero is a real result here.
    struct Shot {
        std::string Key;
        Unit* Target;
        F64 Damage;
        F64 AoeRadius;
        std::optional<F64Vec3> TargetPosition;
        std::optional<F64> DurPerMeter;
    };
    void Initialize(IServiceLocator& /*locator*/) override {}
    std::shared_ptr<RangeProjectile> ShootProjectile(
        const std::string& key, Unit& /*source*/, Unit* target, F64 damage, F64 aoeRadius, int32_t /*damageAngle*/,
        F64 /*stunTime*/, std::optional<std::string> /*attackType*/, const Model::Configs::EffectConfig* /*sourceEffect*/,
        const Model::Configs::EffectConfig* /*targetEffect*/, bool /*isDefaultAttack*/, AttackMachineState* /*state*/,
        F64 /*unmodifiedDamage*/, std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter,
        bool /*isHeal*/, std::optional<F64Vec3> /*startPosition*/) override {
        List.push_back({key, target, damage, aoeRadius, targetPosition, durPerMeter});
        return nullptr;
    }
    std::vector<Shot> List;
};

// The location the test hands over, without the shared data documents.
class GivenLocation final : public LocationWrap {
public:
    // Left empty so that setup asks nothing of the locator; Cast supplies the data through
    // SetCurrentSharedData.
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// The using-declarations make two methods public, so a test can fire one volley directly instead
// of playing the state machine up to the attack.
class OpenPuddles final : public PoisonPuddlesStateMachine {
public:
    using PoisonPuddlesStateMachine::CanPerformAttack;
    using PoisonPuddlesStateMachine::PerformAttack;
};

// Member initialisers run before the constructor body, so the services below already exist when it
// registers them. State is declared last and therefore destroyed first, before the row, the units
// and the locator it was built with.
struct VolleyRig {
    VolleyRig() {
        Kit.Locator.Register<RangeAttackService>(ShotList);
        Kit.Locator.Register<LocationWrap>(Location);
        Kit.Locator.Register<IMoveService>(std::make_shared<UnitsTest::RecordingMove>(Journal));
        Kit.Locator.Register<IAnimationService>(std::make_shared<UnitsTest::RecordingAnimation>(Journal));
        Kit.Locator.Register<BattleRandom>();
        Row.SetKey("test_poisonPuddles");
        Row.SetAoeRadius(2);
        Row.SetAttack(30);
        Row.SetAspd(1.2f);
        Row.SetAttackType("Range");
        Caster = &Kit.Add(CharacterGroup::Player, At(0, -10));
        // Comes after the registrations because the machine is handed the locator here and must
        // find the recording services in it.
        Machine->Initialize(Kit.Locator);
    }

    // areas < 0: the location has no "Puddle" group at all.
    void Cast(int areas, int shots, const std::vector<F64Vec3>& spots = {}) {
        auto data = std::make_shared<LocationSharedData>();
        if (areas >= 0) {
            BossUnitsSphereAreaSharedDataGroup group;
            group.GroupName = "Puddle";
            for (int i = 0; i < areas; ++i) {
                // A spot given by the test wins; otherwise area i lies at (3i, 10), so three areas
                // stand at x = 0, 3 and 6.
                group.Areas.emplace_back(i < static_cast<int>(spots.size()) ? spots[static_cast<size_t>(i)]
                                                                              : At(i * 3, 10));
            }
            data->SphereDataGroups.Add("Puddle", group);
        }
        Location->SetCurrentSharedData("test_location", data);
        Row.SetNumShots(shots);
        State = std::make_unique<PoisonPuddlesMachineState>(*Caster, Row, Kit.Locator);
        // (5, 5) lies off the default row of spots, so a fallback shot cannot be mistaken for a
        // shot at a puddle.
        Target = &Kit.Add(CharacterGroup::Enemy, At(5, 5));
        State->SetTarget(Target);
        Machine->PerformAttack(*State);
    }

    TestKit::AreaKit Kit;
    std::vector<std::string> Journal;
    std::shared_ptr<Shots> ShotList = std::make_shared<Shots>();
    std::shared_ptr<GivenLocation> Location = std::make_shared<GivenLocation>();
    std::shared_ptr<OpenPuddles> Machine = std::make_shared<OpenPuddles>();
    Model::Configs::AbilityPoisonPuddlesConfig Row;
    Unit* Caster = nullptr;
    Unit* Target = nullptr;
    std::unique_ptr<PoisonPuddlesMachineState> State;
};

struct VolleyCase {
    const char* Name;
    int Areas;
    int Shots;
    // Indexes of the areas shot at, in order; empty for the one shot at the target.
    std::vector<int> Expected;
};

class PoisonPuddleVolleys : public testing::TestWithParam<VolleyCase> {};

TEST_P(PoisonPuddleVolleys, AimAtTheFirstSpotsInOrderElseAtTheTarget) {
    const VolleyCase c = GetParam();
    VolleyRig rig;
    rig.Cast(c.Areas, c.Shots);
    const auto& shots = rig.ShotList->List;
    if (c.Expected.empty()) {
        ASSERT_EQ(shots.size(), 1u);
        // Comparing the optional with a plain position also fails when the shot carries no
        // position at all.
        EXPECT_EQ(shots[0].TargetPosition, rig.Target->Position);
        EXPECT_TRUE(rig.State->TargetPositions.empty());
        return;
    }
    ASSERT_EQ(shots.size(), c.Expected.size());
    ASSERT_EQ(rig.State->TargetPositions.size(), c.Expected.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].TargetPosition, At(c.Expected[i] * 3, 10)) << i;
        EXPECT_EQ(rig.State->TargetPositions[i], At(c.Expected[i] * 3, 10)) << i;
        EXPECT_EQ(shots[i].Key, "rangeAoe");
        // A shot at a spot names a position but no unit.
        EXPECT_EQ(shots[i].Target, nullptr);
        EXPECT_EQ(shots[i].Damage, F64(30));
        EXPECT_EQ(shots[i].AoeRadius, F64(2));
    }
}

// Five shots over three spots give three, since no spot is used twice. A group without areas, a
// location without the group and a shot count of 0 all end in the one shot at the target.
INSTANTIATE_TEST_SUITE_P(
    SpotsAndShots, PoisonPuddleVolleys,
    testing::Values(VolleyCase{"MoreShotsThanSpots", 3, 5, {0, 1, 2}}, VolleyCase{"FewerShots", 3, 2, {0, 1}},
                    VolleyCase{"EmptyGroup", 0, 5, {}}, VolleyCase{"NoShots", 3, 0, {}},
                    VolleyCase{"NoGroup", -1, 4, {}}),
    [](const testing::TestParamInfo<VolleyCase>& info) { return std::string(info.param.Name); });

TEST(PoisonPuddleVolley, EveryFlightLastsSixTenthsAndASpotUnderTheCasterLandsAtOnce) {
    VolleyRig rig;
    rig.Cast(2, 2, {At(0, 10), At(0, -10)});
    const auto& shots = rig.ShotList->List;
    ASSERT_EQ(shots.size(), 2u);
    // 20 m away (as the fixed-point root gives it): 1 / (d / 0.6).
    const F64 distance = F64Vec3::Length(At(0, 10) - rig.Caster->Position);
    // Duration per metre is the inverse of the speed: 20 / 0.6 is about 33.3 m/s, which gives 0.03
    // s per metre and 0.6 s for the whole way. The second spot is at distance 0, where this
    // formula would divide by zero, so zero itself is expected.
    EXPECT_EQ(shots[0].DurPerMeter, F64::One / (distance / F64::Ratio10(6)));
    EXPECT_EQ(shots[1].DurPerMeter, F64::Zero);
    EXPECT_TRUE(rig.Machine->CanPerformAttack(*rig.State));
    EXPECT_EQ(rig.Machine->GetAttackAnimation(*rig.State), CharacterAnimationType::Ulta3);
}

}  // namespace
}  // namespace Battle
