// Archer towers on screen: the arrow arcs, their pool, and the attack radius.

#include "modes/bramble_siege/view/BrambleSiegeArrowView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ViewFixture.h"
#include "client/battle/effects/LifetimePool2.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/model/TowerAbilities.h"
#include "modes/bramble_siege/view/ArcherTowerAbilityView.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/TowerView.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::ArcherTowerAbility;
using Gameplay::Data::BrambleSiegeUnit;
using Gameplay::Data::UnitPositionOffset;

// Drives the arrow view and the archer tower's views from the model side and checks what shows on
// the nodes. The first test advances a shot record's clock by hand. The others build a
// battlefield, place towers on it and either let the simulation shoot or raise the ability's
// events directly. Model and view advance separately: updating the battlefield moves the model,
// and an engine frame lets an arrow read its record. A change in the model therefore has to come
// before the frame that is meant to show it.
class ArcherViewTest : public ViewFixture {
protected:
    std::vector<std::shared_ptr<BrambleSiegeArrowView>> ShownArrows() {
        std::vector<std::shared_ptr<BrambleSiegeArrowView>> arrows;
        for (const auto& component : Engine().FindComponents(
                 [](const Platform::Component& c) { return dynamic_cast<const BrambleSiegeArrowView*>(&c) != nullptr; })) {
            // Pooled arrows remain in the engine while inactive, so a search by type alone would
            // also count the idle ones. The whole hierarchy is checked because an active arrow
            // under an inactive parent is not on screen either.
            if (component->Node()->ActiveInHierarchy())
                arrows.push_back(std::static_pointer_cast<BrambleSiegeArrowView>(component));
        }
        return arrows;
    }
    // Gives tests the model's own ability, so that they can subscribe to its events or raise them
    // without waiting for a real target. Both pointers are dereferenced unchecked: the placement
    // must already hold an archer tower.
    static ArcherTowerAbility& Ability(const TowerPlacement& placement) {
        return *placement.ArcherAbilityView()->Ability();
    }
};

// Height and ground position are checked apart. On the ground the arrow is a straight blend from
// its start to where the target is now: with the target at x = 10, half the time gives x = 5. The
// test owns the record and sets Time itself, so each frame shows exactly one chosen moment of the
// flight.
TEST_F(ArcherViewTest, AnArrowArcsFromItsPivotToItsMovingTargetAndIsReleasedWhenItsTimeIsUp) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 9, {10, 0, 0}}}, {{0, 1}});
    struct Case {
        float pivot;
        float firstHeight;
    };
    // Starting heights for several pivots. 5.5 and 3 start at 11 minus the pivot, which gives 5.5
    // and 8, and so does 10, which gives 1. A pivot of 0 is expected at 1 as well, not at 11.
    for (const Case c : {Case{5.5f, 5.5f}, Case{3.0f, 8.0f}, Case{0.0f, 1.0f}, Case{10.0f, 1.0f}}) {
        SCOPED_TRACE(c.pivot);
        auto& node = Engine().CreateNode("Arrow");
        auto arrow = std::make_shared<BrambleSiegeArrowView>();
        Engine().AddComponent(node, arrow);
        auto target = MakeUnit(Faction::Enemy, 1, 0);
        auto record = std::make_shared<ArcherTowerAbility::ArrowInfo>();
        record->Duration = 1.0f;
        record->Target = target;
        int released = 0;
        arrow->Init({0.0f, c.pivot, 0.0f}, record, [&](const std::shared_ptr<BrambleSiegeArrowView>& view) {
            EXPECT_EQ(view, arrow);
            ++released;
        });
        // Checked before any frame has run: Init itself must put the arrow at the start of its
        // arc, or it would show for a moment at a stale place.
        EXPECT_FLOAT_EQ(node.GetTransform().Position().y, c.firstHeight);

        record->Time = 0.5f;
        RunFrames(1);
        const Platform::Vector3 half = node.GetTransform().Position();
        EXPECT_FLOAT_EQ(half.x, 5.0f);
        EXPECT_FLOAT_EQ(half.z, 0.0f);

        target->Move(1.0f);  // the target walks on; the arrow follows its x and z
        const Platform::Vector3 at = target->Position();
        // Just short of the duration, so the arrow is practically at its end but must not be
        // released yet.
        record->Time = 0.9999f;
        RunFrames(1);
        const Platform::Vector3 end = node.GetTransform().Position();
        EXPECT_NEAR(end.x, 0.9999f * at.x, 1e-3f);
        EXPECT_NEAR(end.z, 0.9999f * at.z, 1e-3f);
        EXPECT_NEAR(end.y, BrambleSiegeArrowView::Y1, 1e-2f);
        const Platform::Vector3 forward = node.GetTransform().Forward();
        // The arrow points along its last step, from the previous frame's position to this one,
        // and not straight at the target.
        const Platform::Vector3 move = (end - half).Normalized();
        EXPECT_NEAR(Platform::Vector3::Dot(forward, move), 1.0f, 1e-4f);
        EXPECT_EQ(released, 0);

        record->Time = 1.0f;
        RunFrames(1);
        EXPECT_EQ(released, 1);
        // The frame that releases the arrow leaves it where it was, and a further frame must not
        // release it again. A second release would hand the same arrow back twice.
        EXPECT_EQ(node.GetTransform().Position(), end);
        RunFrames(1);
        EXPECT_EQ(released, 1);
        // The release callback refers to this pass's locals, so the node goes before they leave
        // scope.
        Engine().Destroy(node);
    }
}

