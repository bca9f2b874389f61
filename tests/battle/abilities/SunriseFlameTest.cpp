#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/AbilityKit.h"
#include "battle/combat/SunriseMachineState.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/systems/UnitFlameSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "config/battle/AbilitySunriseConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;

class SunriseCaster final : public SunriseStateMachine {
public:
    using SunriseStateMachine::PerformAttack;
};

struct SunriseKit : TestKit::AbilityKit {
    SunriseKit() {
        Locator.Register<IMoveService>(std::make_shared<TestKit::StillMoves>());
        Locator.Register<UnitFlameSystem>(Flames);
        Locator.Register<UnitSunriseBuffSystem>();
        Locator.GetInstance<UnitFlameSystem>();
        Row.SetConfigManager(Locator.GetInstance<Model::Configs::IConfigManager>().get());
        Row.SetKey("test_sunrise");
        Row.SetFlameAoeRadius(4);
        Row.SetFlameDamage(20);
        Row.SetFlameTickPeriod(0.5f);
        Row.SetFlameDuration(2.0f);
        Caster = &Place(CharacterGroup::Player, At(0, 0), TestKit::Kind::Hero);
        State = std::make_shared<SunriseMachineState>(*Caster, Row, Locator);
    }

    ~SunriseKit() { Flames->Dispose(); }

    void StepFor(F64 seconds) {
        for (F64 t = F64::Zero; t < seconds; t += F64::One / 20) {
            Step();
        }
    }

    std::shared_ptr<UnitFlameSystem> Flames = std::make_shared<UnitFlameSystem>();
    Model::Configs::AbilitySunriseConfig Row;
    Unit* Caster = nullptr;
    std::shared_ptr<SunriseMachineState> State;
};

TEST(SunriseFlameTest, AttackDurationIsTheFlameASecondAndTheUlta) {
    struct Case {
        float flame;
        F64 ulta;
        F64 expected;
    };
    const Case cases[] = {{3.0f, F64(2), F64(6)}, {1.5f, F64::Zero, F64::Ratio10(25)}};
    for (const Case& c : cases) {
        SunriseKit kit;
        kit.Row.SetFlameDuration(c.flame);
        kit.Animations->Lengths[CharacterAnimationType::Ulta] = c.ulta;
        EXPECT_EQ(kit.State->AttackDuration(), c.expected) << c.flame;
    }
}

// Ticks every half second while below the end; the radius eases out over the first second.
TEST(SunriseFlameTest, TicksGrowTheirRadiusOverTheFirstSecondAndStopAtTheEnd) {
    SunriseKit kit;
    kit.Flames->AddAoe(*kit.State);
    kit.StepFor(F64(3));
    // A 1/20 s step is a little short in fixed point, so each tick lands one step after its
    // period: at 0, 0.55, 1.1 and 1.65 s; the one at 2.2 s is past the end.
    const double expected[] = {0.0, 4.0 * (1.0 - 0.45 * 0.45 * 0.45 * 0.45), 4.0, 4.0};
    ASSERT_EQ(kit.Areas->Hits.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(kit.Areas->Hits[i].Radius.Double(), expected[i], 1e-6) << i;
        EXPECT_EQ(kit.Areas->Hits[i].Source, kit.Caster) << i;
        EXPECT_EQ(kit.Areas->Hits[i].TargetGroup, CharacterGroup::Enemy) << i;
    }
    EXPECT_EQ(kit.Flames->UnitStates().Count(), 0);
}

TEST(SunriseFlameTest, TheHitStartsTheFlameAfterASecondAndTheBuffBeforeTheUltaEnds) {
    SunriseKit kit;
    kit.Row.SetFlameDuration(3.0f);
    kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64(2);
    SunriseCaster machine;
    machine.Initialize(kit.Locator);
    machine.PerformAttack(*kit.State);
    F64 flame;
    F64 buff;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(kit.State->FlameActivationTimerId, flame));
    ASSERT_TRUE(kit.Timers->TryGetRemaining(kit.State->BuffActivationTimerId, buff));
    EXPECT_EQ(flame, F64::One);
    // 3 + 1 + 2 - 0.65 x 2, with the truncated ratio.
    EXPECT_EQ(buff, F64(6) - F64(2) * F64::Ratio100(65));
    EXPECT_NEAR(buff.Double(), 4.7, 1e-6);
    const std::string flameId = kit.State->FlameActivationTimerId;
    const std::string buffId = kit.State->BuffActivationTimerId;
    kit.State->Reset();
    EXPECT_FALSE(kit.Timers->TryGetRemaining(flameId, flame));
    EXPECT_FALSE(kit.Timers->TryGetRemaining(buffId, buff));
}

TEST(SunriseFlameTest, AResetKillsThePendingTickAndANewFlameReplacesTheOld) {
    SunriseKit kit;
    kit.Flames->AddAoe(*kit.State);
    const std::string tick = kit.State->DamageTickTimerId;
    F64 remaining;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(tick, remaining));
    kit.State->Reset();
    EXPECT_TRUE(kit.State->DamageTickTimerId.empty());
    EXPECT_FALSE(kit.Timers->TryGetRemaining(tick, remaining));
    // The old flame is still registered; starting again must not add it twice.
    EXPECT_NO_THROW(kit.Flames->AddAoe(*kit.State));
    EXPECT_EQ(kit.Flames->UnitStates().Count(), 1);
}

}  // namespace
}  // namespace Battle
