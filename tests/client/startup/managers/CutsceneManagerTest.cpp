// The cut-scene switch: the canvas and the camera go off once and come back with the release
// that matches the first call.

#include "client/startup/managers/CutsceneManager.h"

#include <gtest/gtest.h>

#include "ManagersFixture.h"
#include "client/ui/framework/CoreCanvas.h"

namespace Client::Tests {
namespace {

class CutsceneManagerTest : public ManagersFixture {};

TEST_F(CutsceneManagerTest, NestedCallsDoNotStackAndOneReleaseTurnsEverythingOnAgain) {
    auto& cutscenes = CutsceneManager::Instance();
    ASSERT_TRUE(CanvasOn());
    ASSERT_TRUE(CameraOn());

    cutscenes.CallCutscene();
    EXPECT_TRUE(cutscenes.IsCutscenePlayed());
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(CameraOn());
    cutscenes.CallCutscene();

    cutscenes.ReleaseCutscene();
    EXPECT_FALSE(cutscenes.IsCutscenePlayed());
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(CameraOn());

    // A release with nothing playing changes nothing, even when someone else turned the canvas off.
    coreCanvas_->SetEnabled(false);
    cutscenes.ReleaseCutscene();
    EXPECT_FALSE(CanvasOn());
}

TEST_F(CutsceneManagerTest, TheCameraStaysOffOnEveryScreenWhileACutscenePlays) {
    auto& cutscenes = CutsceneManager::Instance();
    cutscenes.CallCutscene();
    SwitchScreen(ScreenIdentifier::Menu);
    SwitchScreen(ScreenIdentifier::Game);
    EXPECT_FALSE(CameraOn());
    cutscenes.ReleaseCutscene();
    EXPECT_TRUE(CameraOn());
}

}  // namespace
}  // namespace Client::Tests
