#include "client/core/SceneNodeExtensions.h"

#include <gtest/gtest.h>

#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

using SceneNodeExtensionsTest = TestSupport::HeadlessEngineFixture;

TEST_F(SceneNodeExtensionsTest, HierarchyRunsFromTheSceneRootToTheNode) {
    auto& canvas = Engine().CreateNode("Canvas");
    auto& panel = Engine().CreateNode("Panel");
    Engine().SetParent(panel, &canvas, false);
    auto& icon = Engine().CreateNode("Icon");
    Engine().SetParent(icon, &panel, false);
    EXPECT_EQ(SceneNodeExtensions::GetHierarchy(&icon), "Canvas/Panel/Icon");
    EXPECT_EQ(SceneNodeExtensions::GetHierarchy(&canvas), "Canvas");
    EXPECT_EQ(SceneNodeExtensions::GetHierarchy(nullptr), "(null)");
}

}  // namespace
}  // namespace Client::Tests
