// Unit groups on screen: lanes, following the road, and their deaths.

#include "modes/bramble_siege/view/UnitPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "ViewFixture.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/core/ServiceLocator.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/view/BsUnitView.h"
#include "platform/math/Quaternion.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::BrambleSiegeUnit;
using Gameplay::Data::UnitPositionOffset;
using Model::Configs::CharacterAnimationType;

// Every test starts with two nine-unit barracks ten apart on the x axis and one road between them.
// Place binds a placement to a unit; Request and Length then compare what the view asked of its
// animator with what the animation service reports.
class UnitPlacementTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The base SetUp wipes the locator, so the animation service can only be registered after
        // it.
        RegisterAnimationService();
        // MakeUnit reads a tower's position and takes the battlefield's pointer, so the
        // battlefield has to exist before a test asks for a unit.
        MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 9, {10, 0, 0}}},
                        {{0, 1}});
    }
    std::shared_ptr<UnitPlacement> Place(const std::shared_ptr<BrambleSiegeUnit>& unit) {
        auto placement = InstantiateWith<UnitPlacement>("BrambleSiege/UnitPlacement");
        placement->SetUnit(unit);
        return placement;
    }
    // The view's own request of the type.
    static const Client::UnitAnimator::AnimationData* Request(const BsUnitView& view, CharacterAnimationType type) {
        // Requests are told apart by setterID, so data put on the same animator by another setter
        // is passed over. The returned pointer is borrowed from the animator's list and lasts only
        // as long as the entry does.
        for (const auto& data : view.CurrentAnimator()->AnimationDatas()) {
            if (data->setterID == view.GetInstanceID() && data->animation && data->animation->type == type)
                return data.get();
        }
        return nullptr;
    }
    // The shared data's length, as the view takes it.
    static float Length(CharacterAnimationType type) {
        return Client::ServiceLocator::Instance()
            .GetInstance<Client::AnimationServiceClient>()
            ->GetAnimationDuration("footman", type)
            .Float();
    }
};

TEST_F(UnitPlacementTest, TheLaneFollowsThePositionOffsetAndTurnsWithTheUnit) {
    struct Case {
        UnitPositionOffset lane;
        float x;
    };
    // The last case casts 7 to the lane type and expects the same zero offset as Middle.
    for (const Case c : {Case{UnitPositionOffset::Right, 0.6f}, Case{UnitPositionOffset::Left, -0.6f},
                         Case{UnitPositionOffset::Middle, 0.0f}, Case{static_cast<UnitPositionOffset>(7), 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.lane));
        auto unit = MakeUnit(Faction::Self, 0, 1, c.lane);
        auto placement = Place(unit);
        EXPECT_FLOAT_EQ(placement->LaneOffset().x, c.x);
        unit->Move(1.0f);
        // The lane offset is local to the unit, so it is rotated by the heading before it is added
        // to the position.
        const Platform::Vector3 expected = unit->Position() + unit->Direction() * placement->LaneOffset();
        const Platform::Vector3 actual = placement->Node()->GetTransform().Position();
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
        // The dot product of two equal unit quaternions is 1. The same rotation with its sign
        // flipped would give -1 and fail here.
        EXPECT_NEAR(Platform::Quaternion::Dot(placement->Node()->GetTransform().Rotation(), unit->Direction()), 1.0f,
                    1e-5f);
    }
}

TEST_F(UnitPlacementTest, TheModelShowsTheSidesAnimatorAndRunsAtTheGroupsPace) {
    auto placement = Place(MakeUnit(Faction::Enemy, 0, 1));
    const auto view = placement->View();
    ASSERT_TRUE(view);
    const auto animator = view->CurrentAnimator();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->Node()->Name(), "Enemy");
    // The view keeps an animator for each side but only weak pointers to them; the one for the
    // unit's own side is the only one whose node may be active.
    for (const auto& pair : view->FactionAnimators().KeyValuePairs) {
        EXPECT_EQ(pair.Value().lock()->Node()->ActiveSelf(), pair.Key() == Faction::Enemy);
    }
    const auto* run = Request(*view, CharacterAnimationType::Run);
    ASSERT_NE(run, nullptr);
    const float length = Length(CharacterAnimationType::Run);
    EXPECT_GT(length, 0.0f);
    EXPECT_EQ(run->priority, std::numeric_limits<float>::max());
    // The length cancels out, so the expected duration is 1 for any positive length: 0.8 gives 2 /
    // 0.8 = 2.5, halved to 1.25, and 0.8 * 1.25 = 1.
    EXPECT_FLOAT_EQ(run->duration, length * ((2.0f / length) / 2.0f));
}

TEST_F(UnitPlacementTest, AGroupThatArrivesGoesAtOnceAndAKilledOneLeavesItsModelToDie) {
    auto arrived = Place(MakeUnit(Faction::Self, 0, 1));
    const auto arrivedView = arrived->View();
    // Destroying the placement's node directly skips the death animation, and the model goes down
    // with its parent.
    Engine().Destroy(*arrived->Node());
    RunFrames(1);
    EXPECT_TRUE(arrivedView->IsDestroyed());

    auto killed = Place(MakeUnit(Faction::Self, 0, 1, UnitPositionOffset::Left));
    const auto view = killed->View();
    killed->PlayDeathAnimation();
    RunFrames(1);
    EXPECT_TRUE(killed->IsDestroyed());
    ASSERT_FALSE(view->IsDestroyed());
    // The model has been taken off the placement's node, which is why it outlives the placement.
    EXPECT_EQ(view->Node()->Parent(), nullptr);
    const auto* death = Request(*view, CharacterAnimationType::Death);
    ASSERT_NE(death, nullptr);
    const float length = Length(CharacterAnimationType::Death);
    EXPECT_FLOAT_EQ(death->duration, length);
    EXPECT_EQ(death->priority, std::numeric_limits<float>::max());
    // With frames of 0.02 s a one-second death takes 50 frames. One has already run, so 45 more
    // stop at 46 with the model still there, and the next ten pass the end at 56.
    RunFrames(static_cast<int>(length / 0.02f) - 5);
    EXPECT_FALSE(view->IsDestroyed());
    RunFrames(10);
    EXPECT_TRUE(view->IsDestroyed());
}

}  // namespace
}  // namespace BrambleSiege::Testing
