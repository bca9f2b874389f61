// The flying effect: from the source's position to the target view's pivot, the hit, the end.

#include "client/battle/views/MoveToPosVFX.h"

#include <gtest/gtest.h>

#include <memory>

#include "ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Takes a pooled flying effect from a source unit to the target's chest pivot in fixed 0.02 s
// frames, counting the hit callback and watching when the effect's node goes inactive.
class MoveToPosVFXTest : public ViewsFixture {};

TEST_F(MoveToPosVFXTest, FliesOntoThePivotHitsOnceAndEndsAfterItsLifetime) {
    struct Case {
        float lifetimeAfterHit;
        int framesAfterHitToEnd;
    };
    auto effectTemplate = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        Engine().LoadResource("Battle/Effects/VfxMoveToPos"));
    ASSERT_NE(effectTemplate, nullptr);
    VfxService vfx;
    // A lifetime of zero or below ends the effect in the hit frame. With 0.1 s it is still visible
    // after five frames of 0.02 s and gone on the sixth.
    for (const Case& c : {Case{0.0f, 0}, Case{0.1f, 6}, Case{-1.0f, 0}}) {
        SCOPED_TRACE(c.lifetimeAfterHit);
        auto& source = AddUnit("archer");
        auto& target = AddUnit("footman", Battle::CharacterGroup::Enemy, F64Vec3(F64::Zero, F64::Zero, F64(3)));
        Bus().Publish(Battle::EventUnitCreated(&target));
        auto effect = std::static_pointer_cast<MoveToPosVFX>(vfx.CallForEffect(effectTemplate));
        effect->lifetimeAfterHit_ = c.lifetimeAfterHit;
        int hits = 0;
        effect->Init(source, target, "Chest", F64(60), [&](MoveToPosVFX&) { ++hits; });
        // 60 per second at 0.02 s: 1.2 a frame toward (0, 1.2, 3), about 3.2 away.
        RunFrames(2, 0.02);
        // Two frames cover 2.4 of about 3.2. The third would reach 3.6, past the pivot, so the
        // position checks below also show that the effect stops on the pivot and does not
        // overshoot.
        EXPECT_EQ(hits, 0);
        RunFrames(1, 0.02);
        EXPECT_EQ(hits, 1);
        const auto at = effect->Node()->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.y, 1.2f);
        EXPECT_FLOAT_EQ(at.z, 3.0f);
        const bool visibleAtHit = effect->Node()->ActiveSelf();
        if (c.framesAfterHitToEnd == 0) {
            EXPECT_FALSE(visibleAtHit);  // completed in the hit frame
        } else {
            EXPECT_TRUE(visibleAtHit);
            RunFrames(c.framesAfterHitToEnd - 1, 0.02);
            EXPECT_TRUE(effect->Node()->ActiveSelf());
            RunFrames(1, 0.02);
            EXPECT_FALSE(effect->Node()->ActiveSelf());
        }
        // The time spent waiting after the hit must not call back again.
        EXPECT_EQ(hits, 1);
    }
}

}  // namespace
}  // namespace Client::Tests
