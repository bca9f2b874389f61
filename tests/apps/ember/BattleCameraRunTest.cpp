// The battle camera over the shipped lobby's war by input alone: Battle and Start on the game
// screen's set-up (the campaign_road save), then, once the rig stands at the battle target, a
// drag, a fling and a pinch; the rig's place and the camera's height frame by frame.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioRun.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/MainCameraController.h"
#include "platform/camera/Camera.h"

namespace Ember {
namespace {

struct RigAt {
    Platform::Vector3 pivot;
    float height = 0.0f;
};

TEST(BattleCameraRunTest, DragFlingAndPinchMoveTheCameraOverTheLobbysWar) {
    std::map<int32_t, RigAt> rig;
    const auto run = Testing::RunScenario("battle_camera", "campaign_road", 460, true, [&rig](int32_t frame) {
        if (!Client::MainCameraController::HasInstance()) return;
        auto* controller = Client::MainCameraController::Instance();
        auto camera = controller->mainCamera_.lock();
        if (controller->CameraMovement() == nullptr || !camera) return;
        rig[frame] = {controller->CameraMovement()->CameraPosition(), camera->Node()->GetTransform().Position().y};
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto at = [&rig](int32_t frame) { return rig[frame].pivot; };
    const auto height = [&rig](int32_t frame) { return rig[frame].height; };

    // The war runs before the first touch, the rig at the campaign's battle target.
    const int32_t war = Testing::TraceFrame(printed, R"(BattleStartedCommand {"Mode":1})");
    ASSERT_GT(war, Testing::GameLoadedFrame(printed)) << printed;
    EXPECT_LT(war, 230);
    EXPECT_NEAR(at(229).y, 26.0f, 1e-3f);
    EXPECT_NEAR(at(229).z, -15.0f, 1e-3f);
    EXPECT_NEAR(height(229), 26.0f, 1e-3f);

    // The drag (230 to 240) moves the rig into the drag area and along it; the height stays.
    EXPECT_NEAR(at(231).z, -15.0f, 1e-3f);  // past the threshold, not moved yet
    EXPECT_GE(at(236).z, -6.0f);
    EXPECT_GT(at(236).z, at(232).z + 1.0f);
    EXPECT_FLOAT_EQ(at(236).y, 26.0f);
    // The fling (260 to 263) slides at most a unit a frame and comes to rest within two seconds.
    for (int32_t frame = 264; frame < 385; ++frame) {
        EXPECT_LE(Platform::Vector3::Distance(at(frame), at(frame - 1)), 1.0f + 1e-4f) << frame;
    }
    EXPECT_GT(Platform::Vector3::Distance(at(270), at(262)), 0.5f);
    EXPECT_EQ(at(370), at(385));
    // The pinch (390 to 402) lowers the camera, no lower than 13; the rig itself stays.
    EXPECT_NEAR(height(389), 26.0f, 1e-3f);
    EXPECT_LT(height(395), 26.0f);
    EXPECT_LT(height(460), height(395));
    EXPECT_GE(height(460), 13.0f);
    EXPECT_EQ(at(460), at(385));
}

}  // namespace
}  // namespace Ember
