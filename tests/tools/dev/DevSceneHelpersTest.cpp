// The low-resolution camera, the level editor's removal, the chest scene's troop card content
// and the animation bench's hold button.

#include <gtest/gtest.h>

#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/ui/EventData.h"
#include "support/HeadlessEngineFixture.h"
#include "tools/dev/CharacterAnimationTestController.h"
#include "tools/dev/DevSceneHelpers.h"

namespace DevTools::Tests {
namespace {

// Supplies an engine and a helper that builds the low-resolution camera; the tests of the other
// helpers use the engine alone.
class DevSceneHelpersTest : public TestSupport::HeadlessEngineFixture {
protected:
    std::shared_ptr<CameraLowRes> LowRes(float factor) {
        auto& node = Engine().CreateNode("Camera");
        camera_ = std::make_shared<Platform::Camera>();
        Engine().AddComponent(node, camera_);
        auto lowRes = std::make_shared<CameraLowRes>();
        // The factor is set before the component joins the node, because the target is made on
        // joining: the first test reads it without running a frame.
        lowRes->scaleFactor_ = factor;
        Engine().AddComponent(node, lowRes);
        return lowRes;
    }
    // The camera of the latest LowRes call, kept so that a test can see which texture it draws
    // into.
    std::shared_ptr<Platform::Camera> camera_;
};

TEST_F(DevSceneHelpersTest, TheLowResolutionTargetIsTheScreenDividedByTheFactor) {
    struct Case {
        float Factor;
        int32_t Width;
        int32_t Height;
    };
    // The results are cut to whole pixels: 1080 / 16 is 67.5 and gives 67, where rounding would
    // give 68. With 2.5 both sides divide evenly, into 432 and 768.
    for (const auto& c : {Case{1.0f, 1080, 1920}, Case{16.0f, 67, 120}, Case{2.5f, 432, 768}}) {
        auto lowRes = LowRes(c.Factor);
        const auto* target = lowRes->Target().Get();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->Width(), c.Width) << c.Factor;
        EXPECT_EQ(target->Height(), c.Height) << c.Factor;
        EXPECT_EQ(target->Depth(), 32);
    }
}

TEST_F(DevSceneHelpersTest, AFactorChangeRemakesTheTargetNextFrameAndZeroKeepsTheOldOne) {
    auto lowRes = LowRes(4.0f);
    const auto first = lowRes->Target();
    // The difference from 4.0 is 0.0005, below the 0.001 that counts as a change.
    lowRes->SetContent(4.0005f);
    RunFrames(1);
    EXPECT_EQ(lowRes->Target().Get(), first.Get()) << "a change of 0.001 or less keeps the target";
    lowRes->SetContent(8.0f);
    // Setting the factor only records it. The old target stays in use until the next frame.
    EXPECT_EQ(lowRes->Target().Get(), first.Get());
    RunFrames(1);
    ASSERT_NE(lowRes->Target().Get(), nullptr);
    EXPECT_EQ(lowRes->Target()->Width(), 135);
    EXPECT_FALSE(first.IsAlive()) << "the old temporary goes back";

    const auto eighth = lowRes->Target();
    // Zero cannot divide the screen size. The factor itself is stored and reported as 0, but the
    // target made for 8 remains.
    lowRes->SetContent(0.0f);
    RunFrames(1);
    EXPECT_EQ(lowRes->GetFactor(), 0.0f);
    EXPECT_EQ(lowRes->Target().Get(), eighth.Get());

    // The camera draws into it between the render hooks only.
    lowRes->OnPreRender();
    EXPECT_EQ(camera_->TargetTexture().Get(), eighth.Get());
    lowRes->OnPostRender();
    EXPECT_EQ(camera_->TargetTexture().Get(), nullptr);

    // Disabling gives the target back at once, without a frame in between.
    lowRes->SetEnabled(false);
    EXPECT_EQ(lowRes->Target().Get(), nullptr);
    EXPECT_FALSE(eighth.IsAlive());
}

TEST_F(DevSceneHelpersTest, TheScaledCopyUsesTheChosenFilter) {
    auto lowRes = LowRes(1.0f);
    lowRes->filterMode_ = Platform::FilterMode::Point;
    Platform::Texture2D source(2, 2);
    // With all bytes equal, the scaled copy holds 200 under either filter. The filter choice is
    // therefore checked on the source texture, and the pixel only shows that a copy took place.
    source.Pixels.assign(source.Pixels.size(), 200);
    Platform::RenderTexture destination(4, 4);
    lowRes->OnRenderImage(source, destination);
    EXPECT_EQ(source.FilterMode(), Platform::FilterMode::Point);
    EXPECT_EQ(destination.Pixels().front(), 200);
}

TEST_F(DevSceneHelpersTest, RemoveDestroysOnlyTheTargetsPlacedNodes) {
    auto& editorNode = Engine().CreateNode("Editor");
    auto editor = std::make_shared<LevelEditorControl>();
    Engine().AddComponent(editorNode, editor);
    editor->Remove();  // no target: nothing

    auto& target = Engine().CreateNode("Target");
    editor->targetTransform_ = target.Handle();
    editor->Remove();  // a target without a list: nothing
    // Remove must not add an empty entry while looking up a target that has none.
    EXPECT_TRUE(editor->SceneNodes().empty());

    auto& placed = Engine().CreateNode("Placed");
    auto& other = Engine().CreateNode("Other");
    // Lists are keyed by the target node's address and hold handles, so an entry can be asked
    // whether its node still lives.
    editor->SceneNodes()[&target] = {placed.Handle()};
    editor->SceneNodes()[&other] = {other.Handle()};
    // Handles are taken before the removal because the references must not be used once the nodes
    // are destroyed.
    const auto placedHandle = placed.Handle();
    const auto otherHandle = other.Handle();
    editor->Remove();
    RunFrames(1);
    EXPECT_FALSE(placedHandle.IsAlive());
    EXPECT_TRUE(otherHandle.IsAlive());
    // The target's entry stays with an empty list, and the other target's list is untouched.
    ASSERT_TRUE(editor->SceneNodes().contains(&target));
    EXPECT_TRUE(editor->SceneNodes().at(&target).empty());
    EXPECT_EQ(editor->SceneNodes().at(&other).size(), 1U);
}

TEST_F(DevSceneHelpersTest, TheTroopCardShowsTheKeyAndTheRarityLook) {
    // The settings types are registered before RarityInfo is asked for, further down.
    Client::RegisterSettingsAssetTypes();
    Model::Configs::Testing::FixtureConfigManager configs{EMBER_SOURCE_DIR "/data/configs"};
    const auto& footman = *configs.Manager()->TroopsTable()->Item("footman");
    UITroopCardContent card(footman, nullptr);
    EXPECT_TRUE(card.IsFound());
    EXPECT_EQ(card.LocalizedName(), "footman");
    EXPECT_EQ(card.GetRarity(), Client::RarityInfo::Instance()->GetRarity(footman.RarityIdRef()));
    // Without this check the comparison above would also pass if both sides were null.
    EXPECT_NE(card.GetRarity(), nullptr);
    // A click has no expected effect here; the call only has to return without throwing.
    card.OnClick();
}

TEST_F(DevSceneHelpersTest, TheHoldButtonIsDownBetweenPointerDownAndUp) {
    // The handlers are called directly, so the button needs neither a node nor an engine event.
    CharacterAnimationTestMouseDown button;
    Platform::PointerEventData data;
    EXPECT_FALSE(button.IsDown);
    button.OnPointerDown(data);
    EXPECT_TRUE(button.IsDown);
    button.OnPointerUp(data);
    EXPECT_FALSE(button.IsDown);
}

}  // namespace
}  // namespace DevTools::Tests
