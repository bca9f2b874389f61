/*
 * Checks that entering an animator state switches a named pivot's node off or on, according to the
 * flag the activator was built with. The activator receives only the animator on the view's body
 * node, so it has to reach the pivots from there.
 */
#include "client/battle/runtime/AnimationObjectActivator.h"

#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client::Tests {

class AnimationObjectActivatorTest : public ViewsFixture {};

TEST_F(AnimationObjectActivatorTest, EnteringTheStateSwitchesTheNamedPivotsOfTheViewAboveTheAnimator) {
    auto& unit = AddUnit("footman");
    UnitView& view = ViewOf(unit);
    Platform::SceneNode* body = view.Animator()->Node();
    ASSERT_NE(body, nullptr);
    auto animator = std::make_shared<Platform::Animator>();
    Engine().AddComponent(*body, animator);
    Platform::SceneNode& chest = view.GetPivot("Chest").Node();
    ASSERT_TRUE(chest.ActiveSelf());

    AnimationObjectActivator hide({"Chest"}, false);
    // Called by hand with a default state info, so no animation has to play.
    hide.OnStateEnter(*animator, Platform::AnimatorStateInfo{});
    EXPECT_FALSE(chest.ActiveSelf());
    AnimationObjectActivator show({"Chest"}, true);
    show.OnStateEnter(*animator, Platform::AnimatorStateInfo{});
    EXPECT_TRUE(chest.ActiveSelf());
}

}  // namespace Client::Tests
