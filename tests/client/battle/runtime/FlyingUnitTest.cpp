/*
 * Flies a footman through its FlyingUnit component and checks its height at war start and after
 * its death. Fly() builds the component, starts the war and waits out the lift, leaving the
 * animator's node in body_ for Height() to read. The tests then publish the kill and step frames
 * of 0.02 s.
 */
#include "client/battle/views/FlyingUnit.h"

#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client::Tests {

class FlyingUnitTest : public ViewsFixture {
protected:
    // A footman made to fly 3 units up over 0.2 s, and to fall over 0.4 s when asked.
    std::shared_ptr<FlyingUnit> Fly(Battle::Unit& unit, bool moveOnKill) {
        // The view must exist first, since the component is added to its node.
        UnitView& view = ViewOf(unit);
        auto flying = std::make_shared<FlyingUnit>();
        flying->upTime_ = 0.2f;
        flying->downTime_ = 0.4f;
        flying->flyYAddition_ = 3.0f;
        flying->isMoveOnKill_ = moveOnKill;
        Engine().AddComponent(*view.Node(), flying);
        RunFrames(1);
        flying->SetModel(unit);
        RunFrames(1);
        body_ = view.Animator()->Node();
        EXPECT_FLOAT_EQ(Height(), 0.0f);
        // The war runs from here: the ground hold stops.
        flying->SetEnabled(false);
        ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
        // 15 frames are 0.3 s, past the 0.2 s lift, so callers start from the full height.
        RunFrames(15);
        return flying;
    }
    float Height() const { return body_->GetTransform().Position().y; }

    Platform::SceneNode* body_ = nullptr;
};

TEST_F(FlyingUnitTest, ItLiftsAtWarStartAndStaysUpWhenKilledUnlessAskedToFall) {
    auto& stays = AddUnit("footman");
    auto keep = Fly(stays, false);
    EXPECT_FLOAT_EQ(Height(), keep->FlyY() + 3.0f);
    ServiceBus::Instance().Publish(Battle::EventUnitKilled(&stays));
    RunFrames(30);
    EXPECT_FLOAT_EQ(Height(), keep->FlyY() + 3.0f);
}

TEST_F(FlyingUnitTest, AskedToFallItComesDownOverItsFallTime) {
    auto& falls = AddUnit("footman");
    auto fall = Fly(falls, true);
    ServiceBus::Instance().Publish(Battle::EventUnitKilled(&falls));
    // 5 frames are 0.1 s of the 0.4 s fall, so the body is still in the air; 20 more make 0.5 s
    // and it has landed.
    RunFrames(5);
    EXPECT_GT(Height(), 0.0f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(Height(), 0.0f);
}

}  // namespace Client::Tests
