/*
 * Checks the timings the animation service reads for a unit: full duration, swing duration and the
 * swing's share of the whole. The kit stores a single attack animation for "archer", and the tests
 * ask for that one and for data that is not there. A unit finds its animations through the key of
 * its config.
 */
#include "battle/world/AnimationService.h"

#include <gtest/gtest.h>

#include <memory>

#include "../kit/BattleTestKit.h"
#include "../kit/FakeUnit.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using FixMath::F64;

// The registry goes into the locator before Initialize, which is handed that locator to find its
// services. Registry, Animations and unit are declared below the constructor but are already built
// when its body runs.
struct AnimationKit : TestKit::BattleKit {
    AnimationKit() {
        CharacterAnimationSharedData attack;
        attack.Duration = F64(3);
        attack.SwingDuration = F64::One;
        Registry->Set("archer", CharacterAnimationType::Attack, attack);
        Locator.Register<CharacterAnimationSharedDataRegistry>(Registry);
        Animations->Initialize(Locator);
        unit.Config = std::make_shared<TestKit::FakeUnit>("archer");
    }

    std::shared_ptr<CharacterAnimationSharedDataRegistry> Registry =
        std::make_shared<CharacterAnimationSharedDataRegistry>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
    std::shared_ptr<AnimationService> Animations = std::make_shared<AnimationService>();
    Unit unit;
};

TEST(AnimationServiceTest, TimingsComeFromTheUnitsAnimationData) {
    AnimationKit kit;
    EXPECT_EQ(kit.Animations->GetAnimationDuration(kit.unit, CharacterAnimationType::Attack), F64(3));
    EXPECT_EQ(kit.Animations->GetSwingDuration(kit.unit, CharacterAnimationType::Attack), F64::One);
    // The fixed-point quotient: a third, truncated.
    EXPECT_EQ(kit.Animations->GetSwingProportion(kit.unit, CharacterAnimationType::Attack), F64::One / F64(3));
    // The overload that takes a key needs no unit and must agree with the one that does.
    EXPECT_EQ(kit.Animations->GetSwingProportion("archer", CharacterAnimationType::Attack), F64::One / F64(3));
}

TEST(AnimationServiceTest, MissingDataGivesZeroAndNoProportion) {
    AnimationKit kit;
    Unit stranger;
    stranger.Config = std::make_shared<TestKit::FakeUnit>("stranger");
    for (Unit* unit : {&kit.unit, &stranger}) {
        // The archer has no death animation; the stranger has no animations at all.
        EXPECT_EQ(kit.Animations->GetAnimationDuration(*unit, CharacterAnimationType::Death), F64::Zero);
        EXPECT_EQ(kit.Animations->GetSwingDuration(*unit, CharacterAnimationType::Death), F64::Zero);
        // Durations fall back to zero, but a proportion would then have nothing to divide by, so
        // it is nullopt. Callers can tell "no data" from a swing of length zero.
        EXPECT_EQ(kit.Animations->GetSwingProportion(*unit, CharacterAnimationType::Death), std::nullopt);
    }
    // Attack exists in the registry, but for another key, so the lookup by key must miss on the
    // unit and not on the animation type.
    EXPECT_EQ(kit.Animations->GetSwingProportion("stranger", CharacterAnimationType::Attack), std::nullopt);
}

}  // namespace
}  // namespace Battle