TEST_F(ArcherViewTest, ShotsBecomePooledArrowsFromThePivotAndReturnWhenTheyLand) {
    MakeBattlefield({{"Watch", Faction::Self, 5, {0, 0, 0}},
                     {"Barracks", Faction::Enemy, 9, {4, 0, 0}},
                     {"Watch", Faction::Self, 5, {0, 0, -8}}},
                    {{0, 1}, {0, 2}});
    auto placement = PlaceTower(0);
    auto second = PlaceTower(2);
    const auto view = std::dynamic_pointer_cast<ArcherTowerView>(placement->View());
    ASSERT_TRUE(view);
    Client::LifetimePool2* pool = Client::LifetimePool2::Instance();
    ASSERT_TRUE(pool->ContainsPool(*view->ArrowViewTemplate()));
    // Two archer models of one arrow template: one pool with one ready arrow.
    const auto all = Engine().FindComponents(
        [](const Platform::Component& c) { return dynamic_cast<const BrambleSiegeArrowView*>(&c) != nullptr; });
    // The search includes inactive nodes, so this one arrow is the ready one waiting in the pool;
    // the next check shows that it is not on screen.
    EXPECT_EQ(all.size(), 1u);
    EXPECT_TRUE(ShownArrows().empty());
    for (const auto& line : Engine().ConsoleLines()) {
        EXPECT_EQ(line.Text.find("already registered"), std::string::npos) << line.Text;
    }

    battlefield_->AddUnit(MakeUnit(Faction::Enemy, 1, 0));
    int fired = 0;
    // Subscribed after the tower was placed. The handler expects the arrow to be on screen already
    // when it runs, so the view has to react to the shot within the same event and not a frame
    // later.
    Ability(*placement).Fired().Subscribe([&](const ArcherTowerAbility::Arrow&) {
        ++fired;
        const auto arrows = ShownArrows();
        ASSERT_EQ(arrows.size(), 1u);
        // Level 1's pivot is 3 high: the arc starts at 11 - 3.
        EXPECT_FLOAT_EQ(arrows.front()->Node()->GetTransform().Position().y, 8.0f);
    });
    // Waits at most 30 steps of 0.05, 1.5 seconds of model time, and stops at the first shot so
    // that a second one cannot blur the count.
    for (int i = 0; i < 30 && fired == 0; ++i) {
        battlefield_->Update(0.05f);
    }
    ASSERT_EQ(fired, 1);
    ASSERT_EQ(ShownArrows().size(), 1u);
    // The model step moves the shot's time on, then the frame lets the view see it. The limit of
    // 40 steps, 0.8 seconds, turns an arrow that never lands into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 40 && !ShownArrows().empty(); ++i) {
        battlefield_->Update(0.02f);
        RunFrames(1);
    }
    EXPECT_TRUE(ShownArrows().empty());
}

TEST_F(ArcherViewTest, TheRadiusFollowsTheReportsAtTheLevelsReach) {
    MakeBattlefield({{"Watch", Faction::Self, 5, {0, 0, 0}}, {"Barracks", Faction::Enemy, 9, {4, 0, 0}}}, {{0, 1}});
    auto placement = PlaceTower(0);
    const auto view = std::dynamic_pointer_cast<ArcherTowerView>(placement->View());
    ASSERT_TRUE(view);
    // Raised by hand, so the effect is tested without a unit having to walk into range.
    Ability(*placement).UnitInRadius().Raise(true);
    EXPECT_TRUE(view->RadiusVfx()->ActiveSelf());
    EXPECT_EQ(view->RadiusVfx()->GetTransform().LocalScale(), (Platform::Vector3{6, 6, 6}));
    Ability(*placement).UnitInRadius().Raise(false);
    EXPECT_FALSE(view->RadiusVfx()->ActiveSelf());
}

// The trailing 3 in the first node's data gives it a tower view that is not an ArcherTowerView.
// The ability view still exists, so both events have a place to arrive, and they must pass without
// a crash and without an arrow. The record needs no target because no arrow is built from it.
TEST_F(ArcherViewTest, WithoutAnArcherModelShotsAndReportsAreIgnored) {
    MakeBattlefield({{"Watch", Faction::Self, 5, {0, 0, 0}, 3}, {"Barracks", Faction::Enemy, 9, {4, 0, 0}}}, {{0, 1}});
    auto placement = PlaceTower(0);
    ASSERT_TRUE(placement->View());
    EXPECT_FALSE(std::dynamic_pointer_cast<ArcherTowerView>(placement->View()));
    ASSERT_NE(placement->ArcherAbilityView(), nullptr);
    auto record = std::make_shared<ArcherTowerAbility::ArrowInfo>();
    record->Duration = 1.0f;
    Ability(*placement).Fired().Raise(record);
    Ability(*placement).UnitInRadius().Raise(true);
    EXPECT_TRUE(ShownArrows().empty());
}

}  // namespace
}  // namespace BrambleSiege::Testing
